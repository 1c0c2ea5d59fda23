#include "complex/CarriedLogarithm.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "complex/ExtendedConstants.h"
#include "complex/RealFunctions.h"
#include "complex/SinCosTable.h"

namespace {

// ln 2 split so that its high part times an exponent of up to 16 bits is exact.
constexpr long double kLn2High = 0xb.17217f7d1p-4L;
constexpr long double kLn2Low = 0xc.f79abc9e3b39804p-44L;
// pi - kPi.
constexpr long double kPiLow = -0xe.ce675d1fc9p-68L;
// 1/3 as a pair.
constexpr long double kThirdHigh = 0xa.aaaaaaaaaaaaaabp-5L;
constexpr long double kThirdLow = -0xa.aaaaaaaaaaaaaabp-70L;
// 1/5 as a pair.
constexpr long double kFifthHigh = 0xc.ccccccccccccccdp-6L;
constexpr long double kFifthLow = -0xc.cccccccccccp-72L;
// Enough odd terms for the series below to reach 2^-76 of its first term at
// |x|^2 = 0.03 (the logarithm), and 2^-115 at |x| = 0.012 (the turned angle).
constexpr int kSeriesTerms = 17;
constexpr int kTurnedSeriesTerms = 9;

// 1 / (2k + 1), rounded once when compiled, for the series' Horner steps.
constexpr auto kOddReciprocals = [] {
    std::array<long double, kSeriesTerms + 1> reciprocals{};
    for (int k = 0; k <= kSeriesTerms; ++k)
        reciprocals[static_cast<std::size_t>(k)] = 1.0L / static_cast<long double>(2 * k + 1);
    return reciprocals;
}();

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
// (sign +1) or atan (sign -1). The first three terms in pairs, the rest, below
// x^6/7 of the first, rounded: at |x| = 1/128 that rounding is near 2^-115.
ExtendedPair OddSeries(const ExtendedPair& x, long double sign, int terms = kSeriesTerms) noexcept {
    const ExtendedPair square = Product(x, x);
    const ExtendedPair cube = Product(square, x);
    ExtendedPair second = Product(cube, {kThirdHigh, kThirdLow});
    second = {second.hi * sign, second.lo * sign};
    const ExtendedPair third = Product(Product(cube, square), {kFifthHigh, kFifthLow});
    const long double w = square.hi * sign;
    long double rest = 0;
    for (int k = terms; k >= 3; --k) rest = kOddReciprocals[static_cast<std::size_t>(k)] + w * rest;
    rest = rest * ((cube.hi * square.hi) * w);
    return Sum(Sum(Sum(x, second), third), {rest, 0.0L});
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
    // On the axes: exact multiples of pi/2, the zero signs as atan2 gives them.
    if (im == 0 && reMagnitude != 0) {
        if (!std::signbit(re)) return {im, 0.0L};
        return std::signbit(im) ? Scaled(pi, -1) : pi;
    }
    if (re == 0) return im < 0 ? Scaled(halfPi, -1) : halfPi;
    // Elsewhere: the angle b of the smaller part over the larger, in (0, pi/4],
    // from a table point a = j/64 near it, which is exact, and the arctangent
    // series of the number turned back by a, whose angle is at most 0.012; then the quadrant's
    // multiple of pi/2 plus or minus it. The parts are scaled to near 1 first, so that no product
    // leaves the range.
    int e = 0;
    std::frexp(reMagnitude > imMagnitude ? reMagnitude : imMagnitude, &e);
    const bool swapped = imMagnitude > reMagnitude;
    const long double larger = std::ldexp(swapped ? imMagnitude : reMagnitude, -e);
    const long double smaller = std::ldexp(swapped ? reMagnitude : imMagnitude, -e);
    // j needs no more than the nearest point give or take one: atan t is within
    // 0.004 of pi/4 t + 0.273 t (1 - t) on [0, 1], which leaves the turned angle
    // below 0.012, where the series keeps its accuracy.
    const long double t = smaller / larger;
    // The nearest j by truncating the positive value plus a half: the C
    // library's nearbyintl would cost a sixth of the whole.
    const int j = static_cast<int>(
        (t * (0.78539816339744830962L + 0.273L * (1 - t))) * kSinCosTableSteps + 0.5L);
    const SinCosEntry& point = kSinCosTable[j];
    const ExtendedPair cosine{point.cosHi, point.cosLo};
    const ExtendedPair sine{point.sinHi, point.sinLo};
    // (larger + i smaller) e^(-i a).
    const ExtendedPair turnedRe =
        Sum(Product({larger, 0.0L}, cosine), Product({smaller, 0.0L}, sine));
    const ExtendedPair turnedIm =
        Sum(Product({smaller, 0.0L}, cosine), Scaled(Product({larger, 0.0L}, sine), -1));
    ExtendedPair angle = Sum({static_cast<long double>(j) / kSinCosTableSteps, 0.0L},
                             OddSeries(Quotient(turnedIm, turnedRe), -1, kTurnedSeriesTerms));
    if (swapped) angle = Sum(halfPi, Scaled(angle, -1));
    if (re < 0) angle = Sum(pi, Scaled(angle, -1));
    return im < 0 ? Scaled(angle, -1) : angle;
}
