#pragma once

#include <string>

// libedit's readline interface: a C header, for the types.
#include <editline/readline.h>

// The parts of libedit that the terminal session uses. The library is loaded
// when a session starts instead of being linked: linked, it and the three
// libraries it needs would be loaded by every run of brevanto-cli, on pipes
// too, and add a tenth to the time a short run takes.
struct TEditLibrary {
    decltype(&::readline) readline;
    decltype(&::rl_initialize) initialize;
    decltype(&::rl_completion_matches) completionMatches;
    decltype(&::add_history) addHistory;
    decltype(&::clear_history) clearHistory;
    decltype(&::stifle_history) stifleHistory;
    const char** readlineName;
    const char** wordBreakCharacters;
    rl_completion_func_t** attemptedCompletionFunction;
    int* completionAppendCharacter;
    int* attemptedCompletionOver;
};

// Loads libedit once per process. Null when it cannot be loaded or lacks a
// part; error then says why.
const TEditLibrary* LoadEditLibrary(std::string& error);
