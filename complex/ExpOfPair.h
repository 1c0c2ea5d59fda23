#pragma once

#include "complex/ErrorFreeSteps.h"

// e^x for x carried as a pair hi + lo, to about 2^-88 of the value, for the
// complex exponential and the power, which round a product of it once. The
// value is returned as a pair near 1 and a power of two, so that a caller can
// multiply it by a cosine or a sine before it leaves the range.

// value = (mantissa.hi + mantissa.lo) * 2^exponent, the mantissa in
// [0.99, 2.02).
struct ScaledPair {
    ExtendedPair mantissa;
    int exponent;
};

// e^(x.hi + x.lo) for |x.hi| <= 20000 with |x.lo| at most an ulp of x.hi:
// x = n ln2/64 + r with |r| <= ln2/128, r formed to about 2^-90 (ln2/64 in
// three parts, the first two of 40 bits so that n times each is exact), then
// 2^(n/64) from a table of pairs times a series for e^r whose first two terms
// are pairs. Raises no fault flag (only inexact).
ScaledPair ExpOfPair(const ExtendedPair& x) noexcept;

// 2^k as an extended number, for -16382 <= k <= 16383.
long double PowerOfTwo(int k) noexcept;

// (v.hi + v.lo) * 2^k rounded once (complex/ModulusPair.h's RoundedScaled on
// the denormal grid), for |v.hi| from 2^-200 to 4 and any k down to -17400:
// overflows, raising the flag, where the value exceeds the range, and
// underflows silently to a denormal or a zero with v's sign.
long double RoundedTimesPowerOfTwo(const ExtendedPair& v, int k) noexcept;
