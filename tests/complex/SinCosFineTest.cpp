// The double-double sine and cosine kernel against libquadmath: its values stay
// within their stated error bound with room to spare, every result it gives is
// the correctly rounded one, and its rounding test refuses values next to a
// midpoint, below a power of two included.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "complex/SinCosFine.h"
#include "complex/SinCosFineTable.h"

#include "QuadReference.h"

namespace {

struct Range {
    const char* name;
    double low, high;  // hi log-uniform in [low, high)
};

void PrintTo(const Range& range, std::ostream* out) { *out << range.name; }

class SinCosFineRandomTest : public ::testing::TestWithParam<Range> {};

double RelativeError(DoubleDouble value, Quad reference) {
    const Quad sum = static_cast<Quad>(value.hi) + static_cast<Quad>(value.lo);
    return static_cast<double>(fabsq((sum - reference) / reference));
}

TEST_P(SinCosFineRandomTest, WithinHalfTheBoundAndCorrectlyRoundedWhereDecided) {
    const Range& range = GetParam();
    std::mt19937_64 random(512);
    std::uniform_real_distribution<double> exponent(std::log2(range.low), std::log2(range.high));
    std::uniform_real_distribution<double> fraction(-0.5, 0.5);
    double largestError = 0;
    std::vector<std::string> failures;
    for (int i = 0; i < kRandomArguments; ++i) {
        double hi = std::exp2(exponent(random));
        if (hi >= range.high) hi = range.low;
        // A low part as the reduction leaves it: up to half an ulp of hi.
        const double lo = fraction(random) * (std::nextafter(hi, 1.0) - hi);
        DoubleDouble sine, cosine;
        SinCosFineValues({hi, lo}, sine, cosine);
        Quad sineReference, cosineReference;
        sincosq(static_cast<Quad>(hi) + static_cast<Quad>(lo), &sineReference, &cosineReference);
        largestError = std::max({largestError, RelativeError(sine, sineReference),
                                 RelativeError(cosine, cosineReference)});
        long double rounded = 0;
        if (RoundedIfDecided(sine, kSinCosFineError, rounded) &&
            rounded != static_cast<long double>(sineReference) && failures.size() < 10)
            failures.push_back("sin of " + Hex(hi) + " + " + Hex(lo) + ": " + Hex(rounded));
        if (RoundedIfDecided(cosine, kSinCosFineError, rounded) &&
            rounded != static_cast<long double>(cosineReference) && failures.size() < 10)
            failures.push_back("cos of " + Hex(hi) + " + " + Hex(lo) + ": " + Hex(rounded));
    }
    EXPECT_LE(largestError, kSinCosFineError / 2) << "2^" << std::log2(largestError);
    std::string text;
    for (const std::string& line : failures) text += line + "\n";
    EXPECT_TRUE(failures.empty()) << text;
}

const Range kRanges[] = {
    // Below 2^-20 only arguments below pi/4 themselves (reduced by 0).
    {"NearZero", 0x1p-33, 0x1p-10},
    {"FirstAnchors", 0x1p-10, 0x1p-4},
    {"UpToBeyondQuarterPi", 0x1p-4, 0.8},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SinCosFineRandomTest, ::testing::ValuesIn(kRanges),
                         [](const auto& row) { return std::string(row.param.name); });

// The whole path, reduction included, on arguments across its range and next
// to multiples of pi/2 (where the remainder cancels): every result it gives is
// the correctly rounded sine and cosine of the extended argument.
TEST(SinCosFineArguments, EveryDecidedResultIsCorrectlyRounded) {
    std::mt19937_64 random(28);
    std::uniform_real_distribution<long double> exponent(-32, 28);
    std::vector<long double> arguments;
    for (int i = 0; i < kRandomArguments; ++i) {
        const long double x = std::exp2(exponent(random));
        arguments.push_back(x < 0x1p28L ? (i % 2 == 0 ? x : -x) : 1);
    }
    const Quad halfPi = M_PIq / 2;
    std::uniform_int_distribution<long> multiple(1, (1L << 28) / 2);
    for (int i = 0; i < 20000; ++i) {
        long double x = static_cast<long double>(halfPi * static_cast<Quad>(multiple(random)));
        for (int step = 0; step < 5; ++step) {
            arguments.push_back(x);
            x = std::nextafter(x, 0x1p28L);
        }
    }
    long decidedRandom = 0;
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const long double x = arguments[i];
        long double sine = 0, cosine = 0;
        if (!SinCosFine(x, sine, cosine)) continue;
        decidedRandom += i < kRandomArguments;
        Quad sineReference, cosineReference;
        sincosq(static_cast<Quad>(x), &sineReference, &cosineReference);
        if ((sine != static_cast<long double>(sineReference) ||
             cosine != static_cast<long double>(cosineReference)) &&
            failures.size() < 10)
            failures.push_back(Hex(x) + ": sin " + Hex(sine) + " cos " + Hex(cosine));
    }
    std::string text;
    for (const std::string& line : failures) text += line + "\n";
    EXPECT_TRUE(failures.empty()) << text;
    // Nearly all random arguments take this path, so the check above covers it.
    EXPECT_GT(decidedRandom, kRandomArguments * 9 / 10);
}

TEST(SinCosFineRounding, RefusesValuesNextToAMidpointAndRoundsTheOthers) {
    struct Row {
        const char* name;
        DoubleDouble value;
        bool decided;
        long double rounded;
    };
    const Row rows[] = {
        // Above 1.5 the spacing is 2^-63, the midpoint at 1.5 + 2^-64.
        {"OnTheMidpoint", {1.5, 0x1p-64}, false, 0},
        {"JustInsideTheBound", {1.5, 0x1p-64 + 0x1p-72}, false, 0},
        {"ClearOfTheMidpointAbove", {1.5, 0x1p-64 + 0x1p-66}, true, 1.5L + 0x1p-63L},
        {"ClearOfTheMidpointBelow", {1.5, 0x1p-64 - 0x1p-66}, true, 1.5L},
        // Below 1 the spacing halves to 2^-64, the midpoint at 1 - 2^-65.
        {"BelowAPowerOfTwoNextToItsMidpoint", {1.0, -(0x1p-65 - 0x1p-75)}, false, 0},
        {"BelowAPowerOfTwoRoundingUp", {1.0, -0x1p-66}, true, 1},
        {"BelowAPowerOfTwoRoundingDown", {1.0, -(0x1p-65 + 0x1p-67)}, true, 1 - 0x1p-64L},
    };
    for (const Row& row : rows) {
        long double rounded = -1;
        EXPECT_EQ(RoundedIfDecided(row.value, 0x1p-70, rounded), row.decided) << row.name;
        if (row.decided) {
            EXPECT_EQ(Hex(rounded), Hex(row.rounded)) << row.name;
        }
    }
}

TEST(SinCosFineTable, EveryEntryIsTheSplitQuadValue) {
    for (int j = 0; j < kSinCosFineSize; ++j) {
        Quad sine, cosine;
        sincosq(static_cast<Quad>(j) / kSinCosFineSteps, &sine, &cosine);
        const SinCosFineEntry& entry = kSinCosFineTable[j];
        EXPECT_EQ(entry.sinHi, static_cast<double>(sine)) << j;
        EXPECT_EQ(entry.sinLo, static_cast<double>(sine - entry.sinHi)) << j;
        EXPECT_EQ(entry.cosHi, static_cast<double>(cosine)) << j;
        EXPECT_EQ(entry.cosLo, static_cast<double>(cosine - entry.cosHi)) << j;
    }
}

}  // namespace
