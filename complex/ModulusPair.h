#pragma once

// The modulus of a complex number and the square root of a positive value as
// unevaluated pairs hi + lo of about 120 bits, and the one rounding of such a
// pair to extended, for the operations that return a modulus or a root
// correctly rounded (Absolute, SquareRoot, Reciprocal). Inline: each is a few
// exact steps that a caller keeps in registers. None of them clears or tests
// the fault flags.

#include <cmath>

#include "complex/ErrorFreeSteps.h"

// Parts whose larger magnitude lies in [2^-6000, 2^6000) square exactly as
// pairs: the low halves' products of the splits stay far above the denormals
// and the squares far below the overflow. Outside that range the parts are
// scaled by kModulusScaleUp or kModulusScaleDown first (exact powers of two).
inline constexpr long double kPairSquaresLow = 0x1p-6000L;
inline constexpr long double kPairSquaresHigh = 0x1p6000L;
inline constexpr long double kModulusScaleUp = 0x1p10000L;
inline constexpr long double kModulusScaleDown = 0x1p-10000L;

// x * x as a pair, exact while neither the square nor the square of the low
// half of x leaves the normal range: x is split once into two 32-bit halves.
inline ExtendedPair TwoSquare(long double x) noexcept {
    constexpr long double kSplitter = 0x1p32L + 1;
    const long double scaled = x * kSplitter;
    const long double high = scaled - (scaled - x);
    const long double low = x - high;
    const long double square = x * x;
    return {square, ((high * high - square) + (high * 2) * low) + low * low};
}

// re^2 + im^2 for parts in the pair-square range: within about 2^-126 of the
// value relative to it (the sum of two exact pairs, rounded once in its tail).
inline ExtendedPair SquaredModulusPair(long double re, long double im) noexcept {
    const ExtendedPair reSquare = TwoSquare(re);
    const ExtendedPair imSquare = TwoSquare(im);
    const ExtendedPair sum = TwoSum(reSquare.hi, imSquare.hi);
    return TwoSum(sum.hi, sum.lo + (reSquare.lo + imSquare.lo));
}

// sqrt(s.hi + s.lo) for a positive normal pair: the rounded root r and one
// Newton correction (s - r^2) / (2r), with r^2 formed exactly. Within about
// 2^-120 of the root relative to it.
inline ExtendedPair RootOfPair(const ExtendedPair& s) noexcept {
    long double root = s.hi;
    asm("fsqrt" : "+t"(root));
    const ExtendedPair square = TwoSquare(root);
    // s.hi - square.hi is exact: the two lie within a few ulps of each other.
    const long double residual = ((s.hi - square.hi) - square.lo) + s.lo;
    return {root, residual / (root * 2)};
}

// (v.hi + v.lo) * scale rounded once, scale a power of two and inverse its
// reciprocal: where the scaled value is denormal, rounding the sum first and
// scaling after would round twice. There the part of hi that the scaling drops
// is put back with lo, and that remainder, below half a step of the denormal
// grid, decides the one rounding on that uniform grid.
inline long double RoundedScaled(const ExtendedPair& v, long double scale,
                                 long double inverse) noexcept {
    constexpr long double kSmallestNormal = 0x1p-16382L;
    const long double rounded = (v.hi + v.lo) * scale;
    if (std::fabs(rounded) >= kSmallestNormal || rounded == 0) return rounded;
    const long double high = v.hi * scale;
    const long double dropped = (v.hi - high * inverse) + v.lo;
    return high + dropped * scale;
}

// |re + i im| correctly rounded (up to the rare value within 2^-56 of an ulp of
// a rounding boundary): the pair root of the pair square, scaled into range
// first where the parts are huge or tiny. On an axis the modulus is the part's
// magnitude itself. Overflows (raises the flag) only where the modulus does.
inline long double CorrectlyRoundedModulus(long double re, long double im) noexcept {
    const long double a = std::fabs(re);
    const long double b = std::fabs(im);
    if (a == 0 || b == 0) return a + b;
    const long double larger = a < b ? b : a;
    if (larger >= kPairSquaresLow && larger < kPairSquaresHigh) [[likely]] {
        const ExtendedPair root = RootOfPair(SquaredModulusPair(a, b));
        return root.hi + root.lo;
    }
    const long double scale = larger < kPairSquaresLow ? kModulusScaleUp : kModulusScaleDown;
    const long double inverse = larger < kPairSquaresLow ? kModulusScaleDown : kModulusScaleUp;
    const ExtendedPair root = RootOfPair(SquaredModulusPair(a * scale, b * scale));
    return RoundedScaled(root, inverse, scale);
}
