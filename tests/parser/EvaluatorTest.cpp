#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ParserTestSupport.h"
#include "complex/FpFault.h"
#include "parser/Compiler.h"
#include "parser/Evaluator.h"
#include "parser/FunctionOperations.h"
#include "parser/FunctionTable.h"
#include "parser/NotationOperations.h"
#include "parser/OperandReader.h"
#include "parser/Preparation.h"
#include "parser/StatusCodes.h"

namespace {

// Hand-built code: items are written from item 1 on.
class RunCodeTest : public ParserTest {
protected:
    int Operand(int number, long double re, long double im = 0) {
        TCodeItem& item = code_.Item(number);
        item.Kind = ckOperand;
        item.Operand.SetValue(re, im);
        return number + 1;
    }
    int Item(int number, std::uint8_t kind, int opCode) {
        TCodeItem& item = code_.Item(number);
        item.Kind = kind;
        item.OpCode = static_cast<std::uint8_t>(opCode);
        return number + 1;
    }
    int End(int number) { return Item(number, ckEnd, 0); }
    // Writes items from item `next` on and returns the number of the item after
    // them. An item is an operand value (>= 0), an operator (-opcode) or a
    // function (1000 + code).
    template <typename Items>
    int WriteFrom(int next, const Items& items) {
        for (const int item : items) {
            if (item >= 1000) {
                next = Item(next, ckFunction, item - 1000);
            } else if (item < 0) {
                next = Item(next, ckOperator, -item);
            } else {
                next = Operand(next, item);
            }
        }
        return next;
    }
    // The same from item 1 on, with an end item behind them.
    void Write(std::initializer_list<int> items) { End(WriteFrom(1, items)); }

    TComplex& Run(std::uint16_t slots) {
        stack_.Resize(slots);
        status_ = -1;
        return RunCode(code_, status_, stack_);
    }

    void ExpectZeroResult(const TComplex& result) {
        EXPECT_TRUE(SameBits(result.Re, 0) && SameBits(result.Im, 0))
            << Hex(result.Re) << " " << Hex(result.Im);
        EXPECT_FALSE(ExprValid);
    }

    TCodeArray code_;
    TOperandStack stack_;
    int status_ = -1;
};

TEST_F(RunCodeTest, EndItemAsTheLastItemOfTheArray) {
    // One operand and 498 negations: 499 items, the end item at 500.
    int next = Operand(1, 1, 0);
    while (next < MaxCode) next = Item(next, ckOperator, opNeg);
    End(MaxCode);
    const TComplex& result = Run(1);
    EXPECT_EQ(status_, errNone);
    EXPECT_TRUE(ExprValid);
    EXPECT_TRUE(SameBits(result.Re, 1) && SameBits(result.Im, 0));
    EXPECT_EQ(&result, &stack_.Slot(0));
}

TEST_F(RunCodeTest, NoEndItemWithinTheArray) {
    // The 500th item is still applied (it pushes 7 into slot 1), then the run ends.
    int next = Operand(1, 1, 0);
    while (next < MaxCode) next = Item(next, ckOperator, opNeg);
    Operand(MaxCode, 7);
    const TComplex& result = Run(2);
    EXPECT_EQ(status_, errOperands);
    ExpectZeroResult(result);
    EXPECT_TRUE(SameBits(stack_.Slot(1).Re, 7));
}

TEST_F(RunCodeTest, StatusOfTheLastItemBecomesFive) {
    const struct {
        const char* name;
        int opCode;
        long double operand;
    } rows[] = {{"BadFunction", 23, 1}, {"Fault", 3 /* LN */, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int next = Operand(1, row.operand);
        while (next < MaxCode) next = Item(next, ckOperator, opConj);
        Item(MaxCode, ckFunction, row.opCode);
        ExpectZeroResult(Run(1));
        EXPECT_EQ(status_, errOperands);
    }
}

TEST_F(RunCodeTest, FunctionCodesThatNameNoOperation) {
    for (const int opCode : {23, 0, 28, 128, 155, 255}) {
        SCOPED_TRACE(opCode);
        End(Item(Operand(1, 2), ckFunction, opCode));
        ExpectZeroResult(Run(1));
        EXPECT_EQ(status_, errBadFunction);
    }
}

// Runs that fail leave 0 + 0i in slot 0 and the fault flags clear. Items that
// find fewer values than they need, pushes without a free slot, and runs that end
// with other than one value report 5; the first failing item decides the status,
// so a fault is reported as 7 even when a later item would fail in another way.
TEST_F(RunCodeTest, FailingRuns) {
    const struct {
        const char* name;
        std::initializer_list<int> items;  // as Write takes them
        std::uint16_t slots;
        int status;
    } rows[] = {
        {"BinaryWithOneValue", {1, -opAdd}, 1, errOperands},
        {"BinaryWithNoValue", {-opMul, 2}, 1, errOperands},
        {"UnaryWithNoValue", {-opNeg, 2}, 1, errOperands},
        {"ConjugateWithNoValue", {-opConj, 2, -opConj}, 1, errOperands},
        {"FunctionWithNoValue", {1017, 1, -opAdd}, 1, errOperands},
        {"PushBeyondTheStack", {1, 2, -opAdd}, 1, errOperands},
        {"TwoValuesLeft", {3, 4}, 2, errOperands},
        {"ThreeValuesLeft", {1, 2, 3}, 3, errOperands},
        {"NoValueLeft", {}, 1, errOperands},
        {"OneByZeroPlusSinTwo", {1, 0, -opDiv, 2, 1017, -opAdd}, 3, errOverflow},
        {"FaultThenTwoValuesLeft", {1, 0, -opDiv, 2}, 2, errOverflow},
        {"FaultThenAnOperatorWithoutValues", {1, 0, -opDiv, -opAdd}, 2, errOverflow},
        {"FaultThenAPushBeyondTheStack", {1, 0, -opDiv, 2, 3}, 2, errOverflow},
        {"FaultThenABadFunction", {1, 0, -opDiv, 1023}, 2, errOverflow},
        {"FaultInAFunction", {0, 1003, 1017}, 1, errOverflow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Write(row.items);
        ExpectZeroResult(Run(row.slots));
        EXPECT_EQ(status_, row.status);
        EXPECT_EQ(fpfault::Raised(), 0);
    }
}

// An operand followed by an operator with two operands is applied in one step;
// when that operator is the 500th item, the run must still end there with 5 and
// never read past the array.
TEST_F(RunCodeTest, OperandBeforeAnOperatorThatIsTheLastItem) {
    int next = Operand(1, 1);
    while (next < MaxCode - 1) next = Item(next, ckOperator, opConj);
    Operand(MaxCode - 1, 2);
    Item(MaxCode, ckOperator, opAdd);
    ExpectZeroResult(Run(2));
    EXPECT_EQ(status_, errOperands);
}

// Fault flags left raised by code before a run (here an invalid operation) are
// not a fault of the run: every run decides its status as from clear flags and
// leaves the flags clear.
TEST_F(RunCodeTest, FlagsRaisedBeforeTheRun) {
    const struct {
        const char* name;
        std::initializer_list<int> items;  // as Write takes them
        std::uint16_t slots;
        int status;
        long double re;
    } rows[] = {
        {"Succeeds", {1, 2, -opAdd}, 2, errNone, 3},
        {"Faults", {1, 0, -opDiv}, 2, errOverflow, 0},
        {"TooFewOperands", {1, -opAdd}, 1, errOperands, 0},
        {"BadFunction", {2, 1023}, 1, errBadFunction, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Write(row.items);
        volatile long double zero = 0;
        volatile long double notANumber = zero / zero;
        static_cast<void>(notANumber);
        ASSERT_NE(fpfault::Raised(), 0);
        const TComplex& result = Run(row.slots);
        EXPECT_EQ(status_, row.status);
        EXPECT_TRUE(SameBits(result.Re, row.re) && SameBits(result.Im, 0));
        EXPECT_EQ(ExprValid, row.status == errNone);
        EXPECT_EQ(fpfault::Raised(), 0);
    }
    // The 500th item without an end item: 5, not the 7 of a fault.
    int next = Operand(1, 1);
    while (next <= MaxCode) next = Item(next, ckOperator, opConj);
    volatile long double zero = 0;
    volatile long double notANumber = zero / zero;
    static_cast<void>(notANumber);
    ExpectZeroResult(Run(1));
    EXPECT_EQ(status_, errOperands);
    EXPECT_EQ(fpfault::Raised(), 0);
}

// Without an end item, a fault before the 500th item ends the run with 7; the
// 500th item itself turns any status into 5.
TEST_F(RunCodeTest, FaultBeforeTheLastItemOfAnArrayWithoutEndItem) {
    int next = Operand(1, 0);
    next = Item(next, ckFunction, 3);  // LN of 0 faults
    while (next < MaxCode) next = Item(next, ckOperator, opConj);
    Item(MaxCode, ckOperator, opConj);
    ExpectZeroResult(Run(1));
    EXPECT_EQ(status_, errOverflow);
}

// The evaluator's contract carried out the plain way: one item at a time,
// through TComplex's own operations, the fault flags tested after every item.
struct TPlainRun {
    int status;
    TComplex value;
};

TPlainRun PlainRun(const TCodeArray& code, int slots) {
    fpfault::Clear();
    std::vector<TComplex> stack(static_cast<std::size_t>(slots));
    const auto at = [&stack](int index) -> TComplex& {
        return stack[static_cast<std::size_t>(index)];
    };
    int top = -1;
    for (int position = 1; position <= MaxCode; ++position) {
        const TCodeItem& item = code.Item(position);
        int status = errNone;
        if (item.Kind == ckEnd)
            return {top == 0 ? errNone : errOperands, top == 0 ? at(0) : TComplex()};
        try {
            if (item.Kind == ckOperand) {
                if (top + 1 >= slots)
                    status = errOperands;
                else
                    at(++top).CopyFrom(item.Operand);
            } else if (item.Kind == ckOperator) {
                const bool binary = item.OpCode == opAdd || item.OpCode == opSub ||
                                    item.OpCode == opMul || item.OpCode == opDiv ||
                                    item.OpCode == opPow || item.OpCode == opAngle ||
                                    item.OpCode == opAngleDeg || item.OpCode == opParallel;
                const bool unary =
                    item.OpCode == opNeg || item.OpCode == opConj || item.OpCode == opDegrees;
                if (top + 1 < (binary ? 2 : unary ? 1 : 0)) {
                    status = errOperands;
                } else if (binary) {
                    TComplex& lower = at(top - 1);
                    const TComplex& upper = at(top);
                    if (item.OpCode == opAdd) lower.Add(upper);
                    if (item.OpCode == opSub) lower.Subtract(upper);
                    if (item.OpCode == opMul) lower.Multiply(upper);
                    if (item.OpCode == opDiv) lower.Divide(upper);
                    if (item.OpCode == opPow) lower.Power(upper);
                    if (item.OpCode == opAngle || item.OpCode == opAngleDeg)
                        ApplyAngle(lower, upper, item.OpCode == opAngleDeg);
                    if (item.OpCode == opParallel) ApplyParallel(lower, upper);
                    --top;
                } else if (item.OpCode == opNeg) {
                    at(top).SetValue(-at(top).Re, -at(top).Im);
                } else if (item.OpCode == opConj) {
                    at(top).Conjugate();
                } else if (item.OpCode == opDegrees) {
                    ToRadians(at(top));
                }
            } else if (item.Kind == ckFunction) {
                if (!NamesOperation(item.OpCode))
                    status = errBadFunction;
                else if (top < 0)
                    status = errOperands;
                else if (item.Slot == DegreesSlot)
                    ApplyFunctionInDegrees(item.OpCode, at(top));
                else
                    ApplyFunction(item.OpCode, at(top));
            }
        } catch (const EMathFault&) {
            status = errOverflow;
        }
        if (status == errNone && fpfault::Raised() != 0) status = errOverflow;
        fpfault::Clear();
        if (position == MaxCode) status = errOperands;
        if (status != errNone) return {status, TComplex()};
    }
    return {errOperands, TComplex()};
}

// Random code, mostly well-formed postfix with operand pairs and chains of
// every operator, on operands that overflow, divide by zero, carry signed zeros
// and denormals, with too few slots now and then and the whole array filled
// without an end item: the evaluator's shortcuts must give the status and the
// bits of the plain steps.
TEST_F(RunCodeTest, AgreesWithThePlainStepsOnRandomCode) {
    const long double parts[] = {0.0L,   -0.0L,   1,        -1,       2.5L,        3,      0.1L,
                                 -7.25L, 1e4930L, -1e4930L, 1e-4940L, 0x1p-16000L, 1e2000L};
    std::mt19937 random(20261217);
    const auto draw = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const int partCount = static_cast<int>(std::size(parts));
    for (int round = 0; round < 6000; ++round) {
        const int length = draw(40) == 0 ? MaxCode : 1 + draw(14);
        int operands = 0;
        int depth = 0;
        for (int number = 1; number <= length; ++number) {
            TCodeItem& item = code_.Item(number);
            const int pick = draw(100);
            if (pick < 45 || depth < 1) {
                item.Kind = ckOperand;
                item.Operand.SetValue(parts[draw(partCount)], parts[draw(partCount)]);
                ++operands;
                ++depth;
            } else if (pick < 85) {
                item.Kind = ckOperator;
                item.OpCode = static_cast<std::uint8_t>(
                    std::array{opAdd, opSub, opMul, opDiv, opPow, opAngle, opAngleDeg,
                               opParallel}[static_cast<std::size_t>(draw(8))]);
                --depth;
            } else if (pick < 93) {
                item.Kind = ckOperator;
                item.OpCode =
                    std::array{opNeg, opConj, opDegrees}[static_cast<std::size_t>(draw(3))];
            } else if (pick < 98) {
                item.Kind = ckFunction;
                item.OpCode = static_cast<std::uint8_t>(1 + draw(FunctionCount));
                item.Slot = TakesDegrees(item.OpCode) && draw(2) == 0 ? DegreesSlot : 0;
            } else {
                item.Kind = ckOperator;
                item.OpCode = static_cast<std::uint8_t>(draw(2) == 0 ? 0 : 200);
            }
        }
        if (length < MaxCode) End(length + 1);
        const auto slots =
            static_cast<std::uint16_t>(std::min(MaxCode, std::max(1, operands + 1 - draw(3))));
        const TPlainRun expected = PlainRun(code_, slots);
        const TComplex& result = Run(slots);
        SCOPED_TRACE(DescribeCode(code_) + " slots " + std::to_string(slots));
        ASSERT_EQ(status_, expected.status);
        ASSERT_TRUE(SameBits(result.Re, expected.value.Re) &&
                    SameBits(result.Im, expected.value.Im))
            << Hex(result.Re) << " " << Hex(result.Im) << " expected " << Hex(expected.value.Re)
            << " " << Hex(expected.value.Im);
        EXPECT_EQ(fpfault::Raised(), 0);
    }
}

// Values of operand pairs ('(1+2i)/(3-4i)', '2*(3+4i)') and runs of operands
// with their operators ('(1+2)*3-4') are carried in registers; a shape that
// reaches the 500th item must still end the run there with 5 and never read
// past the array. Each shape ends before the last item (an end item follows) and
// at it; the items before it are operators that name nothing.
TEST_F(RunCodeTest, ShapesCarriedInRegistersUpToTheLastItem) {
    const struct {
        const char* name;
        std::vector<int> items;  // as Write takes them
    } shapes[] = {
        {"TwoPairs", {1, 2, -opAdd, 3, 4, -opSub, -opDiv}},
        {"OperandAndPair", {2, 3, 4, -opAdd, -opMul}},
        {"PairAndOperands", {1, 2, -opAdd, 3, -opMul, 4, -opSub, 5, -opDiv}},
        {"FunctionValueAndOperands", {5, 1000 + 1, 2, -opAdd, 3, -opMul}},
    };
    for (const auto& shape : shapes) {
        for (const int lastItem : {MaxCode - 1, MaxCode}) {
            SCOPED_TRACE(std::string(shape.name) + " ending at item " + std::to_string(lastItem));
            const int first = lastItem + 1 - static_cast<int>(shape.items.size());
            for (int number = 1; number < first; ++number) Item(number, ckOperator, 0);
            const int next = WriteFrom(first, shape.items);
            if (next <= MaxCode) End(next);
            const TPlainRun expected = PlainRun(code_, 4);
            EXPECT_EQ(expected.status, lastItem == MaxCode ? errOperands : errNone);
            const TComplex& result = Run(4);
            EXPECT_EQ(status_, expected.status);
            EXPECT_TRUE(SameBits(result.Re, expected.value.Re) &&
                        SameBits(result.Im, expected.value.Im))
                << Hex(result.Re) << " " << Hex(result.Im);
        }
    }
}

// A squared operand ('z^2') is made in registers with the operands that follow
// and combined there with the value below it ('sin(z)/(z^2+1)'): on bases where
// the square's short form applies and where it does not (the real axis, parts
// too large or too small, a square that overflows), with a quotient that
// divides by zero (z = i), and with shapes that end before the last item and
// at it, the status and bits are those of the plain steps, which store the
// square and go through Power.
TEST_F(RunCodeTest, SquaredOperandsAgreeWithThePlainSteps) {
    const TComplex bases[] = {{1.5L, 0.25L}, {-4, 3},      {0, 1},           {0, -1},
                              {2, 0},        {3, -0.0L},   {1e300L, 1e300L}, {1e-3000L, 7},
                              {1e4930L, 1},  {-0.0L, 0.5L}};
    // The base's operand and the operand 2 in a shape: numbers that WriteFrom
    // would take for operands, and no shape uses as such.
    constexpr int kBase = 900;
    constexpr int kTwo = 902;
    const struct {
        const char* name;
        std::vector<int> items;  // as Write takes them, kBase and kTwo for the operands
    } shapes[] = {
        {"BelowOverSquarePlusOne", {5, kBase, kTwo, -opPow, 1, -opAdd, -opDiv}},
        {"BelowTimesSquare", {5, kBase, kTwo, -opPow, -opMul}},
        {"SquarePlusOneAlone", {kBase, kTwo, -opPow, 1, -opAdd}},
        {"SquareThenUnary", {5, kBase, kTwo, -opPow, -opNeg, -opSub}},
        {"SquareThenFunction", {5, kBase, kTwo, -opPow, 1000 + 1, -opAdd}},
        {"BelowToTheSquare", {5, kBase, kTwo, -opPow, -opPow}},
    };
    for (const TComplex& base : bases) {
        for (const auto& shape : shapes) {
            for (const int lastItem : {MaxCode - 1, MaxCode}) {
                SCOPED_TRACE(std::string(shape.name) + " of " + Hex(base.Re) + " " + Hex(base.Im) +
                             " ending at item " + std::to_string(lastItem));
                const int first = lastItem + 1 - static_cast<int>(shape.items.size());
                for (int number = 1; number < first; ++number) Item(number, ckOperator, 0);
                int next = first;
                for (const int item : shape.items) {
                    if (item == kBase)
                        next = Operand(next, base.Re, base.Im);
                    else if (item == kTwo)
                        next = Operand(next, 2);
                    else
                        next = WriteFrom(next, std::initializer_list<int>{item});
                }
                if (next <= MaxCode) End(next);
                const TPlainRun expected = PlainRun(code_, 4);
                const TComplex& result = Run(4);
                EXPECT_EQ(status_, expected.status);
                EXPECT_TRUE(SameBits(result.Re, expected.value.Re) &&
                            SameBits(result.Im, expected.value.Im))
                    << Hex(result.Re) << " " << Hex(result.Im) << " expected "
                    << Hex(expected.value.Re) << " " << Hex(expected.value.Im);
                EXPECT_EQ(fpfault::Raised(), 0);
            }
        }
    }
}

struct EvaluateCase {
    const char* name;
    const char* text;
    int status;
    long double re = 0;
    long double im = 0;
    bool exact = true;  // false: ten significant digits, 0 a residue below 1e-17
};
void PrintTo(const EvaluateCase& row, std::ostream* out) { *out << row.name; }

class EvaluateTest : public ParserTest, public ::testing::WithParamInterface<EvaluateCase> {
protected:
    // Cleans, compiles and runs a text as the parser component does.
    const TComplex& Evaluate(const std::string& typed, int& status) {
        std::string text = typed;
        CleanExpression(text);
        EXPECT_TRUE(ParenthesesBalanced(text));
        std::uint16_t count = 0;
        EXPECT_EQ(CompileExpression(text, code_, count), errNone);
        EXPECT_GT(count, 0);
        stack_.Resize(count);
        return RunCode(code_, status, stack_);
    }

    TCodeArray code_;
    TOperandStack stack_;
};

void ExpectPart(long double got, long double expected, bool exact) {
    if (exact) {
        EXPECT_TRUE(SameBits(got, expected)) << Hex(got) << " expected " << Hex(expected);
    } else if (expected == 0) {
        EXPECT_LT(std::fabs(got), 1e-17L) << Hex(got);  // a rounding residue
    } else {
        EXPECT_LE(std::fabs(got - expected), 5e-10L * std::fabs(expected))
            << Hex(got) << " expected " << Hex(expected);
    }
}

TEST_P(EvaluateTest, Evaluates) {
    const EvaluateCase& row = GetParam();
    int status = -1;
    const TComplex& result = Evaluate(row.text, status);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(ExprValid, row.status == errNone);
    ExpectPart(result.Re, row.re, row.exact);
    ExpectPart(result.Im, row.im, row.exact);

    // The array is only read: a second run gives the same bits.
    const TComplex first = result;
    int again = -1;
    const TComplex& second = RunCode(code_, again, stack_);
    EXPECT_EQ(again, status);
    EXPECT_TRUE(SameBits(second.Re, first.Re) && SameBits(second.Im, first.Im));
}

constexpr long double kPi = 0xC.90FDAA22168C235p-2L;

const EvaluateCase kEvaluateCases[] = {
    {"DefaultExpression", "sin(3i+4)", errNone, -7.6192317203L, -6.5481200409L, false},
    {"ConjugateOfSum", "~(3+4i)", errNone, 3, -4},
    {"NegationSignsBothZeros", "-2", errNone, -2, -0.0L},
    {"NegationInParens", "-(2)", errNone, -2, -0.0L},
    {"ConjugateOfReal", "~(2)", errNone, 2, -0.0L},
    {"RealPart", "RE(3+4I)", errNone, 3, 0},
    {"ImaginaryPart", "IM(3+4I)", errNone, 4, 0},
    {"Modulus", "ABS(3+4I)", errNone, 5, 0},
    {"ArgumentOfNegatedOne", "ARG(-1)", errNone, -kPi, 0},
    {"ArgumentOfSubtractedOne", "ARG(0-1)", errNone, kPi, 0},
    {"Pi", "PI", errNone, kPi, 0},
    {"ProductOfExponentNumber", "1E-3*2", errNone, 0.002L, 0},
    {"PowerFromTheLeft", "2^3^2", errNone, 64, 0, false},
    {"NegationBeforePower", "-2^2", errNone, 4, 0, false},
    {"FunctionBetweenOperators", "2*SIN(1)+3", errNone, 4.6829419696L, 0, false},
    // The sign of a zero imaginary part picks the side of the branch cut.
    {"ArcCosOfNegatedHalf", "ARCCOS(-0.5)", errNone, 2.0943951024L, 0, false},
    {"ArcCosOfSubtractedHalf", "ARCCOS(0-0.5)", errNone, -2.0943951024L, 0, false},
    {"DivisionByZero", "1/0", errOverflow},
    {"FaultBeforeLaterItems", "1/0+SIN(2)", errOverflow},
    {"ExponentialOverflow", "EXP(12000)", errOverflow},
    {"LogarithmOfZero", "LN(0)", errOverflow},
    {"FunctionCode128", "\"3", errBadFunction},
    {"TwoGroups", "(3)(4)", errOperands},
    {"OperandBehindParenthesis", "(1)2", errOperands},
    {"OperandBehindFunction", "SIN(1)2", errOperands},
    {"ThreeGroups", "(1)(2)(3)", errOperands},
    {"EmptyGroupPlusOne", "()+1", errOperands},
    {"EmptyFunctionPlusOne", "SIN()+1", errOperands},
    {"OperatorFirstInParens", "(*2)", errOperands},
    {"PlusMinus", "+-1", errOperands},
    {"PlusPlus", "++1", errOperands},
    {"DoubleConjugate", "~~2", errOperands},
};

INSTANTIATE_TEST_SUITE_P(Table, EvaluateTest, ::testing::ValuesIn(kEvaluateCases), RowName());

}  // namespace
