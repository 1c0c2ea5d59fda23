/*
 * Holds the real functions to references where RealSinCos does not use its table method and where
 * an argument is zero. Huge arguments are compared with literal sines and cosines within a fixed
 * tolerance, since an exact reduction is the point there. The other tests demand the same bits as
 * the std:: functions, so they pin zero signs and NaN results as well as values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "complex/RealFunctions.h"
#include "complex/SinCosByTable.h"

namespace {

// Compares the ten bytes that hold an x87 extended value, leaving out the padding that fills the
// rest of the long double. Unlike ==, it tells -0 from +0 and accepts a NaN that matches bit for
// bit.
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
        // Even i gives exponents 28 to 62, odd i gives -34 down to -232, so |x| falls on either
        // side of the table's range and stays below 2^63.
        const int exponent = i % 2 == 0 ? 28 + i % 35 : -33 - i % 200;
        const long double x = std::ldexp(unit(random), exponent) * (i % 3 == 0 ? -1 : 1);
        ASSERT_TRUE(std::fabs(x) < kSinCosByTableLow || std::fabs(x) >= kSinCosByTableHigh);
        long double sine = 0, cosine = 0;
        RealSinCos(x, sine, cosine);
        ASSERT_TRUE(SameBits(sine, std::sin(x)) && SameBits(cosine, std::cos(x)))
            << static_cast<double>(x);
    }
}

// The axes take shortcuts past glibc; the values and zero signs stay glibc's.
TEST(RealFunctionsOnTheAxes, MatchGlibcBitForBit) {
    const long double values[] = {0.0L,    -0.0L,    1,        -1,        0x1p-16445L, -0x1p-16445L,
                                  1e4932L, -1e4932L, INFINITY, -INFINITY, NAN};
    for (long double zero : {0.0L, -0.0L}) {
        // The starting values are the opposite of the right ones, 0 and 1, so outputs left
        // unwritten fail.
        long double sine = 1, cosine = 0;
        RealSinCos(zero, sine, cosine);
        EXPECT_TRUE(SameBits(sine, std::sin(zero)) && SameBits(cosine, std::cos(zero)));
        EXPECT_TRUE(SameBits(RealExp(zero), std::exp(zero)));
        for (long double other : values) {
            EXPECT_TRUE(SameBits(RealAtan2(zero, other), std::atan2(zero, other)))
                << static_cast<double>(zero) << ", " << static_cast<double>(other);
            EXPECT_TRUE(SameBits(RealAtan2(other, zero), std::atan2(other, zero)))
                << static_cast<double>(other) << ", " << static_cast<double>(zero);
        }
    }
}

}  // namespace
