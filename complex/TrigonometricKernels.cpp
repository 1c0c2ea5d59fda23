#include "complex/TrigonometricKernels.h"

#include <cmath>
#include <cstdint>

#include "complex/FpFault.h"
#include "complex/HyperbolicDoubleDouble.h"
#include "complex/ScaledDoubleDouble.h"
#include "complex/SinCosByTable.h"
#include "complex/SinCosFine.h"

namespace {

// Bound on the relative error that a hyperbolic value (2^-82), the products
// and the quotients (each below 2^-104) add to the errors of the double-double
// sine and cosine.
constexpr double kHyperbolicError = 0x1p-81;

constexpr ScaledDoubleDouble kOne = {{1, 0}, 0};

// sin u and cos u, u nonzero, in about 79 bits or more: a two-term series
// below kSinCosByTableLow, the extended pairs of the table kernel above.
void SinCosScaled(const long double& u, ScaledDoubleDouble& sine,
                  ScaledDoubleDouble& cosine) noexcept {
    if (std::fabs(u) >= kSinCosByTableLow) {
        ExtendedPair sinePair, cosinePair;
        SinCosPairs(u, sinePair, cosinePair);
        sine = {DoubleDoubleOf(sinePair), 0};
        cosine = {DoubleDoubleOf(cosinePair), 0};
        return;
    }
    // sin u = u (1 - u^2/6) and cos u = 1 - u^2/2; u^2 is below 2^-64.
    const ScaledDoubleDouble v = ScaledOf(u);
    if (v.exponent < -500) {
        sine = v;
        cosine = kOne;
        return;
    }
    const double square =
        v.value.hi * v.value.hi * PowerOfTwo(static_cast<std::uint64_t>(1023 + 2 * v.exponent));
    sine = {ProductDD(v.value, Normalised(1, -square / 6)), v.exponent};
    cosine = {Normalised(1, -square / 2), 0};
}

// sin u and cos u correctly rounded (u = +-0 gives u and 1).
void RoundedSinCos(const long double& u, long double& sine, long double& cosine) noexcept {
    const long double magnitude = std::fabs(u);
    if (magnitude < kSinCosByTableLow) {
        // Below 2^-32, u^3/6 and u^2/2 are below half an ulp of u and of 1.
        sine = u;
        cosine = 1;
        return;
    }
    if (magnitude < kSinCosByTableHigh && SinCosFine(u, sine, cosine)) return;
    ExtendedPair sinePair, cosinePair;
    SinCosPairs(u, sinePair, cosinePair);
    sine = sinePair.hi + sinePair.lo;
    cosine = cosinePair.hi + cosinePair.lo;
}

// The double-double sine and cosine where the reduction of SinCosFine holds.
bool FastSinCos(const long double& u, DoubleDouble& sine, DoubleDouble& cosine,
                SinCosFineErrors& errors) noexcept {
    const long double magnitude = std::fabs(u);
    return magnitude >= kSinCosByTableLow && magnitude < kSinCosByTableHigh &&
           SinCosFineDoubleDouble(u, sine, cosine, errors);
}

// Infinite and NaN parts reach the functions only inside a run whose fault
// flags are already raised (the evaluator tests them once at its end). The
// same steps taken one by one clear the flags before each function, so the
// function must fault again: 0 / 0, an invalid operation, for both parts.
bool NotFinite(const long double& u, const long double& v, long double& first,
               long double& second) noexcept {
    if (std::isfinite(u) && std::isfinite(v)) [[likely]]
        return false;
    long double zero = 0;
    fpfault::Settle(zero);
    first = zero / zero;
    second = first;
    return true;
}

}  // namespace

void CircularHyperbolicProducts(const long double& u, const long double& v,
                                TCircularWithCosh withCosh, long double& first,
                                long double& second) noexcept {
    if (NotFinite(u, v, first, second)) return;
    const bool sineWithCosh = withCosh == TCircularWithCosh::kSine;
    if (v == 0) {
        // cosh v = 1 and sinh v = +0.
        long double sine, cosine;
        RoundedSinCos(u, sine, cosine);
        first = sineWithCosh ? sine : cosine;
        second = (sineWithCosh ? cosine : sine) * 0.0L;
        return;
    }
    ScaledDoubleDouble cosh, sinh;
    CoshSinhScaled(v, cosh, sinh);
    if (u == 0) {
        // sin u = u and cos u = 1.
        if (sineWithCosh) {
            first = u;
            second = ToExtended(sinh);
        } else {
            first = ToExtended(cosh);
            second = u * (v < 0 ? -1.0L : 1.0L);
        }
        return;
    }
    DoubleDouble sine, cosine;
    SinCosFineErrors errors;
    if (FastSinCos(u, sine, cosine, errors)) [[likely]] {
        const ScaledDoubleDouble withCoshValue = {sineWithCosh ? sine : cosine, 0};
        const ScaledDoubleDouble withSinhValue = {sineWithCosh ? cosine : sine, 0};
        const double withCoshError =
            (sineWithCosh ? errors.sine : errors.cosine) + kHyperbolicError;
        const double withSinhError =
            (sineWithCosh ? errors.cosine : errors.sine) + kHyperbolicError;
        long double a, b;
        if (ToExtendedIfDecided(ScaledProduct(withCoshValue, cosh), withCoshError, a) &&
            ToExtendedIfDecided(ScaledProduct(withSinhValue, sinh), withSinhError, b)) {
            first = a;
            second = b;
            return;
        }
    }
    ScaledDoubleDouble sineScaled, cosineScaled;
    SinCosScaled(u, sineScaled, cosineScaled);
    first = ToExtended(ScaledProduct(sineWithCosh ? sineScaled : cosineScaled, cosh));
    second = ToExtended(ScaledProduct(sineWithCosh ? cosineScaled : sineScaled, sinh));
}

namespace {

// The quotient's parts from the values of sin x, cos x, cosh y and sinh y.
struct TangentValues {
    ScaledDoubleDouble re, im;
};

TangentValues TangentOf(const ScaledDoubleDouble& sine, const ScaledDoubleDouble& cosine,
                        const ScaledDoubleDouble& cosh, const ScaledDoubleDouble& sinh,
                        bool cotangent) noexcept {
    const ScaledDoubleDouble& across = cotangent ? sine : cosine;
    const ScaledDoubleDouble denominator =
        SumOfPositive(ScaledProduct(across, across), ScaledProduct(sinh, sinh));
    // One division for both parts.
    const ScaledDoubleDouble reciprocal = ScaledReciprocal(denominator);
    ScaledDoubleDouble im = ScaledProduct(ScaledProduct(sinh, cosh), reciprocal);
    if (cotangent) im.value = NegatedDD(im.value);
    return {ScaledProduct(ScaledProduct(sine, cosine), reciprocal), im};
}

}  // namespace

void TangentParts(const long double& x, const long double& y, bool cotangent, long double& re,
                  long double& im) noexcept {
    if (NotFinite(x, y, re, im)) return;
    if (cotangent && x == 0 && y == 0) {
        // The pole: 0 / 0 raises the invalid-operation flag.
        const long double zero = x * x + y * y;
        re = x / zero;
        im = y / zero;
        return;
    }
    ScaledDoubleDouble cosh, sinh;
    CoshSinhScaled(y, cosh, sinh);
    bool decided = false;
    DoubleDouble sine, cosine;
    SinCosFineErrors errors;
    if (x != 0 && FastSinCos(x, sine, cosine, errors)) [[likely]] {
        const TangentValues fast = TangentOf({sine, 0}, {cosine, 0}, cosh, sinh, cotangent);
        // The denominator's error is at most twice that of the sine or cosine
        // it squares (the square of sinh adds a smaller one).
        const double denominatorError = 2 * (cotangent ? errors.sine : errors.cosine);
        const double reError = errors.sine + errors.cosine + denominatorError + kHyperbolicError;
        const double imError = denominatorError + 2 * kHyperbolicError;
        decided = ToExtendedIfDecided(fast.re, reError, re) &&
                  (y == 0 || ToExtendedIfDecided(fast.im, imError, im));
    }
    if (!decided) {
        ScaledDoubleDouble sineScaled = {{0, 0}, 0};
        ScaledDoubleDouble cosineScaled = kOne;
        if (x != 0) SinCosScaled(x, sineScaled, cosineScaled);
        const TangentValues accurate = TangentOf(sineScaled, cosineScaled, cosh, sinh, cotangent);
        re = ToExtended(accurate.re);
        im = ToExtended(accurate.im);
    }
    if (x == 0) re = x;
    if (y == 0) im = cotangent ? -0.0L : 0.0L;
}
