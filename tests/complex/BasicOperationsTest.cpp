/*
 * Runs the basic TComplex operations, from addition to power and square root, on fixed arguments
 * and checks each outcome against a table. A row pairs a small wrapper function with a start
 * value, a second operand and either the expected parts or the demand for a fault. Two
 * parameterized tests pass the whole table through RunComplexCase and RunComplexCaseDeferred, so
 * both have to reach the same results. Two separate tests cover the state around an operation: the
 * control word and flags a caught fault leaves behind, and flags already set when an operation
 * starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ComplexCase.h"
#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

namespace {

// Sixteen hex digits with the top bit set fill the 64-bit significand, so the literal is stored
// without further rounding. The exact rows for the argument and logarithm of -1 need precisely
// this value.
constexpr long double kPi = 0xC.90FDAA22168C235p-2L;  // pi rounded to extended
// Both values are well within the extended range, but their squares, 1e-6000 and 1e6000, are not.
// Rows using them show that an operation does not lose its result in an intermediate square: the
// reciprocal of kTiny + kTiny i is (1 - i) / (2 kTiny), which is 5e2999 in each part.
constexpr long double kTiny = 1e-3000L;
constexpr long double kHuge = 1e3000L;

// The wrappers give all operations one signature so that a table row can hold any of them. Results
// come back in s; an operation that returns a real number has it stored as the real part with a
// zero imaginary part.
void Absolute(TComplex& s, const TComplex&) { s.SetValue(s.Absolute(), 0); }
void Argument(TComplex& s, const TComplex&) { s.SetValue(s.Argument(), 0); }
void Conjugate(TComplex& s, const TComplex&) { s.Conjugate(); }
void Add(TComplex& s, const TComplex& z) { s.Add(z); }
// The Self wrappers pass the same object as target and operand, so an operation must not overwrite
// a part it still has to read. For (1 + 2i) squared, storing the real part -3 too early would turn
// the imaginary part from 4 into -3*2 + 2*(-3) = -12.
void AddSelf(TComplex& s, const TComplex&) { s.Add(s); }
void Subtract(TComplex& s, const TComplex& z) { s.Subtract(z); }
void Multiply(TComplex& s, const TComplex& z) { s.Multiply(z); }
void MultiplySelf(TComplex& s, const TComplex&) { s.Multiply(s); }
void Divide(TComplex& s, const TComplex& z) { s.Divide(z); }
void DivideSelf(TComplex& s, const TComplex&) { s.Divide(s); }
void Power(TComplex& s, const TComplex& z) { s.Power(z); }
void PowerSelf(TComplex& s, const TComplex&) { s.Power(s); }
void Reciprocal(TComplex& s, const TComplex&) { s.Reciprocal(); }
void Exponential(TComplex& s, const TComplex&) { s.Exponential(); }
void NaturalLog(TComplex& s, const TComplex&) { s.NaturalLog(); }
void SquareRoot(TComplex& s, const TComplex&) { s.SquareRoot(); }
void Square(TComplex& s, const TComplex&) { s.Square(); }
// Here the operand is no complex number but a modulus and an angle in radians: (2, pi/2) gives 0 +
// 2i, whatever s held before.
void SetPolar(TComplex& s, const TComplex& z) { s.SetPolar(z.Re, z.Im); }

// Fills the operand column for wrappers that ignore their second parameter.
const TComplex kNone(0, 0);
constexpr auto kExact = Match::Exact;
constexpr auto kPlus = ZeroSign::Plus;
constexpr auto kMinus = ZeroSign::Minus;
constexpr auto kAny = ZeroSign::Any;
// Row fields are positional, so a row that states zero signs has to name its match as well, as
// Power_i_to_i does.
constexpr auto k10 = Match::Digits10;
constexpr auto kSig10 = Match::Significant10;
constexpr auto kSig19 = Match::Significant19;

// The columns are name, wrapper, start value, operand, whether a fault is due, expected real and
// imaginary part, match and zero signs. Rows expecting a fault stop after true. The sign of a zero
// part matters: -1 + 0i has the argument pi, -1 - 0i has -pi, and it must be written -0.0L because
// an integer -0 is plain 0. Overflow faults but underflow does not: the reciprocal of 2^-16445
// exceeds the range, while that of the largest number is the denormal 2^-16384.
const ComplexCase kBasicCases[] = {
    {"Absolute_3_4i_is_exactly_5", Absolute, {3, 4}, kNone, false, 5, 0, kExact},
    {"Absolute_of_a_negative_real_is_its_magnitude",
     Absolute,
     {-0.1L, -0.0L},
     kNone,
     false,
     0.1L,
     0,
     kExact},
    {"Absolute_of_a_negative_imaginary_is_its_magnitude",
     Absolute,
     {0, -7.5L},
     kNone,
     false,
     7.5L,
     0,
     kExact},
    {"Absolute_above_1e2466", Absolute, {1e2467L, 0}, kNone, false, 1e2467L, 0, kExact},
    {"Absolute_of_two_huge_parts", Absolute, {6e4931L, 8e4931L}, kNone, false, 1e4932L, 0, kSig10},
    {"Absolute_overflows_beyond_the_range", Absolute, {1e4932L, 1e4932L}, kNone, true},
    {"Absolute_of_two_tiny_parts",
     Absolute,
     {1e-2476L, 1e-2476L},
     kNone,
     false,
     1.4142135624e-2476L,
     0,
     kSig10},
    {"Absolute_of_two_denormal_parts_is_exact",
     Absolute,
     {0x3p-16445L, 0x4p-16445L},
     kNone,
     false,
     0x5p-16445L,
     0,
     kExact},
    {"Absolute_3e_minus3000_4e_minus3000i",
     Absolute,
     {3e-3000L, 4e-3000L},
     kNone,
     false,
     5e-3000L,
     0,
     kSig10},
    {"Argument_3_4i", Argument, {3, 4}, kNone, false, 0.9272952180L, 0},
    {"Argument_minus1_plus0i_is_plus_pi", Argument, {-1, 0.0L}, kNone, false, kPi, 0, kExact},
    {"Argument_minus1_minus0i_is_minus_pi", Argument, {-1, -0.0L}, kNone, false, -kPi, 0, kExact},
    {"Argument_of_0_is_0", Argument, {0, 0}, kNone, false, 0, 0, kExact},
    {"Conjugate_3_gives_minus_0i", Conjugate, {3, 0.0L}, kNone, false, 3, -0.0L, kExact},
    {"Add", Add, {1, 2}, {3, -4}, false, 4, -2, kExact},
    {"Add_self", AddSelf, {1, 2}, kNone, false, 2, 4, kExact},
    {"Add_overflows", Add, {1e4932L, 0}, {1e4932L, 0}, true},
    {"Subtract", Subtract, {1, 2}, {3, -4}, false, -2, 6, kExact},
    {"Subtract_overflows", Subtract, {-1e4932L, 0}, {1e4932L, 0}, true},
    {"Multiply_self", MultiplySelf, {1, 2}, kNone, false, -3, 4, kExact},
    {"Multiply", Multiply, {1, 2}, {3, -4}, false, 11, 2, kExact},
    {"Multiply_overflows", Multiply, {1e3000L, 0}, {1e3000L, 0}, true},
    {"Reciprocal_1_1i_is_exact", Reciprocal, {1, 1}, kNone, false, 0.5L, -0.5L, kExact},
    {"Reciprocal_3_minus4i", Reciprocal, {3, -4}, kNone, false, 0.12L, 0.16L},
    {"Reciprocal_2_gives_minus_0i", Reciprocal, {2, 0.0L}, kNone, false, 0.5L, -0.0L, kExact},
    {"Reciprocal_of_0_faults", Reciprocal, {0, 0}, kNone, true},
    {"Reciprocal_of_tiny", Reciprocal, {kTiny, kTiny}, kNone, false, 5e2999L, -5e2999L, kSig10},
    {"Reciprocal_of_huge", Reciprocal, {-kHuge, kHuge}, kNone, false, -5e-3001L, -5e-3001L, kSig10},
    {"Reciprocal_of_a_least_denormal_overflows", Reciprocal, {0x1p-16445L, 0}, kNone, true},
    {"Reciprocal_of_largest_underflows_silently",
     Reciprocal,
     {0x1.fffffffffffffffep16383L, 0},
     kNone,
     false,
     0x1p-16384L,
     -0.0L,
     kExact},
    {"Divide", Divide, {1, 2}, {3, -4}, false, -0.2L, 0.4L},
    {"Divide_self", DivideSelf, {3, 4}, kNone, false, 1, 0},
    {"Divide_by_0_faults", Divide, {1, 0}, {0, 0}, true},
    {"Divide_by_1e_minus3000", Divide, {2, 0}, {kTiny, 0}, false, 2e3000L, 0, kSig10},
    {"Divide_by_1e3000", Divide, {2, 0}, {kHuge, 0}, false, 2e-3000L, 0, kSig10},
    {"Divide_tiny_by_tiny", Divide, {kTiny, 0}, {0, kTiny}, false, 0, -1},
    {"Divide_by_tiny_overflows", Divide, {1e2000L, 0}, {kTiny, 0}, true},
    {"Power_0_to_0_is_0", Power, {0, 0}, {0, 0}, false, 0, 0, kExact, kPlus, kPlus},
    {"Power_0_to_minus1_is_0", Power, {0, 0}, {-1, 0}, false, 0, 0, kExact},
    {"Power_0_to_i_is_0", Power, {0, 0}, {0, 1}, false, 0, 0, kExact},
    {"Power_tiny_base_to_0_is_1", Power, {kTiny, 0}, {0, 0}, false, 1, 0, kExact},
    {"Power_i_to_i", Power, {0, 1}, {0, 1}, false, 0.2078795764L, 0, k10, kAny, kPlus},
    {"Power_z_to_0_is_1", Power, {3, 4}, {0, 0}, false, 1, 0, kExact, kAny, kAny},
    {"Power_minus8_plus0i_cube_root", Power, {-8, 0.0L}, {1.0L / 3, 0}, false, 1, 1.7320508076L},
    {"Power_minus8_minus0i_cube_root", Power, {-8, -0.0L}, {1.0L / 3, 0}, false, 1, -1.7320508076L},
    {"Power_self", PowerSelf, {2, 0}, kNone, false, 4, 0},
    {"Power_overflows", Power, {10, 0}, {5000, 0}, true},
    // 10 ln 2 carried with its rounding error: 1024 exactly, not 1024 + an ulp.
    {"Power_2_to_10_is_exact", Power, {2, 0}, {10, 0}, false, 1024, 0, kExact},
    // The imaginary part follows ln|1 + 1e-10i| = 5e-21, which the rounded
    // modulus (exactly 1) would lose.
    {"Power_near_1_to_i",
     Power,
     {1, 1e-10L},
     {0, 1},
     false,
     0.999999999900000000005L,
     4.9999999995e-21L,
     kSig19},
    {"Power_base_beyond_the_modulus_range",
     Power,
     {1e4932L, 1e4932L},
     {0.5L, 0},
     false,
     1.0986841135e2466L,
     4.5508986056e2465L,
     kSig10},
    {"Power_huge_base_to_0_is_1", Power, {1e2467L, 0}, {0, 0}, false, 1, 0, kExact},
    {"Exponential_huge_imaginary_is_reduced_exactly",
     Exponential,
     {0, 1e19L},
     kNone,
     false,
     -0.3749051696L,
     -0.9270631660L},
    {"Exponential_overflows", Exponential, {11357, 0}, kNone, true},
    // exp(11356.8) alone exceeds the range, its products with cos and sin of
    // pi/4 do not.
    {"Exponential_parts_below_an_overflowing_exp",
     Exponential,
     {11356.8L, 0.7853981634L},
     kNone,
     false,
     1.109320608e4932L,
     1.109320608e4932L,
     kSig10},
    {"Exponential_underflows_to_0", Exponential, {-20000, 0}, kNone, false, 0, 0, kExact},
    {"NaturalLog_minus1_plus0i", NaturalLog, {-1, 0.0L}, kNone, false, 0, kPi, kExact},
    {"NaturalLog_minus1_minus0i", NaturalLog, {-1, -0.0L}, kNone, false, 0, -kPi, kExact},
    // On the unit circle itself the real part is ln 1, +0, without rounding residue.
    {"NaturalLog_i", NaturalLog, {0, 1}, kNone, false, 0, kPi / 2, kExact},
    {"NaturalLog_minus_i", NaturalLog, {0, -1}, kNone, false, 0, -kPi / 2, kExact},
    {"NaturalLog_1_minus0i", NaturalLog, {1, -0.0L}, kNone, false, 0, -0.0L, kExact},
    {"NaturalLog_of_0_faults", NaturalLog, {0, 0}, kNone, true},
    // Near the unit circle the small real part keeps its digits.
    {"NaturalLog_1_1e_minus10i",
     NaturalLog,
     {1, 1e-10L},
     kNone,
     false,
     4.999999999999999999975e-21L,
     1e-10L,
     kSig19},
    {"NaturalLog_of_largest_parts",
     NaturalLog,
     {0x1.fffffffffffffffep16383L, 0x1.fffffffffffffffep16383L},
     kNone,
     false,
     11356.8699798844L,
     0.7853981634L},
    {"NaturalLog_of_tiny", NaturalLog, {kTiny, 0}, kNone, false, -6907.7552789821L, 0},
    {"NaturalLog_of_1e2467", NaturalLog, {1e2467L, 0}, kNone, false, 5680.4774244163L, 0},
    {"SquareRoot_minus4_plus0i", SquareRoot, {-4, 0.0L}, kNone, false, 0, 2},
    {"SquareRoot_minus4_minus0i", SquareRoot, {-4, -0.0L}, kNone, false, 0, -2},
    {"SquareRoot_just_above_the_negative_axis",
     SquareRoot,
     {-4, 1e-15L},
     kNone,
     false,
     2.5e-16L,
     2,
     kSig19},
    {"SquareRoot_just_below_the_negative_axis",
     SquareRoot,
     {-9, -1e-30L},
     kNone,
     false,
     1.666666666666666666667e-31L,
     -3,
     kSig19},
    {"SquareRoot_of_0", SquareRoot, {0, 0}, kNone, false, 0, 0, kExact},
    {"SquareRoot_of_parts_whose_modulus_overflows",
     SquareRoot,
     {1e4932L, 1e4932L},
     kNone,
     false,
     1.0986841135e2466L,
     4.5508986056e2465L,
     kSig10},
    {"SquareRoot_of_tiny", SquareRoot, {kTiny, 0}, kNone, false, 1e-1500L, 0, kSig10},
    {"Square_3_4i", Square, {3, 4}, kNone, false, -7, 24, kExact},
    {"Square_minus_half_gives_minus_0i", Square, {-0.5L, 0.0L}, kNone, false, 0.25L, -0.0L, kExact},
    {"Square_overflows", Square, {1e3000L, 0}, kNone, true},
    {"SetPolar", SetPolar, {0, 0}, {2, kPi / 2}, false, 0, 2},
};

TEST_P(ComplexTableTest, MatchesExpectedValueOrFault) { RunComplexCase(GetParam()); }

// Uses the same rows, so the value or fault written in a row has to hold for both ways of running
// it.
TEST_P(ComplexTableTest, DeferredFlagTestsGiveTheSameOutcome) {
    RunComplexCaseDeferred(GetParam());
}

// One instantiation serves both tests above, so a new row adds two tests. GoogleTest requires the
// names from CaseName to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BasicOperations, ComplexTableTest, ::testing::ValuesIn(kBasicCases),
                         CaseName);

TEST(ComplexFaults, CaughtFaultLeavesControlWordAndFlagsAsBefore) {
    std::uint16_t before = 0;
    // fnstcw stores the x87 control word, which holds the exception masks and the precision and
    // rounding modes. Without volatile the compiler could merge this read with the identical one
    // below, and the comparison would prove nothing.
    asm volatile("fnstcw %0" : "=m"(before));
    // 1e4932 is just below the largest extended value, about 1.19e4932, so doubling it overflows.
    TComplex value(1e4932L, 0);
    EXPECT_THROW(value.Add(value), EMathFault);
    std::uint16_t after = 0;
    asm volatile("fnstcw %0" : "=m"(after));
    EXPECT_EQ(before, after);
    // Exception flags stay set until something clears them, so the overflow must not still be
    // visible after the catch.
    EXPECT_EQ(fpfault::Raised(), 0);
}

TEST(ComplexFaults, StaleFlagsFromEarlierCodeDoNotFaultAnOperation) {
    // volatile forces the multiplication to happen at run time; folded by the compiler, it would
    // set no flag.
    volatile long double big = 1e4932L;
    volatile long double overflowed = big * big;  // leaves the overflow flag set
    (void)overflowed;
    TComplex value(1, 2);
    // 1 + 2i plus 3 + 4i is exact and raises nothing itself, so a throw here could only come from
    // the flag set above.
    EXPECT_NO_THROW(value.Add(TComplex(3, 4)));
    EXPECT_EQ(value.Re, 4.0L);
}

}  // namespace
