#pragma once

#include <bitset>
#include <string_view>

// Process-wide state that the stages of compiling and evaluating share. Each
// value has one writer named beside it; everything runs on one thread.

// True while the current expression is still valid. Set true by
// ParenthesesBalanced, CompileExpression and RunCode when they start; cleared by
// every stage that detects an error.
extern bool ExprValid;

// The letter of the imaginary unit, lower-case 'i' or 'j'. Set to 'i' by the
// parser component's constructor; changed by the front ends (saved setting,
// options dialog, --unit).
extern char ImagUnitChar;

// The characters after which an "E" is an exponent: "." and "0" to "9" (always
// ".", whatever the decimal separator). Filled by the parser component's constructor.
extern std::bitset<256> NumberChars;

// The decimal separator of numbers in expressions and in result texts: the
// first character of the locale's decimal symbol, '.' when it has none.
// Written only through SetDecimalSeparator.
extern char DecimalSeparator;

// Takes the first character of a locale's decimal symbol ('.' when empty or
// not a single byte).
void SetDecimalSeparator(std::string_view decimalSymbol) noexcept;

// Reads the decimal symbol of the process's current C locale (LC_NUMERIC).
void ReadDecimalSeparatorFromLocale() noexcept;
