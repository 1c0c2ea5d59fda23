#pragma once

#include <bitset>
#include <string_view>

#include "brevanto/Export.h"

// Process-wide state that the stages of compiling and evaluating share. Each
// value has one writer named beside it; everything runs on one thread.

// True while the current expression is still valid. Set true by
// ParenthesesBalanced, CompileExpression and RunCode when they start; cleared by
// every stage that detects an error. One per thread, so that threads running
// compiled code side by side (a grid of points) do not share it.
extern thread_local bool ExprValid __attribute__((tls_model("initial-exec")));

// The letter of the imaginary unit, lower-case 'i' or 'j'. Set to 'i' by the
// parser component's constructor; changed by the front ends (saved setting,
// options dialog, --unit).
extern BREVANTO_API char ImagUnitChar;

// The characters after which an "E" is an exponent: "." and "0" to "9" (always
// ".", whatever the decimal separator). Filled by the parser component's
// constructor; it starts out with the same set, so the stages also work alone.
extern std::bitset<256> NumberChars;

// The set {".", "0" ... "9"}; all members lie below 64.
constexpr std::bitset<256> DigitsAndPoint() noexcept {
    return std::bitset<256>((1ULL << '.') | (0x3FFULL << '0'));
}

// The decimal separator of numbers in expressions and in result texts: the
// first character of the locale's decimal symbol, '.' when it has none.
// Written only through SetDecimalSeparator.
extern BREVANTO_API char DecimalSeparator;

// Takes the first character of a locale's decimal symbol: '.' when the symbol
// is empty or is one multi-byte character (begins with a byte above 127).
BREVANTO_API void SetDecimalSeparator(std::string_view decimalSymbol) noexcept;

// Reads the decimal symbol of the process's current C locale (LC_NUMERIC).
BREVANTO_API void ReadDecimalSeparatorFromLocale() noexcept;
