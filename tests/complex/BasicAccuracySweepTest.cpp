// The exponential, modulus, reciprocal, logarithm, square root and the power
// through the logarithm (z^(1/3), z^i) against libquadmath (113 bits) over
// random arguments from a fixed seed: moduli log-uniform over the whole
// extended range and directions uniform, the axes with both signs of their
// zero part, and points near each function's special points (the unit circle,
// 1, the negative real axis, the zeros of the exponential's cosine and sine,
// its overflow threshold). Each part must lie within 2^-64 of the true modulus
// of the true value (the smallest normal number below it) of the true part:
// what a correctly rounded part always does. Where the true value overflows
// the operation must fault, and nowhere else.
//
// BREVANTO_SWEEP_ARGUMENTS=1000000 runs a million arguments a function instead
// of the default; BREVANTO_ACCURACY_REPORT=1 prints the figures.
//
// This file uses GCC's __float128 and complex types, so it is compiled without
// -Wpedantic (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

#include "QuadReference.h"

namespace {

constexpr long double kSmallestNormal = 0x1p-16382L;
constexpr Quad kUnit = 0x1p-64Q;
constexpr int kDefaultArguments = 30000;

int ArgumentCount() {
    const char* text = std::getenv("BREVANTO_SWEEP_ARGUMENTS");
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : kDefaultArguments;
}

// Where the random arguments of a function gather besides the whole plane.
enum class TNear { UnitCircle, ExponentialStrip, NegativeAxis };

struct Function {
    const char* name;
    void (*apply)(TComplex& z);
    QuadComplex (*reference)(QuadComplex z);
    TNear near;
};

void PrintTo(const Function& function, std::ostream* out) { *out << function.name; }

void Exponential(TComplex& z) { z.Exponential(); }
void Absolute(TComplex& z) { z.SetValue(z.Absolute(), 0); }
void Reciprocal(TComplex& z) { z.Reciprocal(); }
void NaturalLog(TComplex& z) { z.NaturalLog(); }
void SquareRoot(TComplex& z) { z.SquareRoot(); }
void PowerThird(TComplex& z) { z.Power(TComplex(1.0L / 3, 0)); }
void PowerI(TComplex& z) { z.Power(TComplex(0, 1)); }

QuadComplex ExponentialReference(QuadComplex z) { return cexpq(z); }
QuadComplex AbsoluteReference(QuadComplex z) { return Make(cabsq(z), 0); }
QuadComplex ReciprocalReference(QuadComplex z) { return 1 / z; }
QuadComplex NaturalLogReference(QuadComplex z) { return clogq(z); }
QuadComplex SquareRootReference(QuadComplex z) { return csqrtq(z); }
QuadComplex PowerThirdReference(QuadComplex z) {
    return cpowq(z, Make(static_cast<Quad>(1.0L / 3), 0));
}
QuadComplex PowerIReference(QuadComplex z) { return cpowq(z, Make(0, 1)); }

const Function kFunctions[] = {
    {"Exponential", Exponential, ExponentialReference, TNear::ExponentialStrip},
    {"Absolute", Absolute, AbsoluteReference, TNear::UnitCircle},
    {"Reciprocal", Reciprocal, ReciprocalReference, TNear::UnitCircle},
    {"NaturalLog", NaturalLog, NaturalLogReference, TNear::UnitCircle},
    {"SquareRoot", SquareRoot, SquareRootReference, TNear::NegativeAxis},
    {"PowerThird", PowerThird, PowerThirdReference, TNear::NegativeAxis},
    {"PowerI", PowerI, PowerIReference, TNear::UnitCircle},
};

// A seeded source of the arguments of one function.
class TArguments {
public:
    explicit TArguments(TNear near) : near_(near), random_(20261218) {}

    TComplex Next() {
        switch (Uniform(0, 8) < 1 ? 0 : static_cast<int>(Uniform(1, 4))) {
            case 0:
                return OnAnAxis();
            case 1:
                return Near();
            default:
                return Anywhere();
        }
    }

private:
    long double Uniform(long double low, long double high) {
        return low + (high - low) * std::uniform_real_distribution<long double>(0, 1)(random_);
    }

    // 2^e with e uniform in [low, high): log-uniform.
    long double LogUniform(long double low, long double high) {
        return std::exp2(Uniform(low, high));
    }

    long double Sign() { return Uniform(0, 1) < 0.5L ? -1.0L : 1.0L; }

    // The modulus over the whole range, from the least denormal to the largest.
    TComplex Anywhere() {
        const long double modulus = LogUniform(-16445, 16384);
        const long double angle = Uniform(-kPi, kPi);
        return {modulus * std::cos(angle), modulus * std::sin(angle)};
    }

    TComplex OnAnAxis() {
        const long double part = Sign() * LogUniform(-16445, 16384);
        const long double zero = Sign() * 0.0L;
        return Uniform(0, 1) < 0.5L ? TComplex(part, zero) : TComplex(zero, part);
    }

    TComplex Near() {
        const long double distance = LogUniform(-200, 0);
        switch (near_) {
            case TNear::UnitCircle: {
                // |z| = 1 + distance, or 1 + distance in any direction.
                if (Uniform(0, 1) < 0.5L) {
                    const long double angle = Uniform(-kPi, kPi);
                    return {(1 + Sign() * distance) * std::cos(angle),
                            (1 + Sign() * distance) * std::sin(angle)};
                }
                const long double angle = Uniform(-kPi, kPi);
                return {1 + distance * std::cos(angle), distance * std::sin(angle)};
            }
            case TNear::ExponentialStrip: {
                // The real part anywhere from underflow to overflow, the
                // imaginary part near a multiple of pi/2 or moderate.
                const long double re =
                    Uniform(0, 1) < 0.1L ? Uniform(11355, 11358) : Sign() * LogUniform(-70, 13.5L);
                const long double k = std::floor(Uniform(-64, 64));
                const long double im = Uniform(0, 1) < 0.5L ? k * (kPi / 2) + Sign() * distance
                                                            : Sign() * LogUniform(-70, 27);
                return {re, im};
            }
            case TNear::NegativeAxis:
                break;
        }
        // Next to the negative real axis (either side) and next to 0.
        const long double modulus = LogUniform(-100, 100);
        if (Uniform(0, 1) < 0.5L) return {-modulus, Sign() * modulus * distance};
        return {Sign() * distance * 0x1p-16000L, Sign() * distance * 0x1p-16000L};
    }

    static constexpr long double kPi = 3.14159265358979323846264338327950288L;
    TNear near_;
    std::mt19937_64 random_;
};

std::string Describe(const TComplex& z) { return "(" + Hex(z.Re) + ", " + Hex(z.Im) + ")"; }

struct Tally {
    int arguments = 0;
    double worstPerPart = 0;
    std::string worstExample;
    int correctlyRoundedParts = 0;
    int measuredParts = 0;
    int faultErrors = 0;
    std::string faultExample;
};

Tally Sweep(const Function& function, int count) {
    Tally tally;
    TArguments arguments(function.near);
    const Quad largest = LDBL_MAX;
    for (int n = 0; n < count; ++n) {
        const TComplex argument = arguments.Next();
        const QuadComplex truth = function.reference(Make(argument.Re, argument.Im));
        const Quad trueRe = crealq(truth);
        const Quad trueIm = cimagq(truth);
        if (isnanq(trueRe) || isnanq(trueIm)) continue;
        const Quad largestPart = fmaxq(fabsq(trueRe), fabsq(trueIm));
        // Too close to the overflow threshold for either outcome to be wrong.
        if (largestPart > largest * (1 - 1e-15Q) && largestPart < largest * (1 + 1e-15Q)) continue;
        ++tally.arguments;
        TComplex value = argument;
        bool faulted = false;
        try {
            function.apply(value);
        } catch (const EMathFault&) {
            faulted = true;
        }
        const bool overflows = largestPart > largest;
        if (faulted != overflows) {
            if (++tally.faultErrors == 1)
                tally.faultExample = Describe(argument) + (faulted ? " faults" : " does not fault");
            continue;
        }
        if (faulted) continue;
        const Quad allowed = fmaxq(cabsq(truth), kSmallestNormal) * kUnit;
        const Quad partError = fmaxq(fabsq(static_cast<Quad>(value.Re) - trueRe),
                                     fabsq(static_cast<Quad>(value.Im) - trueIm));
        const double perPart = static_cast<double>(partError / allowed);
        if (perPart > tally.worstPerPart) {
            tally.worstPerPart = perPart;
            tally.worstExample = Describe(argument) + " gives " + Describe(value);
        }
        tally.measuredParts += 2;
        tally.correctlyRoundedParts += (value.Re == static_cast<long double>(trueRe)) +
                                       (value.Im == static_cast<long double>(trueIm));
    }
    return tally;
}

class BasicAccuracySweep : public ::testing::TestWithParam<Function> {
protected:
    SharedComplexValuesOwner sharedValues_;
};

TEST_P(BasicAccuracySweep, EachPartWithinOneUnitOfTheModulusAndFaultsOnlyOnOverflow) {
    const Tally tally = Sweep(GetParam(), ArgumentCount());
    if (std::getenv("BREVANTO_ACCURACY_REPORT") != nullptr)
        std::printf(
            "%-12s %7d arguments, worst %.3g per part, %.2f %% of parts correctly "
            "rounded, %d fault errors\n",
            GetParam().name, tally.arguments, tally.worstPerPart,
            100.0 * tally.correctlyRoundedParts / std::max(tally.measuredParts, 1),
            tally.faultErrors);
    EXPECT_LE(tally.worstPerPart, 1.0) << tally.worstExample;
    EXPECT_EQ(tally.faultErrors, 0) << tally.faultExample;
}

INSTANTIATE_TEST_SUITE_P(Random, BasicAccuracySweep, ::testing::ValuesIn(kFunctions),
                         [](const ::testing::TestParamInfo<Function>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
