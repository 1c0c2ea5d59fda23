#include "complex/ExpDoubleDouble.h"

#include <cstdint>

#include "complex/ExpTable.h"

namespace {

// ln 2 / 256 = kLn2Part1 + kLn2Part2 + kLn2Part3 + O(2^-128); the first two have
// 29 significant bits, so their products with a k below 2^24 are exact.
constexpr double kLn2Part1 = 0x1.62e42ffp-9;
constexpr double kLn2Part2 = -0x1.718432ap-43;
constexpr double kLn2Part3 = -0x1.b0e2633fe0685p-75;
constexpr double kPerLn2 = 0x1.71547652b82fep+8;  // 256 / ln 2
constexpr long double kClip = 30000;
// 1/6 as a double-double.
constexpr double kSixthHigh = 0x1.5555555555555p-3;
constexpr double kSixthLow = 0x1.5555555555555p-57;

}  // namespace

ScaledDoubleDouble ExpScaled(const long double& x) noexcept {
    long double clipped = x;
    if (clipped > kClip) clipped = kClip;
    if (clipped < -kClip) clipped = -kClip;
    const double high = static_cast<double>(clipped);
    return ExpScaled(high, static_cast<double>(clipped - static_cast<long double>(high)));
}

ScaledDoubleDouble ExpScaled(double xHigh, double xLow) noexcept {
    const double k = (xHigh * kPerLn2 + kRoundDoubleToInteger) - kRoundDoubleToInteger;
    // r = x - k ln2/256 by exact sums whose errors are gathered apart.
    DoubleDouble sum = TwoSum(xHigh, -(k * kLn2Part1));
    double low = sum.lo;
    sum = TwoSum(sum.hi, -(k * kLn2Part2));
    low += sum.lo;
    sum = TwoSum(sum.hi, xLow);
    low += sum.lo;
    low += -(k * kLn2Part3);
    const DoubleDouble r = TwoSum(sum.hi, low);

    // e^r - 1 = r + r^2/2 + r^3/6 + tail: r^2/2 (below 2^-19) and r^3/6 (below
    // 2^-31) in double-double, the tail (below 2^-40) in double; the terms left
    // out are below 2^-100.
    const DoubleDouble square = TwoProduct(r.hi, r.hi);
    const double squareLow = square.lo + 2 * r.hi * r.lo;
    const DoubleDouble cube = TwoProduct(square.hi, r.hi);
    const double cubeLow = cube.lo + (squareLow * r.hi + square.hi * r.lo);
    const DoubleDouble sixth = TwoProduct(cube.hi, kSixthHigh);
    const double sixthLow = sixth.lo + (cube.hi * kSixthLow + cubeLow * kSixthHigh);
    const double fourth = square.hi * square.hi;
    const double tail =
        fourth *
        (1.0 / 24 + r.hi * (1.0 / 120 + r.hi * (1.0 / 720 + r.hi * (1.0 / 5040 + r.hi / 40320))));
    const DoubleDouble inner = TwoSum(square.hi * 0.5, sixth.hi);
    const DoubleDouble outer = TwoSum(r.hi, inner.hi);
    const double rest = outer.lo + (inner.lo + (((r.lo + squareLow * 0.5) + sixthLow) + tail));
    const DoubleDouble expm1 = Normalised(outer.hi, rest);

    // 2^(j/256) (1 + expm1), the leading sum exact.
    const auto integer = static_cast<std::int64_t>(k);
    const DoubleDouble& anchor = kExpTable[integer & 255];
    const DoubleDouble product = TwoProduct(anchor.hi, expm1.hi);
    const DoubleDouble lead = TwoSum(anchor.hi, product.hi);
    const double leadRest =
        lead.lo + (product.lo + ((anchor.hi * expm1.lo + anchor.lo * expm1.hi) + anchor.lo));
    return {Normalised(lead.hi, leadRest), static_cast<int>(integer >> 8)};
}
