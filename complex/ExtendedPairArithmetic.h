#pragma once

// Arithmetic on unevaluated pairs hi + lo of extended values (about 128 bits),
// built from the error-free steps. Every result is normalised: |lo| is at most
// half an ulp of hi, so hi is the pair rounded to extended. Each operation adds
// a relative error of a few units of 2^-124, as long as no intermediate product
// overflows or underflows; none raises a fault flag for finite normal operands.

#include "complex/ErrorFreeSteps.h"
#include "complex/ModulusPair.h"
#include "complex/RealFunctions.h"

// hi + lo for |hi| >= |lo| (or hi zero), normalised in three exact steps.
inline ExtendedPair PairNormalised(long double hi, long double lo) noexcept {
    const long double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

inline ExtendedPair PairSum(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const ExtendedPair high = TwoSum(x.hi, y.hi);
    return PairNormalised(high.hi, high.lo + (x.lo + y.lo));
}

inline ExtendedPair PairNegated(const ExtendedPair& x) noexcept { return {-x.hi, -x.lo}; }

// Multiplication by a power of two (or any factor whose products are exact).
inline ExtendedPair PairScaled(const ExtendedPair& x, long double factor) noexcept {
    return {x.hi * factor, x.lo * factor};
}

inline ExtendedPair PairProduct(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const ExtendedPair high = TwoProduct(x.hi, y.hi);
    return PairNormalised(high.hi, high.lo + (x.hi * y.lo + x.lo * y.hi));
}

// x / y, y not 0: the rounded quotient and the remainder's share.
inline ExtendedPair PairQuotient(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const long double q = x.hi / y.hi;
    const ExtendedPair qy = TwoProduct(q, y.hi);
    const long double remainder = (((x.hi - qy.hi) - qy.lo) + x.lo) - q * y.lo;
    return PairNormalised(q, remainder / y.hi);
}

// The square root of x >= 0: the rounded root and one Newton step on the
// remainder x - root^2, which TwoSquare forms exactly (the same error as
// TwoProduct's, with one split instead of two).
inline ExtendedPair PairSqrt(const ExtendedPair& x) noexcept {
    if (x.hi == 0) return {x.hi, 0.0L};
    const long double root = RealSqrt(x.hi);
    const ExtendedPair square = TwoSquare(root);
    const long double remainder = ((x.hi - square.hi) - square.lo) + x.lo;
    return PairNormalised(root, remainder / (2 * root));
}
