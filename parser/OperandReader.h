#pragma once

#include <cstdint>
#include <string_view>

#include "complex/TComplex.h"

// Builds an 80-bit extended value from its sign-and-exponent word and its 64-bit
// mantissa (explicit integer bit).
long double ExtendedFromBits(std::uint16_t signAndExponent, std::uint64_t mantissa) noexcept;

// The named constants of the expression language, bit for bit.
long double PiConstant() noexcept;     // 4000 C90FDAA22168C235: pi rounded to extended
long double EConstant() noexcept;      // 4000 ADF85458A2BBA070: 2.71828182845905, not e itself
long double EulerConstant() noexcept;  // 3FFE 93C467E37DB09F3F: 0.5772156649015323

// Turns one operand text into a value, the first rule that applies deciding:
// "PI", "E", "C" are the constants; the upper-case ImagUnitChar alone is (0, 1);
// a text without it is a real number (x, 0); a text with it as first or last
// character (only the first occurrence counts) is (0, x) with the rest read as
// the number x. Numbers use DecimalSeparator (parser/NumberReader.h).
//
// On success `value` is set (SetValue) and `status` is left alone. On failure
// `value` is (0, 0), ExprValid is cleared and `status` is 2 (errSyntax: not a
// number) or 3 (errUnknownIdent: the unit letter inside the text, as in '3I4').
// Throws only std::bad_alloc, when a long number finds no memory (ReadNumber).
void ReadOperand(std::string_view text, int& status, TComplex& value);
