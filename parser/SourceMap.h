#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "parser/CodeArray.h"

// Where the parts of a compiled expression came from, kept for error reports.
// Positions here are 0-based offsets into the cleaned text (after
// CleanExpression); the parser component maps them on to the text as typed.

// Entry k is the offset, in an earlier form of the text, of character k of a
// later form. The preparation steps that delete characters delete the same
// entries, so the map follows the text through every step.
// An empty map stands for the identity, so that a text that no step shortens
// needs none: the first step that deletes characters writes it out.
using TPositionMap = std::vector<int>;

// Writes out the identity for a text of `textSize` characters (and the end) if
// `map` is empty.
inline void WriteOutIdentity(TPositionMap& map, std::size_t textSize) {
    if (!map.empty()) return;
    map.resize(textSize + 1);
    std::iota(map.begin(), map.end(), 0);
}

// Entry `at` of `map`, the identity when it is empty.
inline int PositionAt(const TPositionMap& map, std::size_t at) noexcept {
    return map.empty() ? static_cast<int>(at) : map[at];
}

// Why a compilation failed, or why it produced nothing to run. Only the first
// failure of a compilation is kept.
enum class TFaultCause : std::uint8_t {
    None,
    OperatorAtStart,   // '*2': the operator
    OperatorAtEnd,     // '2*', '(1+)', '+': the operator
    OperatorPair,      // '2*-3': both operators
    BadOperand,        // '1+X': the operand text; `text` holds it as it was read
    Leftover,          // '2(3)', 'LOG(2)': text in front of "(" or a function name
    TooLong,           // more than MaxCode items: from the character that did not fit
    TooDeep,           // nesting beyond the 16-bit priorities: the "(" or function name
    EmptyGroup,        // '()', 'SIN()': from the "(" or name to the ")"
    NoOperand,         // '-', '~()': an operator in a text without any operand
    MarkWithoutValue,  // '@30', '2*°': an angle, parallel or degree mark with no value before it
};

struct TParseFault {
    TFaultCause cause = TFaultCause::None;
    int start = 0;
    int length = 0;
    std::string text;

    // Back to no fault, before each compilation. The text keeps its buffer: a
    // fresh fault moved in would cost a string move on every compilation.
    void Clear() noexcept {
        cause = TFaultCause::None;
        start = 0;
        length = 0;
        text.clear();
    }
};

// The text an item came from: an operand's text, an operator's character, a
// function's name with its "(".
struct TItemSite {
    int start = 0;
    int length = 0;
};

// Filled by CompileExpression for the caller, who keeps it between compilations
// so that its buffers are reused. `items` runs parallel to the code array: entry
// k - 1 belongs to item k. `preparedAt` is the compilation's own map from the
// prepared text to the cleaned text.
struct TSourceMap {
    TPositionMap preparedAt;
    std::array<TItemSite, MaxCode> items{};
    TParseFault fault;
};
