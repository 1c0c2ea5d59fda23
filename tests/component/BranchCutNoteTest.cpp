// The note on a value taken on a branch cut: which cut and side for each kind
// of function, nothing next to a cut or where both sides agree, and, over random
// arguments, a note only where the argument lies on an axis stretch of a cut.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"

namespace {

std::string NoteFor(TFreeOstrelin& parser, const std::string& expression) {
    parser.SetExpression(expression);
    parser.GetValue();
    return parser.BranchCutNote();
}

struct NoteRow {
    const char* expression;
    const char* contains;  // "" where no note is due
};

TEST(BranchCutNoteTest, NamesTheCutAndTheSideTaken) {
    TFreeOstrelin parser;
    const NoteRow rows[] = {
        {"ln(-1)",
         "-1 - 0i lies on the cut of ln along the negative real axis; the side below the axis "
         "was taken (imaginary part -0). From above: 0 + 3.14159265358979i, with the imaginary "
         "part +0 (type ln(-1+0i))."},
        {"ln(0-1)", "the side above the axis was taken (imaginary part +0)"},
        {"ln(-1+0i)", "From below: 0 - 3.14159265358979i"},
        {"sqrt(-4)", "From above: 0 + 2i"},
        {"(0-8)^(1/3)", "cut of ^ along the negative real axis of the base"},
        {"arcsin(2)", "the side below the axis was taken (for either sign of the zero"},
        {"arcoth(0.5)", "(type arcoth(~0.5))"},
        {"arccot(0.5i)", "cut of arccot along the imaginary axis between -i and i"},
        {"arsinh(2i)", "the side right of the axis was taken"},
        {"arcosh(0.5)", "cut of arcosh along the real axis below 1"},
        {"1+sqrt(-4)*2", "cut of sqrt"},
        // Next to a cut, off the cut's stretch, integral powers, failures.
        {"ln(-1+1E-30i)", ""},
        {"ln(2)", ""},
        {"arcsin(0.5)", ""},
        {"arsinh(0.5i)", ""},
        {"(0-8)^3", ""},
        {"(0-8)^0.5+ln(2)", "cut of ^"},
        {"1/0", ""},
        {"2^1.5", ""},
    };
    for (const NoteRow& row : rows) {
        SCOPED_TRACE(row.expression);
        const std::string note = NoteFor(parser, row.expression);
        if (*row.contains == '\0')
            EXPECT_EQ(note, "");
        else
            EXPECT_NE(note.find(row.contains), std::string::npos) << note;
    }
}

TEST(BranchCutNoteTest, UsesTheUnitLetter) {
    TFreeOstrelin parser;
    ImagUnitChar = 'j';
    const std::string note = NoteFor(parser, "ln(-1)");
    ImagUnitChar = 'i';
    EXPECT_NE(note.find("-1 - 0j lies on the cut"), std::string::npos) << note;
    EXPECT_NE(note.find("(type ln(-1+0j))"), std::string::npos) << note;
}

// Random arguments on a grid that includes both axes and both zero signs: a
// note appears only where a zero part puts the argument on an axis, and always
// on the negative real axis for ln and sqrt.
TEST(BranchCutNoteTest, AppearsOnlyOnCuts) {
    TFreeOstrelin parser;
    std::mt19937 random(26);
    std::uniform_int_distribution<int> part(-8, 8);
    std::uniform_int_distribution<int> pick(0, 10);
    const char* functions[] = {"ln",     "sqrt",   "arcsin", "arccos", "arctan", "arccot",
                               "arsinh", "arcosh", "artanh", "arcoth", "(0.5)^"};
    for (int trial = 0; trial < 600; ++trial) {
        const int re = part(random);
        const int im = part(random);
        // Quarters, so that +-1 and the points between are met.
        const std::string argument =
            "(" + std::to_string(re) + "/4+(" + std::to_string(im) + "/4)*i)";
        const std::string function = functions[pick(random)];
        const bool power = function.back() == '^';
        // The base of the power is the argument; 0.5 is the exponent.
        const std::string expression = power ? argument + "^0.5" : function + argument;
        SCOPED_TRACE(expression);
        const std::string note = NoteFor(parser, expression);
        if (parser.Status() != 0) continue;
        if (re != 0 && im != 0) {
            EXPECT_EQ(note, "");
        }
        const bool negativeRealAxis = im == 0 && re < 0;
        if (function == "ln" || function == "sqrt" || power) {
            EXPECT_EQ(note.empty(), !negativeRealAxis) << note;
        }
    }
}

}  // namespace
