// The real kernels of the circular and hyperbolic functions against
// libquadmath, each within its stated relative error bound: the sine and cosine
// pairs (the reduction with the digits of 2/pi included, from 2^28 to the top of
// the range, and next to multiples of pi/2), the double-double exponential, and
// cosh and sinh across their three methods.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "complex/ExpDoubleDouble.h"
#include "complex/HyperbolicDoubleDouble.h"
#include "complex/SinCosByTable.h"
#include "complex/SinCosFine.h"

#include "QuadReference.h"

namespace {

Quad ValueOf(const ScaledDoubleDouble& a) {
    return ldexpq(static_cast<Quad>(a.value.hi) + static_cast<Quad>(a.value.lo), a.exponent);
}

Quad ValueOf(const ExtendedPair& a) { return static_cast<Quad>(a.hi) + static_cast<Quad>(a.lo); }

double RelativeError(Quad value, Quad reference) {
    return static_cast<double>(fabsq((value - reference) / reference));
}

struct Range {
    const char* name;
    long double low, high;  // magnitudes log-uniform in [low, high)
    // For the sine and cosine: the argument is moved next to a multiple of pi/2.
    bool nearMultiples;
};

void PrintTo(const Range& range, std::ostream* out) { *out << range.name; }

// Arguments of both signs from the range, the same for every run.
template <typename Check>
void ForArguments(const Range& range, int count, Check check) {
    std::mt19937_64 random(1234);
    std::uniform_real_distribution<double> exponent(std::log2(static_cast<double>(range.low)),
                                                    std::log2(static_cast<double>(range.high)));
    std::uniform_real_distribution<double> offset(-80, -1);
    for (int i = 0; i < count; ++i) {
        long double x = std::exp2(static_cast<long double>(exponent(random)));
        if (range.nearMultiples) {
            // The extended value nearest to k pi/2, moved by up to 1/2.
            const Quad k = rintq(static_cast<Quad>(x) / M_PI_2q);
            x = static_cast<long double>(k * M_PI_2q) +
                std::exp2(static_cast<long double>(offset(random))) * (i % 2 == 0 ? 1 : -1);
        }
        check(i % 3 == 0 ? -x : x);
    }
}

class SinCosPairsTest : public ::testing::TestWithParam<Range> {};

TEST_P(SinCosPairsTest, WithinTwoToTheMinus80) {
    double largest = 0;
    long double where = 0;
    ForArguments(GetParam(), kRandomArguments / 10, [&](long double x) {
        ExtendedPair sine, cosine;
        SinCosPairs(x, sine, cosine);
        Quad sineReference, cosineReference;
        sincosq(static_cast<Quad>(x), &sineReference, &cosineReference);
        const double error = std::max(RelativeError(ValueOf(sine), sineReference),
                                      RelativeError(ValueOf(cosine), cosineReference));
        if (error > largest) {
            largest = error;
            where = x;
        }
    });
    EXPECT_LE(largest, 0x1p-80) << "2^" << std::log2(largest) << " at " << Hex(where);
}

const Range kSinCosRanges[] = {
    {"BelowPiOverFour", 0x1p-32L, 0.78L, false},     {"Moderate", 0.78L, 0x1p28L, false},
    {"ModerateNearMultiples", 2, 0x1p28L, true},     {"Large", 0x1p28L, 0x1p16383L, false},
    {"LargeNearMultiples", 0x1p28L, 0x1p100L, true},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SinCosPairsTest, ::testing::ValuesIn(kSinCosRanges),
                         [](const auto& row) { return std::string(row.param.name); });

// The bounds decide the roundings of the complex functions' parts: a value
// outside its bound could give a wrongly rounded part.
class SinCosFineDoubleDoubleTest : public ::testing::TestWithParam<Range> {};

TEST_P(SinCosFineDoubleDoubleTest, WithinTheReportedBounds) {
    double largestRatio = 0;
    long double where = 0;
    int given = 0;
    ForArguments(GetParam(), kRandomArguments / 10, [&](long double x) {
        DoubleDouble sine, cosine;
        SinCosFineErrors errors;
        if (!SinCosFineDoubleDouble(x, sine, cosine, errors)) return;
        ++given;
        Quad sineReference, cosineReference;
        sincosq(static_cast<Quad>(x), &sineReference, &cosineReference);
        const Quad sineValue = static_cast<Quad>(sine.hi) + static_cast<Quad>(sine.lo);
        const Quad cosineValue = static_cast<Quad>(cosine.hi) + static_cast<Quad>(cosine.lo);
        const double ratio = std::max(RelativeError(sineValue, sineReference) / errors.sine,
                                      RelativeError(cosineValue, cosineReference) / errors.cosine);
        if (ratio > largestRatio) {
            largestRatio = ratio;
            where = x;
        }
    });
    // Next to the multiples most remainders lie below 2^-20 and are refused.
    EXPECT_GT(given, kRandomArguments / 50);
    // Half the bound: room for arguments the sweep does not meet.
    EXPECT_LE(largestRatio, 0.5) << "at " << Hex(where);
}

const Range kFineRanges[] = {
    {"BelowPiOverFour", 0x1p-32L, 0.78L, false},
    {"Moderate", 0.78L, 0x1p28L, false},
    {"ModerateNearMultiples", 2, 0x1p28L, true},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SinCosFineDoubleDoubleTest, ::testing::ValuesIn(kFineRanges),
                         [](const auto& row) { return std::string(row.param.name); });

class HyperbolicKernelsTest : public ::testing::TestWithParam<Range> {};

TEST_P(HyperbolicKernelsTest, ExpWithinTwoToTheMinus90CoshSinhWithinTwoToTheMinus82) {
    double largestExp = 0, largestHyperbolic = 0;
    long double whereExp = 0, whereHyperbolic = 0;
    ForArguments(GetParam(), kRandomArguments / 10, [&](long double x) {
        const Quad q = x;
        const double expError = RelativeError(ValueOf(ExpScaled(x)), expq(q));
        if (expError > largestExp) {
            largestExp = expError;
            whereExp = x;
        }
        ScaledDoubleDouble cosh, sinh;
        CoshSinhScaled(x, cosh, sinh);
        const double error = std::max(RelativeError(ValueOf(cosh), coshq(q)),
                                      RelativeError(ValueOf(sinh), sinhq(q)));
        if (error > largestHyperbolic) {
            largestHyperbolic = error;
            whereHyperbolic = x;
        }
    });
    EXPECT_LE(largestExp, 0x1p-90) << "2^" << std::log2(largestExp) << " at " << Hex(whereExp);
    EXPECT_LE(largestHyperbolic, 0x1p-82)
        << "2^" << std::log2(largestHyperbolic) << " at " << Hex(whereHyperbolic);
}

// Up to 11000, where cosh, sinh and exp stay within the range of __float128.
const Range kHyperbolicRanges[] = {
    {"Series", 0x1p-600L, 0x1p-10L, false},
    {"BothExponentials", 0x1p-10L, 44, false},
    {"OneExponential", 44, 11000, false},
};

INSTANTIATE_TEST_SUITE_P(Ranges, HyperbolicKernelsTest, ::testing::ValuesIn(kHyperbolicRanges),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
