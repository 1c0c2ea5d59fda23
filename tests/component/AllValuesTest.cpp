// Every value that AllValues lists against 113-bit references: the values of
// z^(p/q) satisfy v^q = z^p (each within 4 ulps of the value it names), the logarithms and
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

// The values of z^(p/q): v^q = z^p for each, and each within 4 ulps of
// exp((p/q)(ln z + 2 pi i k)), the value its label names.
TEST(AllValuesTest, PowersWithAFractionSatisfyTheirEquation) {
    TFreeOstrelin parser;
    const struct {
        const char* base;
        const char* exponent;
        int p, q;
    } rows[] = {
        {"(0-8)", "(1/3)", 1, 3},           {"(-8)", "(1/3)", 1, 3},
        {"(3+4i)", "(1/2)", 1, 2},          {"(2i)", "(1/4)", 1, 4},
        {"(1E100-7i)", "(1/7)", 1, 7},      {"(0.3-0.9i)", "(1/64)", 1, 64},
        {"(0-8)", "(2/3)", 2, 3},           {"2", "0.3", 3, 10},
        {"(3+4i)", "(-5/7)", -5, 7},        {"(2i)", "(-2.5)", -5, 2},
        {"(1E-300+1E-290i)", "0.75", 3, 4}, {"(0.5-1.5i)", "(100/63)", 100, 63},
        {"(-1E1000)", "(7/2)", 7, 2},       {"(1.1)", "(1/3+1/5)", 8, 15},
    };
    for (const auto& row : rows) {
        const TComplex z = ArgumentOf(parser, row.base);
        const std::string text = std::string(row.base) + "^" + row.exponent;
        parser.SetExpression(text);
        parser.GetValue();
        ASSERT_EQ(parser.Status(), 0) << text;
        const auto values = parser.AllValues();
        ASSERT_EQ(values.size(), static_cast<std::size_t>(row.q)) << text;
        const QuadComplex lnz = clogq(Of(z));
        const Quad fraction = static_cast<Quad>(row.p) / row.q;
        for (int k = 0; k < row.q; ++k) {
            const TLabelledValue& value = values[static_cast<std::size_t>(k)];
            EXPECT_EQ(value.label, "k=" + std::to_string(k));
            const QuadComplex named = cexpq(fraction * (lnz + Make(0, 2 * M_PIq * k)));
            ExpectNear(value.value, named, text + " " + value.label);
            // v^q = z^p, through logarithms where the powers leave the range:
            // q ln v - p ln z is a multiple of 2 pi i, to 4 ulps of v.
            const QuadComplex gap = row.q * clogq(Of(value.value)) - row.p * lnz;
            const Quad turns = nearbyintq(cimagq(gap) / (2 * M_PIq));
            EXPECT_LE(static_cast<long double>(cabsq(gap - Make(0, 2 * M_PIq * turns)) / row.q),
                      0x1p-62L)
                << text << " " << value.label;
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
    // pi and 0.123456789 are no p/q with q <= 64; 1/65 has too large a q, and
    // 0^(1/3) has the one value 0.
    for (const char* text : {"ln(2)+1", "-ln(2)", "sin(2)", "2^3", "2^pi", "2^0.123456789",
                             "2^(1/65)", "0^(1/3)", "3", "1/0"}) {
        parser.SetExpression(text);
        parser.GetValue();
        EXPECT_TRUE(parser.AllValues().empty()) << text;
    }
}

}  // namespace
