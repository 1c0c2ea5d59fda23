// Every value that AllValues lists against 113-bit references: the n-th roots
// satisfy v^n = z (each within 4 ulps of the root it names), the logarithms and
// inverse-function families lie within 4 ulps of principal + the k-th shift,
// and nothing is listed where the outermost operation is single-valued.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/component/CMakeLists.txt).

#include <gtest/gtest.h>

#include <string>

#include "component/TFreeOstrelin.h"
#include "tests/complex/QuadReference.h"

namespace {

QuadComplex Of(const TComplex& z) { return Make(z.Re, z.Im); }

// |got - want| <= 4 ulps of |want|, normwise.
void ExpectNear(const TComplex& got, QuadComplex want, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_LE(static_cast<long double>(cabsq(Of(got) - want) / cabsq(want)), 0x1p-62L);
}

TComplex ArgumentOf(TFreeOstrelin& parser, const std::string& text) {
    parser.SetExpression(text);
    return parser.GetValue();
}

TEST(AllValuesTest, RootsSatisfyTheirEquation) {
    TFreeOstrelin parser;
    const struct {
        const char* base;
        int n;
    } rows[] = {{"(0-8)", 3}, {"(-8)", 3},       {"(3+4i)", 2},
                {"(2i)", 4},  {"(1E100-7i)", 7}, {"(0.3-0.9i)", 64}};
    for (const auto& row : rows) {
        const TComplex z = ArgumentOf(parser, row.base);
        parser.SetExpression(std::string(row.base) + "^(1/" + std::to_string(row.n) + ")");
        parser.GetValue();
        const auto values = parser.AllValues();
        ASSERT_EQ(values.size(), static_cast<std::size_t>(row.n)) << row.base;
        for (int k = 0; k < row.n; ++k) {
            const TLabelledValue& value = values[static_cast<std::size_t>(k)];
            EXPECT_EQ(value.label, "k=" + std::to_string(k));
            // v^n = z: v is within 4 ulps of the root of z nearest to it.
            const QuadComplex v = Of(value.value);
            const QuadComplex root = cpowq(Of(z), Make(1, 0) / row.n);
            const Quad angle = 2 * M_PIq * k / row.n;
            const QuadComplex named = root * Make(cosq(angle), sinq(angle));
            ExpectNear(value.value, named, std::string(row.base) + " " + value.label);
            const QuadComplex power = cpowq(v, Make(row.n, 0));
            EXPECT_LE(static_cast<long double>(cabsq(power - Of(z)) / cabsq(Of(z)) / row.n),
                      0x1p-62L);
        }
    }
    // The cube roots of -8 include -2 exactly.
    parser.SetExpression("(0-8)^(1/3)");
    parser.GetValue();
    EXPECT_EQ(parser.AllValues()[1].value.Re, -2);
    EXPECT_EQ(parser.AllValues()[1].value.Im, 0);
}

TEST(AllValuesTest, FamiliesAreThePrincipalValueShifted) {
    TFreeOstrelin parser;
    const Quad pi = M_PIq;
    const struct {
        const char* function;
        QuadComplex (*principal)(QuadComplex);
        bool imaginaryShift;
        Quad step;
        bool alternate;
    } rows[] = {
        {"ln", clogq, true, 2 * pi, false},   {"arcsin", casinq, false, pi, true},
        {"arctan", catanq, false, pi, false}, {"arsinh", casinhq, true, pi, true},
        {"artanh", catanhq, true, pi, false},
    };
    for (const auto& row : rows) {
        const TComplex z = ArgumentOf(parser, "(0.3+0.4i)");
        parser.SetExpression(std::string(row.function) + "(0.3+0.4i)");
        parser.GetValue();
        const auto values = parser.AllValues();
        ASSERT_EQ(values.size(), 5U) << row.function;
        EXPECT_EQ(values[0].label, "k=0");
        const QuadComplex w = row.principal(Of(z));
        for (const TLabelledValue& value : values) {
            const int k = std::stoi(value.label.substr(2));
            const QuadComplex signedW = row.alternate && k % 2 != 0 ? -w : w;
            const QuadComplex shift =
                row.imaginaryShift ? Make(0, k * row.step) : Make(k * row.step, 0);
            ExpectNear(value.value, signedW + shift, std::string(row.function) + " " + value.label);
        }
    }
}

TEST(AllValuesTest, NothingWhereTheOutermostOperationIsSingleValued) {
    TFreeOstrelin parser;
    for (const char* text : {"ln(2)+1", "-ln(2)", "sin(2)", "2^3", "2^0.3", "3", "1/0"}) {
        parser.SetExpression(text);
        parser.GetValue();
        EXPECT_TRUE(parser.AllValues().empty()) << text;
    }
}

}  // namespace
