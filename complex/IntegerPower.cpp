#include "complex/IntegerPower.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "complex/ErrorFreeSteps.h"
#include "complex/ExtendedBits.h"

namespace {

// Partial powers stay inside [2^-16000, 2^16000]: their pairs' low parts (about
// 2^-64 of them) stay normal, and a split factor times 2^32 stays finite.
constexpr int kLargestPowerExponent = 16000;

// The binary exponent e of a normal x, x in [2^e, 2^(e+1)), read from its bits;
// denormals, zero, infinities and NaN give INT32_MIN, which no caller accepts.
int BinaryExponent(long double x) noexcept {
    const int biased = BitsOf(x).signAndExponent & 0x7fff;
    if (biased == 0 || biased == 0x7fff) return INT32_MIN;
    return biased - 16383;
}

// Renormalises hi + lo with |lo| well below |hi|: the sum rounded and its exact
// error (hi is the larger, so two steps suffice).
ExtendedPair Normalised(long double hi, long double lo) noexcept {
    const long double sum = hi + lo;
    return {sum, lo - (sum - hi)};
}

// (hi + lo)^2 up to lo^2, which lies below 2^-128 of it.
ExtendedPair Squared(ExtendedPair p) noexcept {
    const ExtendedPair square = TwoProduct(p.hi, p.hi);
    return Normalised(square.hi, square.lo + (p.hi * 2) * p.lo);
}

ExtendedPair Times(ExtendedPair p, long double x) noexcept {
    const ExtendedPair product = TwoProduct(p.hi, x);
    return Normalised(product.hi, product.lo + p.lo * x);
}

// 1 / (hi + lo): q = 1/hi corrected by q times the residual 1 - q (hi + lo).
// q * hi lies within an ulp of 1, so 1 - (its rounded part) is exact.
long double Reciprocal(ExtendedPair p) noexcept {
    const long double q = 1.0L / p.hi;
    const ExtendedPair qHi = TwoProduct(q, p.hi);
    const long double residual = ((1.0L - qHi.hi) - qHi.lo) - q * p.lo;
    return q + q * residual;
}

// n as an int, for an integral n of at most kIntegerPowerMaxExponent in
// magnitude. Through a double: converting an extended value to an integer in
// C++ truncates, and the x87 can only do that by switching its control word,
// a stall that costs more than a short power; a double converts on the SSE unit.
int Count(long double n) noexcept { return static_cast<int>(static_cast<double>(n)); }

// Bases whose powers up to the largest exponent stay in range whatever the
// exponent (|n| * 14 <= 16000), tested without reading the exponent bits.
constexpr long double kAlwaysInRangeLow = 0x1p-14L;
constexpr long double kAlwaysInRangeHigh = 0x1p14L;

}  // namespace

bool IntegerPowerApplies(const long double& x, const long double& n) noexcept {
    if (!(x > 0) || !(std::fabs(n) <= kIntegerPowerMaxExponent)) return false;
    const int count = Count(n);
    if (static_cast<long double>(count) != n) return false;
    if (x >= kAlwaysInRangeLow && x < kAlwaysInRangeHigh) return true;
    const int exponent = BinaryExponent(x);
    if (exponent == INT32_MIN) return false;
    // x^|n| lies in [2^(|n| e), 2^(|n| (e + 1))).
    const int magnitude = count < 0 ? -count : count;
    const int widest = exponent < 0 ? -exponent : exponent + 1;
    return magnitude * widest <= kLargestPowerExponent;
}

long double IntegerPower(const long double& x, const long double& n) noexcept {
    const int count = Count(n);
    // One rounded operation is the correctly rounded power itself.
    switch (count) {
        case 0:
            return 1;
        case 1:
            return x;
        case 2:
            return x * x;
        case -1:
            return 1 / x;
        default:
            break;
    }
    const unsigned magnitude = static_cast<unsigned>(count < 0 ? -count : count);
    // Left to right over the bits of |n|: square, and multiply by x where the bit is set.
    ExtendedPair power{x, 0};
    for (int bit = static_cast<int>(std::bit_width(magnitude)) - 2; bit >= 0; --bit) {
        power = Squared(power);
        if ((magnitude >> bit) & 1) power = Times(power, x);
    }
    return count > 0 ? power.hi + power.lo : Reciprocal(power);
}
