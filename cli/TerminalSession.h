#pragma once

#include <optional>

#include "cli/CommandLine.h"

// Whether failures are shown in colour: the NO_COLOR and TERM variables (null
// when unset) allow it when NO_COLOR is unset or empty and TERM names a
// terminal other than "dumb".
bool TerminalShowsColour(const char* noColor, const char* term) noexcept;

// The interactive calculator, for when standard input and output are both
// terminals: a prompt, line editing, a history kept in the history file (see
// HistoryFile.h), Tab completion of names, the commands of SessionCommand.h,
// and each result or failure as without the prompt, failures in colour where
// TerminalShowsColour allows. Ends at Ctrl+D on an empty line, "quit" or "exit"
// with status 0, or with 1 (after one message on standard error) when the
// output cannot be written or memory runs out. Nothing, after one line on
// standard error, when libedit cannot be loaded: the caller then reads the
// terminal as it reads a pipe.
std::optional<int> RunTerminalSession(const TCommandLine& line);
