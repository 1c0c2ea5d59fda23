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

// The shared loop of both forms, in place: the output never runs ahead of the
// input. The text is searched for each "(" and the stretch up to it moved down
// in one piece, so that the output ends with the letters in front of the "(";
// until the first name is encoded, nothing moves. Returns the number of tokens.
template <bool kShadowed>
int EncodeInPlace(std::string& text, char* shadow, TPositionMap* positions) {
    assert(positions == nullptr || positions->empty() || positions->size() == text.size() + 1);
    const std::size_t size = text.size();
    char* const chars = text.data();
    int* position = nullptr;
    int tokens = 0;
    std::size_t in = 0;   // the first character not yet in the output
    std::size_t out = 0;  // where it goes
    const auto moveUpTo = [&](std::size_t end) {
        if (out != in) {
            std::memmove(chars + out, chars + in, end - in);
            if constexpr (kShadowed) std::memmove(shadow + out, shadow + in, end - in);
            if (position != nullptr)
                std::memmove(position + out, position + in, (end - in) * sizeof(int));
        }
        out += end - in;
        in = end;
    };
    for (std::size_t from = 0; from < size;) {
        const void* const open = std::memchr(chars + from, '(', size - from);
        if (open == nullptr) break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(open) - chars);
        from = at + 1;
        moveUpTo(at);
        const int code = CodeEndingAt(chars, out);
        if (code == 0) continue;
        // A text without a name keeps an identity map as it is; up to the first
        // name nothing has moved.
        if (tokens == 0 && positions != nullptr) {
            WriteOutIdentity(*positions, size);
            position = positions->data();
        }
        // The token replaces the name's letters, its code character taking the
        // first letter's place and its marker the "("'s entry.
        const std::size_t first = out - (FunctionName(code).size() - 1);
        chars[first] = static_cast<char>(FunctionCodeBase + code);
        chars[first + 1] = FunctionMarkChar;
        if constexpr (kShadowed) {
            shadow[first] = ' ';
            shadow[first + 1] = ' ';
        }
        if (position != nullptr) position[first + 1] = position[at];
        out = first + 2;
        in = at + 1;
        ++tokens;
    }
    moveUpTo(size);
    if (position != nullptr) {
        position[out] = positions->back();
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
