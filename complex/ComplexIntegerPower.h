#pragma once

#include <cmath>

#include "complex/ErrorFreeSteps.h"

// Integral powers of a complex number by repeated squaring. Each part of every
// partial power is carried as an exact pair (complex/ErrorFreeSteps.h) and the
// partial powers are kept near 1 by exact powers of two, counted apart, so that
// nothing overflows or underflows on the way: Gaussian integers and other exactly
// representable bases give their exact powers while those fit (i^2 is -1 + 0i,
// (1 + i)^8 is 16 + 0i), and the rounding of the exponential form, which leaves
// residues such as -1 - 5e-20i, never enters.
//
// Zero parts carry the sign that the squarings and products of the signed parts
// give, left to right over the bits of |n| (i^3 is -0 - 1i, (-2 + 0i)^3 is
// -8 + 0i, (-2 - 0i)^3 is -8 - 0i); a negative exponent takes the reciprocal of
// the power last, as conjugate over squared modulus, so its imaginary part has
// the sign of the negated one ((-2 + 0i)^-1 is -0.5 - 0i).

// The largest |n| handled: twenty squarings keep the pairs' error near 2^-104
// of the modulus, so each part that is not too small beside the modulus is
// within an ulp and a half of its exact value.
inline constexpr long double kComplexIntegerPowerMaxExponent = 0x1p20L;

// True when n is integral with 0 < |n| <= kComplexIntegerPowerMaxExponent and
// the base re + i im is not 0.
bool ComplexIntegerPowerApplies(const long double& re, const long double& im,
                                const long double& n) noexcept;

// (re + i im)^n for arguments that ComplexIntegerPowerApplies accepts. Raises
// the overflow flag when a part of the power exceeds the extended range and no
// other fault flag; parts below it underflow to denormals or zeros (signed).
void ComplexIntegerPower(const long double& re, const long double& im, const long double& n,
                         long double& outRe, long double& outIm) noexcept;

// Where the larger part of a partial power lies in this range, the loop of
// ComplexIntegerPower leaves it unscaled.
inline constexpr long double kComplexPowerUnscaledLow = 0x1p-1000L;
inline constexpr long double kComplexPowerUnscaledHigh = 0x1p1000L;

// (re + i im)^2 as ComplexIntegerPower computes it, bit for bit, in a third of
// its steps, where that is provably the same: each part of the base is 0 or
// lies in [2^-4000, 2^1000], the larger from 2^-1000 on, and the square's
// larger part lies in [2^-1000, 2^1000]. Returns false elsewhere, leaving
// outRe and outIm meaningless. Raises no fault flag.
//
// Under those conditions neither the base nor the square is scaled, and the
// loop makes one Product of the base with itself and nothing else. Every
// TwoProduct in it is exact (no product of parts comes near the denormals), so
// its low part is the one exact error whatever the order of the factors, and
// TwoProduct(-im, im) is the negated TwoProduct(im, im):
//   real part: the tail (re^2 error - im^2 error) + the sum's error, rounded as
//     there; the sign of a zero low part reaches no result, since a zero tail
//     is tested as zero;
//   imaginary part: both products are re im = p + l exactly, so the sum is
//     2p, the tail 2l, and 2p + 2l rounds to 2p.
inline bool ComplexSquareByExactSteps(const long double& re, const long double& im,
                                      long double& outRe, long double& outIm) noexcept {
    const long double reMagnitude = std::fabs(re);
    const long double imMagnitude = std::fabs(im);
    const bool reLarger = reMagnitude > imMagnitude;
    const long double larger = reLarger ? reMagnitude : imMagnitude;
    const long double smaller = reLarger ? imMagnitude : reMagnitude;
    if (!(larger >= kComplexPowerUnscaledLow && larger <= kComplexPowerUnscaledHigh) ||
        !(smaller == 0 || smaller >= 0x1p-4000L))
        return false;
    const ExtendedPair reSquare = TwoProduct(re, re);
    const ExtendedPair imSquare = TwoProduct(im, im);
    const ExtendedPair sum = TwoSum(reSquare.hi, -imSquare.hi);
    const long double tail = (reSquare.lo + -imSquare.lo) + sum.lo;
    const long double squareRe = tail == 0 ? sum.hi : sum.hi + tail;
    const long double product = re * im;
    const long double squareIm = product + product;
    const long double squareReMagnitude = std::fabs(squareRe);
    const long double squareImMagnitude = std::fabs(squareIm);
    const long double squareLarger =
        squareReMagnitude > squareImMagnitude ? squareReMagnitude : squareImMagnitude;
    if (!(squareLarger >= kComplexPowerUnscaledLow && squareLarger <= kComplexPowerUnscaledHigh))
        return false;
    outRe = squareRe;
    outIm = squareIm;
    return true;
}
