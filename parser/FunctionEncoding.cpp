#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "parser/CodeArray.h"
#include "parser/FunctionTable.h"
#include "parser/Preparation.h"

namespace {

// A name's letters as the last bytes of a 64-bit word read from the text in
// memory order: the letter in front of the "(" is the word's top byte. The
// longest name has six letters, so one word holds every name.
struct TNameWord {
    std::uint64_t letters = 0;
    std::uint64_t mask = 0;
    std::uint8_t code = 0;
};

// The names in table order, grouped by the letter in front of their "(": that
// letter in the text picks the few names to try.
struct TNamesByLastLetter {
    std::array<std::array<TNameWord, FunctionCount>, 26> names{};
    std::array<std::uint8_t, 26> count{};
};

constexpr TNamesByLastLetter NamesByLastLetter = [] {
    TNamesByLastLetter table;
    for (int code = 1; code <= FunctionCount; ++code) {
        const std::string_view name = FunctionName(code);
        // The blank of code 23 never occurs in a cleaned text; a one-character
        // name could not hold a token anyway.
        if (name.size() < 2) continue;
        const std::size_t letters = name.size() - 1;
        TNameWord word;
        for (std::size_t k = 0; k < letters; ++k) {
            const std::size_t byte = 8 - letters + k;
            word.letters |= std::uint64_t{static_cast<unsigned char>(name[k])} << (8 * byte);
            word.mask |= std::uint64_t{0xFF} << (8 * byte);
        }
        word.code = static_cast<std::uint8_t>(code);
        const auto letter = static_cast<std::size_t>(name[letters - 1] - 'A');
        table.names[letter][table.count[letter]++] = word;
    }
    return table;
}();

static_assert(std::endian::native == std::endian::little,
              "name words are read with the last letter in the top byte");

// The code of the first table entry whose name ends at the "(" that follows
// text[0, end), or 0. The letters in front of the "(" are compared as they stand
// in the output, which holds them unchanged: a token ends in a marker, which is
// no letter, so no name reaches back into one. Bytes before the start of the
// text read as 0, which no name contains.
int CodeEndingAt(const char* text, std::size_t end) noexcept {
    if (end == 0) return 0;
    const auto last = static_cast<unsigned char>(text[end - 1]);
    if (last < 'A' || last > 'Z') return 0;
    std::uint64_t word = 0;
    if (end >= 8) {
        std::memcpy(&word, text + end - 8, 8);
    } else {
        std::memcpy(reinterpret_cast<char*>(&word) + 8 - end, text, end);
    }
    const std::size_t letter = last - 'A';
    const TNameWord* const names = NamesByLastLetter.names[letter].data();
    for (std::size_t k = 0; k < NamesByLastLetter.count[letter]; ++k) {
        if ((word & names[k].mask) == names[k].letters) return names[k].code;
    }
    return 0;
}

// The shared loop of both forms. Written in place, character by character: the
// output never runs ahead of the input, and until the first name is encoded it
// is the input itself, so that stretch is only searched for "(". Short
// stretches between names are the rule; a library move or search per stretch
// after that would cost more than the characters themselves. Through local
// pointers: after a character stored through a string itself, the compiler
// would load the buffer addresses again. Returns the number of tokens.
template <bool kShadowed>
int EncodeInPlace(std::string& text, char* shadow, TPositionMap* positions) {
    assert(positions == nullptr || positions->empty() || positions->size() == text.size() + 1);
    const std::size_t size = text.size();
    char* const chars = text.data();
    int tokens = 0;
    std::size_t out = size;
    std::size_t in = size;
    for (const void* open = std::memchr(chars, '(', size); open != nullptr;) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(open) - chars);
        if (CodeEndingAt(chars, at) != 0) {
            out = in = at;
            break;
        }
        open = std::memchr(chars + at + 1, '(', size - at - 1);
    }
    // A text without a name keeps an identity map as it is.
    if (positions != nullptr && in < size) WriteOutIdentity(*positions, size);
    int* const position = positions != nullptr ? positions->data() : nullptr;
    for (; in < size; ++in) {
        const char c = chars[in];
        if (c == '(') {
            // The name's letters are already in the output; the token replaces
            // them, its code character taking the first letter's place.
            if (const int code = CodeEndingAt(chars, out); code != 0) {
                const std::size_t at = out - (FunctionName(code).size() - 1);
                chars[at] = static_cast<char>(FunctionCodeBase + code);
                chars[at + 1] = FunctionMarkChar;
                if constexpr (kShadowed) {
                    shadow[at] = ' ';
                    shadow[at + 1] = ' ';
                }
                if (position != nullptr) position[at + 1] = position[in];
                out = at + 2;
                ++tokens;
                continue;
            }
        }
        if (out != in) {
            chars[out] = c;
            if constexpr (kShadowed) shadow[out] = shadow[in];
            if (position != nullptr) position[out] = position[in];
        }
        ++out;
    }
    if (positions != nullptr && !positions->empty()) {
        (*positions)[out] = positions->back();
        positions->resize(out + 1);
    }
    text.resize(out);
    text.push_back(TextEndChar);
    return tokens;
}

}  // namespace

void EncodeFunctions(std::string& text, std::string& shadowText, TPositionMap* positions) {
    assert(text.size() == shadowText.size());
    EncodeInPlace<true>(text, shadowText.data(), positions);
    shadowText.resize(text.size() - 1);
}

int EncodeFunctions(std::string& text, TPositionMap* positions) {
    return EncodeInPlace<false>(text, nullptr, positions);
}
