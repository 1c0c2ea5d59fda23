#include <algorithm>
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
int CodeEndingAt(const std::string& text, std::size_t end) noexcept {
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
    // Written in place: the output never runs ahead of the input, and until the
    // first name is encoded it is the input itself, so only the stretches behind
    // a token are moved.
    std::size_t out = 0;
    std::size_t in = 0;
    // Copying forward is right for overlapping stretches, since out < in.
    const auto moveTo = [&](std::size_t end) {
        if (out != in) {
            const auto from = static_cast<std::ptrdiff_t>(in);
            const auto to = static_cast<std::ptrdiff_t>(out);
            const auto until = static_cast<std::ptrdiff_t>(end);
            std::copy(text.begin() + from, text.begin() + until, text.begin() + to);
            std::copy(shadowText.begin() + from, shadowText.begin() + until,
                      shadowText.begin() + to);
            if (positions != nullptr)
                std::copy(positions->begin() + from, positions->begin() + until,
                          positions->begin() + to);
        }
        out += end - in;
        in = end;
    };
    for (std::size_t open = text.find('(', in); open != std::string::npos;
         open = text.find('(', in)) {
        moveTo(open);
        const int code = CodeEndingAt(text, out);
        if (code == 0) {
            moveTo(open + 1);
            continue;
        }
        // The name's letters are already in the output; the token replaces them,
        // its code character taking the first letter's place.
        const std::size_t at = out - (FunctionName(code).size() - 1);
        text[at] = static_cast<char>(FunctionCodeBase + code);
        text[at + 1] = FunctionMarkChar;
        shadowText[at] = ' ';
        shadowText[at + 1] = ' ';
        if (positions != nullptr) (*positions)[at + 1] = (*positions)[open];
        out = at + 2;
        in = open + 1;
    }
    moveTo(text.size());
    if (positions != nullptr) {
        (*positions)[out] = positions->back();
        positions->resize(out + 1);
    }
    text.resize(out);
    shadowText.resize(out);
    text.push_back(TextEndChar);
}
