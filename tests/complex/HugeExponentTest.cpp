// Powers to large real exponents of bases away from the axes and from 1,
// against libquadmath: the logarithm and the angle of the base are carried in
// more than 64 bits, so that their product with an exponent up to 2^40 keeps
// each part within 4 ulps of the modulus.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "complex/TComplex.h"

#include "QuadReference.h"

namespace {

QuadComplex PowerReference(const TComplex& z, long double w) {
    return cexpq(static_cast<Quad>(w) * clogq(Make(z.Re, z.Im)));
}

// The larger of the two parts' errors, in units of 2^-63 of the modulus.
long double NormwiseUlps(const TComplex& got, QuadComplex want) {
    const Quad modulus = cabsq(want);
    const Quad re = fabsq(static_cast<Quad>(got.Re) - crealq(want));
    const Quad im = fabsq(static_cast<Quad>(got.Im) - cimagq(want));
    return static_cast<long double>(fmaxq(re, im) / modulus * 0x1p63Q);
}

struct PowerRow {
    const char* name;
    TComplex z;
    long double w;
};

TEST(HugeExponentTest, NamedPowersWithinFourUlps) {
    const PowerRow rows[] = {
        {"(0.6+0.8i)^1e12", {0.6L, 0.8L}, 1e12L},
        {"1.5^12345.678", {1.5L, 0.0L}, 12345.678L},
        {"(2+i)^-3000.5", {2.0L, 1.0L}, -3000.5L},
        {"(3+4i)^1000.25", {3.0L, 4.0L}, 1000.25L},
        {"(0.8-0.6i)^-3.3e9", {0.8L, -0.6L}, -3.3e9L},
        {"(-1.2+0.9i)^777.7", {-1.2L, 0.9L}, 777.7L},
        {"(-0.3-0.4i)^-4321.5", {-0.3L, -0.4L}, -4321.5L},
        {"(1+1E-10i)^1E15", {1.0L, 1e-10L}, 1e15L},
    };
    for (const PowerRow& row : rows) {
        TComplex z = row.z;
        z.Power(TComplex(row.w, 0.0L));
        EXPECT_LE(NormwiseUlps(z, PowerReference(row.z, row.w)), 4.0L) << row.name;
    }
}

// Random bases with moduli in [1/2, 2] and any angle, exponents from 2^8 to
// 2^40 with a fraction, the power within the range.
TEST(HugeExponentTest, RandomBasesAndExponents) {
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<long double> angle(-3.14L, 3.14L);
    std::uniform_real_distribution<long double> logModulus(-0.69L, 0.69L);
    std::uniform_real_distribution<long double> logExponent(8.0L, 40.0L);
    long double worst = 0;
    std::string worstCase;
    for (int trial = 0; trial < 20000; ++trial) {
        const long double phi = angle(random);
        long double r = std::exp(logModulus(random));
        long double w = std::exp2(logExponent(random)) + 0.375L;
        if (trial % 2 == 1) w = -w;
        // Keep the modulus of the power inside the range: |w ln r| below 11000.
        const long double lnr = std::log(r);
        if (std::fabs(w * lnr) > 11000) r = std::exp(11000 / std::fabs(w) * (lnr < 0 ? -1 : 1));
        const TComplex z(r * std::cos(phi), r * std::sin(phi));
        TComplex power = z;
        power.Power(TComplex(w, 0.0L));
        const long double ulps = NormwiseUlps(power, PowerReference(z, w));
        if (ulps > worst) {
            worst = ulps;
            worstCase = "(" + Hex(z.Re) + ", " + Hex(z.Im) + ")^" + Hex(w);
        }
    }
    EXPECT_LE(worst, 4.0L) << worstCase;
    std::printf("worst normwise error %.2Lf ulps at %s\n", worst, worstCase.c_str());
}

}  // namespace
