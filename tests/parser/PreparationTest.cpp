/*
 * Checks the stages that turn typed text into the form the compiler reads: cleaning, the
 * parenthesis check, sign rewriting and function encoding. Tables drive the stages one at a time,
 * and a further test chains them in the order clean, rewrite, encode, where a rejection by
 * RewriteSigns ends the chain. The encoder edits a text and a shadow text in step, so both must
 * start out equal. ExprValid is global, so the tests that look at it set it first. The later tests
 * follow the position maps, which lead from a character of the shortened text back to its place
 * before the step, and compare the encoder with a slow reference on random texts.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>

#include "ParserTestSupport.h"
#include "parser/FunctionTable.h"
#include "parser/Preparation.h"
#include "parser/StatusCodes.h"

namespace {

TEST(CleanExpression, DropsBlanksAndControlsAndUpperCasesAsciiOnly) {
    std::string text = " sin( 3i\t+\n4 ) ";
    CleanExpression(text);
    EXPECT_EQ(text, "SIN(3I+4)");

    // Codes 1-32 go; code 0, 127 and everything above 127 stay, case unchanged.
    std::string bytes = Bytes({0x01, 'a', 0x00, 0x1F, 0x7F, 0xE4, 0xC4, 0x20, 'z', 0xFF, 0x91});
    CleanExpression(bytes);
    // 0x01, 0x1F and 0x20 are gone and a and z are upper case, but 0xE4 stays 0xE4 although 0xC4
    // is its upper-case partner in Latin-1. A locale-dependent case conversion could fail here.
    EXPECT_EQ(bytes, Bytes({'A', 0x00, 0x7F, 0xE4, 0xC4, 'Z', 0xFF, 0x91}));

    // The multiplication sign, the middle dot and the division sign become the
    // ASCII operators; the other Latin-1 signs beside them stay.
    std::string signs = Bytes({'2', 0xD7, '3', 0xB7, '4', 0xF7, '5', 0xB1, 0xD8, 0xB6});
    CleanExpression(signs);
    EXPECT_EQ(signs, Bytes({'2', '*', '3', '*', '4', '/', '5', 0xB1, 0xD8, 0xB6}));

    // A text of blanks alone becomes empty and cleaning reports nothing about it, so a caller has
    // to test for the empty text itself.
    std::string blanks = " \t\r\n";
    CleanExpression(blanks);
    EXPECT_TRUE(blanks.empty());
}

// Shared by the two tests below. Equal counts are not enough: ")(" and "(1))+(2" have as many "("
// as ")" but close one before it is open. The empty text counts as balanced.
const struct {
    const char* text;
    bool balanced;
} kParenthesesRows[] = {
    {"(1+2)*3", true}, {"", true},         {"((1))", true}, {"(1+2", false},
    {")(", false},     {"(1))+(2", false}, {"(()", false},  {"())(", false},
};

TEST(ParenthesesBalanced, PairsUpAndSetsExprValid) {
    for (const auto& row : kParenthesesRows) {
        SCOPED_TRACE(row.text);
        // Start from the opposite of the expected value, so the check passes only if the call
        // really writes ExprValid.
        ExprValid = !row.balanced;
        EXPECT_EQ(ParenthesesBalanced(row.text), row.balanced);
        EXPECT_EQ(ExprValid, row.balanced);
    }
}

// The check made while cleaning agrees, blanks and lower case around it or not,
// and leaves ExprValid alone.
TEST(ParenthesesBalanced, CheckedWhileCleaningTheSame) {
    for (const auto& row : kParenthesesRows) {
        SCOPED_TRACE(row.text);
        // The added blanks and the lower-case x give the cleaning something to change. The plain
        // CleanExpression then supplies the text that the combined version must produce, for
        // balanced and unbalanced rows alike.
        std::string text = std::string(" \t") + row.text + " x";
        std::string expected = text;
        CleanExpression(expected);
        // The opposite value again, but here it must survive the call.
        ExprValid = !row.balanced;
        EXPECT_EQ(CleanExpressionCheckingParentheses(text), row.balanced);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(ExprValid, !row.balanced);
    }
}

struct RewriteCase {
    const char* name;
    const char* text;
    const char* rewritten;  // nullptr: not looked at
    int status;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const RewriteCase& row, std::ostream* out) { *out << row.name; }

class RewriteSignsTest : public ParserTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(RewriteSignsTest, RewritesOrRejects) {
    const RewriteCase& row = GetParam();
    std::string text = row.text;
    // RewriteSigns reports through references. Starting from success means that a valid row also
    // fails if the step sets an error where there is none.
    int status = errNone;
    ExprValid = true;
    RewriteSigns(text, status);
    EXPECT_EQ(status, row.status);
    EXPECT_EQ(ExprValid, row.status == errNone);
    if (row.rewritten != nullptr) {
        EXPECT_EQ(text, row.rewritten);
    }
}

// A backslash stands for unary minus, as in "-2^2" to "\2^2". The minus of an exponent becomes a
// point, "1E-3*2" to "1E.3*2", so it cannot be taken for an operator; in "2*E-1" the E follows an
// operator, so the minus stays a subtraction. One sign at most goes per place: "++1" keeps a plus,
// and "+-1" keeps a minus that is not made unary. Rejected rows that give a text show how far the
// rewriting got: "1E+3+" has lost its exponent plus before the trailing one is refused.
const RewriteCase kRewriteCases[] = {
    {"LeadingMinusIsUnary", "-2^2", "\\2^2", errNone},
    {"LeadingPlusGoes", "+2", "2", errNone},
    {"LonePlusIsEmpty", "+", "", errSyntax},
    {"OnlyOnePlusGoes", "++1", "+1", errNone},
    {"PlusMinusLeavesSubtraction", "+-1", "-1", errNone},
    {"MinusAfterParenIsUnary", "(-1)", "(\\1)", errNone},
    {"NestedMinus", "2*((-1))", "2*((\\1))", errNone},
    {"PlusThenMinusInParens", "(+(-1))", "((\\1))", errNone},
    {"PlusInNestedParens", "((+1))", "((1))", errNone},
    {"ExponentMinusProtected", "1E-3*2", "1E.3*2", errNone},
    {"ExponentPlusGoes", "1E+3", "1E3", errNone},
    {"ExponentAfterPoint", ".5E-1", ".5E.1", errNone},
    {"EAfterOperatorIsNoExponent", "2*E-1", "2*E-1", errNone},
    {"EAfterLetterIsNoExponent", "PIE-1", "PIE-1", errNone},
    {"OnlyOneExponentSignRewritten", "1E+-3", "1E-3", errNone},
    {"ExponentSkipsNextCharacter", "2E-*3", "2E.*3", errNone},
    {"LoneMinusIsUnary", "-", "\\", errNone},
    {"ConjugateMayStart", "~2", "~2", errNone},
    {"ConjugateAfterParen", "(~2)", "(~2)", errNone},
    {"BackslashIsNoOperatorPair", "2*\\3", "2*\\3", errNone},
    {"PairTimesMinus", "2*-3", nullptr, errOperands},
    {"PairPowMinus", "2^-2", nullptr, errOperands},
    {"PairPlusConj", "2+~3", nullptr, errOperands},
    {"PairPlusParen", "(1+)", nullptr, errOperands},
    {"PairMinusMinus", "1--2", nullptr, errOperands},
    {"FirstTimes", "*2", "*2", errOperands},
    {"FirstPow", "^2", "^2", errOperands},
    {"FirstCloseParen", ")1(", ")1(", errOperands},
    {"LastTimes", "2*", "2*", errOperands},
    {"LastConj", "(1)~", "(1)~", errOperands},
    {"LastPlusAfterDeletion", "1E+3+", "1E3+", errOperands},
    {"PlusAfterParenDeletedBeforeLastTest", "2*(+3)", "2*(3)", errNone},
};

// RowName turns the name field into the instance name, so names must be unique within a table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, RewriteSignsTest, ::testing::ValuesIn(kRewriteCases), RowName());

// The encoded text ends with "|" and the shadow does not. The shadow repeats the plain characters
// and holds two blanks for a token, so apart from the end character both have the same length and
// an index means the same place in either.
struct EncodeCase {
    const char* name;
    const char* text;     // rewritten text
    const char* encoded;  // in table notation (cN, m)
    const char* shadow;
};
void PrintTo(const EncodeCase& row, std::ostream* out) { *out << row.name; }

class EncodeFunctionsTest : public ParserTest, public ::testing::WithParamInterface<EncodeCase> {};

TEST_P(EncodeFunctionsTest, EncodesTextAndShadow) {
    const EncodeCase& row = GetParam();
    std::string text = row.text;
    std::string shadow = text;
    EncodeFunctions(text, shadow);
    // Notation expands the expected text first: "c17m1)|" becomes the byte 145, a quotation mark
    // and "1)|".
    EXPECT_EQ(text, Notation(row.encoded));
    EXPECT_EQ(shadow, row.shadow);
}

// "ASIN(1)" shows that a name is found inside a longer word, leaving the A in front of the token.
// In the last row the byte 0x91 is 145, the very code of SIN, followed by the marker: the text
// alone looks like a real token, and only the shadow, which keeps the typed bytes instead of
// blanks, tells them apart.
const EncodeCase kEncodeCases[] = {
    {"Sin", "SIN(3I+4)", "c17m3I+4)|", "  3I+4)"},
    {"ArcSinOfSin", "ARCSIN(SIN(1))", "c5mc17m1))|", "    1))"},
    {"TwoFunctions", "LN(2)+EXP(1)", "c3m2)+c4m1)|", "  2)+  1)"},
    {"SqrtBeforeSqr", "SQRT(4)", "c25m4)|", "  4)"},
    {"NoParenthesisNoFunction", "SINX", "SINX|", "SINX"},
    {"UnknownPrefixStays", "ASIN(1)", "Ac17m1)|", "A  1)"},
    {"SameNameTwice", "SIN(SIN(1))", "c17mc17m1))|", "    1))"},
    {"SinhIsNotSin", "SINH(1)", "c13m1)|", "  1)"},
    {"ArsinhIsNotArSinh", "ARSINH(1)", "c11m1)|", "  1)"},
    {"ArccotIsNotArcCot", "ARCCOT(1)", "c19m1)|", "  1)"},
    {"ArcothIsNotArCoth", "ARCOTH(1)", "c20m1)|", "  1)"},
    {"CotAlone", "COT(1)", "c22m1)|", "  1)"},
    {"TypedTokenStaysAsItIs", "\x91\"1", "c17m1|", "\x91\"1"},
};

INSTANTIATE_TEST_SUITE_P(Table, EncodeFunctionsTest, ::testing::ValuesIn(kEncodeCases), RowName());

// Every name, alone with its argument, becomes exactly its own token: the table
// order lets no shorter name inside a longer one win.
TEST_F(ParserTest, EveryFunctionNameEncodesToItsOwnCode) {
    // The position in this array plus one is the function code, so the order must match the
    // function table. Code 23 has no name here and is skipped by the loop.
    const char* const names[] = {"ABS",    "ARG",   "LN",  "EXP",    "ARCSIN", "ARCCOS", "ARCTAN",
                                 "ARTANH", "RE",    "IM",  "ARSINH", "ARCOSH", "SINH",   "COSH",
                                 "TANH",   "TAN",   "SIN", "COS",    "ARCCOT", "ARCOTH", "COTH",
                                 "COT",    nullptr, "CC",  "SQRT",   "SQR",    "REZ"};
    for (int code = 1; code <= 27; ++code) {
        if (names[code - 1] == nullptr) continue;
        SCOPED_TRACE(names[code - 1]);
        std::string text = std::string(names[code - 1]) + "(2)";
        std::string shadow = text;
        EncodeFunctions(text, shadow);
        // For code 17, "SIN(2)" gives 145, the marker, "2", ")" and the end character: the token
        // takes the place of the name together with its opening parenthesis.
        EXPECT_EQ(text, Bytes({128 + code, '"', '2', ')', '|'}));
        EXPECT_EQ(shadow, "  2)");
    }
}

// Typed text through CleanExpression, RewriteSigns and EncodeFunctions.
TEST_F(ParserTest, TextsAfterEachStage) {
    // Passing these stages does not make a text valid: "sinx" and "3i4" go through unchanged apart
    // from case and the end character, because none of the stages checks grammar.
    const struct {
        const char* typed;
        const char* cleaned;
        const char* rewritten;  // nullptr: rejected with `status`
        const char* encoded;
        int status;
    } rows[] = {
        {"sin(3i+4)", "SIN(3I+4)", "SIN(3I+4)", "c17m3I+4)|", errNone},
        {"2^3^2", "2^3^2", "2^3^2", "2^3^2|", errNone},
        {"-2^2", "-2^2", "\\2^2", "\\2^2|", errNone},
        {"2*-3", "2*-3", nullptr, nullptr, errOperands},
        {"(1+2)*3", "(1+2)*3", "(1+2)*3", "(1+2)*3|", errNone},
        {"~(1+i)", "~(1+I)", "~(1+I)", "~(1+I)|", errNone},
        {"1e-3*2", "1E-3*2", "1E.3*2", "1E.3*2|", errNone},
        {"sinx", "SINX", "SINX", "SINX|", errNone},
        {"3i4", "3I4", "3I4", "3I4|", errNone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        std::string text = row.typed;
        CleanExpression(text);
        EXPECT_EQ(text, row.cleaned);
        // Reset for each row, since the rejected "2*-3" would otherwise leave its error for the
        // rows after it.
        int status = errNone;
        ExprValid = true;
        RewriteSigns(text, status);
        EXPECT_EQ(status, row.status);
        if (row.rewritten == nullptr) continue;
        EXPECT_EQ(text, row.rewritten);
        // The shadow is copied only now, because RewriteSigns may have deleted characters and the
        // encoder works on both strings by the same index.
        std::string shadow = text;
        EncodeFunctions(text, shadow);
        EXPECT_EQ(text, Notation(row.encoded));
    }
}

}  // namespace

namespace {

// Encoding name by name: each table entry in turn, every occurrence from the
// start of the text, as long as one is found. The one-pass encoder must give
// exactly this.
void EncodeEntryByEntry(std::string& text, std::string& shadowText) {
    // Table order is precedence: ARCSIN has code 5 and SIN code 17, so "ARCSIN(" is replaced
    // before the SIN inside it can be found.
    for (int code = 1; code <= FunctionCount; ++code) {
        const std::string_view name = FunctionName(code);
        // A token needs two characters. For a shorter name the subtraction below would wrap
        // around, and an empty name would be found at the start again and again.
        if (name.size() < 2) continue;
        // The token overwrites the last two characters of the name and the rest is erased. "SIN("
        // has four, so the token goes over "N(" and "SI" is dropped.
        const std::size_t dropped = name.size() - 2;
        // The search restarts at the front because erasing shifts the text. It comes to an end
        // because each hit uses up one opening parenthesis.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) {
            text[at + dropped] = static_cast<char>(FunctionCodeBase + code);
            text[at + dropped + 1] = FunctionMarkChar;
            shadowText[at + dropped] = ' ';
            shadowText[at + dropped + 1] = ' ';
            text.erase(at, dropped);
            shadowText.erase(at, dropped);
        }
    }
    // Added last and to the text alone, which leaves it one character longer than the shadow.
    text.push_back(TextEndChar);
}

// Texts rich in names, pieces of names and near misses: every letter of the
// table, "(" and ")", tokens typed as they stand and a few other characters.
std::string RandomNameText(std::mt19937& random) {
    // Many pieces complete each other: "SIN" and "H(" give SINH, "SQR" and "T(" give SQRT. "(" is
    // listed three times so that names get closed more often. No piece contains a blank, which the
    // test below relies on to recognise tokens in the shadow.
    static constexpr std::string_view pieces[] = {
        "A",   "B",   "C",   "E",   "G",    "H",   "I",    "L",   "M",    "N",    "O",    "P",
        "Q",   "R",   "S",   "T",   "X",    "Z",   "(",    "(",   "(",    ")",    "1",    "+",
        "AR",  "ARC", "SIN", "COS", "TAN",  "H(",  "CO",   "SQR", "RE",   "\"",   "\x91", "\x97\"",
        "IM(", "CC(", "EXP", "LN",  "ABS(", "ARG", "REZ(", "T(",  "ARCS", "SQRT("};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 30)(random);
    for (std::size_t k = 0; k < count; ++k) text += pieces[pick(random)];
    return text;
}

TEST(EncodeFunctions, OnePassMatchesEntryByEntry) {
    // The fixed seed repeats the same texts from run to run with the same library, so a failing
    // text can be reproduced.
    std::mt19937 random(20261217);
    for (int round = 0; round < 50000; ++round) {
        const std::string typed = RandomNameText(random);
        std::string expected = typed;
        std::string expectedShadow = typed;
        EncodeEntryByEntry(expected, expectedShadow);

        std::string text = typed;
        std::string shadow = typed;
        // One entry per character and one more for the end, each naming its own place. The encoder
        // then has to remove entries along with characters.
        TPositionMap positions(typed.size() + 1);
        std::iota(positions.begin(), positions.end(), 0);
        EncodeFunctions(text, shadow, &positions);
        ASSERT_EQ(text, expected) << "typed: " << typed;
        ASSERT_EQ(shadow, expectedShadow) << "typed: " << typed;

        // Each plain character comes from the place its entry names; a token
        // from its name, first letter to "(".
        ASSERT_EQ(positions.size(), text.size());
        // The end character maps to the place just behind the typed text.
        ASSERT_EQ(positions.back(), static_cast<int>(typed.size()));
        for (std::size_t k = 0; k + 1 < text.size(); ++k) {
            const auto from = static_cast<std::size_t>(positions[k]);
            const bool token = shadow[k] == ' ';
            if (!token) {
                ASSERT_EQ(text[k], typed[from]) << "typed: " << typed << " at " << k;
                continue;
            }
            // The cast matters where char is signed: a code byte above 127 would otherwise be
            // negative and give a wrong code.
            const int code = static_cast<unsigned char>(text[k]) - FunctionCodeBase;
            const std::string_view name = FunctionName(code);
            // The marker's entry names the place of "(", hence the + 1 in the length. For "SIN("
            // at the start, from is 0 and to is 3, which yields four characters.
            const auto to = static_cast<std::size_t>(positions[k + 1]);
            ASSERT_EQ(std::string_view(typed).substr(from, to - from + 1), name)
                << "typed: " << typed << " at " << k;
            ++k;  // the marker
        }
    }
}

// The map follows the characters through cleaning and sign rewriting, which
// deletes some of them.
TEST(PositionMap, FollowsCleaningAndSignRewriting) {
    std::string text = " + 2 * ( +1E+3) ";
    TPositionMap typedAt;
    CleanExpression(text, typedAt);
    EXPECT_EQ(text, "+2*(+1E+3)");
    // Cleaning yields one entry per remaining character and none for the end: the leading plus was
    // typed at 1, the 2 at 3.
    EXPECT_EQ(typedAt, (TPositionMap{1, 3, 5, 7, 9, 10, 11, 12, 13, 14}));

    // This map counts in the cleaned text, not the typed one, and has an entry for the end.
    TPositionMap positions(text.size() + 1);
    std::iota(positions.begin(), positions.end(), 0);
    int status = errNone;
    ExprValid = true;
    RewriteSigns(text, status, &positions);
    EXPECT_EQ(text, "2*(1E3)");
    // The pluses at 0, 4 and 7 are deleted with their entries. The two maps chain: the 3 is
    // character 5 of the result, positions[5] is 8, and typedAt[8] is 13, its place in the typed
    // text.
    EXPECT_EQ(positions, (TPositionMap{1, 2, 3, 5, 6, 8, 9, 10}));
}

}  // namespace

namespace {

// An empty map is the identity: a step that shortens nothing leaves it empty, the
// first one that does writes out the entries of the text as it stood.
TEST(PositionMap, EmptyMapIsWrittenOutByTheFirstStepThatShortens) {
    // In "SIN(+1)" the plus at 4 goes first, leaving 0 1 2 3 5 6 7. Encoding keeps 0 for the token
    // and 3, the place of "(", for the marker, and drops 1 and 2. "2*SIN(1)" loses nothing to the
    // signs, so the encoder is the one to write the map out. Appending the end character alone
    // does not count as a change, as the first row shows.
    const struct {
        const char* text;
        TPositionMap afterSigns;
        TPositionMap afterEncoding;
    } rows[] = {
        {"1+2*(3-4)", {}, {}},
        {"(+1)-2", {0, 2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6}},
        {"2*SIN(1)", {}, {0, 1, 2, 5, 6, 7, 8}},
        {"SIN(+1)", {0, 1, 2, 3, 5, 6, 7}, {0, 3, 5, 6, 7}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string text = row.text;
        TPositionMap positions;
        int status = errNone;
        ExprValid = true;
        RewriteSigns(text, status, &positions);
        ASSERT_EQ(status, errNone);
        EXPECT_EQ(positions, row.afterSigns);
        // Continues on the map RewriteSigns left, so the entries still refer to the text before
        // both steps. This overload takes no shadow.
        EncodeFunctions(text, &positions);
        EXPECT_EQ(positions, row.afterEncoding);
    }
}

}  // namespace
