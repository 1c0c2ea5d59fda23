#include "complex/InverseKernels.h"

#include <cmath>

#include "complex/CarriedLogarithm.h"
#include "complex/ExtendedAtan2.h"
#include "complex/ExtendedConstants.h"
#include "complex/ExtendedLogarithms.h"
#include "complex/ExtendedPairArithmetic.h"
#include "complex/RealFunctions.h"

namespace {

// Below this magnitude z^5 is negligible in the series of asin (3 z^4 / 40 < 2^-80).
constexpr long double kSmall = 0x1p-20L;
// From this magnitude on acos z = -i ln(2z) to within 1 / (4 z^2) < 2^-82.
constexpr long double kAsinHuge = 0x1p40L;
// From this magnitude on atanh z = 1/z + i pi/2 to within |z|^-3, and 1 is
// nothing beside |z|^2; below it no square leaves the range.
constexpr long double kAtanhHuge = 0x1p64L;
// Below this v^2 underflows.
constexpr long double kSquareUnderflows = 0x1p-8000L;
constexpr long double kSmallestNormal = 0x1p-16382L;
constexpr long double kLeastDenormal = 0x1p-16445L;

// pi/2 - kHalfPi, and pi and ln 2 as pairs hi + lo.
constexpr long double kHalfPiLow = -0xe.ce675d1fc8f8cbbp-69L;
constexpr ExtendedPair kPiPair{kPi, 2 * kHalfPiLow};
constexpr ExtendedPair kLn2Pair{0xb.17217f7d1p-4L, 0xc.f79abc9e3b39804p-44L};

constexpr ExtendedPair kOne{1, 0.0L};

ExtendedPair Pair(long double x) noexcept { return {x, 0.0L}; }

// The angle asked for from asinRe (for kAsin) or acosRe (otherwise) as a pair.
long double Rounded(const ExtendedPair& angle, TInverseAngle kind) noexcept {
    if (kind == TInverseAngle::kPiMinusAcos) return PairSum(kPiPair, PairNegated(angle)).hi;
    return angle.hi;
}

// (hi + lo) 2^-exponent rounded once, also where it is denormal: scaling hi
// alone would round it a second time, to the coarser denormal spacing, by up
// to half of that spacing plus lo.
long double ScaledDown(const ExtendedPair& x, int exponent) noexcept {
    long double scaled = std::scalbn(x.hi, -exponent);
    if (std::fabs(scaled) >= kSmallestNormal) return scaled;
    // What the scaling dropped, in the scale of x: hi minus the scaled value
    // scaled back (both exact), plus lo; beyond half a denormal spacing (in
    // that scale too) the nearest value is the neighbour.
    const long double rest = (x.hi - std::scalbn(scaled, exponent)) + x.lo;
    const long double halfSpacing = std::scalbn(kLeastDenormal, exponent) / 2;
    if (rest > halfSpacing) scaled += kLeastDenormal;
    if (rest < -halfSpacing) scaled -= kLeastDenormal;
    return scaled;
}

// The cosine of asinRe, sqrt(A^2 - u^2) = sqrt((A + u)(A - u)), with A - u
// from r - (u + 1) = rExcess and s -+ (1 - u) written without cancellation.
ExtendedPair Cosine(long double u, long double v, const ExtendedPair& a,
                    const ExtendedPair& uMinus1, const ExtendedPair& s, const ExtendedPair& rExcess,
                    const ExtendedPair& rPlus) noexcept {
    const ExtendedPair aPlusU = PairSum(a, Pair(u));
    if (u <= 1) {
        const ExtendedPair twiceAMinusU = PairSum(rExcess, PairSum(s, PairNegated(uMinus1)));
        return PairSqrt(PairScaled(PairProduct(aPlusU, twiceAMinusU), 0.5L));
    }
    const ExtendedPair sPlus = PairSum(s, uMinus1);
    const ExtendedPair sum = PairSum(PairQuotient(aPlusU, rPlus), PairQuotient(aPlusU, sPlus));
    return PairProduct(Pair(v), PairSqrt(PairScaled(sum, 0.5L)));
}

}  // namespace

AsinAcosParts AsinAcosFirstQuadrant(const long double& u, const long double& v,
                                    TInverseAngle angle) noexcept {
    const bool asin = angle == TInverseAngle::kAsin;
    if (!std::isfinite(u) || !std::isfinite(v)) [[unlikely]] {
        // Only a faulted run computes on infinities and NaNs: the limits, an
        // infinite im at the angle of z, and NaN for NaN, without the table
        // kernels, which need finite parts.
        const long double re = asin ? RealAtan2(u, v) : RealAtan2(v, u);
        return {angle == TInverseAngle::kPiMinusAcos ? kPi - re : re, u + v};
    }
    if (u < kSmall && v < kSmall) [[unlikely]] {
        // asin z = z + z^3/6 + O(z^5), acos z = pi/2 - asin z; the cubic term
        // as a relative correction of each part, so that a tiny part keeps its
        // digits.
        const long double uu = u * u;
        const long double vv = v * v;
        const long double reCorrection = u * ((uu - 3 * vv) / 6);
        const long double im = v + v * ((3 * uu - vv) / 6);
        if (asin) return {u + reCorrection, im};
        // pi/2 -+ asinRe, with pi/2's low part.
        const long double sign = angle == TInverseAngle::kAcos ? -1.0L : 1.0L;
        const ExtendedPair sum = TwoSum(kHalfPi, sign * u);
        return {sum.hi + ((sum.lo + kHalfPiLow) + sign * reCorrection), im};
    }
    if (u >= kAsinHuge || v >= kAsinHuge) [[unlikely]] {
        // acos z = -i ln(2z) + O(1/z^2) in the first quadrant.
        const ExtendedPair im = PairSum(LnOfModulusToRound(u, v), kLn2Pair);
        return {Rounded(asin ? ArgumentToRound(v, u) : ArgumentToRound(u, v), angle), im.hi};
    }
    // r = |z + 1|, s = |z - 1| and their mean A >= 1, from exact squares; u - 1
    // is 0 or at least 2^-64, so that where it is 0 s is v itself, and
    // elsewhere an underflowing v^2 does not matter.
    const ExtendedPair uPlus1 = TwoSum(u, 1);
    const ExtendedPair uMinus1 = TwoSum(u, -1);
    const ExtendedPair vSquared = TwoSquare(v);
    const ExtendedPair r = PairSqrt(PairSum(PairProduct(uPlus1, uPlus1), vSquared));
    // On the imaginary axis the squares of u + 1 and u - 1 are both exactly 1,
    // so s is r bit for bit.
    const ExtendedPair s = u == 0 ? r
                           : uMinus1.hi == 0
                               ? Pair(v)
                               : PairSqrt(PairSum(PairProduct(uMinus1, uMinus1), vSquared));
    const ExtendedPair a = PairScaled(PairSum(r, s), 0.5L);
    // r - (u + 1) = v^2 / (r + u + 1), without cancellation; exactly +0 on the
    // real axis, where the quotient would give that too.
    const ExtendedPair rPlus = PairSum(r, uPlus1);
    const ExtendedPair rExcess = v == 0 ? Pair(0) : PairQuotient(vSquared, rPlus);
    // Both angles come from atan2 of u and the cosine, which passes on at most
    // half the cosine's relative error (asin of u / A would magnify it near 1).
    AsinAcosParts parts;
    if (u == 0 || (v == 0 && u > 1)) {
        // The cosine is positive with u = 0 and +0 with v = 0 beyond 1: the
        // arctangents below return the axis angles +0 and pi/2 of ArgumentPair
        // there, low parts included, so those are taken without the cosine.
        const bool zeroAngle = asin == (u == 0);
        parts.re = Rounded(zeroAngle ? ArgumentPair(1, 0) : ArgumentPair(0, 1), angle);
    } else {
        const ExtendedPair cosine = Cosine(u, v, a, uMinus1, s, rExcess, rPlus);
        parts.re =
            Rounded(asin ? Atan2OfPairs(Pair(u), cosine) : Atan2OfPairs(cosine, Pair(u)), angle);
    }
    if (v == 0 && u < 1) {
        // On the real axis between the branch points the quotient below is +0.
        parts.im = 0;
    } else if (u < 1 && v < kSquareUnderflows) {
        // v^2 underflows; A - 1 = v^2 / (2 (1 - u^2)) to first order, and
        // im = sqrt(2 (A - 1)) to within a relative v^2.
        const ExtendedPair root = PairSqrt(PairProduct(PairNegated(uMinus1), uPlus1));
        parts.im = PairQuotient(Pair(v), root).hi;
    } else if (a.hi <= 1.5L) {
        // ln(A + sqrt(A^2 - 1)) = log1p(A - 1 + sqrt((A - 1)(A + 1))), with A - 1
        // as the sum of r - (u + 1) and s - (1 - u) written without cancellation.
        // With u = 0, s - 1 is r - 1, the same quotient.
        const ExtendedPair sExcess = u == 0 ? rExcess
                                     : u < 1
                                         ? PairQuotient(vSquared, PairSum(s, PairNegated(uMinus1)))
                                         : PairSum(s, uMinus1);
        const ExtendedPair aMinus1 = PairScaled(PairSum(rExcess, sExcess), 0.5L);
        const ExtendedPair root = PairSqrt(PairProduct(aMinus1, PairSum(a, kOne)));
        parts.im = Log1pOfPair(PairSum(aMinus1, root)).hi;
    } else {
        const ExtendedPair root =
            PairSqrt(PairProduct(PairSum(a, PairNegated(kOne)), PairSum(a, kOne)));
        parts.im = LnOfPair(PairSum(a, root)).hi;
    }
    return parts;
}

AtanhAcothParts AtanhAcothFirstQuadrant(const long double& x, const long double& y,
                                        TInverseTangent which) noexcept {
    const bool atanh = which == TInverseTangent::kAtanh;
    if (!std::isfinite(x) || !std::isfinite(y)) [[unlikely]] {
        // As in AsinAcosFirstQuadrant: the limits 0 and i pi/2 (atanh) or 0
        // (acoth) at infinity, NaN for NaN (adding a quiet NaN raises no flag).
        const long double sum = x + y;
        if (std::isnan(sum)) return {sum, sum};
        return {0, atanh ? kHalfPi : 0};
    }
    if (x >= kAtanhHuge || y >= kAtanhHuge) [[unlikely]] {
        // atanh z = 1/z + i pi/2 and acoth z = 1/z: the real part x / |z|^2 and
        // the small angle y / |z|^2, from the parts scaled to near 1.
        int exponent;
        std::frexp(x > y ? x : y, &exponent);
        const long double xs = std::scalbn(x, -exponent);
        const long double ys = std::scalbn(y, -exponent);
        const ExtendedPair squared = PairSum(TwoProduct(xs, xs), TwoProduct(ys, ys));
        const long double re = ScaledDown(PairQuotient(Pair(xs), squared), exponent);
        const long double smallAngle = ScaledDown(PairQuotient(Pair(ys), squared), exponent);
        return {re, atanh ? kHalfPi + (kHalfPiLow - smallAngle) : smallAngle};
    }
    // |1 - z|^2 and 1 - |z|^2 as pairs formed from exact squares, so that
    // neither cancels digits away.
    const ExtendedPair oneMinusX = TwoSum(1, -x);
    const ExtendedPair xSquared = TwoProduct(x, x);
    const ExtendedPair ySquared = TwoProduct(y, y);
    const ExtendedPair d = PairSum(PairProduct(oneMinusX, oneMinusX), ySquared);
    AtanhAcothParts parts;
    if (x == 0) {
        // On the imaginary axis, where every real arctangent lies, the quotient
        // and its log1p are +0: no call.
        parts.re = 0;
    } else if (x < kSmall && y < kSmall) {
        // atanh z = z + z^3/3 + O(z^5), the cubic term as a relative correction:
        // a denormal x comes back unchanged, where a quarter of log1p(4x / d)
        // would round it twice.
        parts.re = x + x * ((x * x - 3 * (y * y)) / 3);
    } else if (4 * x <= d.hi * 0x1p32L) {
        parts.re = 0.25L * Log1pOfPair(PairQuotient(Pair(4 * x), d)).hi;
    } else {
        // Close to 1 the quotient is huge and |1 - z|^2 may underflow: the
        // difference of the logarithms of the moduli, which no longer cancels.
        // 1 - x is exact there; 1 + x is a pair, whose low part moves the
        // logarithm by lo (1 + x) / |1 + z|^2.
        const ExtendedPair onePlusX = TwoSum(1, x);
        const long double shift = onePlusX.lo * onePlusX.hi / (onePlusX.hi * onePlusX.hi + y * y);
        const ExtendedPair lnPlus = PairSum(LnOfModulusToRound(onePlusX.hi, y), Pair(shift));
        const ExtendedPair lnMinus = LnOfModulusToRound(oneMinusX.hi, y);
        parts.re = 0.5L * PairSum(lnPlus, PairNegated(lnMinus)).hi;
    }
    if (y == 0) {
        // On the real axis the arctangent of pairs below gives +0 where its
        // second argument is positive and pi where it is negative; 1 - x^2 is
        // positive below 1 (x = 1 is the callers' pole).
        parts.im = (x < 1) == atanh ? 0.0L : 0.5L * kPi;
        return parts;
    }
    const ExtendedPair den = PairSum(PairSum(kOne, PairNegated(xSquared)), PairNegated(ySquared));
    const ExtendedPair num = Pair(2 * y);
    parts.im = 0.5L * (atanh ? Atan2OfPairs(num, den) : Atan2OfPairs(num, PairNegated(den))).hi;
    return parts;
}
