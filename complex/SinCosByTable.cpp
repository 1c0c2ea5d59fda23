#include "complex/SinCosByTable.h"

#include <cmath>

#include "complex/ErrorFreeSteps.h"
#include "complex/HalfPiReduction.h"
#include "complex/LargeAngleReduction.h"
#include "complex/SinCosFine.h"
#include "complex/SinCosFineTable.h"
#include "complex/SinCosQuadrant.h"
#include "complex/SinCosTable.h"

namespace {

// Adding and subtracting 1.5 * 2^63 rounds a value below 2^62 to an integer.
constexpr long double kRoundToInteger = 0x3p62L;

// Taylor coefficients of sin t - t and cos t - 1 for |t| <= 1/128: the omitted
// terms are below 2^-80 relative to the results.
constexpr long double kSin3 = -1.0L / 6;
constexpr long double kSin5 = 1.0L / 120;
constexpr long double kSin7 = -1.0L / 5040;
constexpr long double kSin9 = 1.0L / 362880;
constexpr long double kCos2 = -1.0L / 2;
constexpr long double kCos4 = 1.0L / 24;
constexpr long double kCos6 = -1.0L / 720;
constexpr long double kCos8 = 1.0L / 40320;

// An integral extended value below 2^31 in magnitude as an int. fistp converts
// in the current rounding mode, to nearest, which keeps an integral value as it
// is; a C++ conversion truncates, for which the compiler switches the x87
// control word to truncation and back, and each switch stalls the
// floating-point unit longer than the rest of the kernel takes.
inline int IntegralToInt(long double integral) noexcept {
    int result;
    asm("fistpl %0" : "=m"(result) : "t"(integral) : "st");
    return result;
}

// sin and cos of r = hi + lo for 0 <= hi <= 0.8 and |lo| <= ulp(hi): with the
// table point a, sin(a + t) = sin a + cos a * t + [the rest], the leading sum
// formed without rounding error so that the one rounding of the result
// dominates the error.
// Kept out of line: it is the rare path (see SinCosFine).
[[gnu::noinline]] void KernelSinCos(long double hi, long double lo, long double& sine,
                                    long double& cosine) {
    // j = floor(hi * 64 + 0.5): the nearest integer n, one less where that lies
    // above (the sum is positive).
    const long double scaled = hi * kSinCosTableSteps + 0.5L;
    long double n = (scaled + kRoundToInteger) - kRoundToInteger;
    if (n > scaled) n -= 1;
    const SinCosEntry& anchor = kSinCosTable[IntegralToInt(n)];
    // hi - a is exact: a is a multiple of 1/64 within 1/128 of hi.
    const ExtendedPair t = TwoSum(hi - n / kSinCosTableSteps, lo);
    const long double t2 = t.hi * t.hi;
    const long double sinTail = t.hi * t2 * (kSin3 + t2 * (kSin5 + t2 * (kSin7 + t2 * kSin9)));
    const long double cosTail = t2 * (kCos2 + t2 * (kCos4 + t2 * (kCos6 + t2 * kCos8)));

    const ExtendedPair sinLinear = TwoProduct(anchor.cosHi, t.hi);
    const ExtendedPair sinLead = TwoSum(anchor.sinHi, sinLinear.hi);
    sine = sinLead.hi + (sinLead.lo + sinLinear.lo + anchor.sinLo + anchor.cosLo * t.hi +
                         anchor.cosHi * t.lo + anchor.sinHi * cosTail + anchor.cosHi * sinTail);

    const ExtendedPair cosLinear = TwoProduct(anchor.sinHi, t.hi);
    const ExtendedPair cosLead = TwoSum(anchor.cosHi, -cosLinear.hi);
    cosine = cosLead.hi + (cosLead.lo - cosLinear.lo + anchor.cosLo - anchor.sinLo * t.hi -
                           anchor.sinHi * t.lo + anchor.cosHi * cosTail - anchor.sinHi * sinTail);
}

// sin and cos of r = hi + lo for 0 <= hi <= 0.8 and |lo| <= ulp(hi) as
// unrounded pairs, about 2^-84 relative, for SinCosPairs: the anchors of the
// double-double kernel (t = r - a below 2^-10), the series in extended, and
// every term above 2^-40 of the result formed without rounding error, t^2/2
// included, and the low parts of the anchors in every product (sin a's low
// part times cos t - 1 alone weighs up to 2^-74 of the value).
void KernelSinCosPairs(long double hi, long double lo, ExtendedPair& sine,
                       ExtendedPair& cosine) noexcept {
    const long double scaled = hi * kSinCosFineSteps + 0.5L;
    long double n = (scaled + kRoundToInteger) - kRoundToInteger;
    if (n > scaled) n -= 1;
    const SinCosFineEntry& anchor = kSinCosFineTable[IntegralToInt(n)];
    const long double sinHi = anchor.sinHi;
    const long double sinLo = anchor.sinLo;
    const long double cosHi = anchor.cosHi;
    const long double cosLo = anchor.cosLo;
    // hi - a is exact: a is a multiple of 1/512 within 1/1024 of hi.
    const ExtendedPair t = TwoSum(hi - n / kSinCosFineSteps, lo);
    const ExtendedPair square = TwoProduct(t.hi, t.hi);
    const long double t2 = square.hi;
    // cos t - 1 = -t^2/2 (exact pair) + t^4/24 - ...; sin t - t = -t^3/6 + ...
    const ExtendedPair halfSquare = {-square.hi / 2, -(square.lo + 2 * t.hi * t.lo) / 2};
    const long double cosQuartic = t2 * t2 * (kCos4 + t2 * kCos6);
    const long double sinTail = t.hi * t2 * (kSin3 + t2 * (kSin5 + t2 * kSin7));

    const ExtendedPair sinLinear = TwoProduct(cosHi, t.hi);
    const ExtendedPair sinLead = TwoSum(sinHi, sinLinear.hi);
    const ExtendedPair sinCurve = TwoProduct(sinHi, halfSquare.hi);
    const ExtendedPair sinSum = TwoSum(sinLead.hi, sinCurve.hi);
    const long double sinSmall =
        (((((sinHi * halfSquare.lo + cosHi * t.lo) + sinLo * halfSquare.hi) + cosLo * t.hi) +
          sinHi * cosQuartic) +
         sinLo) +
        (cosHi + cosLo) * sinTail;
    sine = {sinSum.hi, sinSum.lo + (((sinLead.lo + sinLinear.lo) + sinCurve.lo) + sinSmall)};

    const ExtendedPair cosLinear = TwoProduct(sinHi, t.hi);
    const ExtendedPair cosLead = TwoSum(cosHi, -cosLinear.hi);
    const ExtendedPair cosCurve = TwoProduct(cosHi, halfSquare.hi);
    const ExtendedPair cosSum = TwoSum(cosLead.hi, cosCurve.hi);
    const long double cosSmall =
        (((((cosHi * halfSquare.lo - sinHi * t.lo) + cosLo * halfSquare.hi) - sinLo * t.hi) +
          cosHi * cosQuartic) +
         cosLo) -
        (sinHi + sinLo) * sinTail;
    cosine = {cosSum.hi, cosSum.lo + (((cosLead.lo - cosLinear.lo) + cosCurve.lo) + cosSmall)};
}

}  // namespace

void SinCosByTable(const long double& x, long double& sine, long double& cosine) noexcept {
    if (SinCosFine(x, sine, cosine)) return;
    const long double magnitude = std::fabs(x);
    const long double k = (magnitude * kTwoOverPi + kRoundToInteger) - kRoundToInteger;
    ExtendedPair r = ReducedByHalfPi(magnitude, k);
    // The remainder is never exactly 0 (pi is irrational), so its sign is that of hi.
    const bool negativeRemainder = r.hi < 0;
    if (negativeRemainder) r = {-r.hi, -r.lo};
    long double sinR, cosR;
    KernelSinCos(r.hi, r.lo, sinR, cosR);
    if (negativeRemainder) sinR = -sinR;
    SinCosFromQuadrant(x, IntegralToInt(k) & 3, sinR, cosR, sine, cosine);
}

void SinCosPairs(const long double& x, ExtendedPair& sine, ExtendedPair& cosine) noexcept {
    const long double magnitude = std::fabs(x);
    ExtendedPair r;
    int quadrant;
    if (magnitude < kSinCosByTableHigh) {
        const long double k = (magnitude * kTwoOverPi + kRoundToInteger) - kRoundToInteger;
        r = ReducedByHalfPi(magnitude, k);
        quadrant = IntegralToInt(k) & 3;
    } else {
        ReduceLargeAngle(magnitude, r, quadrant);
    }
    const bool negativeRemainder = r.hi < 0;
    if (negativeRemainder) r = {-r.hi, -r.lo};
    ExtendedPair sinR, cosR;
    KernelSinCosPairs(r.hi, r.lo, sinR, cosR);
    if (negativeRemainder) sinR = {-sinR.hi, -sinR.lo};
    SinCosFromQuadrant(x, quadrant, sinR, cosR, sine, cosine);
}
