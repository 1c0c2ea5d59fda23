#pragma once

// The reciprocal and the quotient of complex numbers given by their parts, and
// the range in which their squares are safe; inline, so that callers which hold
// the parts in registers (the evaluator) keep them there. None of them clears
// or tests the fault flags.

#include <cmath>

#include "complex/RealFunctions.h"

// Parts whose magnitude lies in [2^-8191, 2^8191) square without overflow and
// without losing bits to underflow, so the plain formula is exact up to its two
// roundings. Outside that range the parts are first scaled by 2^-12000 or
// 2^12000: scaling by an even power of two commutes with the squares, the sum
// and the square root, so the scaled modulus has the bits that the plain formula
// would give if its squares had room, and scaling back rounds only where the
// modulus itself is denormal (and overflows only where the modulus does).
inline constexpr long double kSquareSafeLow = 0x1p-8191L;
inline constexpr long double kSquareSafeHigh = 0x1p8191L;
inline constexpr long double kScaleUp = 0x1p12000L;
inline constexpr long double kScaleDown = 0x1p-12000L;
// A dividend from kLargeDividend on, divided by a number beyond the safe range,
// is scaled by kDividendScaleDown first (QuotientParts).
inline constexpr long double kLargeDividend = 0x1p12000L;
inline constexpr long double kDividendScaleDown = 0x1p-4000L;

inline long double Larger(long double a, long double b) noexcept {
    const long double magnitudeA = std::fabs(a);
    const long double magnitudeB = std::fabs(b);
    return magnitudeA < magnitudeB ? magnitudeB : magnitudeA;
}

inline bool SquaresAreSafe(long double larger) noexcept {
    return larger >= kSquareSafeLow && larger < kSquareSafeHigh;
}

// The factor that brings a larger part outside the safe range into it: from at
// least 2^8191 (below 2^16384) to below 2^4384, from below 2^-8191 (down to the
// least denormal, 2^-16445) to at least 2^-4445.
inline long double ScaleFor(long double larger) noexcept {
    return larger < kSquareSafeLow ? kScaleUp : kScaleDown;
}

// 1 / (re + i im) as Reciprocal computes it: conj / (modulus * modulus). Where
// that square would overflow or underflow, the number is scaled into range
// first and the reciprocal scaled by the same factor (1/z = s * (1/(s z))); the
// scaled steps are exact, so the bits are those of the plain steps wherever
// those had room.
[[gnu::always_inline]] inline void ReciprocalParts(long double re, long double im,
                                                   long double& outRe,
                                                   long double& outIm) noexcept {
    const long double larger = Larger(re, im);
    // The square of the modulus (up to sqrt(2) times the larger part) must stay
    // in range too, hence one binary place less on each side.
    if (larger >= kSquareSafeLow * 2 && larger < kSquareSafeHigh / 2) [[likely]] {
        const long double modulus = RealSqrt(re * re + im * im);
        const long double divisor = modulus * modulus;
        outRe = re / divisor;
        outIm = (-im) / divisor;
        return;
    }
    // A zero number takes this path and faults as the plain one: 0 / 0.
    const long double scale = ScaleFor(larger);
    const long double a = re * scale;
    const long double b = im * scale;
    const long double modulus = RealSqrt(a * a + b * b);
    const long double divisor = modulus * modulus;
    outRe = (a / divisor) * scale;
    outIm = ((-b) / divisor) * scale;
}

// (re + i im) / (zRe + i zIm) as Divide computes it: the product with
// ReciprocalParts' reciprocal of the divisor, in Multiply's step order. Where
// the divisor lies outside the square-safe range its reciprocal is taken of the
// scaled divisor and the product scaled back last, so that a reciprocal beyond
// the range (a divisor below about 8.4e-4933) or a denormal one (a divisor
// near the top) costs nothing where the quotient fits: 1e-4940 / 1e-4940 is 1.
// The bits are those of the plain steps wherever those had room. Every part is
// read before any result is written.
[[gnu::always_inline]] inline void QuotientParts(long double re, long double im, long double zRe,
                                                 long double zIm, long double& outRe,
                                                 long double& outIm) noexcept {
    const long double larger = Larger(zRe, zIm);
    long double scale = 1;
    long double dividendScale = 1;
    if (!(larger >= kSquareSafeLow * 2 && larger < kSquareSafeHigh / 2)) [[unlikely]] {
        // A zero divisor keeps its parts and faults in ReciprocalParts: 0 / 0.
        if (larger != 0) scale = ScaleFor(larger);
        zRe = zRe * scale;
        zIm = zIm * scale;
        // The reciprocal of a large scaled divisor reaches 2^3810, whose product
        // with a dividend from 2^12000 on would overflow although the quotient
        // fits: such a dividend is taken 2^-4000 times, and the quotient scaled
        // back after the divisor's scale (parts of it below 2^-24000 of its
        // larger one are lost to underflow).
        if (scale == kScaleDown && Larger(re, im) >= kLargeDividend) {
            dividendScale = kDividendScaleDown;
            re = re * dividendScale;
            im = im * dividendScale;
        }
    }
    long double sr, si;
    ReciprocalParts(zRe, zIm, sr, si);
    outRe = re * sr - im * si;
    outIm = re * si + im * sr;
    if (scale != 1) [[unlikely]] {
        outRe = outRe * scale;
        outIm = outIm * scale;
        if (dividendScale != 1) {
            outRe = outRe / dividendScale;
            outIm = outIm / dividendScale;
        }
    }
}
