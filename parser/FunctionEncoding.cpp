#include <array>
#include <cassert>
#include <cstdint>

#include "parser/CodeArray.h"
#include "parser/FunctionTable.h"
#include "parser/Preparation.h"

namespace {

bool IsNameLetter(char c) noexcept { return c >= 'A' && c <= 'Z'; }

// The codes of the names, in table order, grouped by the letter in front of
// their "(": the letter before a "(" in the text picks the few names to try.
struct TNamesByLastLetter {
    std::array<std::array<std::uint8_t, FunctionCount>, 26> codes{};
    std::array<std::uint8_t, 26> count{};
};

constexpr TNamesByLastLetter NamesByLastLetter = [] {
    TNamesByLastLetter table;
    for (int code = 1; code <= FunctionCount; ++code) {
        const std::string_view name = FunctionName(code);
        // The blank of code 23 never occurs in a cleaned text; a one-character
        // name could not hold a token anyway.
        if (name.size() < 2) continue;
        const auto letter = static_cast<std::size_t>(name[name.size() - 2] - 'A');
        table.codes[letter][table.count[letter]++] = static_cast<std::uint8_t>(code);
    }
    return table;
}();

// The code of the first table entry whose name ends at the "(" that follows
// text[0, end), or 0. The letters in front of the "(" are compared as they stand
// in the output, which holds them unchanged: a token ends in a marker, which is
// no letter, so no name reaches back into one.
int CodeEndingAt(const char* text, std::size_t end) noexcept {
    if (end == 0 || !IsNameLetter(text[end - 1])) return 0;
    const auto letter = static_cast<std::size_t>(text[end - 1] - 'A');
    for (std::size_t k = 0; k < NamesByLastLetter.count[letter]; ++k) {
        const int code = NamesByLastLetter.codes[letter][k];
        const std::string_view name = FunctionName(code);
        const std::size_t letters = name.size() - 1;
        if (letters > end) continue;
        // From the back: most names part from the text within a letter or two.
        std::size_t matched = 1;
        while (matched < letters && text[end - 1 - matched] == name[letters - 1 - matched])
            ++matched;
        if (matched == letters) return code;
    }
    return 0;
}

}  // namespace

void EncodeFunctions(std::string& text, std::string& shadowText, TPositionMap* positions) {
    assert(text.size() == shadowText.size());
    assert(positions == nullptr || positions->size() == text.size() + 1);
    // Written in place, character by character: the output never runs ahead of
    // the input, and until the first name is encoded it is the input itself, so
    // nothing is written before that. Short stretches between names are the
    // rule; a library move or search per stretch would cost more than the
    // characters themselves.
    // Through local pointers: after a character stored through a string itself,
    // the compiler would load the buffer addresses again.
    const std::size_t size = text.size();
    char* const chars = text.data();
    char* const shadow = shadowText.data();
    int* const position = positions != nullptr ? positions->data() : nullptr;
    std::size_t out = 0;
    for (std::size_t in = 0; in < size; ++in) {
        const char c = chars[in];
        if (c == '(') {
            // The name's letters are already in the output; the token replaces
            // them, its code character taking the first letter's place.
            if (const int code = CodeEndingAt(chars, out); code != 0) {
                const std::size_t at = out - (FunctionName(code).size() - 1);
                chars[at] = static_cast<char>(FunctionCodeBase + code);
                chars[at + 1] = FunctionMarkChar;
                shadow[at] = ' ';
                shadow[at + 1] = ' ';
                if (position != nullptr) position[at + 1] = position[in];
                out = at + 2;
                continue;
            }
        }
        if (out != in) {
            chars[out] = c;
            shadow[out] = shadow[in];
            if (position != nullptr) position[out] = position[in];
        }
        ++out;
    }
    if (positions != nullptr) {
        (*positions)[out] = positions->back();
        positions->resize(out + 1);
    }
    text.resize(out);
    shadowText.resize(out);
    text.push_back(TextEndChar);
}
