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
    opMul = 3,   // '*'  rank 2, two operands
    opDiv = 4,   // '/'  rank 2, two operands
    opNeg = 5,   // UnaryMinusChar, rank 4, one operand (the one that follows)
    opPow = 6,   // '^'  rank 4, two operands
    opConj = 7,  // '~'  rank 2, one operand (the one that follows)
    // The engineer's notation (AngleChar, ParallelChar, DegreeChar):
    opAngle = 8,      // r AngleChar phi, rank 3: r (cos phi + i sin phi), phi in radians
    opAngleDeg = 9,   // the same with phi in degrees: a degree mark on phi, fused when compiling
    opParallel = 10,  // ParallelChar, rank 2: a b / (a + b), two operands
    opDegrees = 11,   // DegreeChar, postfix: the operand before it times pi/180
    opPair = 12,      // PairChar, rank 0: re + i im from complex(re, im), two operands
};

// The comma of complex(re, im) is the loosest operator of its group.
inline constexpr int RankPair = 0;
// Ranks: an item's Priority is the nesting level plus its rank, so every item
// inside a pair of parentheses outranks every item of the enclosing level.
// Only their order matters; the phasor angle sits between "*" and "^".
inline constexpr int RankAddSub = 1;
inline constexpr int RankMulDivConj = 2;
inline constexpr int RankAngle = 3;
inline constexpr int RankPowNeg = 4;
inline constexpr int RankFunction = 5;
// The nesting level rises by this at "(" and at a function token.
inline constexpr int LevelStep = 10;

// Characters that the preparation stage puts into the text.
inline constexpr char UnaryMinusChar = '\\';
inline constexpr char FunctionMarkChar = '"';  // second character of a function token
inline constexpr int FunctionCodeBase = 128;   // first character: base + function code
inline constexpr char TextEndChar = '|';       // appended once at the end
// The marks of angles and impedances. Typed as they are, or as spelled out and
// rewritten by RewriteTypedMarks (parser/Preparation.h): "DEG" behind a number
// or ")" becomes DegreeChar, "||" becomes ParallelChar. The front ends pass the
// angle sign U+2220 as AngleChar and the double bar U+2016 as ParallelChar.
inline constexpr char DegreeChar = '\xB0';  // the degree sign of Latin-1
inline constexpr char AngleChar = '@';
inline constexpr char ParallelChar = '\xA6';  // the broken bar of Latin-1
// The separator of complex(re, im) once rewritten (RewriteTypedMarks): a control
// character, which the cleaning takes out of typed text.
inline constexpr char PairChar = '\x1F';

// One item. Operand belongs to the item for the item's whole life: compiling
// copies values into it and never replaces it. Kind, Priority and OpCode start
// as an end item; nothing reads them before a compilation has written them.
struct TCodeItem {
    TComplex Operand;
    std::uint8_t Kind = ckEnd;
    std::uint16_t Priority = 0;  // operators and functions: level + rank; operands 0
    std::uint8_t OpCode = 0;     // operator code or function code
    std::uint16_t Slot = 0;      // ckCall: the caller's function number; ckFunction:
                                 // DegreesSlot when its argument is in degrees
};

// The Slot of a function item whose argument carried a degree mark ('SIN(30°)'):
// the function takes the argument in degrees (parser/NotationOperations.h).
inline constexpr std::uint16_t DegreesSlot = 1;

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
