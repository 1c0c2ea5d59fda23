#pragma once

#include <cmath>

#include "complex/ErrorFreeSteps.h"
#include "complex/RealFunctions.h"

// Real kernels for the regions where the plain compositions of the complex
// functions lose digits, or overflow in an intermediate step although the result
// is representable. Outside those regions each returns exactly the bits of the
// plain composition. None of them clears or tests the fault flags.

// log1p(re^2 + im^2 - 1) / 2 = ln|re + i im|, for a larger part in [0.25, 2),
// where ln of the rounded modulus loses digits (ln|1 + 1e-10i| is 5e-21, not 0).
// The squares are split into exact pairs and summed with -1 by exact steps, so
// the argument of log1p is right to about 2^-128 even where it cancels.
inline long double HalfLog1pOfSquaredModulusMinusOne(long double re, long double im) noexcept {
    // |z|^2 is exactly 1 only at the four unit points of the axes (ln(-1),
    // ln(i), i^i, (-1)^z): a^2 + b^2 = 4^k has no solution in two odd integers.
    // There the exact sum below is +0, and so is its log1p: no squares, no call.
    if ((im == 0 && std::fabs(re) == 1) || (re == 0 && std::fabs(im) == 1)) return 0;
    const ExtendedPair reSquare = TwoProduct(re, re);
    const ExtendedPair imSquare = TwoProduct(im, im);
    const ExtendedPair first = TwoSum(reSquare.hi, -1.0L);
    const ExtendedPair second = TwoSum(first.hi, imSquare.hi);
    const long double tail = (first.lo + second.lo) + (reSquare.lo + imSquare.lo);
    return ::log1pl(second.hi + tail) / 2;
}
