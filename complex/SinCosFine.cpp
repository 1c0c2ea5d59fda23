#include "complex/SinCosFine.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "complex/SinCosFineTable.h"

namespace {

// The error-free sum and product of doubles (complex/ErrorFreeSteps.h has the
// extended ones). Both need round-to-nearest and no contraction into fused
// multiply-adds, which the baseline x86-64 target does not have.
[[gnu::always_inline]] inline DoubleDouble TwoSum(double a, double b) noexcept {
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

[[gnu::always_inline]] inline DoubleDouble TwoProduct(double a, double b) noexcept {
    constexpr double kSplitter = 0x1p27 + 1;
    const double aScaled = a * kSplitter;
    const double aHigh = aScaled - (aScaled - a);
    const double aLow = a - aHigh;
    const double bScaled = b * kSplitter;
    const double bHigh = bScaled - (bScaled - b);
    const double bLow = b - bHigh;
    const double product = a * b;
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

// hi + lo with |lo| at most half an ulp of hi, for |hi| >= |lo|.
[[gnu::always_inline]] inline DoubleDouble Normalised(double hi, double lo) noexcept {
    const double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

// A double with the given biased exponent field and no fraction bits: the power
// of two 2^(field - 1023).
[[gnu::always_inline]] inline double PowerOfTwo(std::uint64_t exponentField) noexcept {
    return std::bit_cast<double>(exponentField << 52);
}

// The bodies are inlined into SinCosFine: long double arguments travel through
// memory, 80 bits at a time, which is what this kernel is for avoiding.
[[gnu::always_inline]] inline void Values(long double hi, long double lo, DoubleDouble& sine,
                                          DoubleDouble& cosine) noexcept {
    // r as a double-double: the high double, then what it leaves of hi plus lo
    // (hi - h is exact; the sum rounds far below 2^-106 of r).
    const double h = static_cast<double>(hi);
    const double l = static_cast<double>((hi - static_cast<long double>(h)) + lo);
    // The nearest anchor a = j / 512; h - a is exact (a lies within 2^-10 of h).
    const int j = static_cast<int>(h * kSinCosFineSteps + 0.5);
    const SinCosFineEntry& anchor = kSinCosFineTable[j];
    const DoubleDouble t = TwoSum(h - j * (1.0 / kSinCosFineSteps), l);
    // With |t| <= 2^-10: sin t - t and cos t - 1 in double, each far below
    // 2^-20 of the results; the terms left out are below 2^-80 of them, and
    // t.lo enters cos t - 1 through 2 t.hi t.lo / 2.
    const double t2 = t.hi * t.hi;
    const double sinTail = t.hi * t2 * (-1.0 / 6 + t2 * (1.0 / 120 + t2 * (-1.0 / 5040)));
    const double cosTail = t2 * (-0.5 + t2 * (1.0 / 24 + t2 * (-1.0 / 720))) - t.hi * t.lo;

    // sin(a + t) = sin a + cos a * t + sin a (cos t - 1) + cos a (sin t - t),
    // the leading sum without rounding error, the small terms from the smallest.
    const DoubleDouble sinLinear = TwoProduct(anchor.cosHi, t.hi);
    const DoubleDouble sinLead = TwoSum(anchor.sinHi, sinLinear.hi);
    const double sinRest =
        ((((anchor.cosLo * t.hi + anchor.cosHi * t.lo) + anchor.sinLo) + sinLinear.lo) +
         anchor.cosHi * sinTail) +
        (sinLead.lo + anchor.sinHi * cosTail);
    sine = Normalised(sinLead.hi, sinRest);

    // cos(a + t) = cos a - sin a * t + cos a (cos t - 1) - sin a (sin t - t).
    const DoubleDouble cosLinear = TwoProduct(anchor.sinHi, t.hi);
    const DoubleDouble cosLead = TwoSum(anchor.cosHi, -cosLinear.hi);
    const double cosRest =
        ((((-anchor.sinLo * t.hi - anchor.sinHi * t.lo) + anchor.cosLo) - cosLinear.lo) -
         anchor.sinHi * sinTail) +
        (cosLead.lo + anchor.cosHi * cosTail);
    cosine = Normalised(cosLead.hi, cosRest);
}

[[gnu::always_inline]] inline bool Rounded(DoubleDouble value, long double& rounded) noexcept {
    // hi has 11 bits fewer than an extended value of its binade, so it lies on
    // the extended grid, and the rounding is that of lo to a multiple of the
    // extended spacing u: q = lo / u to the nearest integer n. It is decided when
    // q lies further than the error bound (in units of u) from the midpoint
    // between two integers. All of it in exact steps on doubles.
    const auto bits = std::bit_cast<std::uint64_t>(value.hi);
    // u = 2^(e - 63) for hi in [2^e, 2^(e+1)); below a power of two (lo negative
    // beside a hi without fraction bits) the spacing halves.
    std::uint64_t spacingField = ((bits >> 52) & 0x7ff) - 63;
    const bool hiIsPowerOfTwo = (bits & ((std::uint64_t{1} << 52) - 1)) == 0;
    if (hiIsPowerOfTwo && value.lo < 0) --spacingField;
    const double spacing = PowerOfTwo(spacingField);
    const double perSpacing = PowerOfTwo(2046 - spacingField);
    const double q = value.lo * perSpacing;
    // |q| is below 2^11, so adding and subtracting 1.5 * 2^52 rounds it to an integer.
    constexpr double kRoundToInteger = 0x1.8p52;
    const double n = (q + kRoundToInteger) - kRoundToInteger;
    if (0.5 - std::fabs(q - n) <= kSinCosFineError * value.hi * perSpacing) return false;
    // hi + n u lies on the extended grid: the sum is exact.
    rounded = static_cast<long double>(value.hi) + static_cast<long double>(n * spacing);
    return true;
}

}  // namespace

void SinCosFineValues(long double hi, long double lo, DoubleDouble& sine,
                      DoubleDouble& cosine) noexcept {
    Values(hi, lo, sine, cosine);
}

bool RoundedIfDecided(DoubleDouble value, long double& rounded) noexcept {
    return Rounded(value, rounded);
}

bool SinCosFine(long double hi, long double lo, long double& sine, long double& cosine) noexcept {
    DoubleDouble sineValue, cosineValue;
    Values(hi, lo, sineValue, cosineValue);
    long double roundedSine, roundedCosine;
    if (!Rounded(sineValue, roundedSine) || !Rounded(cosineValue, roundedCosine)) return false;
    sine = roundedSine;
    cosine = roundedCosine;
    return true;
}
