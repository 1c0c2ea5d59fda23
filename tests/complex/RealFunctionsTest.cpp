#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "complex/RealFunctions.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(RealSinCos, IsExactlyZeroFromTwoToTheSixtyThreeOn) {
    for (long double x : {0x1p63L, -0x1p63L, 1e19L, -1e4000L}) {
        long double sine = 1, cosine = 1;
        RealSinCos(x, sine, cosine);
        EXPECT_TRUE(sine == 0 && !std::signbit(sine)) << static_cast<double>(x);
        EXPECT_TRUE(cosine == 0 && !std::signbit(cosine)) << static_cast<double>(x);
    }
    long double sine = 0, cosine = 0;
    RealSinCos(0x1.fffffffffffffffep62L, sine, cosine);  // just below: reduced as usual
    EXPECT_TRUE(SameBits(sine, std::sin(0x1.fffffffffffffffep62L)));
}

TEST(RealSinCos, MatchesSeparateSineAndCosineBitForBit) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<long double> angle(-1e6L, 1e6L);
    for (int i = 0; i < 20000; ++i) {
        const long double x = i % 2 == 0 ? angle(random) : std::ldexp(angle(random), i % 100 - 60);
        long double sine = 0, cosine = 0;
        RealSinCos(x, sine, cosine);
        ASSERT_TRUE(SameBits(sine, std::sin(x)) && SameBits(cosine, std::cos(x)))
            << static_cast<double>(x);
    }
}

}  // namespace
