#pragma once

#include <cstddef>
#include <string>

#include "brevanto/Export.h"
#include "component/DisplayOptions.h"

// The number text that the front ends show for an extended value: the general
// format with 15 significant digits.
//
// - The value is expanded to 18 significant decimal digits (correctly rounded)
//   and that expansion is rounded half up (away from zero) at the 16th digit;
//   the rounding can carry into a new leading digit (999999999999999.5 -> "1E15").
//   Trailing zeros are removed.
// - Zero and denormals are "0", never "-0"; a negative value starts with "-".
// - With the value written as 0.d1d2... x 10^E after rounding: scientific notation
//   for E > 15 or E < -3, "d1[<sep>d2...]E[-]<E-1>" without a plus sign or leading
//   zeros ("1E15", "1.5E20", "9E-5", "-2.5E-10"); fixed notation otherwise
//   ("0.0001", "0.00012345", "123456789012345", "0.666666666666667").
// - Not-a-number and infinities, which no evaluation yields, are "NAN", "INF" and
//   "-INF".
//
// The digits do not depend on the C locale; the separator is the one given, or
// DecimalSeparator (parser/ProcessState.h) where none is given. Nothing throws
// and nothing allocates beyond the returned or assigned string.

// A positive finite value as 0.d1d2...d18 x 10^exponent, correctly rounded to
// nearest with ties to even, digit for digit what the C library's "%.17Le"
// gives: each digit a value 0-9, the first non-zero. Computed exactly with
// integers for magnitudes from about 1e-33 to 1e57, by the C library beyond.
// The number text is based on it.
struct TDecimalExpansion {
    char digits[18];
    int exponent;
};
TDecimalExpansion ExpandTo18Digits(long double magnitude) noexcept;

// The longest text ("-d.ddddddddddddddE-4951" has 23 characters) with room to spare.
inline constexpr std::size_t kNumberTextCapacity = 32;

// Writes the text into buffer, which holds at least kNumberTextCapacity chars,
// in the notation and with the digits of DisplayOptions where they differ from
// the standard (FormatNumberTextAs),
// without a terminating zero; returns its length. The value is taken by
// reference because only its bytes are read: a copy made by value goes through
// the x87 unit, and reading the bytes of that 80-bit store waits for it.
BREVANTO_API std::size_t FormatNumberText(const long double& value, char decimalSeparator,
                                          char* buffer) noexcept;

// A positive or negative finite value other than zero (a denormal included: it
// keeps its digits here) in `notation` with `digits` significant digits
// (kFewestDigits to kMostDigits), trailing zeros removed; the other rules as
// above. With 21 digits the text reads back bit for bit.
BREVANTO_API std::size_t FormatNumberTextAs(const long double& value, char decimalSeparator,
                                            char* buffer, TNotation notation, int digits) noexcept;

BREVANTO_API std::string NumberText(long double value, char decimalSeparator);
BREVANTO_API std::string NumberText(long double value);

// text := the number text; reuses the capacity that text already has.
BREVANTO_API void AssignNumberText(std::string& text, long double value, char decimalSeparator);
