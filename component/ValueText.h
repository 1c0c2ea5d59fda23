#pragma once

#include <string>

#include "brevanto/Export.h"
#include "complex/TComplex.h"

// A complex value as one line of expression text, for lists and for putting a
// value back into an expression.

// The value as the number texts show it (15 digits): "3+4i", "-2.5i", "0".
BREVANTO_API std::string ShortValueText(const TComplex& value, char unitLetter,
                                        char decimalSeparator);

// The value as text that reads back bit for bit: 21 significant digits, which
// any 64-bit significand needs, in brackets when it has an imaginary part:
// "0.333333333333333333342", "(3+4i)", "(-0-1.5E-7i)". Expression arithmetic
// cannot always rebuild the sign of a zero part (2 - 0i is 2 + 0i): that sign
// may be lost.
BREVANTO_API std::string ExactValueText(const TComplex& value, char unitLetter,
                                        char decimalSeparator);
