#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/EditLibrary.h"

// The line editing of the terminal session, on libedit: Emacs keys, Up and Down
// through the history, Ctrl+R to search it, Tab to complete names. Standard
// input and output must be terminals. One at a time per process: the library
// keeps its state in globals.
class TLineEditor {
public:
    // library: loaded by LoadEditLibrary.
    // names: called at each Tab for the names to complete (see CompletionNames).
    // historyPath: the history file (see HistoryFile.h); empty for none.
    TLineEditor(const TEditLibrary& library, std::function<std::vector<std::string>()> names,
                std::string historyPath);
    ~TLineEditor();
    TLineEditor(const TLineEditor&) = delete;
    TLineEditor& operator=(const TLineEditor&) = delete;

    // Shows prompt and returns the line typed, without its end; nothing at the
    // end of input (Ctrl+D on an empty line).
    std::optional<std::string> ReadLine(const char* prompt);

    // Adds line to the history of this session and to the history file.
    void Remember(const std::string& line);

private:
    std::string historyPath_;
    std::string lastEntry_;  // the newest entry of the history
};
