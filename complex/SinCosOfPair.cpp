#include "complex/SinCosOfPair.h"

#include <cmath>

#include "complex/DoubleDouble.h"
#include "complex/ExtendedConstants.h"
#include "complex/ExtendedToInt.h"
#include "complex/HalfPiReduction.h"
#include "complex/RealFunctions.h"
#include "complex/SinCosByTable.h"
#include "complex/SinCosFine.h"
#include "complex/SinCosQuadrant.h"

namespace {

// Below this sin x = x - x^3/6 and cos x = 1 - x^2/2 within 2^-128 of them.
constexpr long double kSeriesBelow = 0x1p-32L;
// From here on the reduction's products k * part are no longer exact.
constexpr long double kReducedBelow = 0x1p28L;
// Adding and subtracting 1.5 * 2^63 rounds a value below 2^62 to an integer.
constexpr long double kRoundToInteger = 0x3p62L;

// a * b + c * d for pairs of extended values, as a pair: the two leading
// products exact, the cross terms rounded.
inline ExtendedPair SumOfProducts(long double a, long double b, long double c,
                                  long double d) noexcept {
    const ExtendedPair first = TwoProduct(a, b);
    const ExtendedPair second = TwoProduct(c, d);
    const ExtendedPair sum = TwoSum(first.hi, second.hi);
    return TwoSum(sum.hi, sum.lo + (first.lo + second.lo));
}

}  // namespace

void SinCosOfPair(const ExtendedPair& x, ExtendedPair& sine, ExtendedPair& cosine) noexcept {
    const long double magnitude = std::fabs(x.hi);
    if (magnitude < kSeriesBelow) {
        if (x.hi == 0) {
            sine = {x.hi, 0.0L};
            cosine = {1.0L, 0.0L};
            return;
        }
        sine = {x.hi, x.lo - ((x.hi * x.hi) * x.hi) / 6};
        cosine = {1.0L, -(x.hi * x.hi) * 0.5L};
        return;
    }
    if (magnitude >= kReducedBelow) {
        // sin(hi + lo) = sin hi cos lo + cos hi sin lo: sin hi and cos hi as
        // pairs from the reduction by the digits of 2/pi, lo's from the plain
        // kernel (an exact zero lo, as for e^(iy), leaves hi's pairs as they are).
        ExtendedPair sineHi, cosineHi;
        SinCosPairs(x.hi, sineHi, cosineHi);
        if (x.lo == 0) {
            sine = sineHi;
            cosine = cosineHi;
            return;
        }
        long double sineLo, cosineLo;
        RealSinCos(x.lo, sineLo, cosineLo);
        const ExtendedPair s = SumOfProducts(sineHi.hi, cosineLo, cosineHi.hi, sineLo);
        const ExtendedPair c = SumOfProducts(cosineHi.hi, cosineLo, -sineHi.hi, sineLo);
        sine = {s.hi, s.lo + (sineHi.lo * cosineLo + cosineHi.lo * sineLo)};
        cosine = {c.hi, c.lo + (cosineHi.lo * cosineLo - sineHi.lo * sineLo)};
        return;
    }
    const long double k = (magnitude * kTwoOverPi + kRoundToInteger) - kRoundToInteger;
    const long double argumentLow = x.hi < 0 ? -x.lo : x.lo;
    // Below pi/4 the argument is its own remainder.
    ExtendedPair r = {magnitude, argumentLow};
    if (k != 0) {
        const ExtendedPair reduced = ReducedByHalfPi(magnitude, k);
        r = TwoSum(reduced.hi, reduced.lo + argumentLow);
    }
    // The remainder is never exactly 0 (pi is irrational), so its sign is that of hi.
    const bool negativeRemainder = r.hi < 0;
    if (negativeRemainder) r = Negated(r);
    // The pair as a double-double: hi - its double is exact, and the rest of
    // the remainder's 128 bits beyond 106 are far below the kernel's error.
    const double high = static_cast<double>(r.hi);
    const double low = static_cast<double>((r.hi - static_cast<long double>(high)) + r.lo);
    DoubleDouble sinR, cosR;
    SinCosFineValues(Normalised(high, low), sinR, cosR);
    ExtendedPair s = {static_cast<long double>(sinR.hi), static_cast<long double>(sinR.lo)};
    const ExtendedPair c = {static_cast<long double>(cosR.hi), static_cast<long double>(cosR.lo)};
    if (negativeRemainder) s = Negated(s);
    SinCosFromQuadrant(x.hi, IntegralToInt(k) & 3, s, c, sine, cosine);
}

void SinCosPiOfPair(long double t, ExtendedPair& sine, ExtendedPair& cosine) noexcept {
    const long double halves = ((t * 2) + kRoundToInteger) - kRoundToInteger;
    // t - halves / 2 is exact: the two lie within 1/4 of each other.
    const long double remainder = t - halves * 0.5L;
    const ExtendedPair angle = TwoProduct(remainder, kPi);
    ExtendedPair s, c;
    SinCosOfPair(TwoSum(angle.hi, angle.lo + remainder * kPiLow), s, c);
    // Whole quarter turns; the remainder already carries its sign.
    SinCosFromQuadrant(1.0L, static_cast<int>(IntegralToInt64(halves) & 3), s, c, sine, cosine);
}
