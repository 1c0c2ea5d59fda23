/*
 * Checks the text that AppendTsvLine and AppendDisplayLines make from a TResultDisplay, and the
 * hex float form of single values. The displays are filled in by hand, so no expression is
 * evaluated and each expected text follows from the fields alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/ResultWriter.h"
#include "cli/TextCodec.h"
#include "component/HexFloat.h"
#include "component/ResultDisplay.h"

namespace {

TResultDisplay MinusThreeMinusZeroI() {
    TResultDisplay display;
    display.hasResult = true;
    // The imaginary value is -0.0 while its text below is "0". The expected -0x0p+0 can therefore
    // come only from the value, not from the text.
    display.value.SetValue(-3.0L, -0.0L);
    display.re = "-3";
    display.im = "0";
    display.modulus = "3";
    display.argumentRad = "-3.14159265358979";
    display.argumentDeg = "-180";
    display.modulusValue = 3;
    display.argumentValue = -0xC.90FDAA22168C235p-2L;  // -pi rounded to extended
    display.degreesValue = -180;
    return display;
}

// Only the status and message are set; the other fields keep their defaults.
TResultDisplay Failure(int status, const char* message) {
    TResultDisplay display;
    display.status = status;
    display.message = message;
    return display;
}

class ResultWriterTest : public ::testing::Test {
protected:
    std::string out = "before\n";  // output is appended
    THexFloatFormatter hex;
    // With false the degree sign is written as the single byte 0xB0, with true as the UTF-8 pair
    // 0xC2 0xB0.
    const TTextCodec raw{false};
    const TTextCodec utf8{true};
};

TEST_F(ResultWriterTest, TsvLineEndsWithTheExactParts) {
    AppendTsvLine(out, MinusThreeMinusZeroI(), raw, hex);
    // -3 is 0xc x 2^-2; the negative zero keeps its sign.
    EXPECT_EQ(out, "before\n0\t-3\t0\t3\t-3.14159265358979\t-180\t-0xcp-2\t-0x0p+0\n");
}

TEST_F(ResultWriterTest, DisplayLinesAreTheWindowsLines) {
    AppendDisplayLines(out, MinusThreeMinusZeroI(), raw);
    EXPECT_EQ(out, "before\nRe = -3\nIm = 0\nr = 3\nphi = -3.14159265358979 = -180\xB0\n");
}

TEST_F(ResultWriterTest, DegreeSignInTheLocalesEncoding) {
    AppendDisplayLines(out, MinusThreeMinusZeroI(), utf8);
    EXPECT_EQ(out, "before\nRe = -3\nIm = 0\nr = 3\nphi = -3.14159265358979 = -180\xC2\xB0\n");
}

TEST_F(ResultWriterTest, FailureIsTheStatusAndTheMessage) {
    // The tab-separated form puts the status before the message, while the display form writes the
    // message alone.
    AppendTsvLine(out, Failure(30, "Unexpected Error"), raw, hex);
    AppendDisplayLines(out, Failure(1, "Wrong parentheses"), raw);
    EXPECT_EQ(out, "before\n30\tUnexpected Error\nWrong parentheses\n");
}

// Normal numbers have a first digit from 8 to f, so 1.0 is 8 x 2^-3. The last two rows are the
// largest finite value and the smallest denormal, 2^-60 x 2^-16385 = 2^-16445.
TEST(HexFloat, PrintfForm) {
    const THexFloatFormatter hex;
    char text[THexFloatFormatter::kCapacity];
    const struct {
        long double value;
        const char* expected;
    } rows[] = {
        {0.0L, "0x0p+0"},
        {-0.0L, "-0x0p+0"},
        {1.0L, "0x8p-3"},
        {-0xf.3d0bf0a6da40ba7p-1L, "-0xf.3d0bf0a6da40ba7p-1"},
        {0xf.fffffffffffffffp+16380L, "0xf.fffffffffffffffp+16380"},
        {0x0.000000000000001p-16385L, "0x0.000000000000001p-16385"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(std::string(text, hex.Format(row.value, text)), row.expected);
    }
}

}  // namespace
