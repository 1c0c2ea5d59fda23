// Every operation over arguments from the whole exponent range: both zero
// signs, the least denormal, denormals, the least normal, the ends of the
// unscaled squares, ordinary values and the largest finite ones, in every
// combination of parts. An operation faults exactly where its true value
// (from libquadmath, whose range is the extended one) overflows or is
// infinite, and returns a value wherever that is finite: no spurious fault and
// no value in place of an overflow. Values next to the overflow threshold,
// where a few ulps decide, are left out; accuracy is the other tests' matter.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

#include "QuadReference.h"

namespace {

enum class TTruth { Finite, Overflows, Undecided };

// Parts below this are finite beyond doubt; from the largest value plus half
// an ulp on they overflow; between, the rounding decides.
const Quad kSurelyFinite = static_cast<Quad>(LDBL_MAX) * (1 - 0x1p-50Q);
const Quad kSurelyOverflows = static_cast<Quad>(LDBL_MAX) * (1 + 0x1p-50Q);

TTruth TruthOfPart(Quad part) {
    if (isnanq(part)) return TTruth::Undecided;
    const Quad magnitude = fabsq(part);
    if (magnitude < kSurelyFinite) return TTruth::Finite;
    if (magnitude > kSurelyOverflows) return TTruth::Overflows;
    return TTruth::Undecided;
}

TTruth TruthOf(QuadComplex value) {
    const TTruth re = TruthOfPart(crealq(value));
    const TTruth im = TruthOfPart(cimagq(value));
    if (re == TTruth::Overflows || im == TTruth::Overflows) return TTruth::Overflows;
    if (re == TTruth::Finite && im == TTruth::Finite) return TTruth::Finite;
    return TTruth::Undecided;
}

int ExponentOf(QuadComplex z) {
    int exponent = 0;
    frexpq(fmaxq(fabsq(crealq(z)), fabsq(cimagq(z))), &exponent);
    return exponent;
}

QuadComplex Scaled(QuadComplex z, int exponent) {
    return Make(ldexpq(crealq(z), exponent), ldexpq(cimagq(z), exponent));
}

// Products and quotients of operands scaled to near 1 first, so that no step
// of the reference leaves the range that the true value stays in.
QuadComplex ProductOf(QuadComplex z, QuadComplex w) {
    const int ez = ExponentOf(z);
    const int ew = ExponentOf(w);
    return Scaled(Scaled(z, -ez) * Scaled(w, -ew), ez + ew);
}

QuadComplex QuotientOf(QuadComplex z, QuadComplex w) {
    if (crealq(w) == 0 && cimagq(w) == 0) return Make(HUGE_VALQ, HUGE_VALQ);
    const int ez = ExponentOf(z);
    const int ew = ExponentOf(w);
    return Scaled(Scaled(z, -ez) / Scaled(w, -ew), ez - ew);
}

// exp(w ln z) decided by the real part of w ln z, taken with w scaled down
// where it is large so that the product stays in range. 0 to any power is 0.
TTruth PowerTruth(QuadComplex z, QuadComplex w) {
    if (crealq(z) == 0 && cimagq(z) == 0) return TTruth::Finite;
    const QuadComplex ln = clogq(z);
    const int ew = std::max(ExponentOf(w), 0);
    const QuadComplex scaledW = Scaled(w, -ew);
    const Quad first = crealq(scaledW) * crealq(ln);
    const Quad second = cimagq(scaledW) * cimagq(ln);
    const Quad scaledRe = first - second;
    // Cancellation beyond the reference's digits: undecided.
    if (fabsq(scaledRe) < fmaxq(fabsq(first), fabsq(second)) * 0x1p-100Q) return TTruth::Undecided;
    // An angle beyond the largest value: the reference cannot take its sine and
    // cosine (the unit bases on the axes, whose angles are exact multiples of
    // pi/2, are checked in RangeEndsTest): left out.
    const Quad scaledIm = crealq(scaledW) * cimagq(ln) + cimagq(scaledW) * crealq(ln);
    if (fabsq(ldexpq(scaledIm, ew)) >= static_cast<Quad>(LDBL_MAX)) return TTruth::Undecided;
    const Quad limit = logq(static_cast<Quad>(LDBL_MAX));
    const Quad re = ldexpq(scaledRe, ew);
    // A modulus up to sqrt(2) times the largest value may still have parts
    // that fit, (1E4932 + 1E4932i)^1 for one: judged by the parts beyond.
    if (re > (limit + logq(2) / 2) * (1 + 0x1p-50Q)) return TTruth::Overflows;
    if (re < limit * (1 - 0x1p-50Q)) return TTruth::Finite;
    return TTruth::Undecided;
}

constexpr long double kLeastDenormal = 0x1p-16445L;

std::vector<long double> PartValues() {
    const long double magnitudes[] = {0.0L,    kLeastDenormal, 1e-4940L, LDBL_MIN, 1e-2476L,
                                      1e-20L,  0.75L,          1.0L,     3.0L,     1e20L,
                                      1e2466L, 1e4000L,        LDBL_MAX};
    std::vector<long double> parts;
    for (const long double magnitude : magnitudes) {
        parts.push_back(magnitude);
        parts.push_back(-magnitude);
    }
    return parts;
}

std::vector<TComplex> Arguments() {
    std::vector<TComplex> arguments;
    for (const long double re : PartValues())
        for (const long double im : PartValues()) arguments.emplace_back(re, im);
    return arguments;
}

std::string Text(const TComplex& z) { return "(" + Hex(z.Re) + ", " + Hex(z.Im) + ")"; }

// Whether op faulted on z, and if not, that its value is finite.
template <typename Op>
bool Faults(Op op, TComplex& z) {
    try {
        op(z);
        return false;
    } catch (const EMathFault&) {
        return true;
    }
}

void Judge(TTruth truth, bool faulted, const std::string& what, int& failures) {
    if (truth == TTruth::Undecided) return;
    const bool wrong = faulted ? truth == TTruth::Finite : truth == TTruth::Overflows;
    if (!wrong) return;
    // The first few in full; the count says how many more.
    if (++failures <= 20)
        ADD_FAILURE() << what
                      << (faulted ? ": faults, the value is finite"
                                  : ": gives a value, the value overflows");
}

struct UnaryRow {
    const char* name;
    void (*apply)(TComplex& z);
    QuadComplex (*reference)(QuadComplex z);
};

const UnaryRow kUnaryRows[] = {
    {"exp", [](TComplex& z) { z.Exponential(); }, [](QuadComplex z) { return cexpq(z); }},
    {"ln", [](TComplex& z) { z.NaturalLog(); }, [](QuadComplex z) { return clogq(z); }},
    {"sqrt", [](TComplex& z) { z.SquareRoot(); }, [](QuadComplex z) { return csqrtq(z); }},
    {"sqr", [](TComplex& z) { z.Square(); }, [](QuadComplex z) { return ProductOf(z, z); }},
    {"recip", [](TComplex& z) { z.Reciprocal(); },
     [](QuadComplex z) { return QuotientOf(Make(1, 0), z); }},
    {"sin", [](TComplex& z) { z.Sin(); }, [](QuadComplex z) { return csinq(z); }},
    {"cos", [](TComplex& z) { z.Cos(); }, [](QuadComplex z) { return ccosq(z); }},
    {"tan", [](TComplex& z) { z.Tan(); }, [](QuadComplex z) { return ctanq(z); }},
    {"cot", [](TComplex& z) { z.Cot(); },
     [](QuadComplex z) { return QuotientOf(Make(1, 0), ctanq(z)); }},
    {"sinh", [](TComplex& z) { z.Sinh(); }, [](QuadComplex z) { return csinhq(z); }},
    {"cosh", [](TComplex& z) { z.Cosh(); }, [](QuadComplex z) { return ccoshq(z); }},
    {"tanh", [](TComplex& z) { z.Tanh(); }, [](QuadComplex z) { return ctanhq(z); }},
    {"coth", [](TComplex& z) { z.Coth(); },
     [](QuadComplex z) { return QuotientOf(Make(1, 0), ctanhq(z)); }},
    {"arcsin", [](TComplex& z) { z.ArcSin(); }, [](QuadComplex z) { return casinq(z); }},
    {"arccos", [](TComplex& z) { z.ArcCos(); }, [](QuadComplex z) { return cacosq(z); }},
    {"arctan", [](TComplex& z) { z.ArcTan(); }, [](QuadComplex z) { return catanq(z); }},
    // Infinite only at +-i, like the arctangent of the reciprocal.
    {"arccot", [](TComplex& z) { z.ArcCot(); },
     [](QuadComplex z) { return catanq(QuotientOf(Make(1, 0), z)); }},
    {"arsinh", [](TComplex& z) { z.ArSinh(); }, [](QuadComplex z) { return casinhq(z); }},
    {"arcosh", [](TComplex& z) { z.ArCosh(); }, [](QuadComplex z) { return cacoshq(z); }},
    {"artanh", [](TComplex& z) { z.ArTanh(); }, [](QuadComplex z) { return catanhq(z); }},
    // Infinite only at +-1, like the inverse tangent of the reciprocal.
    {"arcoth", [](TComplex& z) { z.ArCoth(); },
     [](QuadComplex z) { return catanhq(QuotientOf(Make(1, 0), z)); }},
    {"abs",
     [](TComplex& z) {
         const long double r = z.Absolute();
         z.SetValue(r, 0);
     },
     [](QuadComplex z) { return Make(cabsq(z), 0); }},
};

TEST(WholeRangeSweepTest, Functions) {
    SharedComplexValuesOwner shared;
    for (const UnaryRow& row : kUnaryRows) {
        int failures = 0;
        for (const TComplex& argument : Arguments()) {
            TComplex z = argument;
            const bool faulted = Faults(row.apply, z);
            const QuadComplex want = row.reference(Make(argument.Re, argument.Im));
            Judge(TruthOf(want), faulted, std::string(row.name) + Text(argument), failures);
        }
        EXPECT_EQ(failures, 0) << row.name;
    }
}

struct BinaryRow {
    const char* name;
    void (*apply)(TComplex& z, const TComplex& w);
    TTruth (*truth)(QuadComplex z, QuadComplex w);
};

const BinaryRow kBinaryRows[] = {
    {"+", [](TComplex& z, const TComplex& w) { z.Add(w); },
     [](QuadComplex z, QuadComplex w) { return TruthOf(z + w); }},
    {"-", [](TComplex& z, const TComplex& w) { z.Subtract(w); },
     [](QuadComplex z, QuadComplex w) { return TruthOf(z - w); }},
    {"*", [](TComplex& z, const TComplex& w) { z.Multiply(w); },
     [](QuadComplex z, QuadComplex w) { return TruthOf(ProductOf(z, w)); }},
    {"/", [](TComplex& z, const TComplex& w) { z.Divide(w); },
     [](QuadComplex z, QuadComplex w) { return TruthOf(QuotientOf(z, w)); }},
    {"^", [](TComplex& z, const TComplex& w) { z.Power(w); }, PowerTruth},
};

// Every third pair in an optimised build (the same ones on every run, a few
// seconds); every 29th under the sanitizers, where each step costs ten times
// more. The strides share no factor with the 676 arguments, so each left
// operand meets right operands of every kind.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kPairStride = 3;
#else
constexpr std::size_t kPairStride = 29;
#endif

TEST(WholeRangeSweepTest, Operators) {
    SharedComplexValuesOwner shared;
    const std::vector<TComplex> arguments = Arguments();
    for (const BinaryRow& row : kBinaryRows) {
        int failures = 0;
        std::size_t pair = 0;
        for (const TComplex& left : arguments) {
            for (const TComplex& right : arguments) {
                if (pair++ % kPairStride != 0) continue;
                TComplex z = left;
                const bool faulted = Faults([&](TComplex& v) { row.apply(v, right); }, z);
                const TTruth truth = row.truth(Make(left.Re, left.Im), Make(right.Re, right.Im));
                Judge(truth, faulted, Text(left) + " " + row.name + " " + Text(right), failures);
            }
        }
        EXPECT_EQ(failures, 0) << row.name;
    }
}

}  // namespace
