// The display options: notation, significant digits and the argument range.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "complex/ExtendedBits.h"
#include "component/DisplayOptions.h"
#include "component/NumberText.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/NumberReader.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Puts the options back to the defaults after each test.
class DisplayOptionsTest : public ::testing::Test {
protected:
    void TearDown() override { DisplayOptions = TDisplayOptions{}; }
};

std::string TextAs(long double value, TNotation notation, int digits) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, FormatNumberTextAs(value, '.', buffer, notation, digits));
}

TEST_F(DisplayOptionsTest, WritesEachNotation) {
    constexpr auto kStd = TNotation::Standard;
    constexpr auto kEng = TNotation::Engineering;
    constexpr auto kSci = TNotation::Scientific;
    struct Row {
        long double value;
        TNotation notation;
        int digits;
        const char* text;
    };
    const Row rows[] = {
        {1.0L / 2950.0L, kEng, 15, "338.983050847458E-6"},
        {1.0L / 2950.0L, kSci, 15, "3.38983050847458E-4"},
        {1.0L / 2950.0L, kStd, 15, "0.000338983050847458"},
        {2950.0L, kEng, 15, "2.95E3"},
        {-12345.0L, kEng, 15, "-12.345E3"},
        {100000.0L, kEng, 15, "100E3"},
        {5.0L, kEng, 15, "5"},
        {5.0L, kSci, 15, "5E0"},
        {0.05L, kEng, 15, "50E-3"},
        {1e-10L, kEng, 15, "100E-12"},
        // The carry of the rounding moves into the next group of three.
        {999.9999999999999L, kEng, 15, "1E3"},
        {1.0L / 3.0L, kStd, 17, "0.33333333333333333"},
        {1.0L / 3.0L, kStd, 21, "0.333333333333333333342"},
        {1e20L, kStd, 21, "100000000000000000000"},
        {1e21L, kStd, 21, "1E21"},
        // A denormal keeps its digits once the options are not the standard ones.
        {0x1p-16445L, kStd, 21, "3.64519953188247460253E-4951"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TextAs(row.value, row.notation, row.digits), row.text);
    }
}

// Only the options in force decide: the standard ones leave every text as it was.
TEST_F(DisplayOptionsTest, NumberTextFollowsTheOptions) {
    EXPECT_EQ(NumberText(1.0L / 2950.0L, '.'), "0.000338983050847458");
    EXPECT_EQ(NumberText(0x1p-16440L, '.'), "0");
    DisplayOptions.notation = TNotation::Engineering;
    EXPECT_EQ(NumberText(1.0L / 2950.0L, ','), "338,983050847458E-6");
    EXPECT_EQ(NumberText(-0.0L, ','), "0");
}

// 21 digits in every notation read back to the same bits, across the whole
// range: random significands with exponents from the denormals to the top.
TEST_F(DisplayOptionsTest, TwentyOneDigitsReadBackBitForBit) {
    std::mt19937_64 random(21);
    std::uniform_int_distribution<int> exponent(0, 0x7FFE);
    for (int k = 0; k < 100000; ++k) {
        const auto field = static_cast<std::uint16_t>(exponent(random));
        std::uint64_t mantissa = random();
        // Normal numbers have the integer bit; denormals (field 0) do not.
        mantissa = field == 0 ? mantissa >> 1 : mantissa | 0x8000000000000000ULL;
        long double value = 0;
        StoreBits(value, field, mantissa);
        if (value == 0) continue;
        for (const TNotation notation :
             {TNotation::Standard, TNotation::Engineering, TNotation::Scientific}) {
            const std::string text = TextAs(value, notation, kMostDigits);
            long double read = 0;
            ASSERT_TRUE(ReadNumber(text, '.', read)) << text;
            ASSERT_TRUE(SameBits(read, value)) << text;
        }
    }
}

TEST_F(DisplayOptionsTest, ArgumentRangeFromZeroTo360) {
    TFreeOstrelin parser;
    DisplayOptions.argumentRange = TArgumentRange::Positive;
    struct Row {
        const char* text;
        const char* degrees;
    };
    for (const Row row :
         {Row{"-i", "270"}, Row{"1-i", "315"}, Row{"-1", "180"}, Row{"i", "90"}, Row{"1", "0"}}) {
        SCOPED_TRACE(row.text);
        const TResultDisplay display = EvaluateForDisplay(parser, row.text);
        EXPECT_EQ(display.argumentDeg, row.degrees);
        EXPECT_GE(display.argumentValue, 0.0L);
    }
    DisplayOptions.argumentRange = TArgumentRange::Signed;
    EXPECT_EQ(EvaluateForDisplay(parser, "-i").argumentDeg, "-90");
}

}  // namespace
