#pragma once

#include <string>

// The parts of libedit that the terminal session uses. The library is loaded
// when a session starts instead of being linked: linked, it and the three
// libraries it needs would be loaded by every run of brevanto-cli, on pipes
// too, and add a tenth to the time a short run takes.
// The types are spelt out here rather than taken from libedit's header, which
// declares global names (Function, among others) that would clash with ours in
// every file that includes this one; EditLibrary.cpp checks them against it.
struct TEditLibrary {
    using TMatchGenerator = char*(const char* word, int state);
    using TCompletionFunction = char**(const char* word, int start, int end);

    char* (*readline)(const char* prompt);
    int (*initialize)();
    char** (*completionMatches)(const char* word, TMatchGenerator* generator);
    int (*addHistory)(const char* line);
    void (*clearHistory)();
    void (*stifleHistory)(int entries);
    const char** readlineName;
    const char** wordBreakCharacters;
    TCompletionFunction** attemptedCompletionFunction;
    int* completionAppendCharacter;
    int* attemptedCompletionOver;
};

// Loads libedit once per process. Null when it cannot be loaded or lacks a
// part; error then says why.
const TEditLibrary* LoadEditLibrary(std::string& error);
