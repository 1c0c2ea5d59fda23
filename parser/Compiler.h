#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parser/CodeArray.h"
#include "parser/NameBinding.h"
#include "parser/SourceMap.h"

// Compiles an expression text into postfix code in `Code`.
//
// The text must have been through CleanExpression, be non-empty and have passed
// ParenthesesBalanced. The compiler rewrites signs and encodes function names on
// its own copy (parser/Preparation.h), then scans it once: operands are read with
// ReadOperand and written in text order; operators and functions wait on an
// operator stack, kept in the same array growing down from item MaxCode, until
// an item of lower priority, a ")" of their level or the end pops them. Equal
// priorities group from the left ('2^3^2' is (2^3)^2). Text in front of "(" or a
// function token is never read and is reported at the end ('2(3)').
//
// Returns 0 with items 1..n holding the code and item n+1 an end item. Otherwise
// returns 2 or 5 from RewriteSigns, 3 for an operand that ReadOperand rejects or
// for text that no step consumed, or 5 when the code, the pending operators and
// the end item would not fit the MaxCode items; the array then holds a partial
// state that must not be run. ExprValid is true exactly when the result is 0.
// `OperandCount` is set to 0 at once and counts the operand items written.
// A text longer than MaxExpressionLength is refused at once with 5, before
// anything is written.
//
// `Sources`, when given, receives where each written item came from and the
// cause and place of the first failure, as offsets into `text`. Its fault is
// also filled when the compilation succeeds without writing any operand ('()',
// '-'): the caller refuses such a text.
//
// `Names`, when given, is asked about each operand text that does not read as
// a number or constant and is a name, and about each name that stands in front
// of "(": a Value becomes an operand item holding the value it has now (and a
// binding in `Bindings`, cleared first, so that the caller can refresh it), a
// Function a ckCall item that takes the place of a function token. Without
// `Names` every text compiles as it always has; with it only texts that failed
// before compile differently.
//
// Never writes outside the array. Allocates only for a text longer than any
// compiled before (the two working copies of it and, unless `Sources` brings one
// that is large enough already, the position map; their buffers are kept for
// the next compilation) and for the digits of a long number; throws
// std::bad_alloc when that memory is not there, nothing else.
int CompileExpression(const std::string& text, TCodeArray& Code, std::uint16_t& OperandCount,
                      TSourceMap* Sources = nullptr, const TNameResolver* Names = nullptr,
                      std::vector<TValueBinding>* Bindings = nullptr);

// The compiler counts positions in the text in int, from 1, with the end
// character appended and one position beyond it: the longest text it can count
// without wrapping round.
inline constexpr std::size_t MaxExpressionLength = INT_MAX - 2;

// True when a cleaned text of `length` characters is short enough to compile.
constexpr bool ExpressionLengthFits(std::size_t length) noexcept {
    return length <= MaxExpressionLength;
}
