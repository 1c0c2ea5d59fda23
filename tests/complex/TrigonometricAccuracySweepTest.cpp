// The circular and hyperbolic functions (sin, cos, tan, cot and their
// hyperbolic counterparts) on random arguments against libquadmath: every part
// within one unit of 2^-64 of the true value's modulus (the unit of
// AccuracyTest's per-part figure, which a correctly rounded part always meets),
// and a fault exactly where a true part lies beyond the extended range.
//
// The arguments (fixed seed): moduli log-uniform over the whole extended range
// in uniform directions; points on the axes with either zero sign; and points
// next to the multiples of pi/2 (the zeros and poles), on the real axis for the
// circular functions and on the imaginary axis for the hyperbolic ones, at
// distances from 2^-70 to 1/2. BREVANTO_SWEEP_ARGUMENTS sets the number of each
// kind (20,000 by default; 1,000,000 for a long run), and BREVANTO_ACCURACY_REPORT
// prints the worst error and the share of correctly rounded parts.
//
// This file uses GCC's __float128 and its Q literals, so it is compiled without
// -Wpedantic (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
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

constexpr Quad kLargest = 0x1.fffffffffffffffep16383Q;
constexpr Quad kSmallestNormal = 0x1p-16382Q;
constexpr Quad kUnit = 0x1p-64Q;

// f(u) cosh v and g(u) sinh v, f and g the sine and cosine in either order. For
// large |v| cosh and sinh overflow in quadruple precision although their
// products with a small sine may not: e^|v| / 2 is then carried as 2^k e^r.
QuadComplex CircularHyperbolic(Quad u, Quad v, bool sineWithCosh) {
    const Quad f = sineWithCosh ? sinq(u) : cosq(u);
    const Quad g = sineWithCosh ? cosq(u) : sinq(u);
    if (fabsq(v) < 11000) return Make(f * coshq(v), g * sinhq(v));
    const Quad magnitude = fabsq(v);
    // Beyond this e^|v| / 2 exceeds the range by more than any sine can bring
    // back: each part is infinite unless its circular factor is exactly 0.
    if (magnitude > 23000) {
        const Quad inf = HUGE_VALQ;
        return Make(f == 0 ? f : copysignq(inf, f), g == 0 ? g : copysignq(inf, g * v));
    }
    const Quad k = floorq(magnitude / M_LN2q);
    const Quad half = expq(magnitude - k * M_LN2q) / 2;
    const int exponent = static_cast<int>(k);
    return Make(ldexpq(f * half, exponent), ldexpq((v < 0 ? -g : g) * half, exponent));
}

QuadComplex SinReference(Quad x, Quad y) { return CircularHyperbolic(x, y, true); }
QuadComplex CosReference(Quad x, Quad y) {
    const QuadComplex w = CircularHyperbolic(x, y, false);
    return Make(__real__ w, -__imag__ w);
}
QuadComplex SinhReference(Quad x, Quad y) {
    const QuadComplex w = CircularHyperbolic(y, x, true);
    return Make(__imag__ w, __real__ w);
}
QuadComplex CoshReference(Quad x, Quad y) { return CircularHyperbolic(y, x, false); }
QuadComplex TanReference(Quad x, Quad y) { return ctanq(Make(x, y)); }
QuadComplex CotReference(Quad x, Quad y) { return 1 / ctanq(Make(x, y)); }
QuadComplex TanhReference(Quad x, Quad y) { return ctanhq(Make(x, y)); }
QuadComplex CothReference(Quad x, Quad y) { return 1 / ctanhq(Make(x, y)); }

struct Function {
    const char* name;
    void (TComplex::*apply)();
    QuadComplex (*reference)(Quad x, Quad y);
    // Whether the zeros and poles lie on the imaginary axis.
    bool hyperbolic;
};

void PrintTo(const Function& function, std::ostream* out) { *out << function.name; }

const Function kFunctions[] = {
    {"Sin", &TComplex::Sin, SinReference, false},   {"Cos", &TComplex::Cos, CosReference, false},
    {"Tan", &TComplex::Tan, TanReference, false},   {"Cot", &TComplex::Cot, CotReference, false},
    {"Sinh", &TComplex::Sinh, SinhReference, true}, {"Cosh", &TComplex::Cosh, CoshReference, true},
    {"Tanh", &TComplex::Tanh, TanhReference, true}, {"Coth", &TComplex::Coth, CothReference, true},
};

int ArgumentsPerKind() {
    const char* text = std::getenv("BREVANTO_SWEEP_ARGUMENTS");
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : 20000;
}

// The three kinds of arguments, from one fixed seed.
std::vector<TComplex> Arguments(bool hyperbolic) {
    const int count = ArgumentsPerKind();
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> binaryExponent(-16440, 16383);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI);
    std::uniform_real_distribution<double> smallExponent(-70, -1);
    std::uniform_int_distribution<int> coin(0, 1);
    std::vector<TComplex> arguments;
    arguments.reserve(3 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const long double modulus = std::exp2(static_cast<long double>(binaryExponent(random)));
        const long double direction = angle(random);
        arguments.emplace_back(modulus * std::cos(direction), modulus * std::sin(direction));
    }
    for (int i = 0; i < count; ++i) {
        const long double value = std::exp2(static_cast<long double>(binaryExponent(random)));
        const long double part = coin(random) != 0 ? -value : value;
        const long double zero = coin(random) != 0 ? -0.0L : 0.0L;
        if (coin(random) != 0)
            arguments.emplace_back(part, zero);
        else
            arguments.emplace_back(zero, part);
    }
    // k pi/2 rounded to extended, for k up to 2^20 and (a tenth of them) up to
    // 2^60, moved by up to 1/2 along the axis and off it.
    std::uniform_int_distribution<long long> smallMultiple(-(1LL << 20), 1LL << 20);
    std::uniform_int_distribution<long long> largeMultiple(-(1LL << 60), 1LL << 60);
    for (int i = 0; i < count; ++i) {
        const long long k = i % 10 == 0 ? largeMultiple(random) : smallMultiple(random);
        const long double multiple = static_cast<long double>(static_cast<Quad>(k) * M_PI_2q);
        const long double along =
            coin(random) != 0
                ? 0.0L
                : std::copysign(std::exp2(static_cast<long double>(smallExponent(random))),
                                angle(random));
        const long double across =
            coin(random) != 0
                ? 0.0L
                : std::copysign(std::exp2(static_cast<long double>(smallExponent(random))),
                                angle(random));
        if (hyperbolic)
            arguments.emplace_back(across, multiple + along);
        else
            arguments.emplace_back(multiple + along, across);
    }
    return arguments;
}

struct Tally {
    int finite = 0;
    int correctlyRoundedParts = 0;
    double worstPerPart = 0;
    std::string worstCase;
    std::vector<std::string> failures;

    void Fail(const std::string& what) {
        if (failures.size() < 8) failures.push_back(what);
    }
};

std::string Describe(const TComplex& z) {
    char text[128];
    std::snprintf(text, sizeof text, "(%La, %La)", z.Re, z.Im);
    return text;
}

std::string Describe(Quad re, Quad im) {
    char a[64], b[64];
    quadmath_snprintf(a, sizeof a, "%.21Qg", re);
    quadmath_snprintf(b, sizeof b, "%.21Qg", im);
    return std::string("(") + a + ", " + b + ")";
}

class TrigonometricSweepTest : public ::testing::TestWithParam<Function> {
protected:
    SharedComplexValuesOwner sharedValues_;
};

TEST_P(TrigonometricSweepTest, EveryPartWithinOneUnitAndFaultsExactlyOnOverflow) {
    const Function& function = GetParam();
    Tally tally;
    for (const TComplex& argument : Arguments(function.hyperbolic)) {
        const QuadComplex truth = function.reference(argument.Re, argument.Im);
        const Quad trueRe = __real__ truth;
        const Quad trueIm = __imag__ truth;
        if (isnanq(trueRe) || isnanq(trueIm)) continue;  // a pole
        const Quad largest = fmaxq(fabsq(trueRe), fabsq(trueIm));
        // Too close to the overflow threshold for either outcome to be wrong.
        if (largest > kLargest * (1 - 1e-15Q) && largest < kLargest * (1 + 1e-15Q)) continue;
        TComplex value = argument;
        bool faulted = false;
        try {
            (value.*function.apply)();
        } catch (const EMathFault&) {
            faulted = true;
        }
        const std::string where = Describe(argument) + ": ";
        if (largest > kLargest) {
            if (!faulted) tally.Fail(where + "no fault, true value " + Describe(trueRe, trueIm));
            continue;
        }
        if (faulted) {
            tally.Fail(where + "faults, true value " + Describe(trueRe, trueIm));
            continue;
        }
        ++tally.finite;
        const Quad unit = fmaxq(cabsq(truth), kSmallestNormal) * kUnit;
        const Quad partError = fmaxq(fabsq(static_cast<Quad>(value.Re) - trueRe),
                                     fabsq(static_cast<Quad>(value.Im) - trueIm));
        const double perPart = static_cast<double>(partError / unit);
        tally.correctlyRoundedParts += (value.Re == static_cast<long double>(trueRe)) +
                                       (value.Im == static_cast<long double>(trueIm));
        if (perPart > tally.worstPerPart) {
            tally.worstPerPart = perPart;
            tally.worstCase = where + Describe(value) + ", true " + Describe(trueRe, trueIm);
        }
        if (perPart > 1) {
            char units[32];
            std::snprintf(units, sizeof units, ": %.4g units", perPart);
            tally.Fail(where + "got " + Describe(value) + ", true " + Describe(trueRe, trueIm) +
                       units);
        }
    }
    if (std::getenv("BREVANTO_ACCURACY_REPORT") != nullptr)
        std::printf(
            "%-5s %8d finite results, worst %.3g per part, %.3f %% of parts correctly "
            "rounded\n      worst at %s\n",
            function.name, tally.finite, tally.worstPerPart,
            100.0 * tally.correctlyRoundedParts / (2.0 * std::max(tally.finite, 1)),
            tally.worstCase.c_str());
    std::string text;
    for (const std::string& line : tally.failures) text += "\n  " + line;
    EXPECT_TRUE(tally.failures.empty()) << text;
    // The sweep must reach the finite values it is about, not just faults.
    EXPECT_GT(tally.finite, ArgumentsPerKind());
}

INSTANTIATE_TEST_SUITE_P(Functions, TrigonometricSweepTest, ::testing::ValuesIn(kFunctions),
                         [](const ::testing::TestParamInfo<Function>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
