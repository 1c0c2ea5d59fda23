/*
 * Builds the list of names that Tab can complete and picks the ones that fit what was typed.
 * CompletionNames merges the function table, the constants, the unit letter and the caller's names
 * into one sorted list without duplicates. MatchCompletions filters such a list and keeps its
 * order. Case is folded for ASCII letters only, so the result doesn't depend on the locale.
 */
#include "cli/CompletionNames.h"

#include <algorithm>

#include "parser/FunctionTable.h"

namespace {

char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool AllUpperCase(std::string_view text) {
    bool anyLetter = false;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') return false;
        anyLetter = anyLetter || (c >= 'A' && c <= 'Z');
    }
    // Text without letters, such as an empty prefix, doesn't count as upper case, so its matches
    // stay in lower case.
    return anyLetter;
}

}  // namespace

std::vector<std::string> CompletionNames(char unitLetter,
                                         const std::vector<std::string>& userNames) {
    std::vector<std::string> names;
    for (const std::string_view name : FunctionNames) {
        // The table's blank entry stands for no function.
        if (name == " ") continue;
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
        names.push_back(std::move(lower));
    }
    names.insert(names.end(), {"pi", "e", "c", std::string(1, Lower(unitLetter))});
    names.insert(names.end(), userNames.begin(), userNames.end());
    std::sort(names.begin(), names.end());
    // std::unique removes only neighbours that are equal, so the sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> MatchCompletions(std::string_view prefix,
                                          const std::vector<std::string>& names) {
    const bool upper = AllUpperCase(prefix);
    std::vector<std::string> matches;
    for (const std::string& name : names) {
        // This also keeps std::equal, which is given no end for name, from reading past it.
        if (name.size() < prefix.size()) continue;
        if (!std::equal(prefix.begin(), prefix.end(), name.begin(),
                        [](char a, char b) { return Lower(a) == Lower(b); }))
            continue;
        std::string match = name;
        if (upper) std::transform(match.begin(), match.end(), match.begin(), Upper);
        matches.push_back(std::move(match));
    }
    return matches;
}
