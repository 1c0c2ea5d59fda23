#pragma once

// A double-double value with a binary exponent of its own, (hi + lo) 2^exponent,
// for the kernels that carry sines, cosines and hyperbolic functions of any
// extended argument in about 106 bits: the exponent keeps the doubles in their
// range where the values themselves lie far outside it (sinh 11000, sin 1e-4000).
// The steps keep the relative error of each operation near 2^-104; none of them
// touches the x87 fault flags except ToExtended, which raises overflow exactly
// where the rounded value overflows.

#include <cstdint>

#include "complex/DoubleDouble.h"
#include "complex/ErrorFreeSteps.h"
#include "complex/ExtendedBits.h"

struct ScaledDoubleDouble {
    DoubleDouble value;
    int exponent;
};

// An extended value, exactly: its 64-bit significand in two doubles, scaled to
// [1, 2) (denormals below), and its binary exponent.
[[gnu::always_inline]] inline ScaledDoubleDouble ScaledOf(const long double& x) noexcept {
    const TExtendedBits bits = BitsOf(x);
    const int field = bits.signAndExponent & 0x7fff;
    // Both halves are exact: 53 and 11 bits.
    double hi = static_cast<double>(bits.mantissa >> 11 << 11) * 0x1p-63;
    double lo = static_cast<double>(bits.mantissa & 0x7ff) * 0x1p-63;
    if ((bits.signAndExponent & 0x8000) != 0) {
        hi = -hi;
        lo = -lo;
    }
    return {Normalised(hi, lo), (field == 0 ? 1 : field) - 16383};
}

// An extended pair hi + lo (|lo| far below |hi|, |hi| within the double range)
// as a double-double, to about 2^-106.
[[gnu::always_inline]] inline DoubleDouble DoubleDoubleOf(const ExtendedPair& pair) noexcept {
    const double hi = static_cast<double>(pair.hi);
    const double lo = static_cast<double>((pair.hi - static_cast<long double>(hi)) + pair.lo);
    return Normalised(hi, lo);
}

[[gnu::always_inline]] inline DoubleDouble NegatedDD(DoubleDouble a) noexcept {
    return {-a.hi, -a.lo};
}

[[gnu::always_inline]] inline DoubleDouble ProductDD(DoubleDouble a, DoubleDouble b) noexcept {
    const DoubleDouble lead = TwoProduct(a.hi, b.hi);
    return Normalised(lead.hi, lead.lo + (a.hi * b.lo + a.lo * b.hi));
}

[[gnu::always_inline]] inline DoubleDouble SumDD(DoubleDouble a, DoubleDouble b) noexcept {
    const DoubleDouble lead = TwoSum(a.hi, b.hi);
    return Normalised(lead.hi, lead.lo + (a.lo + b.lo));
}

// 1 / b with one division: q (1 + (1 - q b)), the residual formed exactly.
[[gnu::always_inline]] inline DoubleDouble ReciprocalDD(DoubleDouble b) noexcept {
    const double first = 1 / b.hi;
    const DoubleDouble back = TwoProduct(first, b.hi);
    const double residual = ((1 - back.hi) - back.lo) - first * b.lo;
    return Normalised(first, first * residual);
}

[[gnu::always_inline]] inline ScaledDoubleDouble ScaledReciprocal(
    const ScaledDoubleDouble& b) noexcept {
    return {ReciprocalDD(b.value), -b.exponent};
}

[[gnu::always_inline]] inline ScaledDoubleDouble ScaledProduct(
    const ScaledDoubleDouble& a, const ScaledDoubleDouble& b) noexcept {
    return {ProductDD(a.value, b.value), a.exponent + b.exponent};
}

// a + b for values of one sign (the sums of squares of the quotients).
inline ScaledDoubleDouble SumOfPositive(const ScaledDoubleDouble& a,
                                        const ScaledDoubleDouble& b) noexcept {
    if (a.value.hi == 0) return b;
    if (b.value.hi == 0) return a;
    const bool aLeads = a.exponent >= b.exponent;
    const ScaledDoubleDouble& lead = aLeads ? a : b;
    const ScaledDoubleDouble& other = aLeads ? b : a;
    const int gap = lead.exponent - other.exponent;
    // Both values lie within 2^-300 and 2^300 of their exponents' powers: past a
    // gap of 900 binary places the smaller one is far below the larger one's
    // last bit.
    if (gap > 900) return lead;
    const double factor = PowerOfTwo(static_cast<std::uint64_t>(1023 - gap));
    return {SumDD(lead.value, {other.value.hi * factor, other.value.lo * factor}), lead.exponent};
}

// 2^exponent for -16382 <= exponent <= 16383.
inline long double ExtendedPowerOfTwo(int exponent) noexcept {
    long double power;
    StoreBits(power, static_cast<std::uint16_t>(exponent + 16383), std::uint64_t{1} << 63);
    return power;
}

// hi + lo rounded once to extended, then scaled by 2^exponent: correctly
// rounded wherever the result is normal. Overflows (and raises the flag)
// exactly where that rounded value does; exponents beyond +-32000 are clamped,
// where every nonzero double-double overflows or vanishes anyway.
inline long double ToExtended(const ScaledDoubleDouble& a) noexcept {
    const long double rounded =
        static_cast<long double>(a.value.hi) + static_cast<long double>(a.value.lo);
    int exponent = a.exponent;
    if (exponent > 32000) exponent = 32000;
    if (exponent < -32000) exponent = -32000;
    if (exponent >= -16382 && exponent <= 16383) [[likely]]
        return rounded * ExtendedPowerOfTwo(exponent);
    // Two steps, each exact until the result itself leaves the range.
    const int first = exponent / 2;
    return (rounded * ExtendedPowerOfTwo(first)) * ExtendedPowerOfTwo(exponent - first);
}

// The correctly rounded value of a, into rounded, when every number within
// relativeError of it rounds the same and the result is a normal extended
// number; false otherwise (not written).
[[gnu::always_inline]] inline bool ToExtendedIfDecided(const ScaledDoubleDouble& a,
                                                       double relativeError,
                                                       long double& rounded) noexcept {
    // The exponent of hi from its bits, to keep the result inside the normal range.
    const auto field = static_cast<int>((std::bit_cast<std::uint64_t>(a.value.hi) >> 52) & 0x7ff);
    const int exponent = field - 1023 + a.exponent;
    if (field == 0 || exponent < -16300 || exponent > 16300 || a.exponent < -16382 ||
        a.exponent > 16383)
        return false;
    const bool negative = a.value.hi < 0;
    long double magnitude;
    if (!RoundedIfDecided(negative ? NegatedDD(a.value) : a.value, relativeError, magnitude))
        return false;
    magnitude = magnitude * ExtendedPowerOfTwo(a.exponent);
    rounded = negative ? -magnitude : magnitude;
    return true;
}
