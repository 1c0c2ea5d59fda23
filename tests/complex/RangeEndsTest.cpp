// Operations at the ends of the exponent range (parts of 2^16383 and more,
// denormal parts and moduli, divisors whose reciprocal exceeds the range,
// powers that underflow or overflow): no fault where the value fits, a fault
// where it does not, and every part within 4 ulps of libquadmath's value.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

#include "QuadReference.h"

namespace {

constexpr long double kLeastDenormal = 0x1p-16445L;

struct RangeRow {
    const char* name;
    void (*apply)(TComplex& z, const TComplex& w);
    TComplex z;
    TComplex w;
    QuadComplex (*reference)(QuadComplex z, QuadComplex w);  // nullptr: faults
};

void PrintTo(const RangeRow& row, std::ostream* out) { *out << row.name; }

void Tanh(TComplex& z, const TComplex&) { z.Tanh(); }
void Coth(TComplex& z, const TComplex&) { z.Coth(); }
void Tan(TComplex& z, const TComplex&) { z.Tan(); }
void Cot(TComplex& z, const TComplex&) { z.Cot(); }
void Ln(TComplex& z, const TComplex&) { z.NaturalLog(); }
void Sqrt(TComplex& z, const TComplex&) { z.SquareRoot(); }
void Divide(TComplex& z, const TComplex& w) { z.Divide(w); }
void Power(TComplex& z, const TComplex& w) { z.Power(w); }

QuadComplex Tanh(QuadComplex z, QuadComplex) { return ctanhq(z); }
QuadComplex Coth(QuadComplex z, QuadComplex) { return 1 / ctanhq(z); }
QuadComplex Tan(QuadComplex z, QuadComplex) { return ctanq(z); }
QuadComplex Cot(QuadComplex z, QuadComplex) { return 1 / ctanq(z); }
QuadComplex Ln(QuadComplex z, QuadComplex) { return clogq(z); }
QuadComplex Sqrt(QuadComplex z, QuadComplex) { return csqrtq(z); }
QuadComplex Quotient(QuadComplex z, QuadComplex w) {
    // Both scaled so that the divisor's larger part is near 1 first.
    int exponent = 0;
    frexpq(fmaxq(fabsq(crealq(w)), fabsq(cimagq(w))), &exponent);
    const auto scaled = [exponent](QuadComplex v) {
        return Make(ldexpq(crealq(v), -exponent), ldexpq(cimagq(v), -exponent));
    };
    return scaled(z) / scaled(w);
}
QuadComplex Zero(QuadComplex, QuadComplex) { return Make(0, 0); }
QuadComplex Pow(QuadComplex z, QuadComplex w) { return cexpq(w * clogq(z)); }
// (-1, i or -i)^w from the base's exact angle in half turns: e^(-pi Im w turns)
// times cos + i sin of pi Re w turns, Re w turns reduced exactly by 2 first.
QuadComplex UnitAxisPow(QuadComplex z, QuadComplex w) {
    const Quad turns = crealq(z) == 0 ? (cimagq(z) > 0 ? 0.5Q : -0.5Q) : 1;
    const Quad t = fmodq(crealq(w) * turns, 2);
    const Quad modulus = expq(-M_PIq * cimagq(w) * turns);
    return Make(modulus * cosq(M_PIq * t), modulus * sinq(M_PIq * t));
}
QuadComplex Same(QuadComplex z, QuadComplex) { return z; }

class RangeEndsTest : public ::testing::TestWithParam<RangeRow> {};

TEST_P(RangeEndsTest, FitsAndIsRightOrFaults) {
    SharedComplexValuesOwner shared;
    const RangeRow& row = GetParam();
    TComplex z = row.z;
    if (row.reference == nullptr) {
        EXPECT_THROW(row.apply(z, row.w), EMathFault);
        return;
    }
    ASSERT_NO_THROW(row.apply(z, row.w));
    const QuadComplex want = row.reference(Make(row.z.Re, row.z.Im), Make(row.w.Re, row.w.Im));
    for (const auto& [part, got, expected] :
         {std::tuple{"re", z.Re, crealq(want)}, std::tuple{"im", z.Im, cimagq(want)}}) {
        SCOPED_TRACE(std::string(part) + ": got " + Hex(got) + ", expected " +
                     Hex(static_cast<long double>(expected)));
        // 4 ulps of the expected part, or of the least normal where it is denormal.
        const Quad ulps = fmaxq(fabsq(expected) * 0x1p-62Q, 0x1p-16380Q * 0x1p-62Q);
        EXPECT_LE(fabsq(got - expected), ulps);
    }
}

const RangeRow kRangeRows[] = {
    {"tanh_of_1e4932", Tanh, {1e4932L, 0}, {}, Tanh},
    {"coth_of_minus_1e4932", Coth, {-1e4932L, 0}, {}, Coth},
    {"tan_of_1e4932i", Tan, {0, 1e4932L}, {}, Tan},
    {"cot_of_6e4931i", Cot, {0, 6e4931L}, {}, Cot},
    {"ln_of_least_denormals", Ln, {kLeastDenormal, kLeastDenormal}, {}, Ln},
    {"sqrt_of_least_denormals", Sqrt, {kLeastDenormal, kLeastDenormal}, {}, Sqrt},
    {"sqrt_of_denormal_modulus", Sqrt, {1e-4940L, 1e-4940L}, {}, Sqrt},
    {"zero_over_denormal", Divide, {0, 0}, {1e-4940L, 0}, Quotient},
    {"denormal_over_itself", Divide, {1e-4940L, 0}, {1e-4940L, 0}, Quotient},
    {"tiny_over_tinier", Divide, {1e-4935L, 0}, {1e-4936L, 0}, Quotient},
    {"denormal_over_complex_denormal", Divide, {2e-4940L, 0}, {1e-4940L, 1e-4940L}, Quotient},
    {"largest_over_largest", Divide, {1e4932L, 1e4932L}, {1e4932L, 0}, Quotient},
    {"one_over_denormal_faults", Divide, {1, 0}, {1e-4940L, 0}, nullptr},
    {"huge_over_large", Divide, {1e4000L, 0}, {0, 1e2466L}, Quotient},
    {"largest_over_large_complex", Divide, {1.18e4932L, -1e4000L}, {3e3000L, 1e3000L}, Quotient},
    {"underflowing_real_power", Power, {1e-2476L, 0}, {6e4931L, 0}, Zero},
    {"underflowing_power_of_minus1", Power, {-1, 0.0L}, {0, 6e4931L}, Zero},
    {"overflowing_power_near_the_unit_circle", Power, {1e-25L, 1}, {6e4931L, 0}, nullptr},
    {"first_power_of_largest_parts", Power, {1.18e4932L, 1.18e4932L}, {1, 0}, Same},
    // Unit bases on the axes to exponents whose real part times the angle
    // exceeds the range: the angle reduced exactly.
    {"i_to_1e4932_plus_tiny_i", Power, {0, 1}, {1e4932L, 1e-4950L}, UnitAxisPow},
    {"minus1_to_2p61_and_a_quarter_plus_i", Power, {-1, 0.0L}, {0x1p61L + 0.25L, 1}, UnitAxisPow},
    {"minus_i_to_minus_1e30_plus_2i", Power, {0, -1}, {-1e30L, 2}, UnitAxisPow},
    {"i_to_2p62_vanishing", Power, {0, 1}, {0x1p62L, 1e5L}, Zero},
    {"i_to_2p62_overflowing", Power, {0, 1}, {0x1p62L, -1e5L}, nullptr},
    // Exponents that multiply the logarithm's last bits by 1e10 and more.
    {"below_one_to_1e10", Power, {0.999999L, 0}, {1e10L, 0}, Pow},
    {"above_one_to_minus_1e10", Power, {1.000001L, 0}, {-1e10L, 0}, Pow},
    {"near_one_complex_to_1e15", Power, {1, 1e-10L}, {1e15L, 0}, Pow},
    {"near_i_to_1e12", Power, {1e-9L, -1.00000000001L}, {1e12L, 0}, Pow},
    {"near_minus1_to_imaginary_1e4", Power, {-1.001L, 1e-7L}, {0.5L, 1e4L}, Pow},
};

// Bases near 1 and near the axes to real exponents up to 1e15: normwise within
// 4 ulps of the 113-bit power.
TEST(HugeExponentTest, PowerWithinFourUlps) {
    std::mt19937_64 random(1026);
    std::uniform_real_distribution<long double> offset(-1e-6L, 1e-6L);
    std::uniform_real_distribution<long double> logExponent(3, 15);
    for (int trial = 0; trial < 2000; ++trial) {
        const long double small = offset(random) * 1e-4L;
        const long double near = 1 + offset(random);
        const TComplex base = trial % 3 == 0   ? TComplex(near, small)
                              : trial % 3 == 1 ? TComplex(small, -near)
                                               : TComplex(-near, small);
        const long double exponent = std::pow(10.0L, logExponent(random)) / 7;
        TComplex z = base;
        try {
            z.Power(TComplex(exponent, 0));
        } catch (const EMathFault&) {
            continue;  // beyond the range either way: checked by the rows above
        }
        const QuadComplex want = Pow(Make(base.Re, base.Im), Make(exponent, 0));
        const Quad modulus = cabsq(want);
        if (modulus < 0x1p-16380Q || modulus > 0x1p16380Q) continue;
        SCOPED_TRACE(Hex(base.Re) + " + " + Hex(base.Im) + "i to " + Hex(exponent));
        EXPECT_LE(static_cast<long double>(cabsq(Make(z.Re, z.Im) - want) / modulus), 0x1p-62L);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, RangeEndsTest, ::testing::ValuesIn(kRangeRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
