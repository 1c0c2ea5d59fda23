#include "complex/InverseKernels.h"

#include <cmath>

#include "complex/ErrorFreeSteps.h"
#include "complex/ExtendedConstants.h"
#include "complex/RealFunctions.h"

namespace {

// Below this magnitude the cubic term of atanh is negligible (z^2 / 3 < 2^-66),
// above it 1 beside z^2; in between no square overflows.
constexpr long double kTiny = 0x1p-33L;
constexpr long double kHuge = 0x1p33L;
// Below this magnitude z^5 is negligible in the series of asin (3 z^4 / 40 < 2^-80).
constexpr long double kSmall = 0x1p-20L;

// ln |u + iv| for parts that may be up to the largest extended number: hypot
// of the quartered parts stays in range.
long double LnModulus(long double u, long double v) noexcept {
    if (u > 0x1p16000L || v > 0x1p16000L)
        return std::log(std::hypot(u * 0.25L, v * 0.25L)) + 2 * kLn2;
    return std::log(std::hypot(u, v));
}

// hypot(a, b) for b >= 0: on the real axis (b = 0) it is |a| exactly, as the
// C standard has it, without the library's call.
long double Hypot(long double a, long double b) noexcept {
    return b == 0 ? std::fabs(a) : std::hypot(a, b);
}

// ln(1 + t) for t >= 0 within about 2.3 units of the last place. Below 0.2 the
// library's log1pl is within 1.5 units; above it is off by up to 4.4, so there
// 1 + t is taken as a rounded sum and its exact error: ln of the sum, and the
// error's share ln(1 + lo/hi) = lo/hi to first order.
long double Log1p(long double t) noexcept {
    if (t < 0.2L) return std::log1p(t);
    const ExtendedPair sum = TwoSum(1, t);
    return std::log(sum.hi) + sum.lo / sum.hi;
}

}  // namespace

AsinAcosParts AsinAcosFirstQuadrant(const long double& u, const long double& v,
                                    TInverseAngle angle) noexcept {
    const bool asin = angle == TInverseAngle::kAsin;
    if (u < kSmall && v < kSmall) {
        // asin z = z + z^3/6 + O(z^5), acos z = pi/2 - asin z; the cubic term
        // as a relative correction of each part, so that a tiny part keeps its
        // digits.
        const long double uu = u * u;
        const long double vv = v * v;
        const long double re = u + u * ((uu - 3 * vv) / 6);
        return {asin ? re : kHalfPi - re, v + v * ((3 * uu - vv) / 6)};
    }
    if (u >= kHuge || v >= kHuge) {
        // acos z = -i ln(2z) + O(1/z^2) in the first quadrant.
        const long double lnModulus = LnModulus(u, v);
        return {asin ? RealAtan2(u, v) : RealAtan2(v, u), lnModulus + kLn2};
    }
    // |z + 1| and |z - 1| and their mean A >= 1. u +- 1 is rounded unless u lies
    // between 1/2 and 2; its rounding error e moves the modulus by about
    // e (u +- 1) / modulus, which is added back.
    const ExtendedPair uPlus1 = TwoSum(u, 1);
    const ExtendedPair uMinus1 = TwoSum(u, -1);
    const long double r0 = Hypot(uPlus1.hi, v);
    const long double r = r0 + uPlus1.lo * (uPlus1.hi / r0);
    const long double s0 = Hypot(uMinus1.hi, v);
    const long double s = s0 == 0 ? s0 : s0 + uMinus1.lo * (uMinus1.hi / s0);
    const long double a = 0.5L * r + 0.5L * s;
    // The cosine of asinRe, sqrt(A^2 - u^2), from the differences r - (u + 1)
    // and s -+ (1 - u) written without cancellation; both angles then come from
    // atan2, which passes on at most half the cosine's relative error (asin of
    // u / A would magnify it near 1).
    long double cosine;
    if (u <= 1)
        cosine = std::sqrt(0.5L * (a + u) * (v * v / (r + (u + 1)) + (s + (1 - u))));
    else
        cosine = v * std::sqrt(0.5L * ((a + u) / (r + (u + 1)) + (a + u) / (s + (u - 1))));
    AsinAcosParts parts;
    parts.re = asin ? RealAtan2(u, cosine) : RealAtan2(cosine, u);
    if (u < 1 && v < 0x1p-8000L) {
        // v^2 underflows; A - 1 = v^2 / (2 (1 - u^2)) to first order.
        parts.im = v / std::sqrt((1 - u) * (1 + u));
    } else if (a <= 1.5L) {
        // ln(A + sqrt(A^2 - 1)) = log1p(A - 1 + sqrt((A - 1)(A + 1))), with A - 1
        // as the sum of r - (u + 1) and s - (1 - u) written without cancellation.
        const long double am1 = u < 1 ? 0.5L * (v * v / (r + (u + 1)) + v * v / (s + (1 - u)))
                                      : 0.5L * (v * v / (r + (u + 1)) + (s + (u - 1)));
        parts.im = Log1p(am1 + std::sqrt(am1 * (a + 1)));
    } else {
        parts.im = std::log(a + std::sqrt(a * a - 1));
    }
    return parts;
}

AtanhParts AtanhFirstQuadrant(const long double& x, const long double& y) noexcept {
    if (x < kTiny && y < kTiny) {
        // atanh z = z + z^3/3 + ...
        return {x, 2 * y, 1};
    }
    if (x >= kHuge || y >= kHuge) {
        // atanh z = 1/z + O(1/z^3) +- i pi/2: the real part x / |z|^2, the angle
        // that of (2y, -|z|^2), both computed on parts scaled near 1.
        int exponent;
        std::frexp(x > y ? x : y, &exponent);
        const long double xs = std::scalbn(x, -exponent);
        const long double ys = std::scalbn(y, -exponent);
        const long double rs = std::hypot(xs, ys);
        return {std::scalbn(xs / rs / rs, -exponent), std::scalbn(2 * (ys / rs), -exponent), -rs};
    }
    // |1 - z|^2 and 1 - |z|^2 as unevaluated pairs of about 128 bits, so that
    // neither the squares nor their sums cancel digits away.
    const ExtendedPair oneMinusX = TwoSum(1, -x);
    const ExtendedPair xSquared = TwoProduct(x, x);
    const ExtendedPair ySquared = TwoProduct(y, y);
    const ExtendedPair aSquared = TwoProduct(oneMinusX.hi, oneMinusX.hi);
    const ExtendedPair dSum = TwoSum(aSquared.hi, ySquared.hi);
    const long double d = dSum.hi + (dSum.lo + aSquared.lo + ySquared.lo +
                                     2 * oneMinusX.hi * oneMinusX.lo);  // |1 - z|^2
    const ExtendedPair first = TwoSum(1, -xSquared.hi);
    const ExtendedPair second = TwoSum(first.hi, -ySquared.hi);
    const long double den =
        second.hi + ((first.lo + second.lo) - (xSquared.lo + ySquared.lo));  // 1 - |z|^2
    const long double num = 2 * y;
    long double re;
    if (x == 0) {
        // On the imaginary axis, where every real arctangent lies, the quotient
        // and its log1p are +0: no call.
        re = 0;
    } else if (4 * x <= d * 0x1p32L) {
        re = 0.25L * Log1p(4 * x / d);
    } else {
        // Close to 1 the quotient is huge and |1 - z|^2 may underflow: the
        // difference of the logarithms of the moduli (hypot does not square),
        // which no longer cancels.
        re = 0.5L * (std::log(std::hypot(1 + x, y)) - std::log(std::hypot(oneMinusX.hi, y)));
    }
    return {re, num, den};
}
