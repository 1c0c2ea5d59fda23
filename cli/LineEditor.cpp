#include "cli/LineEditor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// libedit's readline interface: a C header.
#include <editline/readline.h>

#include "cli/CompletionNames.h"
#include "cli/HistoryFile.h"

namespace {

// The library calls plain functions without a context pointer; the one editor
// of the process keeps its name source here.
std::function<std::vector<std::string>()> completionSource;
std::vector<std::string> pendingMatches;

// Hands the library one match per call (state 0 starts a new word), each in
// memory of malloc, which the library frees.
char* NextMatch(const char* word, int state) {
    if (state == 0) pendingMatches = MatchCompletions(word, completionSource());
    if (static_cast<std::size_t>(state) >= pendingMatches.size()) return nullptr;
    return ::strdup(pendingMatches[static_cast<std::size_t>(state)].c_str());
}

char** CompleteWord(const char* word, int, int) {
    // Only names: no file names when nothing matches.
    rl_attempted_completion_over = 1;
    return rl_completion_matches(word, NextMatch);
}

}  // namespace

TLineEditor::TLineEditor(std::function<std::vector<std::string>()> names, std::string historyPath)
    : historyPath_(std::move(historyPath)) {
    completionSource = std::move(names);
    rl_readline_name = "brevanto-cli";
    rl_initialize();
    // A name ends at an operator, a bracket or a blank, so "2*arct" completes "arct".
    rl_basic_word_break_characters = " \t+-*/^~(),";
    rl_attempted_completion_function = CompleteWord;
    // "arctan(" is followed by its argument, not by a blank.
    rl_completion_append_character = '\0';
    stifle_history(static_cast<int>(kHistoryEntries));
    if (historyPath_.empty()) return;
    for (const std::string& entry : ReadHistoryFile(historyPath_)) {
        add_history(entry.c_str());
        lastEntry_ = entry;
    }
}

TLineEditor::~TLineEditor() {
    clear_history();
    completionSource = nullptr;
    pendingMatches.clear();
}

std::optional<std::string> TLineEditor::ReadLine(const char* prompt) {
    char* line = readline(prompt);
    if (line == nullptr) return std::nullopt;
    std::string text(line);
    std::free(line);
    return text;
}

void TLineEditor::Remember(const std::string& line) {
    if (!IsHistoryEntry(line)) return;
    // Up after a repeated line goes to the line before, not to the same again.
    if (line == lastEntry_) return;
    add_history(line.c_str());
    lastEntry_ = line;
    if (!historyPath_.empty()) AppendToHistoryFile(historyPath_, line);
}
