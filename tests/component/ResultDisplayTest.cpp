#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "complex/TComplex.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"

namespace {

// The 10 value bytes of an extended value, for bit-exact comparison.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

class ResultDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator("."); }
    void TearDown() override { SetDecimalSeparator("."); }

    TFreeOstrelin parser;
};

struct ShownResult {
    const char* expression;
    const char* re;
    const char* im;
    const char* modulus;
    const char* argumentLine;
};

// What the result box shows; the argument line ends with the Latin-1 degree sign.
const ShownResult kShownResults[] = {
    {"sin(3i+4)", "-7.61923172032141", "-6.548120040911", "10.0464206600228",
     "-2.43165515805077 = -139.323577787526\xB0"},
    // The degrees are (pi * 180) / pi with the extended pi: exactly 180.
    {"2-3", "-1", "0", "1", "3.14159265358979 = 180\xB0"},
    {"1E15", "1E15", "0", "1E15", "0 = 0\xB0"},
    {"0.0001", "0.0001", "0", "0.0001", "0 = 0\xB0"},
    {"0.00009", "9E-5", "0", "9E-5", "0 = 0\xB0"},
    // The conjugate of a real number has the imaginary part -0 and the argument
    // -0 (radians and degrees), each shown as "0".
    {"cc(3)", "3", "0", "3", "0 = 0\xB0"},
};

TEST_F(ResultDisplayTest, ShowsTheFourLines) {
    TResultDisplay display;
    for (const ShownResult& row : kShownResults) {
        SCOPED_TRACE(row.expression);
        EvaluateForDisplay(parser, row.expression, display);
        EXPECT_EQ(display.status, 0);
        EXPECT_TRUE(display.hasResult);
        EXPECT_EQ(display.message, "");
        EXPECT_EQ(display.re, row.re);
        EXPECT_EQ(display.im, row.im);
        EXPECT_EQ(display.modulus, row.modulus);
        EXPECT_EQ(display.ArgumentLine(), row.argumentLine);
        EXPECT_EQ(display.ArgumentLine(),
                  display.argumentRad + " = " + display.argumentDeg + "\xB0");
    }
}

TEST_F(ResultDisplayTest, CopiesTheValueBitForBit) {
    const TResultDisplay display = EvaluateForDisplay(parser, "sin(3i+4)");
    TComplex expected(4, 3);
    expected.Sin();
    EXPECT_TRUE(SameBits(display.value.Re, expected.Re));
    EXPECT_TRUE(SameBits(display.value.Im, expected.Im));
    // So do the modulus and the argument behind their texts.
    EXPECT_TRUE(SameBits(display.modulusValue, expected.Absolute()));
    EXPECT_TRUE(SameBits(display.argumentValue, expected.Argument()));

    // The sign of a zero part survives in the value although the text shows "0".
    const TResultDisplay conjugate = EvaluateForDisplay(parser, "cc(3)");
    EXPECT_TRUE(conjugate.value.Im == 0 && std::signbit(conjugate.value.Im));
}

struct ShownMessage {
    const char* expression;
    int status;
    const char* message;
};

const ShownMessage kShownMessages[] = {
    {"", 2, "Syntax Error: Invalid expression"},
    {"   ", 2, "Syntax Error: Invalid expression"},
    {"(1", 1, "Wrong parentheses"},
    {"1/0", 7, "Overflow | Division by zero"},
    {"1+X", 3, "Unknown Identifier"},
    {"(3)(4)", 5, "Wrong number of operands"},
    // A function mark typed first leaves a code character of 128, which names
    // no function: the run reports 30.
    {"\"3", 30, "Unexpected Error"},
    // A valid result whose modulus overflows: shown as an overflow, no lines.
    {"1E4932+1E4932i", 7, "Overflow | Division by zero"},
};

TEST_F(ResultDisplayTest, ShowsTheMessageAlone) {
    TResultDisplay display;
    for (const ShownMessage& row : kShownMessages) {
        SCOPED_TRACE(row.expression);
        // A success before each row: a failure must not leave its lines behind.
        EvaluateForDisplay(parser, "sin(3i+4)", display);
        ASSERT_TRUE(display.hasResult);

        EvaluateForDisplay(parser, row.expression, display);
        EXPECT_EQ(display.status, row.status);
        EXPECT_EQ(display.message, row.message);
        EXPECT_FALSE(display.hasResult);
        EXPECT_EQ(display.re, "");
        EXPECT_EQ(display.im, "");
        EXPECT_EQ(display.modulus, "");
        EXPECT_EQ(display.argumentRad, "");
        EXPECT_EQ(display.argumentDeg, "");
        // The numbers behind the texts do not keep the earlier success's either.
        EXPECT_EQ(display.modulusValue, 0);
        EXPECT_EQ(display.argumentValue, 0);
        EXPECT_EQ(display.degreesValue, 0);
    }
}

TEST_F(ResultDisplayTest, OverflowingModulusKeepsTheValidValue) {
    // The evaluation itself succeeded: the value is the result, only its
    // display is refused.
    const TResultDisplay display = EvaluateForDisplay(parser, "1E4932+1E4932i");
    EXPECT_EQ(parser.Status(), 0);
    EXPECT_GT(display.value.Re, 1e4931L);
    // The fault left no flag behind: the next request evaluates normally.
    EXPECT_TRUE(EvaluateForDisplay(parser, "2-3").hasResult);
}

TEST_F(ResultDisplayTest, UsesTheDecimalSeparator) {
    SetDecimalSeparator(",");
    const TResultDisplay display = EvaluateForDisplay(parser, "sin(3i+4)");
    EXPECT_EQ(display.re, "-7,61923172032141");
    EXPECT_EQ(display.ArgumentLine(), "-2,43165515805077 = -139,323577787526\xB0");
    // The operand reader takes the same separator.
    EXPECT_EQ(EvaluateForDisplay(parser, "0,5").re, "0,5");
}

}  // namespace
