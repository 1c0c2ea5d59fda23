// The eight inverse functions over random arguments against references in
// quadruple precision (InverseReferences.h): moduli drawn log-uniformly over
// the whole extended range (denormals included) in uniformly drawn directions,
// the four half-axes with both signs of their zero part, points at log-uniform
// distances from the special points 0, +-1 and +-i, and moduli at both ends of
// the range. Each part must lie within 2^-64 of the true modulus (below the
// normal range, of the least normal) of its true value: correctly rounded, or
// next to it. No argument may fault; every true value here is finite.
//
// The seeds are fixed. BREVANTO_INVERSE_SWEEP=full draws a million arguments
// per function instead of 40,000; BREVANTO_ACCURACY_REPORT=1 prints, per
// function, the largest error per part and the share of correctly rounded
// parts.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

#include "InverseReferences.h"
#include "QuadReference.h"

namespace {

struct InverseFunction {
    const char* name;
    void (*apply)(TComplex& z);
    QuadComplex (*reference)(QuadComplex z);
};

void PrintTo(const InverseFunction& function, std::ostream* out) { *out << function.name; }

#define UNARY(Name)                      \
    void Name(TComplex& z) { z.Name(); } \
    constexpr InverseFunction k##Name{#Name, Name, Name##Reference};
UNARY(ArSinh)
UNARY(ArCosh)
UNARY(ArTanh)
UNARY(ArCoth)
UNARY(ArcSin)
UNARY(ArcCos)
UNARY(ArcTan)
UNARY(ArcCot)
#undef UNARY

constexpr long double kSmallestNormal = 0x1p-16382L;

// The kinds of arguments, each drawn the same number of times.
enum class TDraw { kPlane, kAxis, kNearSpecialPoint, kRangeEnds };

class ArgumentSource {
public:
    explicit ArgumentSource(unsigned seed) : engine_(seed) {}

    TComplex Next(TDraw draw) {
        switch (draw) {
            case TDraw::kPlane: {
                // |z| from 2^-16440 to 2^16383, the angle uniform.
                const long double modulus = std::exp2(Uniform(-16440, 16383));
                const long double angle = Uniform(-3.14159265358979L, 3.14159265358979L);
                return TComplex(modulus * std::cos(angle), modulus * std::sin(angle));
            }
            case TDraw::kAxis: {
                const long double magnitude = std::exp2(Uniform(-16440, 16383));
                const long double value = Coin() ? magnitude : -magnitude;
                const long double zero = Coin() ? 0.0L : -0.0L;
                return Coin() ? TComplex(value, zero) : TComplex(zero, value);
            }
            case TDraw::kNearSpecialPoint: {
                static const long double points[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                const auto& point = points[Index(5)];
                const long double distance = std::exp2(Uniform(-70, 1));
                const long double angle = Uniform(-3.14159265358979L, 3.14159265358979L);
                return TComplex(point[0] + distance * std::cos(angle),
                                point[1] + distance * std::sin(angle));
            }
            case TDraw::kRangeEnds: {
                // Where the results of arcoth and arccot turn denormal, and the
                // least moduli.
                const long double exponent =
                    Coin() ? Uniform(16360, 16383) : Uniform(-16440, -16360);
                const long double angle = Uniform(-3.14159265358979L, 3.14159265358979L);
                const long double modulus = std::exp2(exponent);
                return TComplex(modulus * std::cos(angle), modulus * std::sin(angle));
            }
        }
        return TComplex(0, 0);
    }

private:
    long double Uniform(long double low, long double high) {
        return low + (high - low) * static_cast<long double>(engine_()) / 0x1p64L;
    }
    bool Coin() { return (engine_() & 1) != 0; }
    unsigned Index(unsigned count) { return static_cast<unsigned>(engine_() % count); }

    std::mt19937_64 engine_;
};

std::string Describe(const TComplex& z) {
    char text[96];
    std::snprintf(text, sizeof text, "(%La, %La)", z.Re, z.Im);
    return text;
}
// The description of a 113-bit value comes from QuadReference.h.
using ::Describe;

struct SweepTally {
    long arguments = 0;
    double maxPartUlps = 0;
    long correctlyRoundedParts = 0;
    long beyondOneUlp = 0;
    long faults = 0;
    std::string examples;

    void Note(const std::string& what) {
        if (std::count(examples.begin(), examples.end(), '\n') < 6) examples += "\n  " + what;
    }
};

void Measure(const InverseFunction& function, const TComplex& argument, SweepTally& tally) {
    const QuadComplex truth = function.reference(Make(argument.Re, argument.Im));
    if (isnanq(crealq(truth)) || isnanq(cimagq(truth))) return;  // a pole
    ++tally.arguments;
    TComplex value = argument;
    try {
        function.apply(value);
    } catch (const EMathFault&) {
        ++tally.faults;
        tally.Note(Describe(argument) + ": faults, true value " + Describe(truth));
        return;
    }
    const Quad allowed = fmaxq(cabsq(truth), kSmallestNormal) * 0x1p-64Q;
    const Quad partError = fmaxq(fabsq(static_cast<Quad>(value.Re) - crealq(truth)),
                                 fabsq(static_cast<Quad>(value.Im) - cimagq(truth)));
    const double partUlps = static_cast<double>(partError / allowed);
    tally.maxPartUlps = std::max(tally.maxPartUlps, partUlps);
    tally.correctlyRoundedParts += (value.Re == static_cast<long double>(crealq(truth))) +
                                   (value.Im == static_cast<long double>(cimagq(truth)));
    if (partUlps > 1) {
        ++tally.beyondOneUlp;
        char ulps[32];
        std::snprintf(ulps, sizeof ulps, ", %.3g per part", partUlps);
        tally.Note(Describe(argument) + ": got " + Describe(value) + ", true " + Describe(truth) +
                   ulps);
    }
}

class InverseAccuracySweepTest : public ::testing::TestWithParam<InverseFunction> {
protected:
    SharedComplexValuesOwner sharedValues_;
};

TEST_P(InverseAccuracySweepTest, EachPartWithinOneUnitOfTheModulus) {
    const char* size = std::getenv("BREVANTO_INVERSE_SWEEP");
    const bool full = size != nullptr && std::strcmp(size, "full") == 0;
    // Per kind of argument.
    const int perDraw = full ? 1000000 / 4 : kRandomArguments / 100;
    SweepTally tally;
    ArgumentSource source(20261218);
    for (TDraw draw : {TDraw::kPlane, TDraw::kAxis, TDraw::kNearSpecialPoint, TDraw::kRangeEnds})
        for (int k = 0; k < perDraw; ++k) Measure(GetParam(), source.Next(draw), tally);
    if (std::getenv("BREVANTO_ACCURACY_REPORT") != nullptr)
        std::printf(
            "%-7s %8ld random arguments, max %.3g per part, %.2f %% of parts correctly "
            "rounded\n",
            GetParam().name, tally.arguments, tally.maxPartUlps,
            100.0 * static_cast<double>(tally.correctlyRoundedParts) /
                (2.0 * static_cast<double>(std::max(tally.arguments, 1L))));
    EXPECT_EQ(tally.faults, 0) << tally.examples;
    EXPECT_EQ(tally.beyondOneUlp, 0) << tally.examples;
}

INSTANTIATE_TEST_SUITE_P(Random, InverseAccuracySweepTest,
                         ::testing::Values(kArSinh, kArcSin, kArCosh, kArcCos, kArTanh, kArcTan,
                                           kArCoth, kArcCot),
                         [](const ::testing::TestParamInfo<InverseFunction>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
