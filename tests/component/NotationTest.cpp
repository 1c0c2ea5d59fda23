// The engineer's notation through the component: degrees, phasors and the
// parallel operator, their precedence, their exact values and their failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "component/TFreeOstrelin.h"
#include "parser/NotationOperations.h"
#include "parser/StatusCodes.h"
#include "tests/complex/QuadReference.h"

namespace {

// Only 10 bytes are compared because an x87 extended value occupies 80 bits and the rest of the
// long double is padding with no defined content. Comparing bytes also tells 0.0 from -0.0, which
// == treats as equal; the expected signs of zero in the tables depend on this.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Test names from the rows' names.
struct {
    // Being a template, one object serves the three row types, and a new row type needs only a
    // name member. GoogleTest puts the returned text into the test's name, so names within a table
    // must be unique and made of letters and digits.
    template <class TRow>
    std::string operator()(const ::testing::TestParamInfo<TRow>& row) const {
        return row.param.name;
    }
} RowName;

// The literal spells out all 64 mantissa bits of the square root of 1/2, so no library call has a
// part in the expected value.
constexpr long double kSqrtHalf = 0xb.504f333f9de6484p-4L;
// Halving is exact in binary, so the square root is the only rounding here. kExactCases reads this
// constant while it is being initialised, so the definition must stay above that table.
const long double kCos30 = std::sqrt(3.0L) / 2.0L;

struct ExactCase {
    const char* name;
    const char* text;
    long double re;
    long double im;
};
// GoogleTest finds this overload by the row's type, so it has to live in the same namespace.
// Without it a failing row would be printed as raw bytes, pointers included.
void PrintTo(const ExactCase& row, std::ostream* out) { *out << row.name; }

class NotationExact : public ::testing::TestWithParam<ExactCase> {};

// Degrees reduce in degrees: the multiples of 30 and 45 give their exact or
// correctly rounded values. A negated argument is x - 0i, whose imaginary zero
// gives the function's imaginary part its sign, as in radians.
TEST_P(NotationExact, GivesTheValueBitForBit) {
    const ExactCase& row = GetParam();
    TFreeOstrelin parser;
    parser.SetExpression(row.text);
    const TComplex value = parser.GetValue();
    // The status is read after GetValue, so a failure in reading the text or in evaluating it
    // stops the test here, before a meaningless value is compared.
    ASSERT_EQ(parser.Status(), errNone) << parser.ErrorHint();
    EXPECT_TRUE(SameBits(value.Re, row.re)) << Hex(value.Re) << " " << Hex(row.re);
    EXPECT_TRUE(SameBits(value.Im, row.im)) << Hex(value.Im) << " " << Hex(row.im);
}

// The degree sign is the single byte B0. A hex escape swallows every hex digit after it, so a
// digit or a letter from a to f must not follow directly in the same literal. Some rows worked
// out: 6||3||2 is 2||2 = 1; 1+6||3*2 is 1+2*2 = 5, where multiplying first would give 1+6||6 = 4;
// (3+4i)||(3-4i) is 25/6. 0||0 is expected to be 0 although its sum is 0, unlike the opposite
// values in kFailureCases.
const ExactCase kExactCases[] = {
    {"Sin30", "sin(30\xB0)", 0.5L, 0.0L},
    {"Cos60", "cos(60\xB0)", 0.5L, -0.0L},
    {"Tan45", "tan(45\xB0)", 1.0L, 0.0L},
    {"Sin180", "sin(180\xB0)", 0.0L, -0.0L},
    {"Cos90", "cos(90\xB0)", 0.0L, -0.0L},
    {"Cos30", "cos(30\xB0)", kCos30, -0.0L},
    {"SinMinus45", "sin(-45\xB0)", -kSqrtHalf, -0.0L},
    {"Sin390", "sin(390\xB0)", 0.5L, 0.0L},
    {"CosMinus300Typed", "cos(-300deg)", 0.5L, 0.0L},
    {"SinTypedBlank", "sin(30 deg)", 0.5L, 0.0L},
    {"SinOfGroup", "sin((20+10)\xB0)", 0.5L, 0.0L},
    {"CotMinus45", "cot(-45\xB0)", -1.0L, 0.0L},
    {"SinMinusZero", "sin(-0\xB0)", -0.0L, -0.0L},
    {"Phasor30", "10@30\xB0", 10.0L * kCos30, 5.0L},
    {"Phasor90", "1@90\xB0", 0.0L, 1.0L},
    {"Phasor90Typed", "1@90deg", 0.0L, 1.0L},
    {"PhasorNegativeAngle", "10@-30\xB0", 10.0L * kCos30, -5.0L},
    {"Phasor180", "2@180\xB0", -2.0L, 0.0L},
    {"TimesPhasor", "2*3@45\xB0", 2.0L * (3.0L * kSqrtHalf), 2.0L * (3.0L * kSqrtHalf)},
    {"NegatedMagnitude", "-1@30\xB0", -kCos30, -0.5L},
    {"PhasorMinus45", "2@-45deg", 2.0L * kSqrtHalf, -2.0L * kSqrtHalf},
    {"ParallelConjugates", "(3+4i)||(3-4i)", 25.0L / 6.0L, 0.0L},
    {"ParallelLeftToRight", "6||3||2", 1.0L, 0.0L},
    {"ParallelBindsAsTimes", "1+6||3*2", 5.0L, 0.0L},
    {"ParallelOfZero", "0||5", 0.0L, 0.0L},
    {"ParallelOfZeros", "0||0", 0.0L, 0.0L},
};

INSTANTIATE_TEST_SUITE_P(Notation, NotationExact, ::testing::ValuesIn(kExactCases), RowName);

struct SameCase {
    const char* name;
    const char* text;
    const char* sameAs;
};
void PrintTo(const SameCase& row, std::ostream* out) { *out << row.name; }

class NotationSame : public ::testing::TestWithParam<SameCase> {};

// Precedence: each text has the value of its fully bracketed or spelled-out
// form, bit for bit.
TEST_P(NotationSame, ReadsAsItsBracketedForm) {
    const SameCase& row = GetParam();
    TFreeOstrelin parser;
    parser.SetExpression(row.sameAs);
    const TComplex expected = parser.GetValue();
    // The reference form must succeed on its own; otherwise two failing expressions with equal
    // leftover values could pass as the same. Its value is already held in a local copy when the
    // same parser takes the second text.
    ASSERT_EQ(parser.Status(), errNone) << row.sameAs;
    parser.SetExpression(row.text);
    const TComplex value = parser.GetValue();
    ASSERT_EQ(parser.Status(), errNone) << parser.ErrorHint();
    EXPECT_TRUE(SameBits(value.Re, expected.Re)) << Hex(value.Re) << " " << Hex(expected.Re);
    EXPECT_TRUE(SameBits(value.Im, expected.Im)) << Hex(value.Im) << " " << Hex(expected.Im);
}

// The operands are chosen so that the wrong grouping gives another value. 1+2||3 is 1+6/5 = 2.2,
// but (1+2)||3 would be 1.5; 6||3/2 is 2/2 = 1, but 6||(3/2) would be 1.2.
const SameCase kSameCases[] = {
    {"DegreeBeforePower", "2^30\xB0", "2^(30\xB0)"},
    {"DegreeAfterFunction", "sin(30)\xB0", "(sin(30))\xB0"},
    {"DegreeTypedAfterBracket", "(pi/6)deg", "(pi/6)\xB0"},
    {"DegreeOfImaginary", "sin((30+i)\xB0)", "sin(30\xB0+i\xB0)"},
    {"AngleBelowPower", "1@30\xB0^2", "1@((30\xB0)^2)"},
    {"PowerOfPhasor", "(1@30\xB0)^2", "(cos(30\xB0)+i*sin(30\xB0))^2"},
    {"ComplexAngle", "1@(30\xB0+i)", "exp(i*(30\xB0+i))"},
    {"AngleAboveDivision", "230@0\xB0/(10+6.28i)", "230/(10+6.28i)"},
    {"AngleAboveTimes", "2*3@45\xB0", "2*(3@45\xB0)"},
    {"NegationBeforeAngle", "-1@30\xB0", "(-1)@30\xB0"},
    {"TypedAngleSpellings", "10@30deg", "10@30\xB0"},
    {"ParallelSpellings", "(1+2i)\xA6(3-4i)", "(1+2i)||(3-4i)"},
    {"ParallelBlanks", "(1+2i) | | (3-4i)", "(1+2i)||(3-4i)"},
    {"ParallelBeforePlus", "1+2||3", "1+(2||3)"},
    {"ParallelWithDivision", "6||3/2", "(6||3)/2"},
};

INSTANTIATE_TEST_SUITE_P(Notation, NotationSame, ::testing::ValuesIn(kSameCases), RowName);

// start is a zero-based offset into the text as typed, blanks included, and length is the number
// of characters marked from there.
struct FailureCase {
    const char* name;
    const char* text;
    int status;
    int start;
    int length;
    const char* hint;
};
void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class NotationFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(NotationFailure, ReportsStatusPlaceAndHint) {
    const FailureCase& row = GetParam();
    TFreeOstrelin parser;
    parser.SetExpression(row.text);
    // A row may fail in SetExpression or only in GetValue. Evaluation runs only while the status
    // is still errNone, so the report of an earlier failure is the one checked.
    if (parser.Status() == errNone) parser.GetValue();
    EXPECT_EQ(parser.Status(), row.status);
    EXPECT_EQ(parser.ErrorStart(), row.start);
    EXPECT_EQ(parser.ErrorLength(), row.length);
    EXPECT_EQ(parser.ErrorHint(), row.hint);
}

// In "2+ @30" the blank counts, which puts '@' at 3. For tan(90°) the marked span is "tan(", 4
// characters from 0, and for "2\xA6-2" it covers both operators, 2 characters from 1.
const FailureCase kFailureCases[] = {
    {"AngleAtStart", "@30\xB0", errSyntax, 0, 1,
     "the angle needs a magnitude before it, as in 10@30deg"},
    {"AngleAfterBracket", "2*(@30)", errSyntax, 3, 1,
     "the angle needs a magnitude before it, as in 10@30deg"},
    {"AngleAfterOperator", "2+ @30", errSyntax, 3, 1,
     "the angle needs a magnitude before it, as in 10@30deg"},
    {"ParallelAtStart", " ||3", errSyntax, 1, 2,
     "the parallel operator needs an operand on each side, as in 3||6"},
    {"DegreeAfterOperator", "2*\xB0", errSyntax, 2, 1,
     "the degree sign goes right after a number or a closing bracket, as in 30\xB0 or 30deg"},
    {"DegreeTwice", "30\xB0\xB0", errSyntax, 3, 1,
     "the degree sign goes right after a number or a closing bracket, as in 30\xB0 or 30deg"},
    {"AngleAtEnd", "10@", errSyntax, 2, 1, "'@' needs an operand after it"},
    {"OppositeValues", "(1+2i)||(-1-2i)", errOverflow, 6, 2,
     "parallel of opposite values: the sum is 0 after '(1+2i)'"},
    {"ParallelBeforeSign", "2\xA6-2", errSyntax, 1, 2,
     "two operators in a row: put brackets round the second, as in 2*(-3)"},
    {"Tan90", "tan(90\xB0)", errOverflow, 0, 4, "division by zero in tan"},
};

INSTANTIATE_TEST_SUITE_P(Notation, NotationFailure, ::testing::ValuesIn(kFailureCases), RowName);

// The value of a b / (a + b) with the inputs exact and 113 bits of arithmetic.
QuadComplex ParallelReference(const TComplex& a, const TComplex& b) {
    // Widening from 64 to 113 mantissa bits is exact, so when b nearly cancels a, the small sum
    // keeps its digits.
    const QuadComplex qa = Make(static_cast<Quad>(a.Re), static_cast<Quad>(a.Im));
    const QuadComplex qb = Make(static_cast<Quad>(b.Re), static_cast<Quad>(b.Im));
    return qa * qb / (qa + qb);
}

// The larger of the two parts' errors, in units of the larger part's magnitude.
long double RelativeError(const TComplex& value, const QuadComplex& reference) {
    // Both errors are measured against the larger part, so a tiny part is not held to its own
    // size: with a reference of 1+1E-10i, an imaginary error of 1E-20 counts as 1E-20, not 1E-10.
    // The reference must not be zero; the caller skips such pairs before calling.
    const Quad size = fmaxq(fabsq(__real__ reference), fabsq(__imag__ reference));
    const Quad re = fabsq(static_cast<Quad>(value.Re) - __real__ reference);
    const Quad im = fabsq(static_cast<Quad>(value.Im) - __imag__ reference);
    return static_cast<long double>(fmaxq(re, im) / size);
}

// Both regimes against the 113-bit reference: sums that cancel to a few bits
// (where the reciprocal form would lose them all) and operands whose product
// or sum leaves the range, where the product form would overflow or underflow.
TEST(NotationParallel, KeepsTheDigitsInEveryRegime) {
    TFreeOstrelin parser;
    parser.SetExpression("1||1");
    ASSERT_EQ(parser.Status(), errNone);
    // The fixed seed repeats the same draws on each run with a given compiler and library, so a
    // failure can be reproduced.
    std::mt19937_64 random(28);
    std::uniform_real_distribution<long double> unit(-1.0L, 1.0L);
    std::uniform_int_distribution<int> cancelBits(1, 60);
    // Parts are drawn between -1 and 1 and scaled by 2 to the power of exponent; cancelling
    // replaces b with a value close to -a.
    struct TRegime {
        const char* name;
        int exponent;
        bool cancelling;
    };
    for (const TRegime regime :
         {TRegime{"cancelling", 0, true}, TRegime{"plain", 0, false}, TRegime{"huge", 16382, false},
          TRegime{"huge cancelling", 16382, true}, TRegime{"tiny", -16000, false},
          TRegime{"tiny cancelling", -16000, true}}) {
        SCOPED_TRACE(regime.name);
        long double worst = 0;
        for (int k = 0; k < 20000; ++k) {
            const TComplex a(std::ldexp(unit(random), regime.exponent),
                             std::ldexp(unit(random), regime.exponent));
            TComplex b(std::ldexp(unit(random), regime.exponent),
                       std::ldexp(unit(random), regime.exponent));
            if (regime.cancelling) {
                // b becomes -a with each part changed by a relative amount of at most 2^-bits.
                // With bits = 10 the parts of a+b are at most about 1/1024 of those of a, so some
                // ten leading bits cancel. The parts get separate changes, so the sum is not
                // simply a multiple of a.
                const int bits = cancelBits(random);
                b.SetValue(-a.Re * (1.0L + std::ldexp(unit(random), -bits)),
                           -a.Im * (1.0L + std::ldexp(unit(random), -bits)));
            }
            // Exactly opposite operands have no quotient to compare with; their failure is covered
            // by the OppositeValues row.
            if (a.Re + b.Re == 0 && a.Im + b.Im == 0) continue;
            const QuadComplex reference = ParallelReference(a, b);
            const Quad size = fmaxq(fabsq(__real__ reference), fabsq(__imag__ reference));
            // The lower limit leaves 64 binary orders above the smallest normal number. A smaller
            // part that falls into the denormals or to zero is then wrong by less than 2^-64 of
            // the larger one, well inside the 2^-60 allowed below.
            if (size > static_cast<Quad>(std::numeric_limits<long double>::max()) ||
                size < static_cast<Quad>(std::numeric_limits<long double>::min()) * 0x1p64Q)
                continue;
            // ApplyParallel leaves its result in the first operand, so it works on a copy and a
            // stays unchanged. The call goes straight to the operation, without the parser.
            TComplex value = a;
            ApplyParallel(value, b);
            worst = std::max(worst, RelativeError(value, reference));
        }
        // 2^-60 is eight times the extended epsilon of 2^-63, which leaves room for a few
        // roundings but not for lost leading digits. EXPECT lets the remaining regimes run after a
        // failure.
        EXPECT_LT(worst, 0x1p-60L) << Hex(worst);
    }
}

}  // namespace
