/*
 * Checks that operand text becomes the exact extended-precision value, or the expected error code,
 * by comparing bits instead of allowing a tolerance. Table rows go through ExpectOperand, which
 * makes one ReadOperand call under a fixture that has already chosen the imaginary unit and the
 * decimal separator. The later tests call ReadNumber directly, with the separator as an argument,
 * and compare against long double literals or strtold. Parser settings and the C locale are shared
 * state, so a test that changes them does so before reading, and the locale is put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ParserTestSupport.h"
#include "parser/NumberReader.h"
#include "parser/OperandReader.h"
#include "parser/StatusCodes.h"

namespace {

// ReadOperand writes its status only on failure, so success shows as this value still being there.
// It works as long as no error code equals -1.
constexpr int kUntouched = -1;

// The constants, byte by byte as they lie in memory (mantissa low byte first,
// then the sign-and-exponent word).
TEST_F(ParserTest, NamedConstantsAreBitExact) {
    // In PI the last two bytes form the word 0x4000: sign clear, exponent 0x4000 - 0x3FFF = 1, so
    // the value lies between 2 and 4.
    const struct {
        const char* text;
        unsigned char bytes[10];
    } rows[] = {
        {"PI", {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40}},
        {"E", {0x70, 0xA0, 0xBB, 0xA2, 0x58, 0x54, 0xF8, 0xAD, 0x00, 0x40}},
        {"C", {0x3F, 0x9F, 0xB0, 0x7D, 0xE3, 0x67, 0xC4, 0x93, 0xFE, 0x3F}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        TComplex value(7, 7);
        int status = kUntouched;
        // PI ends in the letter that is the imaginary unit by default, so the whole text has to be
        // matched against the constant names before a trailing unit is split off.
        ReadOperand(row.text, status, value);
        EXPECT_EQ(status, kUntouched);
        // Only ten bytes carry the number; a long double occupies more in memory and the padding
        // may hold anything.
        EXPECT_EQ(std::memcmp(&value.Re, row.bytes, 10), 0) << Hex(value.Re);
        // Negative zero compares equal to 0, hence the separate sign test.
        EXPECT_TRUE(value.Im == 0 && !std::signbit(value.Im));
    }
    // PI is pi rounded to extended; E and C are not the nearest values of the
    // true constants but those of 2.71828182845905 and 0.5772156649015323.
    EXPECT_TRUE(SameBits(PiConstant(), 0xC.90FDAA22168C235p-2L));
    // Without the L suffix the literal would first be rounded to a 53-bit double and lose the low
    // mantissa bits.
    EXPECT_TRUE(SameBits(EConstant(), 2.71828182845905L));
    EXPECT_TRUE(SameBits(EulerConstant(), 0.5772156649015323L));
}

struct OperandCase {
    const char* name;
    const char* text;
    int status;  // kUntouched on success
    // Error rows leave both parts out, so they default to zero and a failed read is required to
    // return 0, not the old contents.
    long double re = 0;
    long double im = 0;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of OperandCase;
// otherwise failures print the struct as raw bytes.
void PrintTo(const OperandCase& row, std::ostream* out) { *out << row.name; }

void ExpectOperand(const OperandCase& row) {
    // Starting from 7 exposes a part that ReadOperand forgets to write, on success as well as on
    // failure.
    TComplex value(7, 7);
    int status = kUntouched;
    ExprValid = true;
    ReadOperand(row.text, status, value);
    EXPECT_EQ(status, row.status);
    // A failure has to do both: store a status and clear ExprValid.
    EXPECT_EQ(ExprValid, row.status == kUntouched);
    EXPECT_TRUE(SameBits(value.Re, row.re)) << Hex(value.Re) << " expected " << Hex(row.re);
    EXPECT_TRUE(SameBits(value.Im, row.im)) << Hex(value.Im) << " expected " << Hex(row.im);
}

class ReadOperandWithI : public ParserTest, public ::testing::WithParamInterface<OperandCase> {};

TEST_P(ReadOperandWithI, Reads) { ExpectOperand(GetParam()); }

// A unit is removed from one end only: I3I leaves 3I, a syntax error, whereas a unit with text on
// both sides, as in 3I4, gives errUnknownIdent. Exponent digits stop being taken once the value
// has passed the limit: in 1E4931 it is 493 when the last digit arrives, but in 1E49310 it is
// already 4931, so the 0 is left over and the text fails. Leading zeros keep it at zero and are
// harmless. Overflow is an error, while underflow succeeds with zero.
const OperandCase kWithI[] = {
    {"Unit", "I", kUntouched, 0, 1},
    {"UnitAfter", "3I", kUntouched, 0, 3},
    {"UnitBefore", "I3", kUntouched, 0, 3},
    {"UnitAfterFraction", "2.5I", kUntouched, 0, 2.5L},
    {"UnitAfterExponent", "1E-3I", kUntouched, 0, 1e-3L},
    {"Integer", "42", kUntouched, 42, 0},
    {"EmptyExponentIsZero", "2E", kUntouched, 2, 0},
    {"EmptyNegativeExponent", "2E-", kUntouched, 2, 0},
    {"Exponent", "2E1", kUntouched, 20, 0},
    {"NegativeExponent", "1E-5", kUntouched, 1e-5L, 0},
    {"LeadingPoint", ".5", kUntouched, 0.5L, 0},
    {"TrailingPoint", "5.", kUntouched, 5, 0},
    {"LonePoint", ".", kUntouched, 0, 0},
    {"LonePointWithExponent", ".E7", kUntouched, 0, 0},
    {"LeadingZeros", "000123.4500", kUntouched, 123.45L, 0},
    {"ZerosInExponent", "1E0000000000003", kUntouched, 1000, 0},
    {"OneTenthRoundsToNearest", "0.1", kUntouched, 0.1L, 0},
    {"LargestExponentRead", "1E4931", kUntouched, 1e4931L, 0},
    {"LargestValue", "1.18973149535723176502E4932", kUntouched, LDBL_MAX, 0},
    {"DenormalAccepted", "1E-4940", kUntouched, 1e-4940L, 0},
    {"BelowDenormalsIsZero", "1E-4999", kUntouched, 0, 0},
    // 1 + 2^-64 lies exactly half way between 1 and 1 + 2^-63: ties go to even.
    {"HalfwayRoundsToEven", "1.0000000000000000000542101086242752217003726400434970855712890625",
     kUntouched, 1, 0},
    {"AboveHalfwayRoundsUp", "1.00000000000000000005421010862427522170037264004349708557128906251",
     kUntouched, 1 + 0x1p-63L, 0},
    {"ExponentDigitAfter500IsLeftOver", "1E49310", errSyntax},
    {"ExponentDigitAfter500Negative", "1E-50000", errSyntax},
    {"BeyondRange", "2E4932", errSyntax},
    {"BeyondRangeJustAbove", "1.19E4932", errSyntax},
    {"Letter", "X", errSyntax},
    {"ConstantWithDigits", "E2", errSyntax},
    {"UnitAtEndOfConstant", "2PI", errSyntax},
    {"SecondUnitStays", "I3I", errSyntax},
    {"TwoUnits", "II", errSyntax},
    {"TwoPoints", "1.5.2", errSyntax},
    {"TwoExponents", "1E5E", errSyntax},
    {"ExponentWithoutMantissa", "E5", errSyntax},
    {"PlusSign", "1E+5", errSyntax},
    {"CommaIsNoSeparator", "2,5", errSyntax},
    {"HighByte", "1\xB2", errSyntax},
    {"UnitInside", "3I4", errUnknownIdent},
    {"UnitInsideConstant", "PI2", errUnknownIdent},
    {"UnitInsideName", "SINX", errUnknownIdent},
};

// The prefix Table can be reused below because gtest needs it to be unique only within one suite.
INSTANTIATE_TEST_SUITE_P(Table, ReadOperandWithI, ::testing::ValuesIn(kWithI), RowName());

class ReadOperandWithJ : public ParserTest, public ::testing::WithParamInterface<OperandCase> {
protected:
    void SetUp() override {
        // The base runs first so that nothing it assigns can replace the setting made below.
        ParserTest::SetUp();
        // Set in lower case although the rows write J, so the reader has to match the two
        // regardless of case.
        ImagUnitChar = 'j';
    }
};

TEST_P(ReadOperandWithJ, Reads) { ExpectOperand(GetParam()); }

// Choosing J takes the role away from I, which becomes a plain letter: 3I fails, yet PI is still
// the constant.
const OperandCase kWithJ[] = {
    {"Unit", "J", kUntouched, 0, 1},
    {"UnitAfter", "3J", kUntouched, 0, 3},
    {"Pi", "PI", kUntouched, 0xC.90FDAA22168C235p-2L, 0},
    {"IIsALetter", "I", errSyntax},
    {"IAfterNumber", "3I", errSyntax},
    {"JInside", "3J4", errUnknownIdent},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadOperandWithJ, ::testing::ValuesIn(kWithJ), RowName());

class ReadOperandWithComma : public ParserTest, public ::testing::WithParamInterface<OperandCase> {
protected:
    void SetUp() override {
        ParserTest::SetUp();
        SetDecimalSeparator(",");
    }
};

TEST_P(ReadOperandWithComma, Reads) { ExpectOperand(GetParam()); }

// The comma replaces the point instead of joining it, so a lone comma reads as 0 and a lone point
// is now an error.
const OperandCase kWithComma[] = {
    {"Fraction", "2,5", kUntouched, 2.5L, 0},
    {"FractionWithExponent", "2,5E-3", kUntouched, 2.5e-3L, 0},
    {"Imaginary", "3,5I", kUntouched, 0, 3.5L},
    {"LoneComma", ",", kUntouched, 0, 0},
    {"PointIsNoSeparator", "2.5", errSyntax},
    {"LonePointIsNoNumber", ".", errSyntax},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadOperandWithComma, ::testing::ValuesIn(kWithComma), RowName());

// Texts longer than the reader's own buffer still convert exactly.
TEST_F(ParserTest, LongNumbersConvertExactly) {
    // Reused by all the checks below, so each read is an ASSERT: after a failed one the comparison
    // would see an older result.
    long double value = 0;
    // 300 threes after the point: within 1e-300 of 1/3, so it rounds as 1/3 does.
    ASSERT_TRUE(ReadNumber("." + std::string(300, '3'), '.', value));
    EXPECT_TRUE(SameBits(value, 1.0L / 3)) << Hex(value);
    // 3000 leading zeros and 3000 trailing zeros are not significant.
    ASSERT_TRUE(ReadNumber(std::string(3000, '0') + "1.5" + std::string(3000, '0'), '.', value));
    EXPECT_TRUE(SameBits(value, 1.5L));
    ASSERT_TRUE(ReadNumber("0." + std::string(3000, '0') + "25E3001", '.', value));
    // The digits 25 end 3002 places after the point, so the value is 25E-3002 times 1E3001, or
    // 2.5.
    EXPECT_TRUE(SameBits(value, 2.5L));
    // 400 significant digits in front of the point, scaled back by the exponent.
    ASSERT_TRUE(ReadNumber("1" + std::string(399, '0') + "E-399", '.', value));
    EXPECT_TRUE(SameBits(value, 1.0L));
}

// Short numbers take a shortcut (an exact integer times or divided by an exact
// power of ten); it must give the library's correctly rounded value bit for bit.
TEST_F(ParserTest, ShortNumbersMatchTheLibraryConversion) {
    std::mt19937 random(7);
    // A 64-bit mantissa holds every 19-digit integer and the powers of ten up to 1E27 exactly.
    // Lengths up to 21 and exponents up to 45 go past both limits, so texts beyond the shortcut's
    // reach are compared too.
    std::uniform_int_distribution<int> digitCount(1, 21);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-45, 45);
    for (int round = 0; round < 50000; ++round) {
        std::string text;
        const int digits = digitCount(random);
        // 0 puts the point in front; a value equal to digits is never reached by k and leaves the
        // text without one.
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        text += "E" + std::to_string(exponent(random));
        SCOPED_TRACE(text);
        long double value = 0;
        ASSERT_TRUE(ReadNumber(text, '.', value));
        // strtold obeys the C locale, so this reference is right only while LC_NUMERIC uses a
        // point.
        const long double expected = std::strtold(text.c_str(), nullptr);
        ASSERT_TRUE(SameBits(value, expected)) << Hex(value) << " expected " << Hex(expected);
    }
}

// Integers whose value fits in 64 bits, trailing zeros and exponent included,
// are written as bits without a multiplication; around 2^63 and 2^64 the
// result must still be the library's.
TEST_F(ParserTest, IntegersAroundTwoToThe64MatchTheLibraryConversion) {
    // 1E19 still fits in 64 bits and 1E20 does not. Zero has no leading one bit to normalize, and
    // the row of nineteen zeros and a 1 has 20 characters but one significant digit.
    const char* const texts[] = {
        "1",
        "10",
        "1E0",
        "100",
        "7E18",
        "1E19",
        "1E20",
        "12E18",
        "5000",
        "0.5E1",
        "9223372036854775807",   // 2^63 - 1
        "9223372036854775808",   // 2^63
        "9999999999999999999",   // 19 digits, the largest integer taken whole
        "18446744073709551615",  // 2^64 - 1: 20 digits
        "1844674407370955161E1",
        "1844674407370955162E1",  // just below and above 2^64
        "184467440737095516E2",
        "18446744073709551.6E3",
        "0",
        "000",
        "0000000000000000001",
        "00000000000000000001",
        "1000000000000000000",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        long double value = 0;
        ASSERT_TRUE(ReadNumber(text, '.', value));
        const long double expected = std::strtold(text, nullptr);
        EXPECT_TRUE(SameBits(value, expected)) << Hex(value) << " expected " << Hex(expected);
    }
    // Digits alone, with and without leading zeros, up to 21 of them.
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        const int length = std::uniform_int_distribution<int>(1, 21)(random);
        // Halving keeps the zeros to at most 10 of 21 characters and leaves room for at least one
        // random digit.
        const int zeros = std::uniform_int_distribution<int>(0, length - 1)(random) / 2;
        std::string text(static_cast<std::size_t>(zeros), '0');
        while (text.size() < static_cast<std::size_t>(length))
            text += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        SCOPED_TRACE(text);
        long double value = 0;
        ASSERT_TRUE(ReadNumber(text, '.', value));
        const long double expected = std::strtold(text.c_str(), nullptr);
        ASSERT_TRUE(SameBits(value, expected)) << Hex(value) << " expected " << Hex(expected);
    }
}

// The conversion must not follow the process's C locale, whose decimal point
// may be a comma; only DecimalSeparator counts.
TEST_F(ParserTest, ConversionIgnoresTheCLocale) {
    const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    for (const char* name : commaLocales) {
        // Locale names differ between systems; a null result means the name is unknown and the
        // locale is unchanged.
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = name;
            break;
        }
    }
    long double value = 0;
    const bool read = ReadNumber("2.5", '.', value);
    // Restored before any check or skip can leave the test, since later strtold calls would
    // otherwise stop at the point.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(read);
    EXPECT_TRUE(SameBits(value, 2.5L));
    // Placed last so the value is checked even without such a locale, though the run then proves
    // nothing about commas.
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST(DecimalSeparator, TakesTheFirstCharacterOfTheSymbol) {
    // A two-byte symbol cannot fit in one char and falls back to the point, while a single byte
    // above 0x7F is kept as it is.
    const struct {
        const char* symbol;
        char separator;
    } rows[] = {{",", ','}, {".", '.'}, {"", '.'}, {"\xD9\xAB", '.'}, {"\xB7", '\xB7'}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.symbol);
        SetDecimalSeparator(row.symbol);
        EXPECT_EQ(DecimalSeparator, row.separator);
    }
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    // Set to a comma first, so the point expected below can only come from reading the locale.
    SetDecimalSeparator(",");
    ReadDecimalSeparatorFromLocale();
    EXPECT_EQ(DecimalSeparator, '.');
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
