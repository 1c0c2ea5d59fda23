#include "complex/ComplexIntegerPower.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "complex/ErrorFreeSteps.h"

namespace {

struct PairComplex {
    ExtendedPair re, im;
};

// hi + lo as one value, keeping the sign of a zero hi: a pair whose hi is 0 is
// exactly 0, and -0 + 0 would be +0.
long double Joined(const ExtendedPair& p) noexcept { return p.lo == 0 ? p.hi : p.hi + p.lo; }

// first + second (each a product of parts) to about 2^-124 of the larger
// product. The hi is the plain sum of the two rounded products, so a zero part
// has the sign that the plain complex product gives it.
ExtendedPair SumOfProducts(const ExtendedPair& x1, const ExtendedPair& y1, const ExtendedPair& x2,
                           const ExtendedPair& y2) noexcept {
    const ExtendedPair first = TwoProduct(x1.hi, y1.hi);
    const ExtendedPair second = TwoProduct(x2.hi, y2.hi);
    const ExtendedPair sum = TwoSum(first.hi, second.hi);
    const long double tail = ((first.lo + second.lo) + sum.lo) +
                             ((x1.hi * y1.lo + x1.lo * y1.hi) + (x2.hi * y2.lo + x2.lo * y2.hi));
    if (tail == 0) return {sum.hi, 0.0L};
    return TwoSum(sum.hi, tail);
}

ExtendedPair Negated(const ExtendedPair& p) noexcept { return {-p.hi, -p.lo}; }

// x * y in the order of TComplex::Multiply: re x.re y.re - x.im y.im, im
// x.re y.im + x.im y.re.
PairComplex Product(const PairComplex& x, const PairComplex& y) noexcept {
    return {SumOfProducts(x.re, y.re, Negated(x.im), y.im), SumOfProducts(x.re, y.im, x.im, y.re)};
}

long double Larger(const PairComplex& x) noexcept {
    const long double re = std::fabs(x.re.hi);
    const long double im = std::fabs(x.im.hi);
    return re > im ? re : im;
}

// 2^k for k within the normal exponents (exact).
long double PowerOfTwo(int k) noexcept { return std::ldexp(1.0L, k); }

bool NeedsNoScaling(long double larger) noexcept {
    return larger >= kComplexPowerUnscaledLow && larger <= kComplexPowerUnscaledHigh;
}

// Scales x by an exact power of two so that its larger part lies in [0.5, 1),
// and adds that power's exponent to exponent. Within [2^-1000, 2^1000] x stays
// as it is (NeedsNoScaling): its square and its low parts have room there, and
// the scaling costs calls into the C library.
void Normalise(PairComplex& x, std::int64_t& exponent) noexcept {
    const long double larger = Larger(x);
    if (NeedsNoScaling(larger)) return;
    int k = 0;
    std::frexp(larger, &k);
    if (k == 0) return;
    // ldexp rather than a product with 2^-k: for a denormal base 2^-k itself
    // lies beyond the largest extended value.
    x.re = {std::ldexp(x.re.hi, -k), std::ldexp(x.re.lo, -k)};
    x.im = {std::ldexp(x.im.hi, -k), std::ldexp(x.im.lo, -k)};
    exponent += k;
}

// The reciprocal of the pair value x (larger part in [0.5, 1)): conjugate over
// squared modulus, the squared modulus carried as a pair and its reciprocal
// refined once, so each part is within about an ulp.
void ReciprocalParts(const PairComplex& x, long double& re, long double& im) noexcept {
    const ExtendedPair squared = SumOfProducts(x.re, x.re, x.im, x.im);
    const long double q = 1.0L / squared.hi;
    const ExtendedPair qSquared = TwoProduct(q, squared.hi);
    const long double qLow = q * (((1.0L - qSquared.hi) - qSquared.lo) - q * squared.lo);
    const auto part = [q, qLow](const ExtendedPair& p) {
        const ExtendedPair product = TwoProduct(p.hi, q);
        const long double tail = product.lo + (p.lo * q + p.hi * qLow);
        return tail == 0 ? product.hi : product.hi + tail;
    };
    re = part(x.re);
    im = -part(x.im);
}

// value * 2^exponent, in steps that each stay inside the exponent range, so
// that an overflow raises its flag and an underflow gives the denormal or zero.
// Beyond 2^40000 either way the outcome is settled (the larger part is at
// least 2^-3), which bounds the steps.
long double Scaled(long double value, std::int64_t exponent) noexcept {
    // Nothing was scaled: value * 2^0 is value itself, without the call.
    if (exponent == 0) return value;
    constexpr std::int64_t kStep = 16000;
    constexpr std::int64_t kSettled = 40000;
    if (exponent > kSettled) exponent = kSettled;
    if (exponent < -kSettled) exponent = -kSettled;
    while (exponent > kStep) {
        value = value * PowerOfTwo(static_cast<int>(kStep));
        exponent -= kStep;
    }
    while (exponent < -kStep) {
        value = value * PowerOfTwo(static_cast<int>(-kStep));
        exponent += kStep;
    }
    return value * PowerOfTwo(static_cast<int>(exponent));
}

// n as an int, for an integral n of at most 2^20 in magnitude, through a double
// (an extended value converts to an integer only by a switch of the x87
// control word).
int Count(long double n) noexcept { return static_cast<int>(static_cast<double>(n)); }

}  // namespace

bool ComplexIntegerPowerApplies(const long double& re, const long double& im,
                                const long double& n) noexcept {
    if (!(std::fabs(n) <= kComplexIntegerPowerMaxExponent) || n == 0) return false;
    if (static_cast<long double>(Count(n)) != n) return false;
    return !(re == 0 && im == 0);
}

void ComplexIntegerPower(const long double& re, const long double& im, const long double& n,
                         long double& outRe, long double& outIm) noexcept {
    const int count = Count(n);
    const unsigned magnitude = static_cast<unsigned>(count < 0 ? -count : count);
    std::int64_t baseExponent = 0;
    PairComplex base{{re, 0.0L}, {im, 0.0L}};
    if (count == 2 && ComplexSquareByExactSteps(re, im, outRe, outIm)) return;
    Normalise(base, baseExponent);
    // Left to right over the bits of |n|: square, and multiply by the base where
    // the bit is set; the exponent of two of the power is |n| times the base's.
    PairComplex power = base;
    std::int64_t exponent = 0;
    for (int bit = static_cast<int>(std::bit_width(magnitude)) - 2; bit >= 0; --bit) {
        power = Product(power, power);
        exponent *= 2;
        if ((magnitude >> bit) & 1) power = Product(power, base);
        Normalise(power, exponent);
    }
    exponent += baseExponent * static_cast<std::int64_t>(magnitude);
    long double powerRe, powerIm;
    if (count > 0) {
        powerRe = Joined(power.re);
        powerIm = Joined(power.im);
    } else {
        ReciprocalParts(power, powerRe, powerIm);
        exponent = -exponent;
    }
    outRe = Scaled(powerRe, exponent);
    outIm = Scaled(powerIm, exponent);
}
