#include "parser/Preparation.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "parser/ProcessState.h"

namespace {

// What cleaning makes of each byte: control characters and the blank (1 to 32)
// are dropped, the ASCII letters upper-cased; letters above 127 keep their case.
// The typographic operators of Latin-1 are read as the ASCII ones: the
// multiplication sign and the middle dot as "*", the division sign as "/".
// For the parenthesis check along the way: "(" opens a level, ")" closes one.
constexpr int kMultiplicationSign = 0xD7;
constexpr int kMiddleDot = 0xB7;
constexpr int kDivisionSign = 0xF7;

struct TCleaning {
    std::array<char, 256> written{};
    std::array<std::uint8_t, 256> kept{};
    std::array<std::int8_t, 256> levelStep{};
};

constexpr TCleaning Cleaning = [] {
    TCleaning table;
    for (int code = 0; code < 256; ++code) {
        const auto index = static_cast<std::size_t>(code);
        const bool lower = code >= 'a' && code <= 'z';
        table.written[index] = static_cast<char>(lower ? code - ('a' - 'A') : code);
        if (code == kMultiplicationSign || code == kMiddleDot) table.written[index] = '*';
        if (code == kDivisionSign) table.written[index] = '/';
        table.kept[index] = code >= 1 && code <= 32 ? 0 : 1;
        table.levelStep[index] = code == '(' ? 1 : code == ')' ? -1 : 0;
    }
    return table;
}();

// The bracket levels of a text, followed byte by byte: a ")" that closes no "("
// takes the level below 0 for good, so the text is balanced when the level ends
// at 0 and never went below it.
struct TBracketLevels {
    std::ptrdiff_t level = 0;
    std::ptrdiff_t lowest = 0;

    void Step(unsigned char code) noexcept {
        level += Cleaning.levelStep[code];
        lowest = level < lowest ? level : lowest;
    }
    bool Balanced() const noexcept { return level == 0 && lowest == 0; }
};

// Cleans `text` in place and returns its new length; `typedAt`, when given,
// receives each kept character's index in the text as it was, and `balanced`
// whether its parentheses pair up (both are kept, so the typed text tells).
// Through local pointers (after a character stored through the string itself,
// the compiler would load the buffer address again), and without a branch per
// character: every byte is written where the next kept one goes, which is never
// ahead of the byte being read.
template <bool kMapped, bool kChecked>
std::size_t CleanInPlace(std::string& text, int* typedAt, bool* balanced) noexcept {
    char* const chars = text.data();
    const std::size_t size = text.size();
    std::size_t kept = 0;
    TBracketLevels levels;
    for (std::size_t at = 0; at < size; ++at) {
        const auto code = static_cast<unsigned char>(chars[at]);
        if constexpr (kMapped) typedAt[kept] = static_cast<int>(at);
        chars[kept] = Cleaning.written[code];
        kept += Cleaning.kept[code];
        if constexpr (kChecked) levels.Step(code);
    }
    if constexpr (kChecked) *balanced = levels.Balanced();
    return kept;
}

}  // namespace

void CleanExpression(std::string& text) {
    text.resize(CleanInPlace<false, false>(text, nullptr, nullptr));
}

bool CleanExpressionCheckingParentheses(std::string& text) {
    bool balanced = true;
    text.resize(CleanInPlace<false, true>(text, nullptr, &balanced));
    return balanced;
}

void CleanExpression(std::string& text, TPositionMap& typedAt) {
    // Sized once and cut back at the end: no growth test per character.
    typedAt.resize(text.size());
    const std::size_t kept = CleanInPlace<true, false>(text, typedAt.data(), nullptr);
    text.resize(kept);
    typedAt.resize(kept);
}

bool ParenthesesBalanced(const std::string& text) noexcept {
    ExprValid = true;
    TBracketLevels levels;
    for (const char c : text) levels.Step(static_cast<unsigned char>(c));
    ExprValid = levels.Balanced();
    return ExprValid;
}
