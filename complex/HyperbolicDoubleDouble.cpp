#include "complex/HyperbolicDoubleDouble.h"

#include <cmath>
#include <cstdint>

#include "complex/ExpDoubleDouble.h"
#include "complex/ExtendedBits.h"

namespace {

// Below this magnitude the series; from kExpOnly on e^-|y| is below 2^-126 of
// e^|y|.
constexpr double kSeriesBelow = 0x1p-10;
constexpr double kExpOnly = 44;
constexpr double kClip = 30000;
constexpr double kSixthHigh = 0x1.5555555555555p-3;
constexpr double kSixthLow = 0x1.5555555555555p-57;

}  // namespace

void CoshSinhScaled(const long double& y, ScaledDoubleDouble& cosh,
                    ScaledDoubleDouble& sinh) noexcept {
    // Everything from the argument's double part on: comparisons and copies of
    // extended values would each pass through the x87 unit and memory.
    // From 2^15 on, beyond the clip, y is not converted: a value beyond the
    // double range would raise the overflow flag.
    const TExtendedBits bits = BitsOf(y);
    const bool huge = (bits.signAndExponent & 0x7fff) >= 16383 + 15;
    const bool negative = (bits.signAndExponent & 0x8000) != 0;
    const double high = huge ? (negative ? -kClip : kClip) : static_cast<double>(y);
    const double magnitudeHigh = std::fabs(high);
    if (magnitudeHigh < kSeriesBelow) {
        // y itself may lie below the double range: its exact bits.
        ScaledDoubleDouble v = ScaledOf(y);
        if (v.value.hi == 0) {
            cosh = {{1, 0}, 0};
            sinh = {{0, 0}, 0};
            return;
        }
        const bool negativeTiny = v.value.hi < 0;
        if (negativeTiny) v.value = NegatedDD(v.value);
        if (v.exponent < -500) {
            // u is below 2^-1000: sinh y is y and cosh y is 1 far beyond 106 bits.
            cosh = {{1, 0}, 0};
            sinh = {negativeTiny ? NegatedDD(v.value) : v.value, v.exponent};
            return;
        }
        // sinh y = y (1 + u/6 + u^2/120 + u^3/5040), cosh y = 1 + u/2 + u^2/24 +
        // u^3/720 with u = y^2 below 2^-20; u/6 and u/2 in double-double.
        const double scale = PowerOfTwo(static_cast<std::uint64_t>(1023 + 2 * v.exponent));
        const DoubleDouble square = ProductDD(v.value, v.value);
        const DoubleDouble u = {square.hi * scale, square.lo * scale};
        const DoubleDouble sixth = TwoProduct(u.hi, kSixthHigh);
        const double sixthLow = sixth.lo + (u.hi * kSixthLow + u.lo * kSixthHigh);
        const DoubleDouble sinhFactorLead = TwoSum(1.0, sixth.hi);
        const double sinhFactorRest =
            sinhFactorLead.lo + (sixthLow + u.hi * u.hi * (1.0 / 120 + u.hi * (1.0 / 5040)));
        const DoubleDouble sinhValue =
            ProductDD(v.value, Normalised(sinhFactorLead.hi, sinhFactorRest));
        sinh = {negativeTiny ? NegatedDD(sinhValue) : sinhValue, v.exponent};
        const DoubleDouble coshLead = TwoSum(1.0, u.hi * 0.5);
        const double coshRest =
            coshLead.lo + (u.lo * 0.5 + u.hi * u.hi * (1.0 / 24 + u.hi * (1.0 / 720)));
        cosh = {Normalised(coshLead.hi, coshRest), 0};
        return;
    }
    // Beyond the clip e^|y| overflows whatever it multiplies, and |y| may lie
    // beyond the double range.
    const bool clipped = huge || magnitudeHigh > kClip;
    const double magnitudeLow =
        clipped ? 0 : static_cast<double>(y - static_cast<long double>(high)) * (negative ? -1 : 1);
    const ScaledDoubleDouble e = ExpScaled(clipped ? kClip : magnitudeHigh, magnitudeLow);
    if (magnitudeHigh >= kExpOnly) {
        cosh = {e.value, e.exponent - 1};
        sinh = {negative ? NegatedDD(e.value) : e.value, e.exponent - 1};
        return;
    }
    // e^|y| within the double range (below 2^64): its exponent goes into the
    // value, and the reciprocal is taken in double-double with one division.
    const double scale = PowerOfTwo(static_cast<std::uint64_t>(1023 + e.exponent));
    const DoubleDouble grown = {e.value.hi * scale, e.value.lo * scale};
    const DoubleDouble shrunk = ReciprocalDD(grown);
    const DoubleDouble sum = SumDD(grown, shrunk);
    const DoubleDouble difference = SumDD(grown, NegatedDD(shrunk));
    cosh = {sum, -1};
    sinh = {negative ? NegatedDD(difference) : difference, -1};
}
