/*
 * Drives the parser component the way a user would, line by line, and checks definitions, the
 * running result "ans", refusals and the text forms that store values. Enter parses a line,
 * evaluates it and offers the result as "ans", while Value evaluates a text and leaves "ans"
 * alone, so a check can compare two texts after the same entries. Numbers are mostly compared as
 * raw bits, which makes the sign of a zero and the last digit count. The file tests format the
 * definitions, clear them and load the text back into the same parser.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "component/DefinitionsFile.h"
#include "component/HexFloat.h"
#include "component/TFreeOstrelin.h"
#include "component/ValueText.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

// Variables, functions of one argument and "ans" through the component; the
// definitions file.

namespace {

// Compares the 10 bytes that hold an x87 extended value; long double is stored in more bytes than
// that, and the padding may differ between equal numbers. Unlike ==, this tells -0 from 0.
bool SameBits(const TComplex& a, const TComplex& b) {
    return std::memcmp(&a.Re, &b.Re, 10) == 0 && std::memcmp(&a.Im, &b.Im, 10) == 0;
}

class DefinitionsTest : public ::testing::Test {
protected:
    // The separator is set by a free function, outside any parser, so each test puts it back to
    // "." before its parser reads text.
    void SetUp() override {
        SetDecimalSeparator(".");
        parser_ = std::make_unique<TFreeOstrelin>();
    }

    // Evaluates one line as a front end does and returns its status.
    int Enter(const std::string& text) {
        // GetValue runs only after a clean parse, so a parse failure keeps its own status.
        // KeepAnswer is called in either case: after a failure "ans" must stay as it was, which
        // AnsChainMatchesTheDirectComputation checks with "ans/0".
        parser_->SetExpression(text);
        if (parser_->Status() == errNone) parser_->GetValue();
        parser_->KeepAnswer();
        return parser_->Status();
    }

    // The value of a text that must evaluate.
    TComplex Value(const std::string& text) {
        // KeepAnswer is deliberately absent here: callers evaluate several texts in a row and
        // "ans" must still be the result of the last Enter.
        parser_->SetExpression(text);
        TComplex value = parser_->GetValue();
        EXPECT_EQ(parser_->Status(), errNone) << text << ": " << parser_->ErrorHint();
        return value;
    }

    std::unique_ptr<TFreeOstrelin> parser_;
};

// Each row: lines entered one after the other; the last line's text must then
// have the same value, bit for bit, as `same` (a text without names).
TEST_F(DefinitionsTest, NamesTakeTheirValues) {
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        const char* text;
        const char* same;
    };
    // NestedCalls by hand: f(1) is 2, g(2) is f(f(2))*2, f(f(2)) is 4, so the result is 8, as is
    // ((1+1+1)+1)*2. VariableReadAtCall expects 15, not 6, because the body reads k when it is
    // called and not when it is defined.
    const Row rows[] = {
        {"Variable", {"a = 3+4i"}, "abs(a)", "abs(3+4i)"},
        {"CaseInsensitive", {"Speed_2 = 1/3"}, "SPEED_2*sPeEd_2", "(1/3)*(1/3)"},
        {"VariableOfVariable", {"a = 2", "b = a^10"}, "b-1", "2^10-1"},
        {"Redefined", {"a = 2", "a = a*7"}, "a", "2*7"},
        {"Function", {"f(z) = z^2+1"}, "f(2+i)", "(2+i)^2+1"},
        {"ParameterShadowsVariable", {"z = 100", "f(z) = z*2"}, "f(3)", "3*2"},
        {"NestedCalls", {"f(w) = w+1", "g(w) = f(f(w))*2"}, "g(f(1))", "((1+1+1)+1)*2"},
        {"CallInOperators", {"f(x) = sin(x)"}, "-f(1)^2+f(2)", "-sin(1)^2+sin(2)"},
        {"VariableReadAtCall", {"k = 2", "f(x) = x*k", "k = 5"}, "f(3)", "3*5"},
        {"RedefinedFunctionSeenByCaller",
         {"f(x) = x", "g(x) = f(x)+1", "f(x) = 10*x"},
         "g(2)",
         "10*2+1"},
        {"AnsAfterVariable", {"a = 6"}, "ans/2", "6/2"},
        {"AnsNotTakenByFunction", {"7", "f(x) = x"}, "ans", "7"},
        {"UnitJ", {"r = 2"}, "r*i", "2*i"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one parser, so names left by an earlier row would otherwise change what
        // this one means.
        parser_->ClearDefinitions();
        for (const std::string& line : row.lines) {
            Enter(line);
            ASSERT_EQ(parser_->Status(), errNone) << line << ": " << parser_->ErrorHint();
        }
        // Evaluating this text first does not disturb the rows that use "ans": for
        // AnsAfterVariable it gives 3, yet "ans/2" afterwards must still see 6.
        const TComplex expected = Value(row.same);
        EXPECT_TRUE(SameBits(Value(row.text), expected)) << row.text;
    }
}

// Each row: lines that must succeed, then a line that fails with `status`
// and a hint that contains `hint`, marking `marked` characters of it.
TEST_F(DefinitionsTest, RefusalsHaveAStatusAndHint) {
    struct Row {
        const char* name;
        std::vector<std::string> before;
        const char* text;
        int status;
        const char* hint;
        const char* marked;
    };
    // The marked text is what a front end would select: the offending name or parameter, not the
    // whole line. In RecursionThroughOther the first f is harmless; it is redefining it through g,
    // which already calls f, that closes the loop.
    const Row rows[] = {
        {"Constant", {}, "pi = 3", errDefinition, "is a constant", "pi"},
        {"ConstantE", {}, "e = 2", errDefinition, "is a constant", "e"},
        {"Unit", {}, "j = 2", errDefinition, "imaginary unit", "j"},
        {"ReadsAsNumber", {}, "i3 = 2", errDefinition, "reads as a number", "i3"},
        {"Ans", {}, "ans = 2", errDefinition, "last result", "ans"},
        {"BuiltInFunction", {}, "sin = 2", errDefinition, "built-in function", "sin"},
        {"BuiltInAsFunction", {}, "sqrt(x) = x", errDefinition, "built-in function", "sqrt"},
        {"EndsInFunctionName", {}, "basin(x) = x", errDefinition, "ends in the function", "basin"},
        {"Exponent", {}, "x1e = 2", errDefinition, "exponent", "x1e"},
        {"BadParameter", {}, "f(2) = 2", errDefinition, "parameter", "2"},
        {"DirectRecursion", {}, "f(z) = f(z)+1", errRecursion, "call itself", "f"},
        {"RecursionThroughOther",
         {"f(z) = z", "g(z) = f(z)*2"},
         "f(z) = g(z)",
         errRecursion,
         "call itself",
         "f"},
        {"UsedAsVariable", {"a = 1", "f(z) = z*a"}, "a(z) = z", errDefinition, "used by f", "a"},
        {"UnknownName", {"alpha = 1"}, "1+alpah", errUnknownIdent, "did you mean 'alpha'", "alpah"},
        {"UnknownInBody", {}, "f(z) = z*q", errUnknownIdent, "unknown name 'q'", "q"},
        {"EmptyRightSide", {}, "a = ", errSyntax, "", " "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        parser_->ClearDefinitions();
        for (const std::string& line : row.before) ASSERT_EQ(Enter(line), errNone) << line;
        // Counted after the preparatory lines, so the check at the end of the row sees just what
        // the refused line did to the table.
        const auto before = parser_->Definitions().size();
        EXPECT_EQ(Enter(row.text), row.status);
        EXPECT_NE(parser_->ErrorHint().find(row.hint), std::string::npos) << parser_->ErrorHint();
        const std::string text = row.text;
        // Asserted before the substr below, which throws if the start lies past the end of the
        // text.
        ASSERT_LE(parser_->ErrorStart() + parser_->ErrorLength(), static_cast<int>(text.size()));
        EXPECT_EQ(text.substr(static_cast<std::size_t>(parser_->ErrorStart()),
                              static_cast<std::size_t>(parser_->ErrorLength())),
                  row.marked);
        EXPECT_EQ(parser_->Definitions().size(), before) << "a refusal defines nothing";
    }
}

// Texts with "=" that are no definition fail as they always have.
TEST_F(DefinitionsTest, TextsThatAreNoDefinitionKeepTheirStatus) {
    // Which failure each text gives is left open; it must just not be reported as a faulty
    // definition, nor leave a name behind.
    for (const char* text : {"1+2=", "=3", "(a)=2", "a b = 2"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(Enter(text), errNone);
        EXPECT_NE(parser_->Status(), errDefinition);
        EXPECT_TRUE(parser_->Definitions().empty());
    }
}

// The result of each step is the next step's "ans": a hundred steps give what
// the same operations give on TComplex values directly, bit for bit.
TEST_F(DefinitionsTest, AnsChainMatchesTheDirectComputation) {
    // These parts are sums of powers of two, so the constants here and the decimal texts entered
    // below denote exactly the same numbers and no rounding can separate the two computations.
    TComplex direct(0.5L, -0.25L);
    const TComplex factor(0.5L, 0.25L);
    const TComplex four(4, 0);
    ASSERT_EQ(Enter("0.5-0.25i"), errNone);
    for (int step = 0; step < 100; ++step) {
        SCOPED_TRACE(step);
        TComplex sine;
        // The sine must be taken from a copy before direct is multiplied, because both terms of
        // the entered formula use the old "ans".
        sine.CopyFrom(direct);
        sine.Sin();
        sine.Divide(four);
        // Product first, then the sum, in the same operand order as the text; another order could
        // round differently and break the bit comparison.
        direct.Multiply(factor);
        direct.Add(sine);
        ASSERT_EQ(Enter("ans*(0.5+0.25i)+sin(ans)/4"), errNone) << parser_->ErrorHint();
        ASSERT_TRUE(SameBits(parser_->Answer(), direct));
    }
    // A failure leaves "ans" as it was.
    EXPECT_EQ(Enter("ans/0"), errOverflow);
    EXPECT_TRUE(SameBits(parser_->Answer(), direct));
}

TEST_F(DefinitionsTest, TableOperations) {
    const TComplex two(2, 0);
    EXPECT_EQ(parser_->DefineVariable("a", two), errNone);
    EXPECT_EQ(parser_->DefineFunction("f", "z", "z*a+1"), errNone);
    // 3*2+1 = 7, with a = 2 read from the table.
    EXPECT_TRUE(SameBits(Value("f(3)"), TComplex(7, 0)));

    // A new value reaches the compiled text and the function body alike.
    parser_->SetExpression("f(a)");
    // f(a) with a = 2 is 2*2+1 = 5. After the change to 3 below, GetValue alone must give 3*3+1 =
    // 10, without a new SetExpression.
    EXPECT_TRUE(SameBits(parser_->GetValue(), TComplex(5, 0)));
    EXPECT_EQ(parser_->SetVariable("A", TComplex(3, 0)), errNone);
    EXPECT_TRUE(SameBits(parser_->GetValue(), TComplex(10, 0)));
    // SetVariable changes an existing variable and does not create one; DefineVariable is the call
    // that adds a name.
    EXPECT_EQ(parser_->SetVariable("nothing", two), errUnknownIdent);

    // What a function uses cannot be removed.
    EXPECT_EQ(parser_->RemoveDefinition("a"), errDefinition);
    EXPECT_NE(parser_->DefinitionHint().find("used by f"), std::string::npos);
    EXPECT_EQ(parser_->DefineVariable("pi", two), errDefinition);
    EXPECT_EQ(parser_->DefineFunction("g", "z", "g(z)"), errRecursion);
    EXPECT_EQ(parser_->DefineFunction("g", "z", "z+"), errSyntax);

    // The refused definitions of pi and g have left no entry, and the list keeps the order of
    // definition.
    const auto list = parser_->Definitions();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "a");
    EXPECT_EQ(list[1].name, "f");
    EXPECT_EQ(list[1].body, "z*a+1");
    // "ans" comes first among the names although Definitions does not list it.
    EXPECT_EQ(parser_->DefinedNames(), "ans\na\nf");

    // The current text compiles again once its names are gone.
    EXPECT_EQ(parser_->RemoveDefinition("F"), errNone);
    EXPECT_EQ(parser_->RemoveDefinition("a"), errNone);
    // The current text is still "f(a)" from above, so evaluating it now meets names that no longer
    // exist.
    parser_->GetValue();
    EXPECT_EQ(parser_->Status(), errSyntax);
    EXPECT_EQ(parser_->RemoveDefinition("a"), errUnknownIdent);

    EXPECT_EQ(Enter("b = 1"), errNone);
    parser_->ClearDefinitions();
    EXPECT_TRUE(parser_->Definitions().empty());
    EXPECT_EQ(Enter("b"), errSyntax);
}

TEST_F(DefinitionsTest, FailureInsideAFunctionNamesIt) {
    ASSERT_EQ(Enter("f(z) = 1/z"), errNone);
    // The division by zero happens in the body, so the hint must quote the definition of f and not
    // just the entered line.
    EXPECT_EQ(Enter("2+f(0)"), errOverflow);
    EXPECT_NE(parser_->ErrorHint().find("f(z) = 1/z"), std::string::npos) << parser_->ErrorHint();
    // After a failed evaluation GetValue returns zero, not a partial result.
    EXPECT_TRUE(SameBits(parser_->GetValue(), TComplex(0, 0)));
    // A fault before the call is the text's own.
    EXPECT_EQ(Enter("1/0+f(1)"), errOverflow);
    EXPECT_EQ(parser_->ErrorHint().find("f(z)"), std::string::npos) << parser_->ErrorHint();
    // So is a fault after the call: the division by i^2+1 = 0 in registers
    // must still count when a later function (arsinh) tests its own flags.
    EXPECT_EQ(Enter("f(1)/(i^2+1) + arsinh(i)"), errOverflow);
    EXPECT_EQ(Enter("f(1)/(i^2+1) + 1"), errOverflow);
}

TEST(HexFloatText, ReadsWhatTheFormatterWrites) {
    // Covers both zeros, the smallest denormal (2^-16445), the smallest normal number (2^-16382)
    // and the largest finite one, whose 64 significand bits are all set. 1e4000 lies far outside
    // the range of a double.
    const long double values[] = {
        0.0L,        -0.0L,       1.0L / 3.0L, -2.5L,    1e4000L,
        0x1p-16445L, 0x1p-16382L, 3.0L,        -1e-300L, 0xf.fffffffffffffffp+16380L};
    const THexFloatFormatter hex;
    for (const long double value : values) {
        char text[THexFloatFormatter::kCapacity];
        const std::size_t length = hex.Format(value, text);
        // Starts at 1, which is not among the values, so a reader that returned true without
        // storing anything would be caught.
        long double back = 1;
        ASSERT_TRUE(ReadHexFloat(std::string_view(text, length), back)) << text;
        EXPECT_EQ(std::memcmp(&back, &value, 10), 0) << text;
    }
    long double ignored = 0;
    // The long one has 17 hex digits, more than a 64-bit significand holds; the last has a
    // trailing blank, so the whole text must be consumed.
    for (const char* bad : {"", "0x", "0xp+0", "12", "0x1p", "0x1.2.3p+0", "0x1g+0",
                            "0x12345678901234567p+0", "0x1p+99999", "0x1p+0 "}) {
        EXPECT_FALSE(ReadHexFloat(bad, ignored)) << bad;
    }
}

class DefinitionsFileTest : public DefinitionsTest {
protected:
    void SetUp() override {
        // The base set-up creates parser_, which the tests of this class use as well.
        DefinitionsTest::SetUp();
        // The process id keeps test processes running at the same time from deleting each other's
        // folder in TearDown.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("definitions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(DefinitionsFileTest, RoundTripIsBitForBit) {
    // Chosen for what decimal text easily loses: a third has no finite binary form, the zeros
    // carry signs, and w is scaled below the normal range, so its parts are denormals.
    ASSERT_EQ(Enter("third = 1/3-0i"), errNone);
    ASSERT_EQ(Enter("negzero = -0"), errNone);
    ASSERT_EQ(Enter("w = exp(i*0.3)*1E-4940"), errNone);
    ASSERT_EQ(Enter("f(z) = z^2 + third"), errNone);
    const auto saved = parser_->Definitions();
    const std::string text = FormatDefinitions(*parser_);

    parser_->ClearDefinitions();
    EXPECT_EQ(LoadDefinitions(*parser_, text), "");
    const auto loaded = parser_->Definitions();
    ASSERT_EQ(loaded.size(), saved.size());
    for (std::size_t k = 0; k < saved.size(); ++k) {
        SCOPED_TRACE(saved[k].name);
        EXPECT_EQ(loaded[k].name, saved[k].name);
        EXPECT_EQ(loaded[k].kind, saved[k].kind);
        EXPECT_TRUE(SameBits(loaded[k].value, saved[k].value));
    }
    // Formatting again also covers the function body, which the loop above does not compare.
    EXPECT_EQ(FormatDefinitions(*parser_), text);
}

TEST_F(DefinitionsFileTest, DamagedLinesAreSkippedAndNamedOnce) {
    const std::string text =
        "# hand-written\n"
        "a = 3+4i\r\n"
        "\n"
        "b = 0xcp-2 0xZZp+0\n"
        "f(z) = z*a\n"
        "sin(3)\n"
        "pi = 3\n"
        "g(z) = g(z)\n"
        "d = 0x8p-3 -0x0p+0";
    const std::string message = LoadDefinitions(*parser_, text);
    // Position 0 means that the message begins with the count, not merely contains it.
    EXPECT_EQ(message.find("skipped 4 lines"), 0u) << message;
    EXPECT_NE(message.find("line 4:"), std::string::npos) << message;
    std::vector<std::string> names;
    for (const auto& view : parser_->Definitions()) names.push_back(view.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "f", "d"}));
    // 0x8p-3 is 8/8 = 1, and the imaginary part must keep its minus sign although it is zero. In
    // the next check f(2) is 2*(3+4i) = 6+8i, so f picked up the a that was loaded.
    EXPECT_TRUE(SameBits(Value("d"), TComplex(1, -0.0L)));
    EXPECT_TRUE(SameBits(Value("f(2)"), TComplex(6, 8)));
}

}  // namespace

namespace {

// The exact text of a value reads back as the same bits, under both separators
// (a zero part other than -0 with a negative imaginary part may change sign).
TEST_F(DefinitionsTest, ExactValueTextReadsBackBitForBit) {
    const TComplex values[] = {{1.0L / 3.0L, 0},
                               {3, 4},
                               {-0.0L, -1.5e-7L},
                               {0x1p-16445L, 1e4000L},
                               {-123456789.123456789L, 0.1L}};
    for (const char separator : {'.', ','}) {
        // The parser has to read with the separator that ExactValueText writes with, so both are
        // switched together.
        SetDecimalSeparator(std::string(1, separator));
        for (const TComplex& value : values) {
            const std::string text = ExactValueText(value, 'i', separator);
            SCOPED_TRACE(text);
            EXPECT_TRUE(SameBits(Value(text), value));
        }
    }
    SetDecimalSeparator(".");
    // The short form drops a zero part and writes a coefficient of 1 as the bare unit letter.
    // Letter and separator are arguments here, which is why "0,5" comes out while the parser's
    // separator is ".".
    EXPECT_EQ(ShortValueText(TComplex(3, -4), 'j', '.'), "3-4j");
    EXPECT_EQ(ShortValueText(TComplex(0, 1), 'i', '.'), "i");
    EXPECT_EQ(ShortValueText(TComplex(0.5L, 0), 'i', ','), "0,5");
}

}  // namespace

namespace {

// A function called through its handle gives what the text gives, and the
// handle follows the name through a redefinition and a removal.
TEST_F(DefinitionsTest, FunctionHandleCallsTheCompiledBody) {
    // -1 stands for a name without a function; the last check shows that CallFunction refuses it
    // too.
    EXPECT_EQ(parser_->FunctionHandle("f"), -1);
    ASSERT_EQ(parser_->DefineFunction("f", "z", "sin(z)*exp(-z/2)+z^3"), errNone);
    const int handle = parser_->FunctionHandle("F");
    ASSERT_GE(handle, 0);
    // Holds the argument on the way in and the result on the way out, so every call below gets a
    // variable of its own or one whose content no longer matters.
    TComplex value(0.37L, -1.21L);
    EXPECT_EQ(parser_->CallFunction(handle, value), errNone);
    EXPECT_TRUE(SameBits(value, Value("sin(0.37-1.21i)*exp(-(0.37-1.21i)/2)+(0.37-1.21i)^3")));

    // The handle is not fetched again: the same number must now reach 1/w, as the overflow at zero
    // shows.
    ASSERT_EQ(parser_->DefineFunction("f", "w", "1/w"), errNone);
    TComplex zero(0, 0);
    EXPECT_EQ(parser_->CallFunction(handle, zero), errOverflow);
    ASSERT_EQ(parser_->RemoveDefinition("f"), errNone);
    TComplex one(1, 0);
    // Once the name is removed the old handle must be refused with a status, not run the former
    // body.
    EXPECT_EQ(parser_->CallFunction(handle, one), errBadFunction);
    EXPECT_EQ(parser_->CallFunction(-1, one), errBadFunction);
}

}  // namespace
