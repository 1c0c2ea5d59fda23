#pragma once

// What the tests that check extended results against libquadmath's 113 bits
// share. GCC's __float128 is an extension: files that include this are
// compiled without -Wpedantic (tests/complex/CMakeLists.txt).

#include <cstdio>
#include <string>

extern "C" {
#include <quadmath.h>
}

using Quad = __float128;
using QuadComplex = __complex128;

inline QuadComplex Make(Quad re, Quad im) {
    QuadComplex z;
    __real__ z = re;
    __imag__ z = im;
    return z;
}

// The full million random arguments per range in an optimised build; a tenth
// of them in the unoptimised sanitizer build, where each reference costs ten
// times more.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
inline constexpr int kRandomArguments = 1000000;
#else
inline constexpr int kRandomArguments = 100000;
#endif

// The exact bits of an extended value, for failure messages and bit-for-bit
// comparisons.
inline std::string Hex(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// A 113-bit value to 24 significant digits a part, for failure messages.
inline std::string Describe(QuadComplex z) {
    char re[64], im[64];
    quadmath_snprintf(re, sizeof re, "%.24Qg", __real__ z);
    quadmath_snprintf(im, sizeof im, "%+.24Qg", __imag__ z);
    return std::string(re) + im + "i";
}
