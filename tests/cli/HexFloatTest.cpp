/*
 * Formats long doubles with THexFloatFormatter and with snprintf and compares the two texts. One
 * test walks through chosen edge values, the other builds numbers from seeded random bits through
 * FromBits, and both pass each value to ExpectLibraryText. The bit patterns follow the x87 80-bit
 * extended format, so the random test needs a little-endian platform whose long double has that
 * layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "component/HexFloat.h"

namespace {

// Bytes 0 to 7 take the significand with its explicit integer bit, bytes 8 and 9 the sign and
// exponent, and the padding stays zero. For example, 0x8000000000000000 with 0x3FFF gives 1.0.
long double FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The formatter must write what the C library's "%La" writes (the tests run
// under the C locale), character for character.
void ExpectLibraryText(long double value) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%La", value);
    char text[THexFloatFormatter::kCapacity];
    const std::size_t length = THexFloatFormatter().Format(value, text);
    // A failed ASSERT leaves only this helper, so the calling loop still goes on to its next
    // value.
    ASSERT_EQ(std::string(text, length), expected);
    ASSERT_EQ(text[length], '\0');
}

TEST(HexFloat, SpecialValuesAsTheLibraryWritesThem) {
    constexpr long double kMax = std::numeric_limits<long double>::max();
    constexpr long double kMinNormal = std::numeric_limits<long double>::min();
    constexpr long double kMinDenormal = std::numeric_limits<long double>::denorm_min();
    for (const long double value : {0.0L,
                                    -0.0L,
                                    1.0L,
                                    -3.0L,
                                    0.5L,
                                    0.1L,
                                    -7.61923172032141020849L,
                                    kMax,
                                    -kMax,
                                    kMinNormal,
                                    kMinDenormal,
                                    -kMinDenormal,
                                    kMinNormal / 3,
                                    std::ldexp(1.0L, 16383),
                                    std::ldexp(1.0L, -16382),
                                    1024.0L,
                                    1e300L,
                                    1e-300L,
                                    HUGE_VALL,
                                    -HUGE_VALL})
        ExpectLibraryText(value);
}

TEST(HexFloat, RandomBitPatternsAsTheLibraryWritesThem) {
    std::mt19937_64 random(14);
    for (int i = 0; i < 200000; ++i) {
        const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
        // Every exponent, biased towards the ends; denormals keep the leading bit clear.
        std::uint16_t exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        // Every fourth pattern gets an exponent within 70 of one end: i = 8 gives 8, i = 12 gives
        // 0x7FFE - 12 = 0x7FF2. 0x7FFF, the exponent of infinities and NaNs, is not produced here
        // or by the remainder above.
        if (i % 4 == 0) exponent = static_cast<std::uint16_t>(i % 8 < 4 ? i % 70 : 0x7FFE - i % 70);
        std::uint64_t significand = random() >> (random() % 64);
        if (i % 3 == 0) significand &= ~std::uint64_t{0} << (random() % 64);  // trailing zeros
        // A nonzero exponent needs the integer bit set, since the x87 format has no valid number
        // without it.
        if (exponent == 0)
            significand &= ~(std::uint64_t{1} << 63);
        else
            significand |= std::uint64_t{1} << 63;
        ExpectLibraryText(FromBits(significand, static_cast<std::uint16_t>(sign | exponent)));
    }
}

}  // namespace
