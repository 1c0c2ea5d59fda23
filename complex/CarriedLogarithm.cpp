#include "complex/CarriedLogarithm.h"

#include <cmath>

#include "complex/ExtendedConstants.h"
#include "complex/RealFunctions.h"

namespace {

// ln 2 split so that its high part times an exponent of up to 16 bits is exact.
constexpr long double kLn2High = 0xb.17217f7d1p-4L;
constexpr long double kLn2Low = 0xc.f79abc9e3b39804p-44L;
// pi - kPi.
constexpr long double kPiLow = -0xe.ce675d1fc9p-68L;
// 1/3 as a pair.
constexpr long double kThirdHigh = 0xa.aaaaaaaaaaaaaabp-5L;
constexpr long double kThirdLow = -0xa.aaaaaaaaaaaaaabp-69L;
// Enough odd terms for the series below to reach 2^-76 of its first term at
// |x|^2 = 0.03.
constexpr int kSeriesTerms = 17;

ExtendedPair Sum(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const ExtendedPair high = TwoSum(x.hi, y.hi);
    return TwoSum(high.hi, high.lo + (x.lo + y.lo));
}

ExtendedPair Product(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const ExtendedPair high = TwoProduct(x.hi, y.hi);
    return TwoSum(high.hi, high.lo + (x.hi * y.lo + x.lo * y.hi));
}

// x / y for pairs, y not 0: the rounded quotient and the remainder's share.
ExtendedPair Quotient(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const long double q = x.hi / y.hi;
    const ExtendedPair qy = TwoProduct(q, y.hi);
    const long double remainder = (((x.hi - qy.hi) - qy.lo) + x.lo) - q * y.lo;
    return TwoSum(q, remainder / y.hi);
}

// x + sign x^3/3 + x^5/5 + sign x^7/7 ... for |x| up to about 0.18: atanh
// (sign +1) or atan (sign -1). The first two terms in pairs, the rest, below
// x^4/5 of the first, rounded.
ExtendedPair OddSeries(const ExtendedPair& x, long double sign) noexcept {
    const ExtendedPair square = Product(x, x);
    const ExtendedPair cube = Product(square, x);
    ExtendedPair second = Product(cube, {kThirdHigh, kThirdLow});
    second = {second.hi * sign, second.lo * sign};
    const long double w = square.hi * sign;
    long double rest = 0;
    for (int k = kSeriesTerms; k >= 2; --k)
        rest = 1.0L / static_cast<long double>(2 * k + 1) + w * rest;
    rest = rest * (cube.hi * square.hi);
    return Sum(Sum(x, second), {rest, 0.0L});
}

ExtendedPair Scaled(const ExtendedPair& x, long double factor) noexcept {
    return {x.hi * factor, x.lo * factor};
}

}  // namespace

ExtendedPair LnOfModulusPair(long double re, long double im) noexcept {
    // Scale the parts by 2^-e so that the larger lies in [0.5, 1): |z|^2 in
    // [0.25, 2), exact as a pair.
    int e = 0;
    std::frexp(std::fabs(re) > std::fabs(im) ? re : im, &e);
    const long double a = std::ldexp(re, -e);
    const long double b = std::ldexp(im, -e);
    const ExtendedPair aSquare = TwoProduct(a, a);
    const ExtendedPair bSquare = TwoProduct(b, b);
    ExtendedPair s = Sum(aSquare, bSquare);
    // ln|z| = e ln 2 + ln(s) / 2, and ln s = j ln 2 + ln(s / 2^j) with s / 2^j
    // in [0.707, 1.414).
    int j = 0;
    std::frexp(s.hi, &j);
    if (std::ldexp(s.hi, -j) < 0xb.504f333f9de6484p-4L) --j;
    s = Scaled(s, std::ldexp(1.0L, -j));
    const ExtendedPair numerator = TwoSum(s.hi - 1, s.lo);  // s.hi - 1 is exact
    const ExtendedPair highDenominator = TwoSum(s.hi, 1.0L);
    const ExtendedPair denominator = TwoSum(highDenominator.hi, highDenominator.lo + s.lo);
    const ExtendedPair u = Quotient(numerator, denominator);
    // ln s = j ln 2 + 2 atanh(u); ln|z| = (2e + j) ln 2 / 2 + atanh(u).
    const long double k = static_cast<long double>(2 * e + j);
    const ExtendedPair binary = {k * (kLn2High / 2), k * (kLn2Low / 2)};
    return Sum(binary, OddSeries(u, 1));
}

ExtendedPair ArgumentPair(long double re, long double im) noexcept {
    const long double reMagnitude = std::fabs(re);
    const long double imMagnitude = std::fabs(im);
    const ExtendedPair pi{kPi, kPiLow};
    const ExtendedPair halfPi{kPi / 2, kPiLow / 2};
    if (imMagnitude <= reMagnitude * 0x1p-5L && reMagnitude != 0) {
        // atan2 near the real axis: atan(im / re), or that plus or minus pi.
        if (im == 0) {
            if (!std::signbit(re)) return {im, 0.0L};
            return std::signbit(im) ? Scaled(pi, -1) : pi;
        }
        const ExtendedPair angle = OddSeries(Quotient({im, 0.0L}, {re, 0.0L}), -1);
        if (re > 0) return angle;
        return Sum(std::signbit(im) ? Scaled(pi, -1) : pi, angle);
    }
    if (reMagnitude <= imMagnitude * 0x1p-5L) {
        // Near the imaginary axis: sign(im) pi/2 - atan(re / im).
        const ExtendedPair axis = im < 0 ? Scaled(halfPi, -1) : halfPi;
        if (re == 0) return axis;
        const ExtendedPair angle = OddSeries(Quotient({re, 0.0L}, {im, 0.0L}), -1);
        return Sum(axis, Scaled(angle, -1));
    }
    return {RealAtan2(im, re), 0.0L};
}
