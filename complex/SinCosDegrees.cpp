#include "complex/SinCosDegrees.h"

#include <cmath>

#include "complex/ErrorFreeSteps.h"
#include "complex/RealFunctions.h"
#include "complex/SinCosQuadrant.h"

namespace {

// pi/180 as an unevaluated sum: the extended rounding and the part below it.
constexpr long double kRadiansPerDegree = 0x8.efa351294e9c8aep-9L;
constexpr long double kRadiansPerDegreeLow = 0xe.c5f66e9485c4d90p-77L;

// sqrt(1/2) rounded: sine and cosine of 45 degrees.
constexpr long double kSqrtHalf = 0xb.504f333f9de6484p-4L;

}  // namespace

long double DegreesToRadians(const long double& x) noexcept {
    const ExtendedPair product = TwoProduct(x, kRadiansPerDegree);
    return product.hi + (product.lo + x * kRadiansPerDegreeLow);
}

void SinCosDegrees(const long double& x, long double& sine, long double& cosine) noexcept {
    // Both steps are exact: fmod always is, and r - 90q is a difference of two
    // numbers within a factor of two of each other (or q is 0).
    const long double turn = std::fmod(x, 360.0L);
    const long double quarters = std::nearbyint(turn / 90.0L);
    const long double rest = turn - quarters * 90.0L;
    const long double size = std::fabs(rest);
    long double s;
    long double c;
    if (size == 0.0L) {
        s = 0.0L;
        c = 1.0L;
    } else if (size == 30.0L) {
        s = 0.5L;
        c = RealSqrt(3.0L) / 2.0L;
    } else if (size == 45.0L) {
        s = kSqrtHalf;
        c = kSqrtHalf;
    } else {
        RealSinCos(DegreesToRadians(size), s, c);
    }
    if (rest < 0.0L) s = -s;
    // The rest already carries its sign, so the rotation by whole quarters
    // is applied as for a positive argument.
    SinCosFromQuadrant(1.0L, static_cast<int>(quarters) & 3, s, c, sine, cosine);
    // The negated zeros of the rotation are no part of the value.
    if (sine == 0.0L) sine = x == 0.0L ? x : 0.0L;
    if (cosine == 0.0L) cosine = 0.0L;
}
