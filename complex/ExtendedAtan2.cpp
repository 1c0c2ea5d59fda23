/*
 * The high parts give the angle as a pair, and the low parts enter only through one small quotient
 * added to it afterwards.
 */
#include "complex/ExtendedAtan2.h"

#include <cmath>

#include "complex/CarriedLogarithm.h"
#include "complex/ExtendedPairArithmetic.h"

namespace {

// Outside [2^-4000, 2^4000] the squares of the correction's denominator could
// leave the range; such parts are scaled into it first.
constexpr long double kScaleBelow = 0x1p-4000L;
constexpr long double kScaleAbove = 0x1p4000L;

}  // namespace

ExtendedPair Atan2OfPairs(const ExtendedPair& y, const ExtendedPair& x) noexcept {
    const ExtendedPair angle = ArgumentToRound(x.hi, y.hi);
    // Adding a shift of +0 would turn an angle of -0 into +0.
    if (y.lo == 0 && x.lo == 0) return angle;
    long double xh = x.hi, xl = x.lo, yh = y.hi, yl = y.lo;
    const long double larger = std::fmax(std::fabs(xh), std::fabs(yh));
    if (larger < kScaleBelow || larger > kScaleAbove) {
        // One exponent for all four parts leaves the quotient unchanged: a larger part of 2^5000
        // gives 5001 and becomes 1/2.
        int exponent = 0;
        std::frexp(larger, &exponent);
        xh = std::ldexp(xh, -exponent);
        xl = std::ldexp(xl, -exponent);
        yh = std::ldexp(yh, -exponent);
        yl = std::ldexp(yl, -exponent);
    }
    const long double shift = (xh * yl - yh * xl) / (xh * xh + yh * yh);
    return PairSum(angle, {shift, 0.0L});
}
