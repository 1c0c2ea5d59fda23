#include "parser/Preparation.h"

#include "parser/ProcessState.h"

void CleanExpression(std::string& text) {
    // Through a local pointer: after a character stored through the string
    // itself, the compiler would load the string's buffer address again.
    char* const chars = text.data();
    const std::size_t size = text.size();
    std::size_t kept = 0;
    for (std::size_t at = 0; at < size; ++at) {
        const char c = chars[at];
        const auto code = static_cast<unsigned char>(c);
        if (code >= 1 && code <= 32) continue;
        // Only the ASCII letters change case; letters above 127 keep theirs.
        chars[kept++] = (code >= 'a' && code <= 'z') ? static_cast<char>(code - ('a' - 'A')) : c;
    }
    text.resize(kept);
}

void CleanExpression(std::string& text, TPositionMap& typedAt) {
    // Sized once and cut back at the end: no growth test per character.
    typedAt.resize(text.size());
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto code = static_cast<unsigned char>(text[at]);
        if (code >= 1 && code <= 32) continue;
        typedAt[kept] = static_cast<int>(at);
        text[kept++] =
            (code >= 'a' && code <= 'z') ? static_cast<char>(code - ('a' - 'A')) : text[at];
    }
    text.resize(kept);
    typedAt.resize(kept);
}

bool ParenthesesBalanced(const std::string& text) noexcept {
    ExprValid = true;
    std::size_t opened = 0;
    std::size_t closed = 0;
    for (const char c : text) {
        if (c == '(') {
            ++opened;
        } else if (c == ')') {
            ++closed;
            if (closed > opened) break;
        }
    }
    ExprValid = opened == closed;
    return ExprValid;
}
