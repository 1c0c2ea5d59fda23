#include "complex/SinCosFine.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "complex/DoubleDouble.h"
#include "complex/SinCosFineTable.h"
#include "complex/SinCosQuadrant.h"

namespace {

// pi/2 in chunks of at most 25 significant bits, so that k times each is exact
// for k below 2^28; together they carry pi/2 to about 2^-157.
constexpr double kPiHalf1 = 0x1921fb5p-24;
constexpr double kPiHalf2 = 0x1110b46p-50;
constexpr double kPiHalf3 = 0x11a6263p-78;
constexpr double kPiHalf4 = 0x18a2e03p-105;
constexpr double kPiHalf5 = 0x1c1cd13p-131;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// Below this remainder of a reduction by at least pi/2 its absolute error
// (below 2^-96) could exceed 2^-76 of it; such arguments (about one in a
// million) take the extended reduction.
constexpr double kSmallestRemainder = 0x1p-20;

// r = x - k pi/2 for 0 < x < 2^28, k the integer nearest to x 2/pi or one next
// to it (|r| stays below 0.79), with the quadrant k mod 4. x is split exactly
// into two doubles; x - k kPiHalf1 is exact (the two lie within a factor 2 of
// each other, or k is 0), and the further chunks are subtracted by exact sums
// whose errors, each below 2^-50, are summed apart.
// Both steps are inlined into SinCosFine, so that nothing but its argument and
// results passes through memory as an 80-bit value.
[[gnu::always_inline]] inline bool Reduce(long double x, DoubleDouble& r, int& quadrant) noexcept {
    const double xHigh = static_cast<double>(x);
    const double xLow = static_cast<double>(x - static_cast<long double>(xHigh));
    const double k = (xHigh * kTwoOverPi + kRoundDoubleToInteger) - kRoundDoubleToInteger;
    DoubleDouble sum = TwoSum(xHigh - k * kPiHalf1, -(k * kPiHalf2));
    double low = sum.lo;
    sum = TwoSum(sum.hi, xLow);
    low += sum.lo;
    sum = TwoSum(sum.hi, -(k * kPiHalf3));
    low += sum.lo;
    low += -(k * kPiHalf4) - k * kPiHalf5;
    r = TwoSum(sum.hi, low);
    quadrant = static_cast<int>(k) & 3;
    // Without a multiple of pi/2 to subtract, r is x itself, exactly.
    return k == 0 || std::fabs(r.hi) >= kSmallestRemainder;
}

// sin r and cos r for a remainder r = hi + lo with 0 <= hi <= 0.8 and |lo| at
// most half an ulp of hi.
[[gnu::always_inline]] inline void Values(DoubleDouble r, DoubleDouble& sine,
                                          DoubleDouble& cosine) noexcept {
    // The nearest anchor a = j / 512; r.hi - a is exact (a lies within 2^-10 of it).
    const int j = static_cast<int>(r.hi * kSinCosFineSteps + 0.5);
    const SinCosFineEntry& anchor = kSinCosFineTable[j];
    const DoubleDouble t = TwoSum(r.hi - j * (1.0 / kSinCosFineSteps), r.lo);
    // With |t| <= 2^-10: sin t - t and cos t - 1 in double, each far below
    // 2^-20 of the results; the terms left out are below 2^-80 of them, and
    // t.lo enters cos t - 1 through 2 t.hi t.lo / 2.
    const double t2 = t.hi * t.hi;
    const double sinTail = t.hi * t2 * (-1.0 / 6 + t2 * (1.0 / 120 + t2 * (-1.0 / 5040)));
    const double cosTail = t2 * (-0.5 + t2 * (1.0 / 24 + t2 * (-1.0 / 720))) - t.hi * t.lo;

    // sin(a + t) = sin a + cos a * t + sin a (cos t - 1) + cos a (sin t - t),
    // the leading sum without rounding error, the small terms from the smallest.
    const DoubleDouble sinLinear = TwoProduct(anchor.cosHi, t.hi);
    const DoubleDouble sinLead = TwoSum(anchor.sinHi, sinLinear.hi);
    const double sinRest =
        ((((anchor.cosLo * t.hi + anchor.cosHi * t.lo) + anchor.sinLo) + sinLinear.lo) +
         anchor.cosHi * sinTail) +
        (sinLead.lo + anchor.sinHi * cosTail);
    sine = Normalised(sinLead.hi, sinRest);

    // cos(a + t) = cos a - sin a * t + cos a (cos t - 1) - sin a (sin t - t).
    const DoubleDouble cosLinear = TwoProduct(anchor.sinHi, t.hi);
    const DoubleDouble cosLead = TwoSum(anchor.cosHi, -cosLinear.hi);
    const double cosRest =
        ((((-anchor.sinLo * t.hi - anchor.sinHi * t.lo) + anchor.cosLo) - cosLinear.lo) -
         anchor.sinHi * sinTail) +
        (cosLead.lo + anchor.cosHi * cosTail);
    cosine = Normalised(cosLead.hi, cosRest);
}

// The values of Values with an error that shrinks with the value's size, for
// the kernels that multiply them further and decide their roundings with
// SinCosFineErrors: t^2 exact, every product of an anchor's low part with t,
// t^2/2 and sin t - t included, so that what remains is an absolute error below
// 2^-83 (the rounding of sin t - t and of the small sums) besides one of 2^-104
// relative.
[[gnu::always_inline]] inline void PreciseValues(DoubleDouble r, DoubleDouble& sine,
                                                 DoubleDouble& cosine) noexcept {
    const int j = static_cast<int>(r.hi * kSinCosFineSteps + 0.5);
    const SinCosFineEntry& anchor = kSinCosFineTable[j];
    const DoubleDouble t = TwoSum(r.hi - j * (1.0 / kSinCosFineSteps), r.lo);
    const DoubleDouble square = TwoProduct(t.hi, t.hi);
    const double halfSquare = -0.5 * square.hi;
    const double halfSquareLow = -0.5 * (square.lo + 2 * t.hi * t.lo);
    const double t2 = square.hi;
    const double sinTail = t.hi * t2 * (-1.0 / 6 + t2 * (1.0 / 120 + t2 * (-1.0 / 5040)));
    const double cosQuartic = t2 * t2 * (1.0 / 24 + t2 * (-1.0 / 720));

    // sin(a + t) = sin a + cos a t + sin a (-t^2/2) + [the rest].
    const DoubleDouble sinLinear = TwoProduct(anchor.cosHi, t.hi);
    const DoubleDouble sinLead = TwoSum(anchor.sinHi, sinLinear.hi);
    const DoubleDouble sinCurve = TwoProduct(anchor.sinHi, halfSquare);
    const DoubleDouble sinSum = TwoSum(sinLead.hi, sinCurve.hi);
    const double sinSmall =
        ((((anchor.sinHi * halfSquareLow + anchor.cosHi * t.lo) + anchor.sinLo * halfSquare) +
          anchor.cosLo * t.hi) +
         (anchor.sinLo + anchor.sinHi * cosQuartic)) +
        (anchor.cosHi + anchor.cosLo) * sinTail;
    sine =
        Normalised(sinSum.hi, sinSum.lo + (((sinLead.lo + sinLinear.lo) + sinCurve.lo) + sinSmall));

    // cos(a + t) = cos a - sin a t + cos a (-t^2/2) + [the rest].
    const DoubleDouble cosLinear = TwoProduct(anchor.sinHi, t.hi);
    const DoubleDouble cosLead = TwoSum(anchor.cosHi, -cosLinear.hi);
    const DoubleDouble cosCurve = TwoProduct(anchor.cosHi, halfSquare);
    const DoubleDouble cosSum = TwoSum(cosLead.hi, cosCurve.hi);
    const double cosSmall =
        ((((anchor.cosHi * halfSquareLow - anchor.sinHi * t.lo) + anchor.cosLo * halfSquare) -
          anchor.sinLo * t.hi) +
         (anchor.cosLo + anchor.cosHi * cosQuartic)) -
        (anchor.sinHi + anchor.sinLo) * sinTail;
    cosine =
        Normalised(cosSum.hi, cosSum.lo + (((cosLead.lo - cosLinear.lo) + cosCurve.lo) + cosSmall));
}

// Absolute and relative parts of PreciseValues' error bound, the reduction's
// absolute error (below 2^-96) included.
constexpr double kPreciseAbsoluteError = 0x1p-82;
constexpr double kPreciseRelativeError = 0x1p-100;

}  // namespace

void SinCosFineValues(DoubleDouble r, DoubleDouble& sine, DoubleDouble& cosine) noexcept {
    Values(r, sine, cosine);
}

bool SinCosFine(const long double& x, long double& sine, long double& cosine) noexcept {
    DoubleDouble r;
    int quadrant;
    if (!Reduce(std::fabs(x), r, quadrant)) return false;
    // The remainder is never exactly 0 (pi is irrational), so its sign is that of hi.
    const bool negativeRemainder = r.hi < 0;
    if (negativeRemainder) r = {-r.hi, -r.lo};
    DoubleDouble sineValue, cosineValue;
    Values(r, sineValue, cosineValue);
    long double sinR, cosR;
    if (!RoundedIfDecided(sineValue, kSinCosFineError, sinR) ||
        !RoundedIfDecided(cosineValue, kSinCosFineError, cosR))
        return false;
    if (negativeRemainder) sinR = -sinR;
    SinCosFromQuadrant(x, quadrant, sinR, cosR, sine, cosine);
    return true;
}

bool SinCosFineDoubleDouble(const long double& x, DoubleDouble& sine, DoubleDouble& cosine,
                            SinCosFineErrors& errors) noexcept {
    DoubleDouble r;
    int quadrant;
    if (!Reduce(std::fabs(x), r, quadrant)) return false;
    const bool negativeRemainder = r.hi < 0;
    if (negativeRemainder) r = {-r.hi, -r.lo};
    DoubleDouble sinR, cosR;
    PreciseValues(r, sinR, cosR);
    // sin r is at least 0.99 r, cos r at least 0.7; 1 / r is at most 2^-e for r
    // in [2^e, 2^(e+1)), read off r's exponent field without a division. Where
    // nothing was subtracted (|x| below pi/4) and the anchor is 0 (r below
    // 2^-10), sin r is r + (sin r - r) and its error is that of the series'
    // rounding, below r^2 2^-53 relative: small arguments keep their decisions.
    double sinError;
    if (r.hi < 1.0 / (2 * kSinCosFineSteps) && std::fabs(x) < 0.78L) {
        sinError = r.hi * r.hi * 0x1p-52 + kPreciseRelativeError;
    } else {
        const std::uint64_t field = (std::bit_cast<std::uint64_t>(r.hi) >> 52) & 0x7ff;
        sinError = kPreciseAbsoluteError / 0.99 * PowerOfTwo(2046 - field) + kPreciseRelativeError;
    }
    const double cosError = kPreciseAbsoluteError / 0.7 + kPreciseRelativeError;
    if (negativeRemainder) sinR = {-sinR.hi, -sinR.lo};
    const bool swapped = (quadrant & 1) != 0;
    SinCosFromQuadrant(x, quadrant, sinR, cosR, sine, cosine);
    errors = swapped ? SinCosFineErrors{cosError, sinError} : SinCosFineErrors{sinError, cosError};
    return true;
}
