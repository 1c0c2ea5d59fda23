#pragma once

#include <cmath>

#include "complex/ErrorFreeSteps.h"
#include "complex/RealFunctions.h"

// Real kernels for the regions where the plain compositions of the complex
// functions lose digits, or overflow in an intermediate step although the result
// is representable. Outside those regions each returns exactly the bits of the
// plain composition. None of them clears or tests the fault flags.

// sinh x and cosh x, each to be multiplied by factor: a part of a complex
// function is (trig * sinh) * factor, so that near the top of the range the
// product with a small sine or cosine stays finite where sinh alone would not.
struct Hyperbolic {
    long double sinh;
    long double cosh;
    long double factor;
};

// Up to this magnitude exp(x) / 2 is a normal number that does not overflow.
inline constexpr long double kHalfExpLimit = 11350;

//   x = +-0:      sinh +0, cosh 1, as HalfExp gives them.
//   0 < |x| < 1:  sinh = (e + e / (e + 1)) / 2 with e = expm1|x|, and the sign
//                 of x: h - 0.25 / h cancels there (sinh(1e-25) is 1e-25, not 0);
//                 cosh from HalfExp, which does not cancel.
//   1 <= |x| <= kHalfExpLimit: HalfExp as it stands.
//   beyond:       sinh and cosh are e^(|x|/2) (sinh with the sign of x), the
//                 factor e^(|x|/2) / 2: exp(x) overflows from 11356.52 while
//                 cosh x does so only from 11357.22, and below -11355.1 exp(x) / 2
//                 is denormal and 0.25 / h loses its digits or overflows.
inline Hyperbolic HyperbolicOf(long double x) noexcept {
    const long double magnitude = std::fabs(x);
    if (magnitude >= 1 && magnitude <= kHalfExpLimit) [[likely]] {
        const HalfExp h(x);
        return {h.Sinh(), h.Cosh(), 1};
    }
    if (magnitude == 0) return {0, 1, 1};
    if (magnitude < 1) {
        const long double e = ::expm1l(magnitude);
        const long double sinh = (e + e / (e + 1)) / 2;
        const HalfExp h(x);
        return {x < 0 ? -sinh : sinh, h.Cosh(), 1};
    }
    const long double root = RealExp(magnitude / 2);
    return {x < 0 ? -root : root, root, root / 2};
}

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
