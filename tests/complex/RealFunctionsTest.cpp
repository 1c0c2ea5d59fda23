#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "complex/RealFunctions.h"
#include "complex/SinCosByTable.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(RealSinCos, ReducesHugeArgumentsExactly) {
    // References to 20 digits for the extended arguments, reduced in 14,000 bits.
    struct Row {
        long double x, sine, cosine;
    };
    const Row rows[] = {
        {0x1p63L, 0.99993037667344222962L, 0.011800076512800236684L},
        {1e19L, -0.92706316604865038523L, -0.37490516955071783015L},
        {-1e4000L, -0.56588794096685095995L, 0.82448216370537561984L},
    };
    for (const Row& row : rows) {
        long double sine = 0, cosine = 0;
        RealSinCos(row.x, sine, cosine);
        EXPECT_LE(std::fabs(sine - row.sine), 0x1p-63L) << static_cast<double>(row.x);
        EXPECT_LE(std::fabs(cosine - row.cosine), 0x1p-63L) << static_cast<double>(row.x);
    }
}

// Outside the bounds of the table method the values are glibc's, bit for bit.
TEST(RealSinCos, OutsideTheTableMethodMatchesGlibcBitForBit) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<long double> unit(1, 2);
    for (int i = 0; i < 20000; ++i) {
        const int exponent = i % 2 == 0 ? 28 + i % 35 : -33 - i % 200;
        const long double x = std::ldexp(unit(random), exponent) * (i % 3 == 0 ? -1 : 1);
        ASSERT_TRUE(std::fabs(x) < kSinCosByTableLow || std::fabs(x) >= kSinCosByTableHigh);
        long double sine = 0, cosine = 0;
        RealSinCos(x, sine, cosine);
        ASSERT_TRUE(SameBits(sine, std::sin(x)) && SameBits(cosine, std::cos(x)))
            << static_cast<double>(x);
    }
}

}  // namespace
