/*
 * Checks how typed expressions become postfix code in a TCodeArray, and at which limits a text is
 * refused. The table rows take a typed text through CleanExpression, ParenthesesBalanced and
 * CompileExpression, in that order, then compare the status, the operand count and the code as
 * DescribeCode writes it. The boundary and reuse tests skip the cleaning and compile texts that
 * need none, while the length test only asks ExpressionLengthFits. Nothing here runs the code, so
 * errNone means that a text compiled, not that it has a value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ParserTestSupport.h"
#include "parser/Compiler.h"
#include "parser/Preparation.h"
#include "parser/StatusCodes.h"

namespace {

struct CompileCase {
    const char* name;
    const char* text;  // as typed; cleaned before compiling
    int status;
    // Operands written, not items: '1+2' gives 2. A refused text may still have a count, as in
    // '1+X', where the 1 was written before X failed.
    int count;
    const char* code;  // DescribeCode notation; nullptr: not looked at
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CompileCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const CompileCase& row, std::ostream* out) { *out << row.name; }

class CompileExpressionTest : public ParserTest, public ::testing::WithParamInterface<CompileCase> {
protected:
    // GoogleTest builds a new fixture for each row, so no row sees the items another row compiled.
    TCodeArray code_;
};

TEST_P(CompileExpressionTest, WritesPostfixCode) {
    const CompileCase& row = GetParam();
    // CleanExpression edits its argument in place, so the row's constant text is copied first.
    std::string text = row.text;
    CleanExpression(text);
    ASSERT_TRUE(ParenthesesBalanced(text));
    // No row expects 999, so a compilation that returned without setting the count would show,
    // also in the refused rows that expect 0.
    std::uint16_t count = 999;
    EXPECT_EQ(CompileExpression(text, code_, count), row.status);
    // ExprValid is shared state beside the returned status; the two must agree after success and
    // after refusal.
    EXPECT_EQ(ExprValid, row.status == errNone);
    EXPECT_EQ(count, row.count);
    if (row.code != nullptr) {
        EXPECT_EQ(DescribeCode(code_), row.code);
    }
}

// The number after '@' is the operator's priority: its base (sum 1, product 2, angle 3, power and
// negation 4, function 5) plus 10 for each enclosing parenthesis, a function's own included. So
// the sum in '(1+2)*3' has 11 and is written before the product with 2. Equal priorities group
// from the left: '-2^2' negates first, as both have 4. A degree sign is fused into the function
// (f17deg) when it applies to the whole argument of SIN; in 'SIN(1+30°)' it belongs to the 30
// alone and stays an item of its own.
const CompileCase kCompileCases[] = {
    {"DefaultExpression", "sin(3i+4)", errNone, 2, "(0,3) (4,0) opAdd@11 f17@5 end"},
    {"FunctionBetweenOperators", "2*SIN(1)+3", errNone, 3,
     "(2,0) (1,0) f17@5 opMul@2 (3,0) opAdd@1 end"},
    {"PowerGroupsFromTheLeft", "2^3^2", errNone, 3, "(2,0) (3,0) opPow@4 (2,0) opPow@4 end"},
    {"UnaryMinusBindsLikePower", "-2^2", errNone, 2, "(2,0) opNeg@4 (2,0) opPow@4 end"},
    {"UnaryMinusBeforeProduct", "-2*3", errNone, 2, "(2,0) opNeg@4 (3,0) opMul@2 end"},
    {"Parentheses", "(1+2)*3", errNone, 3, "(1,0) (2,0) opAdd@11 (3,0) opMul@2 end"},
    {"ConjugateOfSum", "~(1+I)", errNone, 2, "(1,0) (0,1) opAdd@11 opConj@2 end"},
    {"ConjugateBindsLikeProduct", "~I*2", errNone, 2, "(0,1) opConj@2 (2,0) opMul@2 end"},
    {"ConjugateBelowPower", "~I^2", errNone, 2, "(0,1) (2,0) opPow@4 opConj@2 end"},
    {"ExponentRestored", "1E-3*2", errNone, 2, "(0.001,0) (2,0) opMul@2 end"},
    {"TypedExponentPoint", "1E.5", errNone, 1, "(1e-05,0) end"},
    {"UnaryMinusInParens", "(-1)", errNone, 1, "(1,0) opNeg@14 end"},
    {"NestedFunctions", "SIN(COS(1))", errNone, 1, "(1,0) f18@15 f17@5 end"},
    {"NegatedSquaredFunction", "-SIN(1)^2", errNone, 2, "(1,0) f17@5 opNeg@4 (2,0) opPow@4 end"},
    {"FunctionBeforePower", "SIN(1)^2", errNone, 2, "(1,0) f17@5 (2,0) opPow@4 end"},
    {"PowerOfFunction", "2^SIN(1)", errNone, 2, "(2,0) (1,0) f17@5 opPow@4 end"},
    {"NegativeExponentInParens", "2^(-2)", errNone, 2, "(2,0) (2,0) opNeg@14 opPow@4 end"},
    {"PrioritiesInsideFunction", "2*SIN(1+3)", errNone, 3,
     "(2,0) (1,0) (3,0) opAdd@11 f17@5 opMul@2 end"},
    {"SubtractionAfterExponentPlusMinus", "1E+-3", errNone, 2, "(1,0) (3,0) opSub@1 end"},
    {"PlusAndMinusInParens", "(+(-1))", errNone, 1, "(1,0) opNeg@24 end"},
    {"OperandBehindParenthesis", "(1)2", errNone, 2, "(1,0) (2,0) end"},
    {"OperandBehindFunction", "SIN(1)2", errNone, 2, "(1,0) (2,0) f17@5 end"},
    {"GroupsSideBySide", "(3)(4)", errNone, 2, "(3,0) (4,0) end"},
    {"LoneMinus", "-", errNone, 0, "opNeg@4 end"},
    {"EmptyParentheses", "()", errNone, 0, "end"},
    {"EmptyGroupPlusOne", "()+1", errNone, 1, "(1,0) opAdd@1 end"},
    {"EmptyFunctionPlusOne", "SIN()+1", errNone, 1, "f17@5 (1,0) opAdd@1 end"},
    {"OperatorFirstInParens", "(*2)", errNone, 1, "(2,0) opMul@12 end"},
    {"PlusMinusIsSubtraction", "+-1", errNone, 1, "(1,0) opSub@1 end"},
    {"DoubleConjugate", "~~2", errNone, 1, "opConj@2 (2,0) opConj@2 end"},
    {"TypedMarkerFirstIsCode128", "\"3", errNone, 1, "(3,0) f128@5 end"},
    {"TypedMarkerAfterParenthesis", "(\"3)", errNone, 1, "(3,0) f168@15 end"},
    {"TypedTokenIsAFunctionButLeftOver", "\x91\"1", errUnknownIdent, 1, "(1,0) f17@5 end"},
    {"TypedBlankCodeCompiles", "\x97\"2", errUnknownIdent, 1, "(2,0) f23@5 end"},
    {"RejectedOperatorPair", "2*-3", errOperands, 0, nullptr},
    {"RejectedLonePlus", "+", errSyntax, 0, nullptr},
    {"RejectedTrailingOperator", "3+", errOperands, 0, nullptr},
    {"UnitInsideName", "SINX", errUnknownIdent, 0, nullptr},
    {"UnitInsideNumber", "3I4", errUnknownIdent, 0, nullptr},
    {"NotANumberAfterOperand", "1+X", errUnknownIdent, 1, nullptr},
    {"FirstOperandStopsTheScan", "X+1", errUnknownIdent, 0, nullptr},
    {"LeftOverBeforeParenthesis", "2(3)", errUnknownIdent, 1, "(3,0) end"},
    {"LeftOverBeforeFunction", "2SIN(1)", errUnknownIdent, 1, "(1,0) f17@5 end"},
    {"UnknownFunctionName", "LOG(2)", errUnknownIdent, 1, "(2,0) end"},
    {"UnknownPrefix", "ASIN(1)", errUnknownIdent, 1, "(1,0) f17@5 end"},
    {"TypedBarKeepsOperandStart", "1|2", errUnknownIdent, 1, nullptr},
    {"TypedBarEndsTheCodeEarly", "1+2|", errUnknownIdent, 2, nullptr},
    {"DegreesFusedIntoFunction", "SIN(30\xB0)", errNone, 1, "(30,0) f17deg@5 end"},
    {"NegatedDegreesFused", "SIN(-45\xB0)", errNone, 1, "(45,0) opNeg@14 f17deg@5 end"},
    {"DegreesOfFunctionValue", "SIN(30)\xB0", errNone, 1, "(30,0) f17@5 opDegrees@5 end"},
    {"DegreesNotFusedIntoSum", "SIN(1+30\xB0)", errNone, 2,
     "(1,0) (30,0) opDegrees@15 opAdd@11 f17@5 end"},
    {"DegreesNotFusedIntoExp", "EXP(30\xB0)", errNone, 1, "(30,0) opDegrees@15 f4@5 end"},
    {"TypedDegreesFusedIntoAngle", "10@30DEG", errNone, 2, "(10,0) (30,0) opAngleDeg@3 end"},
    {"AngleAboveProduct", "2*3@45\xB0", errNone, 3, "(2,0) (3,0) (45,0) opAngleDeg@3 opMul@2 end"},
    {"AngleBelowPower", "1@30\xB0^2", errNone, 3,
     "(1,0) (30,0) opDegrees@5 (2,0) opPow@4 opAngle@3 end"},
    {"SignedAngle", "10@-30", errNone, 2, "(10,0) (30,0) opNeg@4 opAngle@3 end"},
    {"ParallelFromTheLeft", "6||3||2", errNone, 3,
     "(6,0) (3,0) opParallel@2 (2,0) opParallel@2 end"},
    {"ParallelSignLikeProduct",
     "6\xA6"
     "3*2",
     errNone, 3, "(6,0) (3,0) opParallel@2 (2,0) opMul@2 end"},
    {"DegreesTypedAfterName", "X1DEG", errUnknownIdent, 0, nullptr},
    {"DegreesTypedBeforeLetter", "30DEGX", errUnknownIdent, 0, nullptr},
    {"AngleWithoutMagnitude", "(@3)", errSyntax, 0, nullptr},
    {"DegreesWithoutValue", "2+\xB0", errSyntax, 1, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Table, CompileExpressionTest, ::testing::ValuesIn(kCompileCases),
                         RowName());

// Compiling reuses the array: stale items behind the new end item stay, and the
// operand values are copied into the items' own objects.
TEST_F(ParserTest, RecompilingOverwritesFromTheStart) {
    TCodeArray code;
    std::uint16_t count = 0;
    ASSERT_EQ(CompileExpression("1+2+3+4", code, count), errNone);
    // Kept to show by its address that the second compilation writes into the same operand object.
    const TComplex* firstOperand = &code.Item(1).Operand;
    ASSERT_EQ(CompileExpression("5", code, count), errNone);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(DescribeCode(code), "(5,0) end");
    EXPECT_EQ(&code.Item(1).Operand, firstOperand);
    // '1+2+3+4' puts its first opAdd at item 3, behind the operands 1 and 2. '5' writes only items
    // 1 and 2, the operand and the end item.
    EXPECT_EQ(code.Item(3).Kind, ckOperator);  // left over from the first text
}

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += part;
    return text;
}

// The code, the pending operators and the end item share the MaxCode items.
TEST_F(ParserTest, CodeArrayBoundary) {
    // A sum of n terms has n - 1 operators and needs 2n items with the end item: 500 for 250
    // terms, 502 for 251.
    const auto sum = [](int terms) { return "1" + Repeat("+1", terms - 1); };
    const auto nested = [](int functions) {
        return Repeat("SIN(", functions) + "1" + Repeat(")", functions);
    };
    const struct {
        const char* name;
        std::string text;
        int status;
        int count;
        int endItem;  // 0: not looked at
    } rows[] = {
        // 250 operands and 249 operators: 499 items, end item at 500.
        {"Sum250", sum(250), errNone, 250, 500},
        {"Sum251", sum(251), errOperands, 250, 0},
        // 498 functions fill items 2..499 with the operand at 1.
        {"Nested498", nested(498), errNone, 1, 500},
        {"Nested499", nested(499), errOperands, 1, 0},
        {"Nested500", nested(500), errOperands, 0, 0},
        {"Nested501", nested(501), errOperands, 0, 0},
    };
    // One array serves all rows, so each compiles over the items of the row before.
    TCodeArray code;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::uint16_t count = 0;
        EXPECT_EQ(CompileExpression(row.text, code, count), row.status);
        EXPECT_EQ(ExprValid, row.status == errNone);
        EXPECT_EQ(count, row.count);
        if (row.endItem != 0) {
            EXPECT_EQ(code.Item(row.endItem).Kind, ckEnd);
            // Shows that the end item at 500 is the first one. The assertion leaves the test at
            // the first wrong item instead of reporting up to 499 of them.
            for (int number = 1; number < row.endItem; ++number)
                ASSERT_NE(code.Item(number).Kind, ckEnd) << "item " << number;
        }
    }
}

// Positions are counted in int: a text whose length int cannot hold, or which
// would wrap round to a small length, is refused before it is scanned.
TEST(ExpressionLength, LongerThanIntCanCountIsRefused) {
    struct Row {
        std::size_t length;
        bool fits;
    };
    // Held as std::size_t so that the rows around it are computed unsigned. The rows shifted by 32
    // bits need a std::size_t wider than that.
    const std::size_t intMax = std::numeric_limits<int>::max();
    const Row rows[] = {
        {0, true},
        {100000, true},
        {intMax - 2, true},  // the end character and one past it still count
        {intMax - 1, false},
        {intMax, false},
        {std::size_t{1} << 31, false},
        {(std::size_t{1} << 32) + 3, false},  // an int cast would make it 3
        {std::numeric_limits<std::size_t>::max(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        EXPECT_EQ(ExpressionLengthFits(row.length), row.fits);
    }
}

// Priorities are 16 bits wide; nesting that would carry them beyond is refused
// instead of letting them wrap round.
TEST_F(ParserTest, NestingBeyondSixteenBitPrioritiesIsRefused) {
    TCodeArray code;
    std::uint16_t count = 0;
    // The highest base priority is 5 and each parenthesis adds 10, so 65530 / 10 = 6553 levels fit
    // into 65535.
    const int deepest = (65535 - 5) / 10;
    EXPECT_EQ(CompileExpression(Repeat("(", deepest) + "2+3" + Repeat(")", deepest), code, count),
              errNone);
    // 6553 * 10 + 1 for the sum. One level more would need 65541, which 16 bits would turn into 5.
    EXPECT_EQ(DescribeCode(code), "(2,0) (3,0) opAdd@65531 end");
    EXPECT_EQ(
        CompileExpression(Repeat("(", deepest + 1) + "2+3" + Repeat(")", deepest + 1), code, count),
        errOperands);
    // The compilation before left 2 here, so the refusal itself must have reset the count.
    EXPECT_EQ(count, 0);
}

}  // namespace
