#pragma once

// Double-double arithmetic on the SSE unit for the kernels that compute an
// extended result in 64-bit registers (an 80-bit load or store costs about
// eight 64-bit ones) and round it once at the end: a value is an unevaluated
// sum hi + lo of two doubles, about 106 bits. Every step needs round-to-nearest
// and no contraction into fused multiply-adds, which the baseline x86-64 target
// does not have. complex/ErrorFreeSteps.h has the extended counterparts.

#include <bit>
#include <cmath>
#include <cstdint>

struct DoubleDouble {
    double hi, lo;
};

// Adding and subtracting 1.5 * 2^52 rounds a double below 2^51 to an integer.
inline constexpr double kRoundDoubleToInteger = 0x1.8p52;

// a + b and a * b with their exact rounding errors.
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

// A positive normal value rounded to extended, into rounded, when every number
// within relativeError * value of it rounds the same; false otherwise. For
// values known only to within that error, the result is then their correctly
// rounded value.
[[gnu::always_inline]] inline bool RoundedIfDecided(DoubleDouble value, double relativeError,
                                                    long double& rounded) noexcept {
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
    // |q| is below 2^11.
    const double n = (q + kRoundDoubleToInteger) - kRoundDoubleToInteger;
    if (0.5 - std::fabs(q - n) <= relativeError * value.hi * perSpacing) return false;
    // hi + n u lies on the extended grid: the sum is exact.
    rounded = static_cast<long double>(value.hi) + static_cast<long double>(n * spacing);
    return true;
}
