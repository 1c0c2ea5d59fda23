#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += part;
    return text;
}

// Deepest nesting whose priorities fit 16 bits, and one level more.
const int kDeepest = (65535 - 5) / 10;
const std::string kTooDeep = Repeat("(", kDeepest + 1) + "1" + Repeat(")", kDeepest + 1);
const std::string kTooDeepAfterOperand = "1+" + kTooDeep;
const std::string kFunctionTooDeep = Repeat("(", kDeepest) + "sin(1)" + Repeat(")", kDeepest);
// 300 ones: 599 items.
const std::string kLongSum = "1" + Repeat("+1", 299);
// 500 functions and their operand: the operator stack meets the output before
// any operand is written.
const std::string kLongNesting = Repeat("sin(", 500) + "1" + Repeat(")", 500);

struct ReportCase {
    const char* name;
    const char* text;  // nullptr: GetValue without any SetExpression
    char separator;
    char unit;
    int status;  // after SetExpression and, when that gives 0, GetValue
    int start;
    int length;
    const char* hint;
};
void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.name; }

// The component as a front end uses it: SetExpression, GetValue only when the
// parse succeeds, then the status and where and why it failed, in the text as
// typed.
class ErrorReportTest : public ::testing::TestWithParam<ReportCase> {
protected:
    void TearDown() override {
        ImagUnitChar = 'i';
        SetDecimalSeparator(".");
    }
};

TEST_P(ErrorReportTest, PointsAtTheCause) {
    const ReportCase& row = GetParam();
    TFreeOstrelin parser;
    SetDecimalSeparator(std::string(1, row.separator));
    ImagUnitChar = row.unit;
    if (row.text != nullptr) parser.SetExpression(row.text);
    if (row.text == nullptr || parser.Status() == errNone) parser.GetValue();
    EXPECT_EQ(parser.Status(), row.status);
    EXPECT_EQ(parser.ErrorStart(), row.start);
    EXPECT_EQ(parser.ErrorLength(), row.length);
    EXPECT_EQ(parser.ErrorHint(), row.hint);
}

const ReportCase kReportCases[] = {
    {"Success", "sin(3i+4)", '.', 'i', errNone, 0, 0, ""},
    {"NotParsed", nullptr, '.', 'i', errNotParsed, 0, 0,
     "nothing has been entered yet: type an expression"},
    // Empty text: the range covers the blanks, so typing replaces them.
    {"Empty", "", '.', 'i', errSyntax, 0, 0,
     "the expression is empty: type a formula, such as sin(3i+4)"},
    {"OnlyBlanks", "  \t", '.', 'i', errSyntax, 0, 3,
     "the expression is empty: type a formula, such as sin(3i+4)"},
    // The example works with the unit letter in force.
    {"EmptyUnderJ", "", '.', 'j', errSyntax, 0, 0,
     "the expression is empty: type a formula, such as sin(3j+4)"},
    // A character no part of the language uses is named with its code point
    // wherever it stands; the typographic operators are read as operators.
    {"UnreadableCharacter", "3 \xA4 4i", '.', 'i', errSyntax, 2, 1,
     "'\xA4' (U+00A4) cannot be read in an expression: remove it"},
    {"UnreadableAfterAName", "sin(x\xB4)", '.', 'i', errSyntax, 5, 1,
     "'\xB4' (U+00B4) cannot be read in an expression: remove it"},
    {"TypographicOperatorPair",
     "2\xD7\xF7"
     "3",
     '.', 'i', errSyntax, 1, 2, "an operand is missing between '\xD7' and '\xF7'"},
    // Parentheses: the unmatched one, innermost open one first.
    {"NeverClosed", "2*(1+(3", '.', 'i', errParentheses, 5, 1, "'(' is never closed: add ')'"},
    {"Surplus", "(1))+(2", '.', 'i', errParentheses, 3, 1, "')' without a matching '('"},
    // Operators; positions count the typed blanks.
    {"OperatorPair", "2 * -3", '.', 'i', errSyntax, 2, 3,
     "two operators in a row: put brackets round the second, as in 2*(-3)"},
    {"OperandMissingBetween", "2**3", '.', 'i', errSyntax, 1, 2,
     "an operand is missing between '*' and '*'"},
    {"OperatorAtStart", "*2", '.', 'i', errSyntax, 0, 1,
     "'*' at the start needs an operand before it"},
    {"OperatorAtEnd", "3+", '.', 'i', errSyntax, 1, 1, "'+' needs an operand after it"},
    {"OperatorBeforeClose", "(1+)", '.', 'i', errSyntax, 2, 1, "'+' needs an operand after it"},
    {"LonePlus", " + ", '.', 'i', errSyntax, 1, 1, "'+' needs an operand after it"},
    {"LoneMinus", "-", '.', 'i', errSyntax, 0, 1, "'-' has no operand to work on"},
    {"ConjugateOfConjugate", "~~2", '.', 'i', errOperands, 0, 2,
     "two operators in a row: put brackets round the second, as in 2*(-3)"},
    {"OperatorWithoutLeftOperand", "()+1", '.', 'i', errOperands, 2, 1,
     "'+' needs an operand on each side"},
    {"EmptyBrackets", "()", '.', 'i', errSyntax, 0, 2,
     "empty brackets: put an expression between them"},
    {"EmptyFunction", "Sin( )", '.', 'i', errSyntax, 0, 6,
     "sin() needs an argument between its brackets"},
    {"EmptyFunctionBeforeOperand", "sin()+1", '.', 'i', errOperands, 0, 4,
     "sin() needs an argument between its brackets"},
    // Names, quoted as typed.
    {"UnknownFirstName", "foo", '.', 'i', errSyntax, 0, 3, "unknown name 'foo'"},
    {"UnknownLaterName", "1+ Xy", '.', 'i', errUnknownIdent, 3, 2, "unknown name 'Xy'"},
    {"UnknownFunction", "log(2)", '.', 'i', errUnknownIdent, 0, 3, "unknown function 'log'"},
    {"UnknownFunctionEndingInAName", "asin(1)", '.', 'i', errUnknownIdent, 0, 4,
     "unknown function 'asin'"},
    {"FunctionWithoutParenthesis", "SINX", '.', 'i', errSyntax, 0, 4,
     "'sin' is a function: write sin(x)"},
    {"FunctionWithoutArgument", "2*sqrt", '.', 'i', errUnknownIdent, 2, 4,
     "'sqrt' is a function: write sqrt(...)"},
    // Numbers in the other notation.
    {"PointUnderComma", "1.5*2", ',', 'i', errSyntax, 0, 3,
     "the decimal separator is ',': write 1,5"},
    {"CommaUnderPoint", "2*1,5e-3", '.', 'i', errUnknownIdent, 2, 6,
     "the decimal separator is '.': write 1.5e-3"},
    {"OtherUnitLetter", "4+3j", '.', 'i', errUnknownIdent, 2, 2,
     "the unit letter is i: write 3i, or switch to j under Options (brevanto-cli: --unit j)"},
    {"OtherUnitLetterUnderJ", "i", '.', 'j', errSyntax, 0, 1,
     "the unit letter is j: write j, or switch to i under Options (brevanto-cli: --unit i)"},
    {"UnitInsideNumber", "3i4", '.', 'i', errSyntax, 0, 3,
     "the unit letter i goes before or after a number, as in 3i or i3"},
    {"NotANumber", "1.2.3", '.', 'i', errSyntax, 0, 5, "'1.2.3' is not a number"},
    // Numbers outside the extended range keep their status and name the range.
    {"NumberTooLarge", "1e5000", '.', 'i', errSyntax, 0, 6,
     "'1e5000' is beyond the range of extended numbers (about 1.19E4932)"},
    {"LaterNumberTooLarge", "1+12.5e4931", '.', 'i', errUnknownIdent, 2, 9,
     "'12.5e4931' is beyond the range of extended numbers (about 1.19E4932)"},
    {"ImaginaryTooLarge", "2*1e9999i", '.', 'i', errUnknownIdent, 2, 7,
     "'1e9999i' is beyond the range of extended numbers (about 1.19E4932)"},
    {"ExponentTooSmall", "1e-5000", '.', 'i', errSyntax, 0, 7,
     "'1e-5000' has an exponent beyond the range of extended numbers (about 3.65E-4951 to "
     "1.19E4932)"},
    // Text that nothing joins to the rest.
    {"LeftOverAfterExpression", "1+2=", '.', 'i', errUnknownIdent, 3, 1,
     "'=' is left over after '2': remove it or join it with an operator"},
    {"NumberBeforeBracket", "2(3)", '.', 'i', errUnknownIdent, 0, 1,
     "'2' stands right before a bracket: put an operator between, as in 2*(3)"},
    {"NumberAndConstant", "2pi", '.', 'i', errSyntax, 0, 3,
     "a number and a name side by side: write 2*pi"},
    {"GroupsSideBySide", "(3)(4)", '.', 'i', errOperands, 2, 2,
     "two operands side by side: put an operator between them, as in (3)*(4)"},
    {"OperandAfterGroup", "sin(1)2", '.', 'i', errOperands, 5, 1,
     "two operands side by side: put an operator between them, as in (3)*(4)"},
    // Characters the preparation uses for itself.
    {"TypedBar", "1|2", '.', 'i', errUnknownIdent, 1, 1,
     "'|' cannot be typed in an expression: remove it"},
    {"TypedQuote", "\"3", '.', 'i', errBadFunction, 0, 1,
     "'\"' cannot be typed in an expression: remove it"},
    {"TypedBackslash", "2\\3", '.', 'i', errOperands, 1, 1,
     "'\\' cannot be typed: write '-' for a minus sign"},
    // The limits of the code array and of the priorities.
    {"SumTooLong", kLongSum.c_str(), '.', 'i', errOperands, 500, 99,
     "the expression is too long for one calculation: split it up"},
    {"TooLongBeforeAnyOperand", kLongNesting.c_str(), '.', 'i', errSyntax, 2000, 501,
     "the expression is too long for one calculation: split it up"},
    {"NestingTooDeep", kTooDeep.c_str(), '.', 'i', errOperands, kDeepest, 1, "nested too deeply"},
    {"NestingTooDeepAfterOperand", kTooDeepAfterOperand.c_str(), '.', 'i', errOperands,
     kDeepest + 2, 1, "nested too deeply"},
    {"FunctionNestedTooDeep", kFunctionTooDeep.c_str(), '.', 'i', errOperands, kDeepest, 4,
     "nested too deeply"},
    // Faults of the arithmetic name the operation and its place.
    {"DivisionByZero", "1 / 0", '.', 'i', errOverflow, 2, 1, "division by zero in '/' after '1'"},
    {"ReciprocalOfZero", "2+rez(0)", '.', 'i', errOverflow, 2, 4,
     "division by zero in rez after '2+'"},
    {"FarIntoALongText", "1234567890+1/(2-2)", '.', 'i', errOverflow, 12, 1,
     "division by zero in '/' after '...34567890+1'"},
    {"ExpOverflow", "exp(12000)", '.', 'i', errOverflow, 0, 4,
     "exp overflows: argument above about 11356.5"},
    {"PowerOverflow", "10^5000", '.', 'i', errOverflow, 2, 1, "'^' overflows after '10'"},
    {"LogOfZero", "ln(0)", '.', 'i', errOverflow, 0, 3,
     "ln of zero: the logarithm of 0 is infinite"},
};

INSTANTIATE_TEST_SUITE_P(Table, ErrorReportTest, ::testing::ValuesIn(kReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& row) {
                             return std::string(row.param.name);
                         });

// Whatever the text, a failure's range lies inside it and is never empty
// unless the text holds only blanks, and there is a hint; a success reports
// nothing. A range outside the text would select nonsense in the window.
TEST(ErrorReport, RangeLiesInsideEveryText) {
    static constexpr const char* pieces[] = {
        "1",  "2.5", "0",  "I",    "J",    "3I",   "PI",      "E",    "X",      "(",
        ")",  "(",   ")",  "+",    "-",    "*",    "/",       "^",    "~",      "\\",
        "\"", " ",   "|",  "SIN(", "LN(",  "EXP(", "ARCCOT(", "1E-3", "1E5000", "2,5",
        ".",  "E-",  "()", "--",   "\x91", "\xC4", "\t"};
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    TFreeOstrelin parser;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 12);
        for (int k = 0; k < count; ++k) text += pieces[pick(random)];
        ImagUnitChar = random() % 2 == 0 ? 'i' : 'j';
        SetDecimalSeparator(random() % 2 == 0 ? "." : ",");
        parser.SetExpression(text);
        if (parser.Status() == errNone) parser.GetValue();
        const int start = parser.ErrorStart();
        const int length = parser.ErrorLength();
        SCOPED_TRACE(text);
        if (parser.Status() == errNone) {
            ASSERT_EQ(start, 0);
            ASSERT_EQ(length, 0);
            ASSERT_EQ(parser.ErrorHint(), "");
            continue;
        }
        const bool onlyBlanks = text.find_first_not_of(" \t") == std::string::npos;
        ASSERT_GE(start, 0);
        ASSERT_LE(start + length, static_cast<int>(text.size()));
        ASSERT_TRUE(length > 0 || onlyBlanks);
        ASSERT_FALSE(parser.ErrorHint().empty());
    }
    ImagUnitChar = 'i';
    SetDecimalSeparator(".");
}

}  // namespace
