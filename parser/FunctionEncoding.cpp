#include <cassert>

#include "parser/CodeArray.h"
#include "parser/FunctionTable.h"
#include "parser/Preparation.h"

void EncodeFunctions(std::string& text, std::string& shadowText) {
    assert(text.size() == shadowText.size());
    for (int code = 1; code <= FunctionCount; ++code) {
        const std::string_view name = FunctionName(code);
        // The blank of code 23 never occurs in a cleaned text; a one-character
        // name could not hold a token anyway.
        if (name.size() < 2) continue;
        const std::size_t dropped = name.size() - 2;
        std::size_t at = text.find(name);
        while (at != std::string::npos) {
            // The name's last two characters become the token; the rest goes.
            const std::size_t codeAt = at + dropped;
            text[codeAt] = static_cast<char>(FunctionCodeBase + code);
            text[codeAt + 1] = FunctionMarkChar;
            shadowText[codeAt] = ' ';
            shadowText[codeAt + 1] = ' ';
            text.erase(at, dropped);
            shadowText.erase(at, dropped);
            // Searching on from the token finds the same occurrence as searching
            // from the start: the text before it was searched already, and the
            // token's characters match no name, so no occurrence can span it.
            at = text.find(name, at);
        }
    }
    text.push_back(TextEndChar);
}
