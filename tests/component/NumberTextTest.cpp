#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "complex/ExtendedBits.h"
#include "component/NumberText.h"
#include "parser/ProcessState.h"

namespace {

struct NumberTextCase {
    const char* name;
    long double value;  // hex floats where the exact bits matter
    char separator;
    const char* expected;
};

void PrintTo(const NumberTextCase& row, std::ostream* out) { *out << row.name; }

const NumberTextCase kCases[] = {
    // Zeros and denormals never show a sign.
    {"Zero", 0.0L, '.', "0"},
    {"NegativeZero", -0.0L, '.', "0"},
    {"SmallestDenormal", 0x0.000000000000001p-16385L, '.', "0"},
    {"LargestDenormal", 0x7.fffffffffffffffp-16385L, '.', "0"},
    {"NegativeDenormal", -0x4p-16385L, '.', "0"},
    {"SmallestNormal", 0x8p-16385L, '.', "3.36210314311209E-4932"},
    {"NegativeSmallestNormal", -0x8p-16385L, '.', "-3.36210314311209E-4932"},
    {"Largest", std::numeric_limits<long double>::max(), '.', "1.18973149535723E4932"},
    // Fixed notation: integers padded with zeros, fractions without trailing zeros.
    {"One", 1.0L, '.', "1"},
    {"MinusOne", -1.0L, '.', "-1"},
    {"Hundred", 100.0L, '.', "100"},
    {"TenToThe14", 1e14L, '.', "100000000000000"},
    {"FifteenDigitInteger", 0xe.0910c1bbef2p+43L, '.', "123456789012345"},
    {"LargestFixed", 0xe.35fa9319fffcp+46L, '.', "999999999999999"},
    {"Mixed", 0xc.0e6b645a1cac083p+10L, '.', "12345.678"},
    {"OneThird", 0xa.aaaaaaaaaaaaaabp-5L, '.', "0.333333333333333"},
    {"TwoThirdsRoundsUp", 0xa.aaaaaaaaaaaaaabp-4L, '.', "0.666666666666667"},
    {"MinusTwoThirdsRoundsAwayFromZero", -0xa.aaaaaaaaaaaaaabp-4L, '.', "-0.666666666666667"},
    {"TenThousandth", 0xd.1b71758e219652cp-17L, '.', "0.0001"},
    {"FixedWithLeadingZeros", 0x8.1725b672ee3425ap-16L, '.', "0.00012345"},
    // Scientific notation outside 0.0001 <= |x| < 1E15 (after rounding).
    {"TenToThe15", 1e15L, '.', "1E15"},
    {"OnePointFiveE20", 0x8.21ab0d441498p+64L, '.', "1.5E20"},
    {"NineEMinus5", 0xb.cbe61cffeb074a7p-17L, '.', "9E-5"},
    {"NegativeSmallScientific", -0x8.9705f4136b4a597p-35L, '.', "-2.5E-10"},
    {"JustBelowTenThousandth", 0xd.1b71758e21716ep-17L, '.', "9.9999999999999E-5"},
    // Rounding at the 16th digit of the 18-digit expansion.
    {"SixteenthDigit4RoundsDown", 0x9.e06521462cf88b9p-3L, '.', "1.23456789012345"},
    // 1.234567890123454996 expands to ...345500: the 16th digit is then 5 and the
    // text rounds up, although the value lies below the half.
    {"ExpansionMakesAHalf", 0x9.e06521462cf9af4p-3L, '.', "1.23456789012346"},
    {"CarryIntoTenToThe15", 0xe.35fa9319fffep+46L, '.', "1E15"},
    {"CarryBelowOneE15", 0xe.35fa9319ffffccdp+46L, '.', "1E15"},
    {"CarryOf999999999999999950", 0xd.e0b6b3a763ffcep+56L, '.', "1E18"},
    {"CarryUpToTenThousandth", 0xd.1b71758e2196238p-17L, '.', "0.0001"},
    // The separator is the one given, in both notations.
    {"CommaFixed", -0xf.3d0bf0a6da40ba7p-1L, ',', "-7,61923172032141"},
    {"CommaTenThousandth", 0xd.1b71758e219652cp-17L, ',', "0,0001"},
    {"CommaScientific", 0x8.21ab0d441498p+64L, ',', "1,5E20"},
    {"CommaInteger", 100.0L, ',', "100"},
    // No evaluation yields these; they still get a text.
    {"NotANumber", std::numeric_limits<long double>::quiet_NaN(), '.', "NAN"},
    {"Infinity", std::numeric_limits<long double>::infinity(), '.', "INF"},
    {"MinusInfinity", -std::numeric_limits<long double>::infinity(), '.', "-INF"},
};

class NumberTextTable : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTable, GivesTheText) {
    const NumberTextCase& row = GetParam();
    char hex[64];
    std::snprintf(hex, sizeof hex, "%La", row.value);
    SCOPED_TRACE(hex);
    EXPECT_EQ(NumberText(row.value, row.separator), row.expected);

    // The buffer form and the assigning form give the same text.
    char buffer[kNumberTextCapacity];
    EXPECT_EQ(std::string(buffer, FormatNumberText(row.value, row.separator, buffer)),
              row.expected);
    std::string reused = "an earlier, longer text that leaves capacity behind";
    AssignNumberText(reused, row.value, row.separator);
    EXPECT_EQ(reused, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Without a separator argument the text uses DecimalSeparator.
TEST(NumberText, DefaultSeparatorIsDecimalSeparator) {
    SetDecimalSeparator(",");
    const std::string withComma = NumberText(-0xf.3d0bf0a6da40ba7p-1L);
    SetDecimalSeparator(".");
    const std::string withPoint = NumberText(-0xf.3d0bf0a6da40ba7p-1L);
    EXPECT_EQ(withComma, "-7,61923172032141");
    EXPECT_EQ(withPoint, "-7.61923172032141");
}

// The class of a value (zero, not-a-number, infinite, a number) is read from
// its bits; it must be std::fpclassify's for every encoding, those the x87 unit
// does not support included: unnormals, pseudo-infinities and pseudo-NaNs
// compare unordered there ("NAN"), a pseudo-denormal is at least the smallest
// normal number (a number text).
TEST(NumberText, ClassesAgreeWithFpclassifyOnEveryEncoding) {
    const std::uint16_t exponents[] = {0, 1, 2, 0x3FFF, 0x7FFE, 0x7FFF};
    const std::uint64_t mantissas[] = {0,
                                       1,
                                       0x4000000000000000,
                                       0x7FFFFFFFFFFFFFFF,
                                       0x8000000000000000,
                                       0x8000000000000001,
                                       0xC000000000000000,
                                       0xFFFFFFFFFFFFFFFF};
    for (const int sign : {0, 0x8000}) {
        for (const std::uint16_t exponent : exponents) {
            for (const std::uint64_t mantissa : mantissas) {
                const auto signAndExponent = static_cast<std::uint16_t>(sign | exponent);
                long double value = 0;
                StoreBits(value, signAndExponent, mantissa);
                const std::string text = NumberText(value, '.');
                SCOPED_TRACE(std::to_string(signAndExponent) + " " + std::to_string(mantissa) +
                             ": " + text);
                switch (std::fpclassify(value)) {
                    case FP_NAN:
                        EXPECT_EQ(text, "NAN");
                        break;
                    case FP_INFINITE:
                        EXPECT_EQ(text, sign != 0 ? "-INF" : "INF");
                        break;
                    case FP_ZERO:
                    case FP_SUBNORMAL:
                        EXPECT_EQ(text, "0");
                        break;
                    default:
                        ASSERT_FALSE(text.empty());
                        EXPECT_EQ(text.front() == '-', sign != 0);
                        EXPECT_NE(text.find_first_of("123456789"), std::string::npos);
                        break;
                }
            }
        }
    }
}

// The expansion is computed exactly for ordinary magnitudes; it must agree
// digit for digit with the C library's correctly rounded "%.17Le", ties to even
// included, on both sides of every limit of the exact range.
TDecimalExpansion LibraryExpansion(long double magnitude) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    TDecimalExpansion expansion{};
    int count = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') expansion.digits[count++] = static_cast<char>(*p - '0');
    expansion.exponent = std::atoi(p + 1) + 1;
    return expansion;
}

// Reports the first few differences only.
void ExpectLibraryExpansion(long double magnitude) {
    static int reported = 0;
    const TDecimalExpansion got = ExpandTo18Digits(magnitude);
    const TDecimalExpansion expected = LibraryExpansion(magnitude);
    if (std::memcmp(got.digits, expected.digits, sizeof got.digits) != 0 ||
        got.exponent != expected.exponent) {
        if (++reported > 10) {
            if (reported == 11) ADD_FAILURE() << "more differences follow";
            return;
        }
        char hex[64];
        std::snprintf(hex, sizeof hex, "%La", magnitude);
        ADD_FAILURE() << "expansion of " << hex << " differs from the C library's";
    }
}

TEST(ExpandTo18Digits, AgreesWithTheCLibrary) {
    std::mt19937_64 random(20240917);
    // Random mantissas over binary exponents beyond the exact range on both sides.
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const int exponent = static_cast<int>(random() % 420) - 180;
        ExpectLibraryExpansion(std::ldexp(static_cast<long double>(mantissa), exponent - 63));
    }
    // Dense over the magnitudes of everyday results, about 0.06 to 2^65, and the
    // same values negative, whose text must be the positive one's with a minus.
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const int exponent = static_cast<int>(random() % 70) - 4;
        const long double value = std::ldexp(static_cast<long double>(mantissa), exponent - 63);
        ExpectLibraryExpansion(value);
        if (i % 16 == 0) {
            EXPECT_EQ(NumberText(-value, '.'), "-" + NumberText(value, '.'));
        }
    }
    // Exact ties at the 19th and 20th digit (integers) and halves.
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t n = random() % 10000000000000000000ULL;
        ExpectLibraryExpansion(static_cast<long double>(n / 10 * 10 + 5));
        ExpectLibraryExpansion(static_cast<long double>(n / 100 * 100 + 50));
        ExpectLibraryExpansion(static_cast<long double>(n % 1000000000000000000ULL) + 0.5L);
    }
    // Every power of ten, and values one unit in the last place around them.
    for (int power = -4950; power <= 4932; ++power) {
        const long double value = std::pow(10.0L, static_cast<long double>(power));
        ExpectLibraryExpansion(value);
        ExpectLibraryExpansion(std::nextafter(value, 0.0L));
    }
}

}  // namespace
