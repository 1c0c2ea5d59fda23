// Integral powers of positive reals by repeated squaring: exact where the power
// is representable, correctly rounded on random arguments against a 113-bit
// reference, no fault flag, the zero imaginary part with the sign that the
// logarithmic method gives, and the logarithmic method wherever the squaring
// does not apply.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "complex/FpFault.h"
#include "complex/IntegerPower.h"
#include "complex/PowerByLogarithm.h"
#include "complex/TComplex.h"

#include "QuadReference.h"

namespace {

// x^n in 113 bits by the same squaring: at most about 20 roundings of 2^-113
// each, doubled by each later squaring, so within 2^-102 of x^n, far inside
// the 2^-65 that decides the extended rounding except at a near-tie.
Quad QuadPower(long double x, int n) {
    Quad power = 1;
    Quad base = x;
    for (unsigned m = static_cast<unsigned>(n < 0 ? -n : n); m != 0; m >>= 1) {
        if (m & 1) power *= base;
        base *= base;
    }
    return n < 0 ? 1 / power : power;
}

struct Exact {
    const char* name;
    long double x;
    int n;
    long double expected;
};

void PrintTo(const Exact& row, std::ostream* out) { *out << row.name; }

class IntegerPowerExactTest : public ::testing::TestWithParam<Exact> {};

TEST_P(IntegerPowerExactTest, IsTheRepresentablePowerItself) {
    const Exact& row = GetParam();
    ASSERT_TRUE(IntegerPowerApplies(row.x, row.n));
    fpfault::Clear();
    const long double power = IntegerPower(row.x, row.n);
    EXPECT_EQ(fpfault::Raised(), 0);
    EXPECT_EQ(Hex(power), Hex(row.expected));
}

// Each of the first four came out an ulp low through exp(n ln x).
const Exact kExactRows[] = {
    {"TwoToMinusTwo", 2, -2, 0.25L},
    {"HalfCubed", 0.5L, 3, 0.125L},
    {"TenToTwenty", 10, 20, 1e20L},
    {"TwoCubed", 2, 3, 8},
    {"ThreeToForty", 3, 40, 12157665459056928801.0L},
    {"TwoToTen", 2, 10, 1024},
    {"TwoTo1024", 2, 1024, 0x1p1024L},
    {"TwoToMinus1024", 2, -1024, 0x1p-1024L},
    {"OneAndAHalfSquared", 1.5L, 2, 2.25L},
    {"FirstPowerIsTheBase", 0.1L, 1, 0.1L},
    {"ZerothPowerIsOne", 12345.678L, 0, 1},
    {"TenToMinusOne", 10, -1, 0.1L},
    {"OneToAnything", 1, -1024, 1},
};

INSTANTIATE_TEST_SUITE_P(Powers, IntegerPowerExactTest, ::testing::ValuesIn(kExactRows),
                         [](const auto& row) { return std::string(row.param.name); });

struct RandomRange {
    const char* name;
    long double low, high;  // x is log-uniform in [low, high)
    int largestN;           // n uniform in [-largestN, largestN]
};

void PrintTo(const RandomRange& range, std::ostream* out) { *out << range.name; }

class IntegerPowerRandomTest : public ::testing::TestWithParam<RandomRange> {};

TEST_P(IntegerPowerRandomTest, CorrectlyRoundedWithoutFault) {
    const RandomRange& range = GetParam();
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> exponent(std::log2(range.low),
                                                         std::log2(range.high));
    std::uniform_int_distribution<int> count(-range.largestN, range.largestN);
    long checked = 0, correctlyRounded = 0;
    std::vector<std::string> failures;
    while (checked < kRandomArguments) {
        const long double x = std::exp2(exponent(random));
        const int n = count(random);
        if (!IntegerPowerApplies(x, n)) continue;
        ++checked;
        fpfault::Clear();
        const long double power = IntegerPower(x, n);
        const std::uint16_t flags = fpfault::Raised();
        const long double rounded = static_cast<long double>(QuadPower(x, n));
        correctlyRounded += power == rounded;
        const bool withinOneUlp = power == rounded ||
                                  power == std::nextafter(rounded, 2 * rounded) ||
                                  power == std::nextafter(rounded, rounded / 2);
        if ((!withinOneUlp || flags != 0) && failures.size() < 10)
            failures.push_back(Hex(x) + "^" + std::to_string(n) + " = " + Hex(power) +
                               ", reference " + Hex(rounded) + ", flags " + std::to_string(flags));
    }
    std::string text;
    for (const std::string& line : failures) text += line + "\n";
    EXPECT_TRUE(failures.empty()) << text;
    const double share = static_cast<double>(correctlyRounded) / static_cast<double>(checked);
    EXPECT_GE(share, 0.9999);
    std::printf("%s: %.5f%% of %ld powers correctly rounded\n", range.name, 100 * share, checked);
}

const RandomRange kRandomRanges[] = {
    {"SmallExponentsNearOne", 0.01L, 100, 4},
    {"ModerateExponents", 1e-30L, 1e30L, 64},
    {"LargeExponentsWideBases", 0x1p-15L, 0x1p15L, 1024},
};

INSTANTIATE_TEST_SUITE_P(Ranges, IntegerPowerRandomTest, ::testing::ValuesIn(kRandomRanges),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IntegerPowerApplies, OnlyPositiveNormalBasesIntegralExponentsAndPowersInRange) {
    struct Row {
        long double x, n;
        bool applies;
    };
    const Row rows[] = {
        {2, 10, true},          {2, 2.5L, false},       {2, 1024, true},
        {2, 1025, false},       {2, -1024, true},       {2, -1025, false},
        {-2, 2, false},         {0, 2, false},          {0x1p-16400L, 2, false},
        {INFINITY, 2, false},   {NAN, 2, false},        {2, NAN, false},
        {0x1p7999L, 2, true},   {0x1p8000L, 2, false},  {0x1p-8000L, 2, true},
        {0x1p-8001L, 2, false}, {0x1p-8000L, -2, true}, {1e4000L, 2, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IntegerPowerApplies(row.x, row.n), row.applies)
            << Hex(row.x) << " ^ " << Hex(row.n);
}

// TComplex::Power against the logarithmic method on the powers both compute:
// the same zero imaginary part (its sign included), the same faults, and the
// correctly rounded real part, over bases on both sides of 1 and around the
// points where |n ln x| crosses 2, where the logarithmic method changes form.
TEST(PowerOfPositiveReal, KeepsTheZeroAndTheFaultsOfTheLogarithmicMethod) {
    std::vector<long double> bases = {0.3L, 0.9L, 0.999999L, 1,      1.000001L,
                                      1.5L, 2,    10,        1e100L, 1e-100L};
    for (int n = 1; n <= 64; ++n) {
        const long double crossing = std::exp(2.0L / n);
        for (long double x : {crossing, 1 / crossing}) {
            bases.push_back(x);
            bases.push_back(std::nextafter(x, 0.0L));
            bases.push_back(std::nextafter(x, 10.0L));
        }
    }
    for (long double x : bases) {
        for (int n = -64; n <= 64; ++n) {
            const std::string where = Hex(x) + " ^ " + std::to_string(n);
            TComplex fast(x, 0);
            TComplex general(x, 0);
            bool fastFaults = false, generalFaults = false;
            try {
                fast.Power(TComplex(n, 0));
            } catch (const EMathFault&) {
                fastFaults = true;
            }
            try {
                PowerByLogarithm(general, TComplex(n, 0));
            } catch (const EMathFault&) {
                generalFaults = true;
            }
            EXPECT_EQ(fastFaults, generalFaults) << where;
            if (fastFaults || generalFaults) continue;
            EXPECT_EQ(fast.Im, 0) << where;
            EXPECT_EQ(std::signbit(fast.Im), std::signbit(general.Im)) << where;
            if (IntegerPowerApplies(x, n)) {
                EXPECT_EQ(Hex(fast.Re), Hex(static_cast<long double>(QuadPower(x, n)))) << where;
            }
        }
    }
}

TEST(PowerOfPositiveReal, NonIntegralExponentsKeepTheLogarithmicMethod) {
    struct Row {
        const char* name;
        TComplex base, exponent;
    };
    const Row rows[] = {
        {"MinusZeroImaginaryExponent", {2, 0}, {3, -0.0L}},
        {"FractionalExponent", {2, 0}, {0.5L, 0}},
    };
    for (const Row& row : rows) {
        TComplex power = row.base;
        power.Power(row.exponent);
        TComplex general = row.base;
        PowerByLogarithm(general, row.exponent);
        EXPECT_EQ(Hex(power.Re), Hex(general.Re)) << row.name;
        EXPECT_EQ(Hex(power.Im), Hex(general.Im)) << row.name;
    }
}

TEST(PowerOfPositiveReal, OverflowBeyondTheSquaringRangeStillFaults) {
    TComplex power(1e4000L, 0);
    EXPECT_THROW(power.Power(TComplex(2, 0)), EMathFault);
    TComplex underflow(1e-4000L, 0);
    underflow.Power(TComplex(2, 0));
    EXPECT_EQ(underflow.Re, 0);
}

}  // namespace
