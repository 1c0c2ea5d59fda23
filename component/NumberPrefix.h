#pragma once

#include <cstddef>
#include <string_view>

// The length of the longest start of `text` (a cleaned operand: letters upper
// case) that ends in a digit or `separator` and reads as an operand with the
// current unit letter (ImagUnitChar) and `separator`; 0 when none does.
//
// The answer is the same as reading every such start with ReadOperand, longest
// first, but the time is linear in the text (n log n in the rare case of a
// number right at the top of the extended range): the shape of the number is
// scanned once, and only a start whose size the scan cannot settle is read.
// Leaves ExprValid as it found it. Throws only std::bad_alloc (ReadOperand).
std::size_t NumberPrefix(std::string_view text, char separator);

// Whether `text` is a number in the syntax of the expression language, an
// imaginary one with the unit letter first or last included, whatever its
// size: true for '1E5000', false for '1.2.3' or 'X'.
bool HasNumberSyntax(std::string_view text, char separator);

// Whether `text` reads as an operand (ReadOperand) with the current unit letter
// and separator. Leaves ExprValid as it found it; throws only std::bad_alloc.
bool ReadsAsOperand(std::string_view text);
