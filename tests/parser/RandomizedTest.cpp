/*
 * Feeds random texts through cleaning, the parenthesis check, compiling, running and fault
 * location, and checks what holds for any input instead of particular results. Three generators
 * supply raw bytes, loose tokens and well-formed expressions, and Balanced repairs the parentheses
 * of the first two so that more of them get as far as the compiler. Check takes one text as far as
 * it goes and counts it at two stages. The code array, source map and stack are members shared by
 * all the texts, so each text meets what the one before it left there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "ParserTestSupport.h"
#include "parser/Compiler.h"
#include "parser/Evaluator.h"
#include "parser/FaultLocator.h"
#include "parser/Preparation.h"
#include "parser/StatusCodes.h"

namespace {

// Random texts through cleaning, compiling and running: whatever the input, the
// statuses stay within the system's codes, a successful compilation ends with an
// end item, a failed run leaves 0 + 0i, and nothing is read or written outside
// the code array or the stack (which the sanitizer build makes visible).
class RandomTexts : public ParserTest {
protected:
    // Of 20 equally likely kinds, 14 give up to 40, five give 41 to 400 and one gives 401 to 4000,
    // so long texts occur without dominating the running time.
    std::size_t Length() {
        const int kind = std::uniform_int_distribution<int>(0, 19)(random_);
        if (kind < 14) return std::uniform_int_distribution<std::size_t>(0, 40)(random_);
        if (kind < 19) return std::uniform_int_distribution<std::size_t>(41, 400)(random_);
        return std::uniform_int_distribution<std::size_t>(401, 4000)(random_);
    }

    std::string RandomBytes() {
        std::string text(Length(), '\0');
        // The distribution is over int because the standard does not allow character types here.
        // All 256 values occur, the zero byte included.
        std::uniform_int_distribution<int> byte(0, 255);
        for (char& c : text) c = static_cast<char>(byte(random_));
        return text;
    }

    std::string RandomTokens() {
        static constexpr std::string_view tokens[] = {
            "1",      "2",    "0",     "3.5",   ".",       "7E",    "1E-3", "2E+4", "1E4931",
            "9E9",    "I",    "J",     "3I",    "I2",      "PI",    "E",    "C",    "X",
            ",",      "(",    ")",     "(",     ")",       "+",     "-",    "*",    "/",
            "^",      "~",    "\\",    "\"",    "|",       " ",     "SIN(", "COS(", "ARCSIN(",
            "LN(",    "EXP(", "SQRT(", "SQR(",  "ARCOTH(", "ABS(",  "ARG(", "RE(",  "IM(",
            "REZ(",   "CC(",  "TAN(",  "COTH(", "ARTANH(", "sinh(", "\x91", "\x97", "\xC4",
            "\x91\"", "1E.5", "0.0",   "E-",    "(-",      "(+",    "--",   "+-",   "()",
        };
        std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
        std::string text;
        // At least one token and at most 2001. They are joined without separators, so neighbours
        // can merge into new numbers or names.
        const std::size_t count = Length() / 2 + 1;
        for (std::size_t k = 0; k < count; ++k) text += tokens[pick(random_)];
        return text;
    }

    // A well-formed expression of random shape, which mostly compiles.
    std::string RandomExpression(int depth) {
        static constexpr std::string_view operands[] = {"1", "2.5", "0",    "3I",  "I",   "PI",
                                                        "E", "C",   "1E-3", "7E2", "0.5I"};
        static constexpr std::string_view operators[] = {"+", "-", "*", "/", "^"};
        static constexpr std::string_view functions[] = {"SIN(", "LN(",  "SQRT(", "ARCCOT(",
                                                         "ABS(", "EXP(", "COTH(", "REZ("};
        // The size must not be zero, since size - 1 would wrap around to the largest value.
        const auto pick = [this](std::size_t size) {
            return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
        };
        std::string text;
        const std::size_t terms = pick(4) + 1;
        for (std::size_t k = 0; k < terms; ++k) {
            if (k > 0) text += operators[pick(std::size(operators))];
            // At depth 0 only plain operands are left, which ends the recursion. Above that,
            // shapes 0, 4 and 5 give an operand, so half of the terms do not nest.
            const std::size_t shape = depth > 0 ? pick(6) : 0;
            if (shape == 1) {
                // The minus is put only directly after "(", where sign rewriting reads it as
                // unary. Behind an operator it would form a rejected pair, as in "2*-3".
                text +=
                    "(" + std::string(pick(2) == 0 ? "-" : "") + RandomExpression(depth - 1) + ")";
            } else if (shape == 2) {
                // The function strings bring their own "(", so only the closing one is added.
                text += std::string(functions[pick(std::size(functions))]) +
                        RandomExpression(depth - 1) + ")";
            } else if (shape == 3) {
                text += "~" + std::string(operands[pick(std::size(operands))]);
            } else {
                text += operands[pick(std::size(operands))];
            }
        }
        return text;
    }

    // Drops surplus ")" and closes what is open, so that most texts get past
    // ParenthesesBalanced and into the compiler.
    static std::string Balanced(const std::string& text) {
        // For example ")(1))+(2" loses its first and third ")" and gains one at the end, giving
        // "(1)+(2)".
        std::string result;
        int open = 0;
        for (const char c : text) {
            if (c == ')') {
                if (open == 0) continue;
                --open;
            } else if (c == '(') {
                ++open;
            }
            result.push_back(c);
        }
        result.append(static_cast<std::size_t>(open), ')');
        return result;
    }

    void Check(const std::string& typed) {
        std::string text = typed;
        CleanExpression(text);
        // Texts that are empty after cleaning or still unbalanced end here and are not counted.
        if (text.empty() || !ParenthesesBalanced(text)) return;
        std::uint16_t count = 0;
        const int status = CompileExpression(text, code_, count, &sources_);
        ASSERT_TRUE(status == errNone || status == errSyntax || status == errUnknownIdent ||
                    status == errOperands)
            << status;
        ASSERT_EQ(ExprValid, status == errNone);
        ASSERT_LE(count, MaxCode - 1);
        // Counts the texts handed to the compiler, whether or not it accepted them.
        ++compiled_;
        if (status != errNone || count == 0) return;

        // Items are numbered from 1. The bound is tested before the item is read, so a missing end
        // item stops the search at MaxCode + 1 and fails the assertion instead of reading past the
        // array.
        int end = 1;
        while (end <= MaxCode && code_.Item(end).Kind != ckEnd) ++end;
        ASSERT_LE(end, MaxCode) << "no end item";

        // The count reported by the compiler sets the stack size the run gets, so a count that is
        // too small would show up in the run.
        stack_.Resize(count);
        int runStatus = -1;
        const TComplex& result = RunCode(code_, runStatus, stack_);
        ASSERT_TRUE(runStatus == errNone || runStatus == errOperands || runStatus == errOverflow ||
                    runStatus == errBadFunction)
            << runStatus;
        ASSERT_EQ(ExprValid, runStatus == errNone);
        // Replaying the run to explain it finds the failure the run reported.
        const TRunFault fault = LocateRunFault(code_, stack_.Size(), sources_);
        // Two separate routes must agree: the status of the run and the kind of fault the locator
        // finds in the same code with the same stack size.
        ASSERT_EQ(StatusOf(fault.kind), runStatus) << typed;
        if (fault.kind == TRunFaultKind::ArithmeticFault) {
            ASSERT_TRUE(fault.item >= 1 && fault.item < end);
        }
        if (runStatus != errNone) {
            // Comparing bits is stricter than ==, which would also accept a negative zero.
            ASSERT_TRUE(SameBits(result.Re, 0) && SameBits(result.Im, 0));
        } else {
            ++evaluated_;
        }
    }

    // Maps the fault kinds back to status codes. The kinds not listed all count as operand errors,
    // so a new kind with another status needs its own case.
    static int StatusOf(TRunFaultKind kind) {
        switch (kind) {
            case TRunFaultKind::None:
                return errNone;
            case TRunFaultKind::ArithmeticFault:
                return errOverflow;
            case TRunFaultKind::BadFunction:
                return errBadFunction;
            default:
                return errOperands;
        }
    }

    std::mt19937 random_{20240611};
    // Kept from text to text, so code or slots left by an earlier, longer text are still around
    // when a shorter one is handled.
    TCodeArray code_;
    TSourceMap sources_;
    TOperandStack stack_;
    int compiled_ = 0;
    int evaluated_ = 0;
};

TEST_F(RandomTexts, NeverLeaveTheSystemsStatusCodes) {
    // Five texts a round make 30000, against which the two minimum counts at the end are set.
    for (int round = 0; round < 6000; ++round) {
        // Now and then the other unit letter and the other decimal separator.
        ImagUnitChar = round % 7 == 0 ? 'j' : 'i';
        // The periods 7 and 5 share no factor, so all four combinations of unit letter and
        // separator occur. TearDown puts the defaults back.
        SetDecimalSeparator(round % 5 == 0 ? "," : ".");
        const std::string bytes = RandomBytes();
        const std::string tokens = RandomTokens();
        // The depth cycles from 0, a flat row of operands, to 5.
        const std::string expression = RandomExpression(round % 6);
        for (const std::string& text :
             {bytes, Balanced(bytes), tokens, Balanced(tokens), expression}) {
            // PrintToString escapes unprintable bytes and shows embedded zero bytes, which a plain
            // C string would cut off.
            SCOPED_TRACE(testing::PrintToString(text));
            Check(text);
            // A failed ASSERT returns from Check only. Without this test the loop would go on and
            // repeat the failure for thousands of texts.
            if (HasFatalFailure()) return;
        }
    }
    // The generator must reach the evaluator, not only the early rejections.
    EXPECT_GT(compiled_, 10000);
    EXPECT_GT(evaluated_, 3000);
}

}  // namespace
