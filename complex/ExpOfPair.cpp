#include "complex/ExpOfPair.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "complex/ExtendedBits.h"
#include "complex/ExtendedToInt.h"
#include "complex/ModulusPair.h"

namespace {

// 2^(j/64) for j = 0 ... 63 as pairs hi + lo: hi rounded to extended, lo the
// remainder rounded (about 128 bits together; from libquadmath's exp2q).
constexpr ExtendedPair kPowersOfTwo[64] = {
    {0x8p-3L, 0x0p+0L},
    {0x8.164d1f3bc030773p-3L, 0xf.7caca4f7a2ap-68L},
    {0x8.2cd8698ac2ba1d7p-3L, 0xf.8a91d6d1948p-69L},
    {0x8.43a28c3acde4046p-3L, 0xd.7c976509fe8p-70L},
    {0x8.5aac367cc487b15p-3L, -0xe.8da91cf7aacp-69L},
    {0x8.71f61969e8d101p-3L, 0xe.85c9f15ed4ap-69L},
    {0x8.8980e8092da8527p-3L, 0xb.bf1aed9318dp-68L},
    {0x8.a14d575496efd9ap-3L, 0x8.0ca1d92c368p-71L},
    {0x8.b95c1e3ea8bd6e7p-3L, -0x8.373af14eb6p-72L},
    {0x8.d1adf5b7e5ba9e6p-3L, -0x9.67096d2e37dp-68L},
    {0x8.ea4398b45cd53cp-3L, 0xb.70051321e1p-69L},
    {0x9.031dc431466b1dcp-3L, 0xe.eb02950929dp-68L},
    {0x9.1c3d373ab11c336p-3L, 0xf.d6d8e0ae5bp-71L},
    {0x9.35a2b2f13e6e92cp-3L, -0xb.319afc589b6p-69L},
    {0x9.4f4efa8fef70961p-3L, 0xb.a2beb449548p-69L},
    {0x9.6942d3720185ap-3L, 0x9.1d536d07538p-68L},
    {0x9.837f0518db8a96fp-3L, 0x8.d5a46305c86p-68L},
    {0x9.9e0459320b7fa65p-3L, -0xd.e7bc9a65a5p-70L},
    {0x9.b8d39b9d54e5539p-3L, -0xb.aafd0bab867p-68L},
    {0x9.d3ed9a72cffb751p-3L, -0x8.6dacc3ebc5ap-69L},
    {0x9.ef5326091a111aep-3L, -0xb.eddc1ec288cp-68L},
    {0xa.0b0510fb9714fc2p-3L, 0xc.96e3cf6d88p-70L},
    {0xa.27043030c496819p-3L, -0xc.90bf620fe6p-68L},
    {0xa.43515ae09e6809ep-3L, 0xd.1db4831782p-71L},
    {0xa.5fed6a9b15138eap-3L, 0xe.5ebfb10b884p-70L},
    {0xa.7cd93b4e965356ap-3L, -0xc.2749655f8c1p-68L},
    {0xa.9a15ab4ea7c0ef8p-3L, 0xa.83c49d86a64p-68L},
    {0xa.b7a39b5a93ed337p-3L, 0xc.b004764eb3cp-68L},
    {0xa.d583eea42a14ac6p-3L, 0x9.3015191eb34p-68L},
    {0xa.f3b78ad690a4375p-3L, -0x8.367bf8cd134p-69L},
    {0xb.123f581d2ac259p-3L, -0xf.05f902d25bdp-68L},
    {0xb.311c412a9112489p-3L, 0xf.b3c5371e62ap-69L},
    {0xb.504f333f9de6484p-3L, 0xb.2fb1366ea96p-68L},
    {0xb.6fd91e328d17791p-3L, 0xe.2cbe1bbaa8p-72L},
    {0xb.8fbaf4762fb9ee9p-3L, 0xd.c3cbbc2b35cp-70L},
    {0xb.aff5ab2133e45fbp-3L, 0xe.9aa33a48b27p-68L},
    {0xb.d08a39f580c36bfp-3L, -0xa.efdc09325e1p-68L},
    {0xb.f1799b67a731083p-3L, -0xb.f517aa1a07cp-70L},
    {0xc.12c4cca66709456p-3L, 0xf.88afab34a01p-68L},
    {0xc.346ccda24976407p-3L, 0x8.3b21584a2ep-69L},
    {0xc.5672a115506daddp-3L, 0xf.8ab43259376p-69L},
    {0xc.78d74c8abb9b15dp-3L, -0xf.b17471a25p-69L},
    {0xc.9b9bd866e2f27a3p-3L, -0xf.e3c0dabf5ddp-68L},
    {0xc.bec14fef2727c5dp-3L, -0xb.6f8370ba14p-71L},
    {0xc.e248c151f8480e4p-3L, -0xe.e53e383506cp-70L},
    {0xd.06333daef2b2595p-3L, -0xa.4ae8e6a996cp-69L},
    {0xd.2a81d91f12ae45ap-3L, 0x9.12472be1ef4p-70L},
    {0xd.4f35aabcfedfa1fp-3L, 0xb.243bdff4c4cp-68L},
    {0xd.744fccad69d6af4p-3L, 0xe.69a2ee640b4p-69L},
    {0xd.99d15c278afd7b6p-3L, -0xb.c6109ae0f8p-74L},
    {0xd.bfbb797daf23755p-3L, 0xf.610356a78a8p-69L},
    {0xd.e60f4825e0e9124p-3L, -0x8.be174985ee6p-69L},
    {0xe.0ccdeec2a94e111p-3L, 0xc.b12a091ba7p-72L},
    {0xe.33f8972be8a5a51p-3L, 0x9.bfe9079598p-71L},
    {0xe.5b906e77c8348a8p-3L, 0xf.2f47a5276dcp-70L},
    {0xe.8396a503c4bdc68p-3L, 0xf.22f21a158e2p-68L},
    {0xe.ac0c6e7dd24392fp-3L, -0xb.f4a29323e48p-69L},
    {0xe.d4f301ed9942b84p-3L, 0xc.01a5b6d4c98p-68L},
    {0xe.fe4b99bdcdaf5cbp-3L, 0x8.cac39ed291bp-68L},
    {0xf.281773c59ffb13ap-3L, -0xb.b3fab19b85cp-70L},
    {0xf.5257d152486cc2cp-3L, 0xf.73a18f5db31p-68L},
    {0xf.7d0df730ad13bb9p-3L, -0xb.795b494f84p-74L},
    {0xf.a83b2db722a033ap-3L, 0xf.84b762862bbp-68L},
    {0xf.d3e0c0cf486c175p-3L, -0xf.5818b4d9c3ep-68L},
};

// ln2/64 in three parts: the first two of 40 significant bits, so that n times
// either is exact for |n| below 2^24; together about 2^-160 of it.
constexpr long double kLn2By64First = 0xb17217f7d2p-46L;
constexpr long double kLn2By64Second = -0xc21950d871p-88L;
constexpr long double kLn2By64Third = -0xc67fc0d0950bf0ccp-154L;
constexpr long double kSixtyFourByLn2 = 92.332482616893658071L;
// Adding and subtracting 1.5 * 2^63 rounds a value below 2^62 to an integer.
constexpr long double kRoundToInteger = 0x3p62L;

// 1/k! for the series' terms from r^3 on; at |r| <= 2^-7.5 the first term left
// out, r^11/11!, lies below 2^-107.
constexpr long double kInverseFactorial3 = 1.0L / 6;
constexpr long double kInverseFactorial4 = 1.0L / 24;
constexpr long double kInverseFactorial5 = 1.0L / 120;
constexpr long double kInverseFactorial6 = 1.0L / 720;
constexpr long double kInverseFactorial7 = 1.0L / 5040;
constexpr long double kInverseFactorial8 = 1.0L / 40320;
constexpr long double kInverseFactorial9 = 1.0L / 362880;
constexpr long double kInverseFactorial10 = 1.0L / 3628800;

constexpr int kLeastNormalExponent = -16382;
constexpr int kLargestExponent = 16383;

}  // namespace

ScaledPair ExpOfPair(const ExtendedPair& x) noexcept {
    const long double n = (x.hi * kSixtyFourByLn2 + kRoundToInteger) - kRoundToInteger;
    // x.hi - n * first is exact: both are multiples of the smaller of ulp(x.hi)
    // and 2^-46, and their difference lies below 2^-7 (or n is 0).
    const ExtendedPair reduced = TwoSum(x.hi - n * kLn2By64First, -(n * kLn2By64Second));
    const ExtendedPair r = TwoSum(reduced.hi, reduced.lo + (x.lo - n * kLn2By64Third));
    // e^r - 1 = r + r^2/2 + r^3 (1/6 + ...): r and r^2/2 as pairs.
    const ExtendedPair square = TwoSquare(r.hi);
    const long double tail =
        (square.hi * r.hi) *
        (kInverseFactorial3 +
         r.hi * (kInverseFactorial4 +
                 r.hi * (kInverseFactorial5 +
                         r.hi * (kInverseFactorial6 +
                                 r.hi * (kInverseFactorial7 +
                                         r.hi * (kInverseFactorial8 +
                                                 r.hi * (kInverseFactorial9 +
                                                         r.hi * kInverseFactorial10)))))));
    const ExtendedPair lead = TwoSum(r.hi, square.hi * 0.5L);
    const long double rest = lead.lo + (r.lo + (square.lo * 0.5L + (r.hi * r.lo + tail)));
    // 2^(j/64) (1 + p) = T + T p, the leading sum exact.
    const int whole = IntegralToInt(n);
    const int j = whole & 63;
    const ExtendedPair& power = kPowersOfTwo[j];
    const ExtendedPair product = TwoProduct(power.hi, lead.hi);
    const ExtendedPair sum = TwoSum(power.hi, product.hi);
    const long double low =
        sum.lo + (product.lo + (power.lo + (power.lo * lead.hi + power.hi * rest)));
    return {TwoSum(sum.hi, low), (whole - j) / 64};
}

long double PowerOfTwo(int k) noexcept {
    // Within a double's range through a double, whose 64-bit store and load
    // the conversion forwards; an 80-bit value written as bytes waits for them.
    if (k >= -1022 && k <= 1023)
        return static_cast<long double>(
            std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52));
    long double power;
    StoreBits(power, static_cast<std::uint16_t>(16383 + k), std::uint64_t{1} << 63);
    return power;
}

long double RoundedTimesPowerOfTwo(const ExtendedPair& v, int k) noexcept {
    if (k >= kLargestExponent) {
        // |v| is at least 2^-200, so the value lies beyond 2^16183, no denormal:
        // the rounded sum scaled in two exact steps is one rounding.
        return ((v.hi + v.lo) * PowerOfTwo(kLargestExponent)) * PowerOfTwo(k - kLargestExponent);
    }
    if (k >= kLeastNormalExponent) {
        const long double rounded = (v.hi + v.lo) * PowerOfTwo(k);
        if (std::fabs(rounded) >= 0x1p-16382L || rounded == 0) [[likely]]
            return rounded;
        return RoundedScaled(v, PowerOfTwo(k), PowerOfTwo(-k));
    }
    // Below that, the pair is scaled exactly first (its parts stay normal).
    const int first = k - kLeastNormalExponent;
    const long double firstPower = PowerOfTwo(first);
    const ExtendedPair scaled = {v.hi * firstPower, v.lo * firstPower};
    return RoundedScaled(scaled, PowerOfTwo(kLeastNormalExponent),
                         PowerOfTwo(-kLeastNormalExponent));
}
