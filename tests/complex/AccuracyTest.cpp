// The elementary functions against references computed in quadruple precision
// (libquadmath, 113 bits) over a log-spaced grid of arguments from 1e-4000 to
// 1e4900 in 16 directions (the axes with both signs of their zero part among
// them) and around the branch points +-1 and +-i. For every argument whose true
// value is finite and within the extended range, the result must not fault, must
// lie within 4 ulps of the true value normwise, each part within the row's
// bound in units of 2^-64 of the true modulus (1 for every function: each part
// is rounded once from well over 64 bits), and must show the same 15-digit
// texts for both parts (parts below 1e-18 of the modulus aside). Where the true value lies
// beyond the extended range, the operation must fault.
//
// The references take this calculator's branches: the inverse functions'
// (InverseReferences.h) follow the calculator's compositions exactly.
//
// This file uses GCC's __float128 and complex types, so it is compiled without
// -Wpedantic (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

#include "InverseReferences.h"
#include "QuadReference.h"

namespace {

Quad Re(QuadComplex z) { return __real__ z; }
Quad Im(QuadComplex z) { return __imag__ z; }

QuadComplex FromExtended(const TComplex& z) { return Make(z.Re, z.Im); }

// No bound on the error per part beyond the normwise 4 ulps.
constexpr double kNoPartBound = 4;

struct Function {
    const char* name;
    void (*apply)(TComplex& z);
    QuadComplex (*reference)(QuadComplex z);
    // The largest error allowed in either part, in units of 2^-64 of the true
    // modulus: 1 holds each part to its correctly rounded value or next to it.
    double maxPartUlps = kNoPartBound;
};

void PrintTo(const Function& function, std::ostream* out) { *out << function.name; }

#define DIRECT(Name, call)               \
    void Name(TComplex& z) { z.Name(); } \
    QuadComplex Name##Reference(QuadComplex z) { return call; }
DIRECT(Exponential, cexpq(z))
DIRECT(Reciprocal, 1 / z)
DIRECT(NaturalLog, clogq(z))
DIRECT(SquareRoot, csqrtq(z))
DIRECT(Sin, csinq(z))
DIRECT(Cos, ccosq(z))
DIRECT(Tan, ctanq(z))
DIRECT(Cot, 1 / ctanq(z))
DIRECT(Sinh, csinhq(z))
DIRECT(Cosh, ccoshq(z))
DIRECT(Tanh, ctanhq(z))
DIRECT(Coth, 1 / ctanhq(z))
#undef DIRECT
// Power with two fixed exponents: a real one and a purely imaginary one.
void PowerThird(TComplex& z) { z.Power(TComplex(1.0L / 3, 0)); }
QuadComplex PowerThirdReference(QuadComplex z) {
    return cpowq(z, Make(static_cast<Quad>(1.0L / 3), 0));
}
void PowerI(TComplex& z) { z.Power(TComplex(0, 1)); }

QuadComplex PowerIReference(QuadComplex z) { return cpowq(z, Make(0, 1)); }

void Absolute(TComplex& z) { z.SetValue(z.Absolute(), 0); }
QuadComplex AbsoluteReference(QuadComplex z) { return Make(cabsq(z), 0); }

#define UNARY(Name) \
    void Name(TComplex& z) { z.Name(); }
UNARY(ArSinh)
UNARY(ArCosh)
UNARY(ArTanh)
UNARY(ArCoth)
UNARY(ArcSin)
UNARY(ArcCos)
UNARY(ArcTan)
UNARY(ArcCot)
#undef UNARY

constexpr long double kLargest = 0x1.fffffffffffffffep16383L;
constexpr long double kSmallestNormal = 0x1p-16382L;
constexpr long double kUlp = 0x1p-64L;

// The arguments: 16 directions (8 of them on the axes, each zero part with both
// signs) at log-spaced moduli, and 8 directions at log-spaced distances around
// each of +-1 and +-i.
std::vector<TComplex> Arguments() {
    std::vector<long double> exponents;
    for (int e = -4000; e <= 4900; e += 100) exponents.push_back(static_cast<long double>(e));
    for (int e = -60; e <= 60; e += 3) exponents.push_back(static_cast<long double>(e) + 0.5L);
    for (int e = -16; e <= 16; ++e) exponents.push_back(static_cast<long double>(e) / 8);
    // 5678.9, 11356.9 and 11360 (the overflow thresholds of Tan and of exp),
    // 1.0908e2466 and 4.27e-2476 (the squares in Absolute).
    for (long double e : {3.7543L, 4.05526L, 4.05538L, 2466.03773L, -2475.6L, -4930.L})
        exponents.push_back(e);

    const long double plane[][2] = {{0.6L, 0.8L},   {0.8L, 0.6L},   {-0.6L, 0.8L}, {-0.8L, 0.6L},
                                    {-0.6L, -0.8L}, {-0.8L, -0.6L}, {0.6L, -0.8L}, {0.8L, -0.6L},
                                    {1, 0.0L},      {1, -0.0L},     {-1, 0.0L},    {-1, -0.0L},
                                    {0.0L, 1},      {-0.0L, 1},     {0.0L, -1},    {-0.0L, -1}};
    std::vector<TComplex> arguments;
    for (long double e : exponents) {
        const long double modulus = std::pow(10.0L, e);
        for (const auto& d : plane) arguments.emplace_back(d[0] * modulus, d[1] * modulus);
    }
    const long double around[][2] = {{1, 0}, {0, 1},  {-1, 0},        {0, -1},
                                     {1, 1}, {-1, 1}, {-0.6L, -0.8L}, {0.8L, -0.6L}};
    const TComplex branchPoints[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const TComplex& point : branchPoints) {
        for (int e : {-4000, -300, -40, -19, -15, -10, -5, -3, -1}) {
            const long double distance = std::pow(10.0L, static_cast<long double>(e));
            for (const auto& d : around)
                arguments.emplace_back(point.Re + d[0] * distance, point.Im + d[1] * distance);
        }
    }
    return arguments;
}

std::string Text(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14Le", value);
    return text;
}

std::string Text(Quad value) {
    char text[64];
    quadmath_snprintf(text, sizeof text, "%.14Qe", value);
    return text;
}

// The 15-digit text of a part is wrong when it differs from that of the true
// part, unless a rounding boundary of the 15th digit lies within 4 ulps of the
// true part, or the part is below 1e-18 of the modulus.
bool WrongDigits(long double got, Quad truePart, Quad trueModulus) {
    if (fabsq(truePart) < trueModulus * 1e-18Q && std::fabs(got) < trueModulus * 1e-18Q)
        return false;
    if (Text(got) == Text(truePart)) return false;
    const Quad slack = fabsq(truePart) * 4 * kUlp;
    return Text(truePart - slack) == Text(truePart + slack);
}

std::string Describe(const TComplex& z) {
    char text[160];
    std::snprintf(text, sizeof text, "%.6Lg%+.6Lgi (%La, %La)", z.Re, z.Im, z.Re, z.Im);
    return text;
}
// The description of a 113-bit value comes from QuadReference.h.
using ::Describe;

struct Tally {
    int arguments = 0;
    double maxUlps = 0;
    // The larger part's error over the modulus: each part normwise.
    double maxPartUlps = 0;
    // Parts equal to their true value rounded to extended, of 2 per argument.
    int correctlyRoundedParts = 0;
    int beyondFourUlps = 0;
    int beyondPartBound = 0;
    int wrongDigits = 0;
    int unwarrantedFaults = 0;
    int missingFaults = 0;
    std::string beyondFourUlpsExamples;
    std::string beyondPartBoundExamples;
    std::string wrongDigitsExamples;
    std::string faultExamples;

    static void Note(std::string& examples, const std::string& what) {
        if (std::count(examples.begin(), examples.end(), '\n') < 6) examples += "\n  " + what;
    }
};

Tally Measure(const Function& function, const std::vector<TComplex>& arguments) {
    Tally tally;
    for (const TComplex& argument : arguments) {
        const QuadComplex truth = function.reference(FromExtended(argument));
        const Quad trueRe = Re(truth);
        const Quad trueIm = Im(truth);
        if (isnanq(trueRe) || isnanq(trueIm)) continue;  // a pole
        const Quad trueModulus = cabsq(truth);
        const Quad largestPart = fmaxq(fabsq(trueRe), fabsq(trueIm));
        // Too close to the overflow threshold for either outcome to be wrong.
        if (largestPart > kLargest * (1 - 1e-15Q) && largestPart < kLargest * (1 + 1e-15Q))
            continue;
        ++tally.arguments;
        const bool beyondRange = largestPart > kLargest;
        TComplex value = argument;
        bool faulted = false;
        try {
            function.apply(value);
        } catch (const EMathFault&) {
            faulted = true;
        }
        const std::string where = Describe(argument) + ": ";
        if (beyondRange) {
            if (!faulted) {
                ++tally.missingFaults;
                Tally::Note(tally.faultExamples, where + "no fault, true value " + Describe(truth));
            }
            continue;
        }
        if (faulted) {
            ++tally.unwarrantedFaults;
            Tally::Note(tally.faultExamples, where + "faults, true value " + Describe(truth));
            continue;
        }
        const Quad error = cabsq(FromExtended(value) - truth);
        // Below the normal range the format itself has fewer digits.
        const Quad allowed = fmaxq(trueModulus, kSmallestNormal) * kUlp;
        const double ulps = static_cast<double>(error / allowed);
        if (ulps > tally.maxUlps) tally.maxUlps = ulps;
        const Quad partError = fmaxq(fabsq(static_cast<Quad>(value.Re) - trueRe),
                                     fabsq(static_cast<Quad>(value.Im) - trueIm));
        const double partUlps = static_cast<double>(partError / allowed);
        tally.maxPartUlps = std::max(tally.maxPartUlps, partUlps);
        tally.correctlyRoundedParts += (value.Re == static_cast<long double>(trueRe)) +
                                       (value.Im == static_cast<long double>(trueIm));
        const bool wrongDigits = WrongDigits(value.Re, trueRe, trueModulus) ||
                                 WrongDigits(value.Im, trueIm, trueModulus);
        char ulpText[48];
        std::snprintf(ulpText, sizeof ulpText, ", %.3g ulps (%.3g per part)", ulps, partUlps);
        const std::string outcome =
            where + "got " + Describe(value) + ", true " + Describe(truth) + ulpText;
        if (ulps > 4) {
            ++tally.beyondFourUlps;
            Tally::Note(tally.beyondFourUlpsExamples, outcome);
        }
        if (partUlps > function.maxPartUlps) {
            ++tally.beyondPartBound;
            Tally::Note(tally.beyondPartBoundExamples, outcome);
        }
        if (wrongDigits) {
            ++tally.wrongDigits;
            Tally::Note(tally.wrongDigitsExamples, outcome);
        }
    }
    return tally;
}

const Function kFunctions[] = {
    {"Exponential", Exponential, ExponentialReference, 1},
    {"Absolute", Absolute, AbsoluteReference, 1},
    {"Reciprocal", Reciprocal, ReciprocalReference, 1},
    {"NaturalLog", NaturalLog, NaturalLogReference, 1},
    {"SquareRoot", SquareRoot, SquareRootReference, 1},
    {"Sin", Sin, SinReference, 1},
    {"Cos", Cos, CosReference, 1},
    {"Tan", Tan, TanReference, 1},
    {"Cot", Cot, CotReference, 1},
    {"Sinh", Sinh, SinhReference, 1},
    {"Cosh", Cosh, CoshReference, 1},
    {"Tanh", Tanh, TanhReference, 1},
    {"Coth", Coth, CothReference, 1},
    {"ArSinh", ArSinh, ArSinhReference, 1},
    {"ArcSin", ArcSin, ArcSinReference, 1},
    {"ArCosh", ArCosh, ArCoshReference, 1},
    {"ArcCos", ArcCos, ArcCosReference, 1},
    {"ArTanh", ArTanh, ArTanhReference, 1},
    {"ArcTan", ArcTan, ArcTanReference, 1},
    {"ArCoth", ArCoth, ArCothReference, 1},
    {"ArcCot", ArcCot, ArcCotReference, 1},
    {"PowerThird", PowerThird, PowerThirdReference, 1},
    {"PowerI", PowerI, PowerIReference, 1},
};

class AccuracyTest : public ::testing::TestWithParam<Function> {
protected:
    SharedComplexValuesOwner sharedValues_;
};

TEST_P(AccuracyTest, WithinFourUlpsWithRightDigitsAndNoUnwarrantedFault) {
    static const std::vector<TComplex> arguments = Arguments();
    const Tally tally = Measure(GetParam(), arguments);
    // BREVANTO_ACCURACY_REPORT=1 prints the figures of every function.
    if (std::getenv("BREVANTO_ACCURACY_REPORT") != nullptr)
        std::printf(
            "%-14s %5d arguments, max %10.3g ulps (%.3g per part, %.1f %% of parts correctly "
            "rounded), %4d beyond 4 ulps, %4d wrong digits, %4d unwarranted faults, %4d missing "
            "faults\n",
            GetParam().name, tally.arguments, tally.maxUlps, tally.maxPartUlps,
            100.0 * tally.correctlyRoundedParts / (2.0 * std::max(tally.arguments, 1)),
            tally.beyondFourUlps, tally.wrongDigits, tally.unwarrantedFaults, tally.missingFaults);
    EXPECT_EQ(tally.beyondFourUlps, 0) << tally.beyondFourUlpsExamples;
    EXPECT_EQ(tally.beyondPartBound, 0) << tally.beyondPartBoundExamples;
    EXPECT_EQ(tally.wrongDigits, 0) << tally.wrongDigitsExamples;
    EXPECT_EQ(tally.unwarrantedFaults + tally.missingFaults, 0) << tally.faultExamples;
}

INSTANTIATE_TEST_SUITE_P(Grid, AccuracyTest, ::testing::ValuesIn(kFunctions),
                         [](const ::testing::TestParamInfo<Function>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
