#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "complex/TComplex.h"

// The compiled form of an expression: a postfix sequence of items in a fixed
// array of MaxCode records. Operand items carry a value, operator and function
// items a code, and an end item closes the sequence. While compiling, the same
// array also holds the operator stack, growing down from the last item.

inline constexpr int MaxCode = 500;

// Item kinds.
enum TItemKind : std::uint8_t {
    ckEnd = 0,       // the evaluator stops here
    ckOperand = 1,   // pushes a copy of Operand
    ckOperator = 2,  // applies operator OpCode
    ckFunction = 3,  // applies function OpCode to the top value
    ckCall = 4,      // applies the caller's function Slot to the top value (parser/NameBinding.h)
};

// Operator codes; each operator is one character of the prepared text.
enum TOperatorCode : std::uint8_t {
    opSub = 1,   // '-'  rank 1, two operands
    opAdd = 2,   // '+'  rank 1, two operands
    opMul = 3,   // '*'  rank 3, two operands
    opDiv = 4,   // '/'  rank 3, two operands
    opNeg = 5,   // UnaryMinusChar, rank 4, one operand (the one that follows)
    opPow = 6,   // '^'  rank 4, two operands
    opConj = 7,  // '~'  rank 3, one operand (the one that follows)
};

// Ranks: an item's Priority is the nesting level plus its rank, so every item
// inside a pair of parentheses outranks every item of the enclosing level.
inline constexpr int RankAddSub = 1;
inline constexpr int RankMulDivConj = 3;
inline constexpr int RankPowNeg = 4;
inline constexpr int RankFunction = 5;
// The nesting level rises by this at "(" and at a function token.
inline constexpr int LevelStep = 10;

// Characters that the preparation stage puts into the text.
inline constexpr char UnaryMinusChar = '\\';
inline constexpr char FunctionMarkChar = '"';  // second character of a function token
inline constexpr int FunctionCodeBase = 128;   // first character: base + function code
inline constexpr char TextEndChar = '|';       // appended once at the end

// One item. Operand belongs to the item for the item's whole life: compiling
// copies values into it and never replaces it. Kind, Priority and OpCode start
// as an end item; nothing reads them before a compilation has written them.
struct TCodeItem {
    TComplex Operand;
    std::uint8_t Kind = ckEnd;
    std::uint16_t Priority = 0;  // operators and functions: level + rank; operands 0
    std::uint8_t OpCode = 0;     // operator code or function code
    std::uint16_t Slot = 0;      // ckCall: the caller's function number
};

// MaxCode items in one block, numbered 1 to MaxCode as the algorithms count them.
class TCodeArray {
public:
    TCodeItem& Item(int number) noexcept {
        assert(number >= 1 && number <= MaxCode);
        return items_[static_cast<std::size_t>(number - 1)];
    }
    const TCodeItem& Item(int number) const noexcept {
        assert(number >= 1 && number <= MaxCode);
        return items_[static_cast<std::size_t>(number - 1)];
    }

private:
    std::array<TCodeItem, MaxCode> items_{};
};
