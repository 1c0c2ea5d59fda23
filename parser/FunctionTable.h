#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The function names of the expression language as they are matched in the
// upper-cased text, each with its opening parenthesis. A function's code is its
// position in the table, counted from 1. Every name that contains another name
// stands before it ("ARCSIN(" before "SIN(", "ARSINH(" before "SINH(", ...): the
// encoder replaces the names in table order, so the longer name always wins.
// Code 23 is a single blank, which no cleaned text contains: it never matches
// and names no operation.
inline constexpr int FunctionCount = 27;

inline constexpr std::array<std::string_view, FunctionCount> FunctionNames = {
    "ABS(",    "ARG(",    "LN(",     "EXP(",  "ARCSIN(", "ARCCOS(", "ARCTAN(", "ARTANH(", "RE(",
    "IM(",     "ARSINH(", "ARCOSH(", "SINH(", "COSH(",   "TANH(",   "TAN(",    "SIN(",    "COS(",
    "ARCCOT(", "ARCOTH(", "COTH(",   "COT(",  " ",       "CC(",     "SQRT(",   "SQR(",    "REZ(",
};

// The name of function code 1 to FunctionCount.
constexpr std::string_view FunctionName(int code) noexcept {
    return FunctionNames[static_cast<std::size_t>(code - 1)];
}
