#include "complex/SinCosPi.h"

#include <cmath>

#include "complex/ErrorFreeSteps.h"
#include "complex/ExtendedConstants.h"
#include "complex/RealFunctions.h"

namespace {

// pi - kPi to 40 bits (the rounded low part that the results of this file were
// computed with; the full one is kPiLow).
constexpr long double kPiLowShort = -0xe.ce675d1fc9p-68L;

// sqrt(1/2) rounded: sine and cosine of pi/4.
constexpr long double kSqrtHalf = 0xb.504f333f9de6484p-4L;

}  // namespace

void SinCosPi(const long double& x, long double& sine, long double& cosine) noexcept {
    if (x == 0) {
        sine = x;
        cosine = 1;
        return;
    }
    if (!(std::fabs(x) < 0x1p64L)) {
        sine = 0;
        cosine = 1;
        return;
    }
    // x = 2m + r exactly, |r| < 2; then r = q/2 + f with q integral and |f|
    // about 1/4 at most. Both subtractions are exact: fmod is, and f is the
    // difference of two numbers within 1/4 of each other below 2.
    const long double r = std::fmod(x, 2.0L);
    const long double twice = r * 2;
    const int q = static_cast<int>(std::nearbyint(static_cast<double>(twice)));
    const long double f = r - static_cast<long double>(q) * 0.5L;
    long double s = 0;
    long double c = 1;
    if (std::fabs(f) == 0.25L) {
        s = std::copysign(kSqrtHalf, f);
        c = kSqrtHalf;
    } else if (f != 0) {
        // pi f as a pair: its low part turns the sine and cosine of the high
        // part to first order.
        const ExtendedPair angle = TwoProduct(kPi, f);
        const long double low = angle.lo + kPiLowShort * f;
        long double sHigh, cHigh;
        RealSinCos(angle.hi, sHigh, cHigh);
        s = sHigh + cHigh * low;
        c = cHigh - sHigh * low;
    }
    // A quarter turn per unit of q; the zero of an exact multiple stays +0.
    switch (((q % 4) + 4) % 4) {
        case 0:
            sine = s;
            cosine = c;
            break;
        case 1:
            sine = c;
            cosine = f == 0 ? 0.0L : -s;
            break;
        case 2:
            sine = f == 0 ? 0.0L : -s;
            cosine = -c;
            break;
        default:
            sine = -c;
            cosine = s;
            break;
    }
}
