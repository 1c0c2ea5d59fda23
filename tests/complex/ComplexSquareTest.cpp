// The square of a complex number, which ComplexIntegerPower computes apart from
// its loop of squarings, against the loop itself: the base scaled by 2^1100
// goes through the loop's normalising steps, and since every step of both
// routes is exact or rounds alike under scaling by a power of two (no part
// comes near the denormals), the loop's square scaled back must have the same
// bits, zero signs included.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "complex/ComplexIntegerPower.h"

#include "QuadReference.h"

namespace {

constexpr int kScale = 1100;

struct Square {
    long double re, im;
};

Square Direct(long double re, long double im) {
    Square s{};
    ComplexIntegerPower(re, im, 2.0L, s.re, s.im);
    return s;
}

Square ThroughTheLoop(long double re, long double im) {
    Square s{};
    ComplexIntegerPower(std::ldexp(re, kScale), std::ldexp(im, kScale), 2.0L, s.re, s.im);
    return {std::ldexp(s.re, -2 * kScale), std::ldexp(s.im, -2 * kScale)};
}

void ExpectSameBits(long double re, long double im) {
    const Square direct = Direct(re, im);
    const Square loop = ThroughTheLoop(re, im);
    SCOPED_TRACE("(" + Hex(re) + " + " + Hex(im) + "i)^2");
    EXPECT_EQ(direct.re, loop.re);
    EXPECT_EQ(direct.im, loop.im);
    EXPECT_EQ(std::signbit(direct.re), std::signbit(loop.re));
    EXPECT_EQ(std::signbit(direct.im), std::signbit(loop.im));
}

}  // namespace

// Zero parts of either sign on each axis, Gaussian integers, the unit circle
// and parts a whole significand apart, whose squares need every bit of the
// exact pairs.
TEST(ComplexSquareTest, SpecialBasesMatchTheLoop) {
    const long double parts[] = {0.0L,
                                 -0.0L,
                                 1.0L,
                                 -1.0L,
                                 2.0L,
                                 -3.0L,
                                 0.5L,
                                 0x1p-64L,
                                 -0x1p-70L,
                                 0x1p63L,
                                 1 + 0x1p-63L,
                                 -(1 - 0x1p-64L),
                                 0x1.6a09e667f3bcc908p0L,
                                 0x1p-2000L,
                                 0x1p-4000L,
                                 -0x1p-4001L,
                                 -0x1p400L,
                                 0x1.fffffffffffffffep499L};
    for (const long double re : parts)
        for (const long double im : parts)
            if (re != 0 || im != 0) ExpectSameBits(re, im);
}

// Random significands over the exponents where the square is taken directly
// (the larger part within 2^-490 .. 2^490), and beside the limit where the
// square of a part beyond 2^500 makes it fall back to the loop; the smaller
// part down to 2^-4400 of the larger (below 2^-4000 the loop takes it), or a
// signed zero.
TEST(ComplexSquareTest, RandomBasesMatchTheLoop) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<long double> significand(1.0L, 2.0L);
    std::uniform_int_distribution<int> exponent(-490, 502);
    std::uniform_int_distribution<int> below(0, 4400);
    std::uniform_int_distribution<int> shape(0, 15);
    for (int trial = 0; trial < kRandomArguments / 10; ++trial) {
        const int larger = exponent(random);
        const int kind = shape(random);
        long double re = std::ldexp(significand(random), larger);
        long double im = std::ldexp(significand(random),
                                    larger - (kind < 8 ? below(random) % 70 : below(random)));
        if (kind == 14) im = 0;
        if (kind & 1) re = -re;
        if (kind & 2) im = -im;
        if (kind & 4) std::swap(re, im);
        ExpectSameBits(re, im);
    }
}
