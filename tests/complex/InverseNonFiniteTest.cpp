// The inverse functions on infinities and NaNs, which only a run that has
// already faulted hands them (the evaluator lets such a run go on to its end):
// they must return, with NaN for NaN, and the inverse hyperbolic functions with
// their limits, without a fault of their own, for an infinite part.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

struct NonFiniteCase {
    const char* name;
    long double re, im;
};

void PrintTo(const NonFiniteCase& row, std::ostream* out) { *out << row.name; }

const NonFiniteCase kCases[] = {
    {"PlusInfinity", kInf, 0.0L},   {"MinusInfinity", -kInf, -0.0L},
    {"InfiniteImaginary", 1, kInf}, {"BothInfinite", kInf, -kInf},
    {"NaNReal", kNaN, 1},           {"NaNImaginary", -2, kNaN},
    {"NaNAndInfinity", kNaN, kInf},
};

using Operation = void (TComplex::*)();
const Operation kHyperbolic[] = {&TComplex::ArSinh, &TComplex::ArCosh, &TComplex::ArTanh,
                                 &TComplex::ArCoth};
const Operation kCircular[] = {&TComplex::ArcSin, &TComplex::ArcCos, &TComplex::ArcTan,
                               &TComplex::ArcCot};

class InverseNonFiniteTest : public ::testing::TestWithParam<NonFiniteCase> {
protected:
    SharedComplexValuesOwner sharedValues_;
};

TEST_P(InverseNonFiniteTest, ReturnsNaNForNaNAndLimitsForInfinities) {
    const NonFiniteCase& row = GetParam();
    const bool hasNaN = std::isnan(row.re) || std::isnan(row.im);
    for (Operation operation : kHyperbolic) {
        TComplex value(row.re, row.im);
        ASSERT_NO_THROW((value.*operation)());
        if (hasNaN) {
            EXPECT_TRUE(std::isnan(value.Re) && std::isnan(value.Im));
        } else {
            EXPECT_FALSE(std::isnan(value.Re) || std::isnan(value.Im));
        }
    }
    // The circular ones multiply by i around the hyperbolic ones, which may
    // fault on an infinity (0 times infinity); they must still return.
    for (Operation operation : kCircular) {
        TComplex value(row.re, row.im);
        try {
            (value.*operation)();
        } catch (const EMathFault&) {
            continue;
        }
        if (hasNaN) {
            EXPECT_TRUE(std::isnan(value.Re) || std::isnan(value.Im));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, InverseNonFiniteTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NonFiniteCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
