#include "complex/LargeAngleReduction.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "complex/ExtendedBits.h"
#include "complex/TwoOverPiTable.h"

namespace {

// GCC's 128-bit integer, for the exact 64 x 64-bit products.
__extension__ typedef unsigned __int128 Wide;

// pi/2 as a pair of extended values, about 128 bits.
constexpr long double kHalfPiHigh = 0xc.90fdaa22168c235p-3L;
constexpr long double kHalfPiLow = -0xe.ce675d1fc8f8cbbp-69L;

// The 64 bits of 2/pi that start at bit position `position` of the padded
// digit string (position 0 is the first bit of the first zero word).
std::uint64_t WordAt(int position) noexcept {
    const int word = position / 64;
    const int shift = position % 64;
    if (shift == 0) return kTwoOverPiWords[word];
    return (kTwoOverPiWords[word] << shift) | (kTwoOverPiWords[word + 1] >> (64 - shift));
}

}  // namespace

void ReduceLargeAngle(const long double& magnitude, ExtendedPair& remainder,
                      int& quadrant) noexcept {
    // magnitude = m 2^e with the integer significand m. Of the terms m b_i 2^(e-i)
    // of magnitude * 2/pi, those with e - i >= 2 are multiples of 4 and drop out
    // of the quadrant; the window of 2/pi therefore starts at bit i0 = e - 1, and
    // with its 256 bits as the integer W, magnitude * 2/pi = m W 2^-254 modulo 4
    // (the digits past the window add less than 2^-191).
    const TExtendedBits bits = BitsOf(magnitude);
    const int e = static_cast<int>(bits.signAndExponent & 0x7fff) - 16383 - 63;
    const int start = (e - 1) + 127;  // bit i0 sits at position i0 + 127
    const std::uint64_t window[4] = {WordAt(start), WordAt(start + 64), WordAt(start + 128),
                                     WordAt(start + 192)};
    // product = m * W in five 64-bit words, least significant first.
    std::uint64_t product[5];
    Wide carry = 0;
    for (int j = 3; j >= 0; --j) {
        const Wide term = static_cast<Wide>(bits.mantissa) * window[j] + carry;
        product[3 - j] = static_cast<std::uint64_t>(term);
        carry = term >> 64;
    }
    product[4] = static_cast<std::uint64_t>(carry);
    // Bits 254 and 255 are k mod 4, the 254 below them the fraction f, of which
    // the top 192 are kept (the rest weigh below 2^-192).
    quadrant = static_cast<int>(product[3] >> 62);
    std::uint64_t f0 = (product[3] << 2) | (product[2] >> 62);
    std::uint64_t f1 = (product[2] << 2) | (product[1] >> 62);
    std::uint64_t f2 = (product[1] << 2) | (product[0] >> 62);
    // From f = 1/2 on the nearer multiple is the next one: r = (f - 1) pi/2, and
    // 1 - f is the two's complement of the 192-bit fraction.
    const bool negative = (f0 >> 63) != 0;
    if (negative) {
        quadrant = (quadrant + 1) & 3;
        f0 = ~f0;
        f1 = ~f1;
        f2 = ~f2;
        if (++f2 == 0 && ++f1 == 0) ++f0;
    }
    // Normalise: the remainder of an extended argument is never below about
    // 2^-70 of pi/2, so the first word can be zero at most once.
    int scale = 0;
    if (f0 == 0) {
        f0 = f1;
        f1 = f2;
        f2 = 0;
        scale = 64;
    }
    const int zeros = std::countl_zero(f0);
    if (zeros != 0) {
        f0 = (f0 << zeros) | (f1 >> (64 - zeros));
        f1 = (f1 << zeros) | (f2 >> (64 - zeros));
    }
    scale += zeros;
    const long double high = std::ldexp(static_cast<long double>(f0), -64 - scale);
    const long double low = std::ldexp(static_cast<long double>(f1), -128 - scale);
    // r = (high + low) pi/2, the leading product exact.
    const ExtendedPair lead = TwoProduct(high, kHalfPiHigh);
    const long double tail = (lead.lo + low * kHalfPiHigh) + high * kHalfPiLow;
    const ExtendedPair r = TwoSum(lead.hi, tail);
    remainder = negative ? ExtendedPair{-r.hi, -r.lo} : r;
}
