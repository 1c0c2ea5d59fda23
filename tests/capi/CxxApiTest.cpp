// The C++ interface as a program outside the project uses it: only the
// installed headers, linked against the shared library, so every member that
// the headers define inline must find what it calls among the exported symbols.
#include <brevanto/HexFloat.h>
#include <brevanto/ProcessState.h>
#include <brevanto/SharedValues.h>
#include <brevanto/StatusCodes.h>
#include <brevanto/TFreeOstrelin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CxxApi, ComponentThroughTheInstalledHeaders) {
    TFreeOstrelin parser;
    parser.SetExpression("a = 3+4i");
    EXPECT_EQ(parser.GetValue().Re, 3.0L);
    parser.KeepAnswer();
    EXPECT_EQ(parser.Answer().Im, 4.0L);
    EXPECT_EQ(parser.StatementKind(), TFreeOstrelin::TStatementKind::Variable);
    EXPECT_EQ(parser.DefinedName(), "a");
    ASSERT_EQ(parser.Definitions().size(), 1U);
    EXPECT_EQ(parser.DefinedNames(), "ans\na");

    ASSERT_EQ(parser.DefineFunction("f", "z", "z^2+1"), 0);
    TComplex z(0, 2);
    ASSERT_EQ(parser.CallFunction(parser.FunctionHandle("f"), z), 0);
    EXPECT_EQ(z.Re, -3.0L);

    parser.SetExpression("1/0");
    parser.GetValue();
    EXPECT_EQ(parser.Status(), errOverflow);
    EXPECT_EQ(StatusMessage(parser.Status()), "Overflow | Division by zero");
    EXPECT_EQ(parser.ErrorStart(), 1);
    EXPECT_EQ(parser.ErrorLength(), 1);
    EXPECT_FALSE(parser.ErrorHint().empty());

    ImagUnitChar = 'j';
    parser.SetExpression("sqrt(0-4)");
    EXPECT_EQ(parser.GetValue().Im, 2.0L);
    EXPECT_GT(parser.StackSize(), 0);
    EXPECT_EQ(parser.AllValues().size(), 2U);
    parser.SetExpression("ln(0-1)");
    parser.GetValue();
    EXPECT_FALSE(parser.BranchCutNote().empty());
    ImagUnitChar = 'i';
}

TEST(CxxApi, ArithmeticWithoutAComponent) {
    SharedComplexValuesOwner shared;
    TComplex z(4, 3);
    z.Sin();
    char hex[THexFloatFormatter::kCapacity];
    THexFloatFormatter().Format(z.Re, hex);
    EXPECT_STREQ(hex, "-0xf.3d0bf0a6da40c6cp-1");
}
