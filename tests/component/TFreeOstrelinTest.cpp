#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "complex/SharedValues.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

// Counts every allocation of the test program, so that a test can show that a
// stretch of code allocates nothing; and can refuse the allocations of a band of
// sizes, as exhausted memory would.
namespace {
std::size_t allocationCount = 0;
std::size_t refusedFrom = 0;
std::size_t refusedBelow = 0;
}  // namespace

// Neither is inlined: the compiler would otherwise see malloc's memory reach
// operator delete, or operator new's memory reach free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (size >= refusedFrom && size < refusedBelow) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr long double kPi = 0xC.90FDAA22168C235p-2L;

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

int presenterCalls = 0;
bool presenterAnswer = false;

bool CountingPresenter() {
    ++presenterCalls;
    return presenterAnswer;
}

bool ThrowingPresenter() { throw std::runtime_error("no window"); }

// A component created with a presenter that counts its calls.
class TFreeOstrelinTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenterCalls = 0;
        presenterAnswer = false;
        SetAboutBoxPresenter(CountingPresenter);
        parser_ = std::make_unique<TFreeOstrelin>();
    }
    void TearDown() override {
        parser_.reset();
        SetAboutBoxPresenter(nullptr);
        ImagUnitChar = 'i';
    }

    std::unique_ptr<TFreeOstrelin> parser_;
};

TEST_F(TFreeOstrelinTest, NewComponentHasNotParsed) {
    EXPECT_EQ(presenterCalls, 1);
    EXPECT_EQ(parser_->ParseStatus(), errNotParsed);
    EXPECT_EQ(parser_->Status(), errNone);
    EXPECT_EQ(parser_->StackSize(), 1);
    EXPECT_TRUE(parser_->Expression().empty());

    const TComplex& value = parser_->GetValue();
    EXPECT_EQ(parser_->Status(), errNotParsed);
    EXPECT_TRUE(SameBits(value.Re, 0) && SameBits(value.Im, 0));
    EXPECT_EQ(presenterCalls, 1);
}

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += part;
    return text;
}

struct StatusCase {
    const char* name;
    std::string text;
    int afterSet;   // Status after SetExpression (= ParseStatus)
    int afterGet;   // Status after GetValue
    int stackSize;  // 0: not looked at
};
void PrintTo(const StatusCase& row, std::ostream* out) { *out << row.name; }

class TFreeOstrelinStatus : public TFreeOstrelinTest,
                            public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TFreeOstrelinStatus, ReportsParseAndRunStatus) {
    const StatusCase& row = GetParam();
    parser_->SetExpression(row.text);
    EXPECT_EQ(parser_->Status(), row.afterSet);
    EXPECT_EQ(parser_->ParseStatus(), row.afterSet);
    if (row.stackSize != 0) {
        EXPECT_EQ(parser_->StackSize(), row.stackSize);
    }
    const TComplex& value = parser_->GetValue();
    EXPECT_EQ(parser_->Status(), row.afterGet);
    if (row.afterGet != errNone) {
        EXPECT_TRUE(SameBits(value.Re, 0) && SameBits(value.Im, 0));
    }
}

const StatusCase kStatusCases[] = {
    {"Empty", "", errSyntax, errSyntax, 1},
    {"OnlyBlanks", " \t ", errSyntax, errSyntax, 1},
    {"OpenParenthesis", "(1+2", errParentheses, errParentheses, 1},
    {"ClosedBeforeOpened", ")(", errParentheses, errParentheses, 1},
    {"TrailingOperatorBeforeAnyOperand", "3+", errSyntax, errSyntax, 1},
    {"OperatorPair", "2*-3", errSyntax, errSyntax, 1},
    {"EmptyFunction", "SIN()", errSyntax, errSyntax, 1},
    {"UnknownFirstOperand", "X", errSyntax, errSyntax, 1},
    {"UnitInsideName", "SINX", errSyntax, errSyntax, 1},
    {"LoneMinus", "-", errSyntax, errSyntax, 1},
    {"EmptyParentheses", "()", errSyntax, errSyntax, 1},
    {"UnknownSecondOperand", "1+X", errUnknownIdent, errUnknownIdent, 1},
    {"LeftOverText", "2(3)", errUnknownIdent, errUnknownIdent, 1},
    {"TypedBar", "1|2", errUnknownIdent, errUnknownIdent, 1},
    {"DivisionByZero", "1/0", errNone, errOverflow, 2},
    {"TwoGroups", "(3)(4)", errNone, errOperands, 2},
    {"OperatorWithoutLeftOperand", "()+1", errNone, errOperands, 1},
    {"FunctionCode128", "\"3", errNone, errBadFunction, 1},
    {"LongestSum", "1" + Repeat("+1", 249), errNone, errNone, 250},
    {"SumTooLong", "1" + Repeat("+1", 250), errOperands, errOperands, 250},
    {"NestingTooDeepWithOperand", Repeat("SIN(", 499) + "1" + Repeat(")", 499), errOperands,
     errOperands, 1},
    {"NestingTooDeepBeforeOperand", Repeat("SIN(", 500) + "1" + Repeat(")", 500), errSyntax,
     errSyntax, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, TFreeOstrelinStatus, ::testing::ValuesIn(kStatusCases),
                         [](const ::testing::TestParamInfo<StatusCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(TFreeOstrelinTest, DefaultExpression) {
    parser_->SetExpression("sin(3i+4)");
    EXPECT_EQ(parser_->Status(), errNone);
    EXPECT_EQ(parser_->Expression(), "SIN(3I+4)");
    EXPECT_EQ(parser_->StackSize(), 2);
    const TComplex& value = parser_->GetValue();
    EXPECT_EQ(parser_->Status(), errNone);
    EXPECT_NEAR(static_cast<double>(value.Re), -7.6192317203, 1e-9);
    EXPECT_NEAR(static_cast<double>(value.Im), -6.5481200409, 1e-9);
}

// -2 is the negation of 2 + 0i: both parts change sign, so its argument is -pi.
TEST_F(TFreeOstrelinTest, NegationGivesSignedZero) {
    parser_->SetExpression("-2");
    const TComplex& value = parser_->GetValue();
    ASSERT_EQ(parser_->Status(), errNone);
    EXPECT_TRUE(SameBits(value.Re, -2));
    EXPECT_TRUE(value.Im == 0 && std::signbit(value.Im));
    EXPECT_TRUE(SameBits(value.Argument(), -kPi));
}

// Slot 0 is the result for the component's whole life: resizing the stack never
// replaces it.
TEST_F(TFreeOstrelinTest, StackResizeKeepsSlotZero) {
    parser_->SetExpression("1+2+3");
    EXPECT_EQ(parser_->StackSize(), 3);
    const TComplex* slotZero = &parser_->GetValue();
    EXPECT_TRUE(SameBits(slotZero->Re, 6));

    parser_->SetExpression("5");
    EXPECT_EQ(parser_->StackSize(), 1);
    const TComplex& five = parser_->GetValue();
    EXPECT_EQ(&five, slotZero);
    EXPECT_TRUE(SameBits(five.Re, 5) && SameBits(five.Im, 0));

    parser_->SetExpression("1+2+3+4");
    EXPECT_EQ(parser_->StackSize(), 4);
    EXPECT_EQ(&parser_->GetValue(), slotZero);
    EXPECT_TRUE(SameBits(slotZero->Re, 10));
}

TEST_F(TFreeOstrelinTest, GetValueTwiceGivesTheSameBits) {
    for (const char* text : {"sin(3i+4)", "arccot(4+3i)^~i", "1/0"}) {
        SCOPED_TRACE(text);
        parser_->SetExpression(text);
        const TComplex first = parser_->GetValue();
        const int firstStatus = parser_->Status();
        const TComplex& second = parser_->GetValue();
        EXPECT_EQ(parser_->Status(), firstStatus);
        EXPECT_TRUE(SameBits(first.Re, second.Re) && SameBits(first.Im, second.Im));
    }
}

// A run allocates nothing, and a parse that keeps the operand count creates no
// slot (the texts it works on are its only allocations).
TEST_F(TFreeOstrelinTest, RunsAllocateNothing) {
    for (const char* text : {"sin(3i+4)", "arccot(4+3i)^~i", "1/0", "(3)(4)", "\"3",
                             "10@30\xB0/(1+2i)||tan(45deg)", "1@(2\xB0+i)", "2||(-2)"}) {
        SCOPED_TRACE(text);
        const std::size_t beforeParse = allocationCount;
        // Blanks make the text too long for a string's inner buffer, so the
        // parse's copies show on the counter.
        parser_->SetExpression(std::string(text) + std::string(40, ' '));
        const std::size_t afterParse = allocationCount;
        EXPECT_GT(afterParse, beforeParse);
        parser_->GetValue();
        parser_->GetValue();
        const std::size_t afterRuns = allocationCount;
        EXPECT_EQ(afterRuns, afterParse);
    }
}

// Names resolved at compile time: running, calling functions, setting a
// variable's value and keeping "ans" allocate nothing either.
TEST_F(TFreeOstrelinTest, RunsWithDefinitionsAllocateNothing) {
    ASSERT_EQ(parser_->DefineVariable("a", TComplex(2, 1)), errNone);
    ASSERT_EQ(parser_->DefineFunction("f", "z", "z*a+sin(z)"), errNone);
    ASSERT_EQ(parser_->DefineFunction("g", "z", "f(z)^2-f(1/z)"), errNone);
    parser_->SetExpression("g(a)+ans*a");
    ASSERT_EQ(parser_->Status(), errNone);
    parser_->GetValue();
    const std::size_t before = allocationCount;
    for (int round = 0; round < 3; ++round) {
        parser_->GetValue();
        EXPECT_EQ(parser_->Status(), errNone);
        parser_->KeepAnswer();
        EXPECT_EQ(parser_->SetVariable("A", TComplex(round, 0.5L)), errNone);
    }
    EXPECT_EQ(allocationCount, before);
}

// Refuses allocations of refusedFrom <= size < refusedBelow while it lives.
struct TRefusedSizes {
    TRefusedSizes(std::size_t from, std::size_t below) {
        refusedFrom = from;
        refusedBelow = below;
    }
    ~TRefusedSizes() { refusedFrom = refusedBelow = 0; }
    TRefusedSizes(const TRefusedSizes&) = delete;
    TRefusedSizes& operator=(const TRefusedSizes&) = delete;
};

// A number of 300 significant digits and 2000 zeros: the number reader copies
// its digits (about 330 bytes), every other allocation of the parse holds the
// whole text (over 2300 bytes). Refusing the small band fails only the reader.
const std::string kLongNumber = "7+" + std::string(300, '3') + std::string(2000, '0');

TEST_F(TFreeOstrelinTest, ExhaustedMemoryIsNotASyntaxError) {
    {
        TRefusedSizes refused(300, 400);
        parser_->SetExpression(kLongNumber);
    }
    EXPECT_EQ(parser_->Status(), errSyntax);
    EXPECT_EQ(parser_->ParseStatus(), errSyntax);
    EXPECT_TRUE(parser_->OutOfMemory());
    parser_->GetValue();  // nothing runs after a failed parse
    EXPECT_EQ(parser_->Status(), errSyntax);
    EXPECT_TRUE(parser_->OutOfMemory());

    // With the memory there, the same text is a number; a real syntax error is
    // not memory.
    parser_->SetExpression(kLongNumber);
    EXPECT_EQ(parser_->Status(), errNone);
    EXPECT_FALSE(parser_->OutOfMemory());
    parser_->SetExpression("7+");
    EXPECT_EQ(parser_->Status(), errSyntax);
    EXPECT_FALSE(parser_->OutOfMemory());

    // The copy of the text itself failing is memory too. The parse keeps the
    // buffers of earlier texts, so the text is one longer than any before.
    {
        const std::string longer = kLongNumber + "+" + kLongNumber;
        TRefusedSizes refused(longer.size(), 4 * longer.size());
        parser_->SetExpression(longer);
    }
    EXPECT_EQ(parser_->Status(), errSyntax);
    EXPECT_TRUE(parser_->OutOfMemory());
}

TEST_F(TFreeOstrelinTest, ExhaustedMemoryIsShownAsSuch) {
    TResultDisplay display;
    EvaluateForDisplay(*parser_, "1+1", display);
    {
        TRefusedSizes refused(300, 400);
        EvaluateForDisplay(*parser_, kLongNumber, display);
    }
    EXPECT_EQ(display.status, errSyntax);
    EXPECT_TRUE(display.outOfMemory);
    EXPECT_FALSE(display.hasResult);
    EXPECT_EQ(display.message, kOutOfMemoryMessage);
    EvaluateForDisplay(*parser_, "7+", display);
    EXPECT_FALSE(display.outOfMemory);
    EXPECT_EQ(display.message, StatusMessage(errSyntax));
}

TEST_F(TFreeOstrelinTest, FailedParseDoesNotRunTheOldProgram) {
    parser_->SetExpression("1+2");
    EXPECT_TRUE(SameBits(parser_->GetValue().Re, 3));
    parser_->SetExpression("(");
    EXPECT_EQ(parser_->Status(), errParentheses);
    const TComplex& value = parser_->GetValue();
    EXPECT_EQ(parser_->Status(), errParentheses);
    EXPECT_TRUE(SameBits(value.Re, 3));  // untouched: nothing ran
    // The same for a compilation that fails after writing operands.
    parser_->SetExpression("7+X");
    EXPECT_EQ(parser_->Status(), errUnknownIdent);
    EXPECT_TRUE(SameBits(parser_->GetValue().Re, 3));
}

// A fresh component and one reused after other texts give the same bits.
TEST_F(TFreeOstrelinTest, ReusedComponentMatchesFreshOne) {
    const char* const texts[] = {"sin(3i+4)",  "2^3^2",  "sqrt(-4)", "arcsin(2)", "1/0",
                                 "exp(12000)", "ln(-1)", "rez(1+i)", "-0.5+(~i)", "2*-3"};
    struct Result {
        TComplex value;
        int status;
    };
    Result reused[std::size(texts)];
    for (std::size_t k = 0; k < std::size(texts); ++k) {
        parser_->SetExpression(texts[k]);
        reused[k] = {parser_->GetValue(), parser_->Status()};
    }
    parser_.reset();
    for (std::size_t k = 0; k < std::size(texts); ++k) {
        SCOPED_TRACE(texts[k]);
        TFreeOstrelin fresh;
        fresh.SetExpression(texts[k]);
        const TComplex& value = fresh.GetValue();
        EXPECT_EQ(fresh.Status(), reused[k].status);
        // Without a run the value is whatever the last run left.
        if (fresh.ParseStatus() == errNone) {
            EXPECT_TRUE(SameBits(value.Re, reused[k].value.Re) &&
                        SameBits(value.Im, reused[k].value.Im));
        }
    }
}

TEST_F(TFreeOstrelinTest, ShowInfoGoesThroughThePresenter) {
    presenterAnswer = true;
    EXPECT_TRUE(parser_->ShowInfo());
    presenterAnswer = false;
    EXPECT_FALSE(parser_->ShowInfo());
    EXPECT_EQ(presenterCalls, 3);
    SetAboutBoxPresenter(ThrowingPresenter);
    EXPECT_FALSE(parser_->ShowInfo());
    SetAboutBoxPresenter(nullptr);
    EXPECT_FALSE(parser_->ShowInfo());
}

// The constructor sets up the process-wide state; the destructor frees the
// shared values.
TEST(TFreeOstrelinLifetime, SetsUpAndTearsDownProcessState) {
    SetAboutBoxPresenter(nullptr);
    ImagUnitChar = 'j';
    NumberChars.reset();
    {
        TFreeOstrelin parser;
        EXPECT_EQ(ImagUnitChar, 'i');
        EXPECT_EQ(NumberChars, DigitsAndPoint());
        ASSERT_NE(ComplexOne, nullptr);
        EXPECT_TRUE(SameBits(ComplexHalf->Re, 0.5L));
        EXPECT_TRUE(SameBits(ComplexMinusI->Im, -1));
        EXPECT_FALSE(parser.ShowInfo());
    }
    EXPECT_EQ(ComplexOne, nullptr);
    EXPECT_EQ(ComplexScratch, nullptr);
}

// Overridden Parse and Evaluate are what SetExpression and GetValue call, and
// whatever they throw stays inside the component.
class ThrowingComponent : public TFreeOstrelin {
public:
    bool throwInParse = false;

protected:
    std::uint8_t Parse() override {
        if (throwInParse) throw std::runtime_error("parse");
        return TFreeOstrelin::Parse();
    }
    std::uint8_t Evaluate() override { throw std::bad_alloc(); }
};

TEST(TFreeOstrelinLifetime, OverridesAreCalledAndNothingEscapes) {
    SetAboutBoxPresenter(nullptr);
    ThrowingComponent parser;
    parser.SetExpression("1+2");
    EXPECT_EQ(parser.Status(), errNone);
    parser.GetValue();
    EXPECT_EQ(parser.Status(), errOverflow);
    parser.throwInParse = true;
    parser.SetExpression("1+2");
    EXPECT_EQ(parser.Status(), errSyntax);
    EXPECT_EQ(parser.ParseStatus(), errSyntax);
}

TEST(TFreeOstrelinDeathTest, SecondComponentIsRefused) {
    SetAboutBoxPresenter(nullptr);
    EXPECT_DEATH(
        {
            TFreeOstrelin first;
            TFreeOstrelin second;
        },
        "second parser component");
}

}  // namespace
