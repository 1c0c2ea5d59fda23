#include "cli/LineEditor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "cli/CompletionNames.h"
#include "cli/HistoryFile.h"

namespace {

// The library calls plain functions without a context pointer; the one editor
// of the process keeps its name source here.
const TEditLibrary* edit = nullptr;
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
    *edit->attemptedCompletionOver = 1;
    return edit->completionMatches(word, NextMatch);
}

}  // namespace

TLineEditor::TLineEditor(const TEditLibrary& library,
                         std::function<std::vector<std::string>()> names, std::string historyPath)
    : historyPath_(std::move(historyPath)) {
    edit = &library;
    completionSource = std::move(names);
    *edit->readlineName = "brevanto-cli";
    edit->initialize();
    // A name ends at an operator, a bracket or a blank, so "2*arct" completes "arct".
    *edit->wordBreakCharacters = " \t+-*/^~(),";
    *edit->attemptedCompletionFunction = CompleteWord;
    // "arctan(" is followed by its argument, not by a blank.
    *edit->completionAppendCharacter = '\0';
    edit->stifleHistory(static_cast<int>(kHistoryEntries));
    if (historyPath_.empty()) return;
    for (const std::string& entry : ReadHistoryFile(historyPath_)) {
        edit->addHistory(entry.c_str());
        lastEntry_ = entry;
    }
}

TLineEditor::~TLineEditor() {
    edit->clearHistory();
    completionSource = nullptr;
    pendingMatches.clear();
}

std::optional<std::string> TLineEditor::ReadLine(const char* prompt) {
    char* line = edit->readline(prompt);
    if (line == nullptr) return std::nullopt;
    std::string text(line);
    std::free(line);
    return text;
}

void TLineEditor::Remember(const std::string& line) {
    if (!IsHistoryEntry(line)) return;
    // Up after a repeated line goes to the line before, not to the same again.
    if (line == lastEntry_) return;
    edit->addHistory(line.c_str());
    lastEntry_ = line;
    if (!historyPath_.empty()) AppendToHistoryFile(historyPath_, line);
}
