#pragma once

// An integral extended value below 2^31 in magnitude as an int. fistp converts
// in the current rounding mode, to nearest, which keeps an integral value as it
// is; a C++ conversion truncates, for which the compiler switches the x87
// control word to truncation and back, and each switch stalls the unit longer
// than a short kernel takes.
inline int IntegralToInt(long double integral) noexcept {
    int result;
    asm("fistpl %0" : "=m"(result) : "t"(integral) : "st");
    return result;
}

// The same for an integral value below 2^63 in magnitude.
inline long long IntegralToInt64(long double integral) noexcept {
    long long result;
    asm("fistpll %0" : "=m"(result) : "t"(integral) : "st");
    return result;
}
