// Powers and square roots whose exact value has a zero part: integral exponents
// by repeated squaring (Gaussian integers against exact integer arithmetic),
// bases on an axis through angles in units of pi, and sin/cos of pi x.
//
// This file uses GCC's __int128 and __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "complex/FpFault.h"
#include "complex/SinCosPi.h"
#include "complex/TComplex.h"

#include "QuadReference.h"

namespace {

struct ExactRow {
    const char* name;
    TComplex base;
    TComplex exponent;  // re 0 with im 0 marks a square root
    long double re;
    long double im;
};

void PrintTo(const ExactRow& row, std::ostream* out) { *out << row.name; }

class ExactPowerTest : public ::testing::TestWithParam<ExactRow> {};

// Bit for bit, zero signs included.
TEST_P(ExactPowerTest, PartsAreExact) {
    const ExactRow& row = GetParam();
    TComplex z = row.base;
    if (row.exponent.Re == 0 && row.exponent.Im == 0)
        z.SquareRoot();
    else
        z.Power(row.exponent);
    EXPECT_EQ(Hex(z.Re), Hex(row.re));
    EXPECT_EQ(Hex(z.Im), Hex(row.im));
}

const TComplex kSqrt{0, 0};

const ExactRow kExactRows[] = {
    {"i_squared", {0, 1}, {2, 0}, -1, 0.0L},
    {"i_cubed", {0, 1}, {3, 0}, -0.0L, -1},
    {"i_to_minus1", {0, 1}, {-1, 0}, 0.0L, -1},
    {"one_plus_i_to_8", {1, 1}, {8, 0}, 16, -0.0L},
    {"one_plus_i_to_minus4", {1, 1}, {-4, 0}, -0.25L, -0.0L},
    {"minus2_plus0i_cubed", {-2, 0.0L}, {3, 0}, -8, 0.0L},
    {"minus2_minus0i_cubed", {-2, -0.0L}, {3, 0}, -8, -0.0L},
    {"minus2_to_minus1", {-2, 0.0L}, {-1, 0}, -0.5L, -0.0L},
    {"two_to_minus1074_unchanged", {2, 0}, {-1074, 0}, 0x1p-1074L, 0.0L},
    // The first power of a base whose modulus exceeds the range is the base.
    {"largest_parts_to_1",
     {0x1.fffffffffffffffep16383L, 0x1.fffffffffffffffep16383L},
     {1, 0},
     0x1.fffffffffffffffep16383L,
     0x1.fffffffffffffffep16383L},
    // A power beyond the range of the plain steps' squares, and a denormal one.
    {"tiny_gaussian_to_minus3", {0x1p-5000L, 0x1p-5000L}, {-3, 0}, -0x1p14998L, -0x1p14998L},
    {"tiny_gaussian_squared_is_denormal", {0x1p-8200L, 0x1p-8200L}, {2, 0}, 0.0L, 0x1p-16399L},
    // Denormal bases: scaled into range without passing through 2^16384.
    {"denormal_to_1", {0x1p-16400L, 0}, {1, 0}, 0x1p-16400L, 0.0L},
    {"denormal_squared_underflows_to_0", {0x1p-16400L, 0}, {2, 0}, 0.0L, 0.0L},
    {"denormal_gaussian_to_1", {0x1p-16400L, 0x1p-16400L}, {1, 0}, 0x1p-16400L, 0x1p-16400L},
    {"minus1_minus0i_to_1e19", {-1, -0.0L}, {1e19L, 0}, 1, 0.0L},
    {"minus4_plus0i_to_half", {-4, 0.0L}, {0.5L, 0}, 0.0L, 2},
    {"minus4_minus0i_to_half", {-4, -0.0L}, {0.5L, 0}, 0.0L, -2},
    {"i_to_half_has_equal_parts", {0, 2}, {0.5L, 0}, 1, 1},
    {"minus_i_to_1_5", {0, -1}, {1.5L, 0}, -0x1.6a09e667f3bcc908p-1L, -0x1.6a09e667f3bcc908p-1L},
    {"sqrt_minus4_plus0i", {-4, 0.0L}, kSqrt, 0.0L, 2},
    {"sqrt_minus4_minus0i", {-4, -0.0L}, kSqrt, 0.0L, -2},
    {"sqrt_2i", {0, 2}, kSqrt, 1, 1},
    {"sqrt_minus_8i", {0.0L, -8}, kSqrt, 2, -2},
    {"sqrt_of_a_denormal_on_the_imaginary_axis",
     {0, 0x1p-16440L},
     kSqrt,
     0xb.504f333f9de6484p-8224L,
     0xb.504f333f9de6484p-8224L},
};

INSTANTIATE_TEST_SUITE_P(Powers, ExactPowerTest, ::testing::ValuesIn(kExactRows),
                         [](const auto& row) { return std::string(row.param.name); });

// (a + bi)^n in 128-bit integers, for parts that fit in 64 bits.
struct Gaussian {
    __int128 re, im;
};
Gaussian Times(Gaussian x, Gaussian y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}
bool FitsExactly(__int128 v) {
    return v < (static_cast<__int128>(1) << 64) && -v < (static_cast<__int128>(1) << 64);
}

TEST(ComplexIntegerPowerTest, GaussianIntegerPowersAreExact) {
    std::mt19937_64 random(26);
    std::uniform_int_distribution<int> part(-200, 200);
    std::uniform_int_distribution<int> exponent(2, 40);
    int checked = 0;
    while (checked < 60) {
        const Gaussian base{part(random), part(random)};
        const int n = exponent(random);
        Gaussian exact{1, 0};
        bool fits = true;
        for (int k = 0; k < n && fits; ++k) {
            exact = Times(exact, base);
            fits = FitsExactly(exact.re) && FitsExactly(exact.im);
        }
        if (!fits || (base.re == 0 && base.im == 0)) continue;
        ++checked;
        TComplex z(static_cast<long double>(base.re), static_cast<long double>(base.im));
        z.Power(TComplex(n, 0));
        SCOPED_TRACE(std::to_string(static_cast<long long>(base.re)) + " + " +
                     std::to_string(static_cast<long long>(base.im)) + "i to " + std::to_string(n));
        EXPECT_EQ(z.Re, static_cast<long double>(exact.re));
        EXPECT_EQ(z.Im, static_cast<long double>(exact.im));
    }
}

// Inexact bases to large integral exponents, against 113-bit powers by the
// same squaring: the modulus within 4 ulps, and each part within 4 ulps of
// its own value wherever the reference resolves it (at least 2^-25 of the
// modulus: its 2^20 roundings of 2^-113 leave it within 2^-93 of the modulus).
TEST(ComplexIntegerPowerTest, LargeExponentsKeepEveryPart) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<long double> angle(-3.14L, 3.14L);
    std::uniform_real_distribution<long double> nearOne(-1e-6L, 1e-6L);
    std::uniform_int_distribution<int> exponent(-(1 << 20), 1 << 20);
    for (int trial = 0; trial < 300; ++trial) {
        const long double phi = angle(random);
        const long double scale = 1 + nearOne(random);
        const long double re = std::cos(phi) * scale;
        const long double im = std::sin(phi) * scale;
        const int n = exponent(random);
        if (n == 0) continue;
        QuadComplex power = Make(1, 0);
        QuadComplex base = Make(re, im);
        for (unsigned m = static_cast<unsigned>(n < 0 ? -n : n); m != 0; m >>= 1) {
            if (m & 1) power = power * base;
            base = base * base;
        }
        if (n < 0) power = 1 / power;
        TComplex z(re, im);
        fpfault::Clear();
        z.Power(TComplex(n, 0));
        SCOPED_TRACE(Hex(re) + " + " + Hex(im) + "i to " + std::to_string(n));
        const Quad modulus = cabsq(power);
        const Quad error = cabsq(Make(z.Re, z.Im) - power);
        EXPECT_LE(static_cast<long double>(error / modulus), 0x1p-62L);
        for (const auto& [got, want] :
             {std::pair{z.Re, crealq(power)}, std::pair{z.Im, cimagq(power)}}) {
            if (fabsq(want) < modulus * 0x1p-25Q) continue;
            EXPECT_LE(static_cast<long double>(fabsq(got - want) / fabsq(want)), 0x1p-61L);
        }
    }
}

struct SinCosPiRow {
    long double x;
    long double sine;
    long double cosine;
};

// Exact zeros and ones at multiples of 1/2, whatever the size of x, and the
// zero signs the header promises.
TEST(SinCosPiTest, MultiplesOfHalfAreExact) {
    const SinCosPiRow rows[] = {
        {0.0L, 0.0L, 1},    {-0.0L, -0.0L, 1},
        {0.5L, 1, 0.0L},    {-0.5L, -1, 0.0L},
        {1, 0.0L, -1},      {-1, 0.0L, -1},
        {1.5L, -1, 0.0L},   {-1.5L, 1, 0.0L},
        {2, 0.0L, 1},       {1e19L, 0.0L, 1},
        {-1e19L, 0.0L, 1},  {0x1p63L + 1, 0.0L, -1},
        {0x1p70L, 0.0L, 1}, {0x1p62L + 0.5L, 1, 0.0L},
    };
    for (const SinCosPiRow& row : rows) {
        SCOPED_TRACE(Hex(row.x));
        long double sine, cosine;
        SinCosPi(row.x, sine, cosine);
        EXPECT_EQ(Hex(sine), Hex(row.sine));
        EXPECT_EQ(Hex(cosine), Hex(row.cosine));
    }
}

TEST(SinCosPiTest, WithinAnUlpOfTheTruePi) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<long double> argument(-1000, 1000);
    for (int trial = 0; trial < 20000; ++trial) {
        const long double x = argument(random);
        long double sine, cosine;
        SinCosPi(x, sine, cosine);
        const Quad angle = M_PIq * static_cast<Quad>(x);
        const Quad wantSine = sinq(angle);
        const Quad wantCosine = cosq(angle);
        SCOPED_TRACE(Hex(x));
        EXPECT_LE(static_cast<long double>(fabsq(sine - wantSine) / fabsq(wantSine)), 0x1p-63L);
        EXPECT_LE(static_cast<long double>(fabsq(cosine - wantCosine) / fabsq(wantCosine)),
                  0x1p-63L);
    }
}

}  // namespace
