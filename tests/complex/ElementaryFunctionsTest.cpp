/*
 * Checks sixteen unary functions of TComplex, from Sin to ArCoth, against stored results. Each
 * wrapper made by UNARY turns a member function into a plain function pointer, so a table row can
 * carry its operation together with its argument and expected parts. Three tables feed the
 * ComplexTableTest fixture, whose row type picks the comparison for each row; a fourth uses a
 * fixture of its own with one tight bound on the whole complex error. The functions overwrite the
 * object they are called on, so tests work on a copy of the row's argument, and a
 * SharedComplexValuesOwner has to be alive around the calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ComplexCase.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

namespace {

// Pi rounded to the 64-bit significand of extended precision, which lands about 5.0e-20 above the
// true value. The rows and tests near a pole depend on that excess, so a shorter or differently
// rounded literal would change their expected results.
constexpr long double kPi = 0xC.90FDAA22168C235p-2L;
// Ten decimals are enough here because this constant appears only in Digits10 rows: it is about
// 5e-12 from pi / 2, while the tolerance at that size is 5e-10 * 1.57, or 7.9e-10. Tighter rows
// need the full digits, as the table of true values spells them out.
constexpr long double kHalfPi = 1.5707963268L;

// Gives the wrapper the signature of the apply pointer in the row types. The second operand is
// unnamed because a unary function has no use for it; rows pass kNone there. Inside the body
// s.Name() still finds the member, although the wrapper has the same name.
#define UNARY(Name) \
    void Name(TComplex& s, const TComplex&) { s.Name(); }
UNARY(Sin)
UNARY(Cos)
UNARY(Tan)
UNARY(Cot)
UNARY(Sinh)
UNARY(Cosh)
UNARY(Tanh)
UNARY(Coth)
UNARY(ArcSin)
UNARY(ArcCos)
UNARY(ArcTan)
UNARY(ArcCot)
UNARY(ArSinh)
UNARY(ArCosh)
UNARY(ArTanh)
UNARY(ArCoth)
#undef UNARY

const TComplex kNone(0, 0);
// Under this match the zero-sign columns are not consulted: the sign of the expected value itself
// decides. A plain 0 in a row converts to +0, so a result of -0 fails unless the row says -0.0L.
constexpr auto kExact = Match::Exact;
// The tolerance is purely relative, so an expected 0 leaves no room at all: the part must then be
// a zero, of either sign.
constexpr auto kSig10 = Match::Significant10;
// Keeps tiny results meaningful. For an expected 1e-25 the allowance is 2^-62 * 1e-25, about
// 2.2e-44, whereas the Digits10 floor of 5e-11 would accept a result of 0.
constexpr auto kSig19 = Match::Significant19;
// Fills the real part's sign column when a row only wants to name the sign of the imaginary part,
// since the columns are positional.
constexpr auto kAny = ZeroSign::Any;
// In a Digits10 row, naming a sign also tightens the value: the part must be a true zero with that
// sign, and a residue below 1e-17 no longer passes.
constexpr auto kPlus = ZeroSign::Plus;

// Worked values to ten significant digits; an expected 0 is a rounding residue.
const ComplexCase kWorkedValues[] = {
    {"Sin_4_3i", Sin, {4, 3}, kNone, false, -7.6192317203L, -6.5481200409L},
    {"Cos_4_3i", Cos, {4, 3}, kNone, false, -6.5806630406L, 7.5815527427L},
    {"Tan_1", Tan, {1, 0}, kNone, false, 1.5574077247L, 0},
    {"Tan_4_3i", Tan, {4, 3}, kNone, false, 0.0049082581L, 1.0007095361L},
    {"Cot_1", Cot, {1, 0}, kNone, false, 0.6420926159L, 0},
    {"Sinh_4_3i", Sinh, {4, 3}, kNone, false, -27.016813258L, 3.8537380379L},
    {"Cosh_4_3i", Cosh, {4, 3}, kNone, false, -27.034945603L, 3.8511533348L},
    {"Tanh_1", Tanh, {1, 0}, kNone, false, 0.7615941560L, 0},
    {"Coth_1", Coth, {1, 0}, kNone, false, 1.3130352855L, 0},
    {"ArcSin_half", ArcSin, {0.5L, 0}, kNone, false, 0.5235987756L, 0},
    {"ArcSin_2_plus0i", ArcSin, {2, 0.0L}, kNone, false, kHalfPi, -1.3169578969L},
    {"ArcSin_2_minus0i", ArcSin, {2, -0.0L}, kNone, false, kHalfPi, -1.3169578969L},
    {"ArcCos_half", ArcCos, {0.5L, 0}, kNone, false, 1.0471975512L, 0},
    {"ArcCos_2", ArcCos, {2, 0}, kNone, false, 0, -1.3169578969L},
    {"ArcCos_minus_half_minus0i", ArcCos, {-0.5L, -0.0L}, kNone, false, 2.0943951024L, 0},
    {"ArcCos_minus_half_plus0i", ArcCos, {-0.5L, 0.0L}, kNone, false, -2.0943951024L, 0},
    {"ArcTan_1", ArcTan, {1, 0}, kNone, false, 0.7853981634L, 0},
    {"ArcTan_4_3i", ArcTan, {4, 3}, kNone, false, 1.4099210496L, 0.1175009073L},
    {"ArcCot_1_is_plus_quarter_pi", ArcCot, {1, 0}, kNone, false, 0.7853981634L, 0},
    {"ArcCot_2", ArcCot, {2, 0}, kNone, false, 0.4636476090L, 0},
    {"ArcCot_minus1", ArcCot, {-1, 0}, kNone, false, -0.7853981634L, 0},
    {"ArcCot_4_3i", ArcCot, {4, 3}, kNone, false, 0.1608752772L, -0.1175009073L},
    {"ArSinh_1", ArSinh, {1, 0}, kNone, false, 0.8813735870L, 0},
    {"ArSinh_2i", ArSinh, {0, 2}, kNone, false, 1.3169578969L, kHalfPi},
    {"ArCosh_2", ArCosh, {2, 0}, kNone, false, 1.3169578969L, 0},
    {"ArCosh_half", ArCosh, {0.5L, 0}, kNone, false, 0, 1.0471975512L},
    {"ArTanh_half", ArTanh, {0.5L, 0}, kNone, false, 0.5493061443L, 0},
    {"ArTanh_2", ArTanh, {2, 0}, kNone, false, 0.5493061443L, -kHalfPi},
    {"ArCoth_2", ArCoth, {2, 0}, kNone, false, 0.5493061443L, 0},
    {"ArCoth_half", ArCoth, {0.5L, 0}, kNone, false, 0.5493061443L, -kHalfPi},
};

// CaseName replaces every character that is not a letter or digit with an underscore, so row names
// must stay distinct within a table after that replacement. The prefix keeps equal names in
// different tables apart.
INSTANTIATE_TEST_SUITE_P(WorkedValues, ComplexTableTest, ::testing::ValuesIn(kWorkedValues),
                         CaseName);

// Rows that end in true expect EMathFault and omit the parts, which are not read in that case.
// Overflow is judged against the extended range of about 1.2e4932: sinh(20000) is near 10^8685 and
// must fault, while tanh at the same scale has a finite answer. For tanh(3000 - i) the imaginary
// part is close to 2 sin(-2) e^-6000 = -3.11e-2606, so the row compares significant digits; ten
// decimals could not tell it from 0.
const ComplexCase kEdgeCases[] = {
    // pi / 2 rounded to extended lies 2.5e-20 above the pole: no fault, the value.
    {"Tan_rounded_half_pi", Tan, {kPi / 2, 0}, kNone, false, -3.9867976298e19L, 0, kSig10},
    {"Cot_0_faults", Cot, {0, 0}, kNone, true},
    {"Tanh_20_is_1", Tanh, {20, 0}, kNone, false, 1, 0},
    {"Tanh_6000_is_1", Tanh, {6000, 0}, kNone, false, 1, 0, kExact, kAny, kPlus},
    {"Tanh_minus6000_is_minus1", Tanh, {-6000, -0.0L}, kNone, false, -1, -0.0L, kExact},
    // 1 and a tiny part of the right sign, no overflow of cosh(6000).
    {"Tanh_3000_minus_i_tiny_part",
     Tanh,
     {3000, -1},
     kNone,
     false,
     1,
     -3.1106026543e-2606L,
     kSig10},
    {"Tanh_12000_is_1", Tanh, {12000, 0}, kNone, false, 1, 0, kExact},
    {"Tan_20i_is_i", Tan, {0, 20}, kNone, false, 0, 1},
    {"Tan_6000i_is_i", Tan, {0, 6000}, kNone, false, 0, 1, kExact},
    {"Tan_1e_minus3_1e4i_is_i", Tan, {1e-3L, 1e4L}, kNone, false, 0, 1, kExact},
    {"Tan_1_minus3000i", Tan, {1, -3000}, kNone, false, 3.1106026543e-2606L, -1, kSig10},
    {"Sin_1e19", Sin, {1e19L, 0}, kNone, false, -0.9270631660L, 0},
    {"Cos_1e19", Cos, {1e19L, 0}, kNone, false, -0.3749051696L, 0},
    {"Sin_20000i_overflows", Sin, {0, 20000}, kNone, true},
    {"Sin_minus20000i_faults", Sin, {0, -20000}, kNone, true},
    {"Sinh_20000_overflows", Sinh, {20000, 0}, kNone, true},
    {"Cosh_minus20000_faults", Cosh, {-20000, 0}, kNone, true},
    {"Sinh_1e_minus25", Sinh, {1e-25L, 0}, kNone, false, 1e-25L, 0, kSig19},
    {"Sin_1e_minus25i", Sin, {0, 1e-25L}, kNone, false, 0, 1e-25L, kSig19},
    {"Sinh_1e_minus10",
     Sinh,
     {1e-10L, 0},
     kNone,
     false,
     1.0000000000000000000166667e-10L,
     0,
     kSig19},
    {"Tanh_1e_minus10",
     Tanh,
     {1e-10L, 0},
     kNone,
     false,
     0.99999999999999999999666667e-10L,
     0,
     kSig19},
    {"Coth_1e_minus10", Coth, {1e-10L, 0}, kNone, false, 10000000000.000000000033333L, 0, kSig19},
    {"Sinh_minus_0_is_plus_0", Sinh, {-0.0L, 0}, kNone, false, 0, 0, kExact, kPlus, kPlus},
    {"ArTanh_1e_minus25", ArTanh, {1e-25L, 0}, kNone, false, 1e-25L, 0, kExact},
    {"ArcTan_1e_minus25", ArcTan, {1e-25L, 0}, kNone, false, 1e-25L, 0},
    {"ArSinh_minus1e10", ArSinh, {-1e10L, 0}, kNone, false, -23.7189981105L, 0},
    {"ArCosh_minus1e10", ArCosh, {-1e10L, 0}, kNone, false, -23.7189981105L, kPi},
    {"ArcCos_minus1e10", ArcCos, {-1e10L, 0}, kNone, false, kPi, 23.7189981105L},
    {"ArSinh_1e2467", ArSinh, {1e2467L, 0}, kNone, false, 5681.1705716L, 0},
    {"ArTanh_1_faults", ArTanh, {1, 0}, kNone, true},
    {"ArTanh_minus1_faults", ArTanh, {-1, 0}, kNone, true},
    {"ArCoth_1_faults", ArCoth, {1, 0}, kNone, true},
    {"ArCoth_minus1_faults", ArCoth, {-1, 0}, kNone, true},
    {"ArcTan_i_faults", ArcTan, {0, 1}, kNone, true},
    {"ArcTan_minus_i_faults", ArcTan, {0, -1}, kNone, true},
    {"ArcCot_i_faults", ArcCot, {0, 1}, kNone, true},
    {"ArcCot_minus_i_faults", ArcCot, {0, -1}, kNone, true},
    // Every function at 0 + 0i.
    {"Sin_0", Sin, {0, 0}, kNone, false, 0, 0, kExact},
    {"Sinh_0", Sinh, {0, 0}, kNone, false, 0, 0, kExact},
    {"Tan_0", Tan, {0, 0}, kNone, false, 0, 0, kExact},
    {"Tanh_0", Tanh, {0, 0}, kNone, false, 0, 0},
    {"ArcSin_0", ArcSin, {0, 0}, kNone, false, 0, 0},
    {"ArcTan_0", ArcTan, {0, 0}, kNone, false, 0, 0},
    {"ArSinh_0", ArSinh, {0, 0}, kNone, false, 0, 0},
    {"ArTanh_0", ArTanh, {0, 0}, kNone, false, 0, 0},
    {"Cos_0", Cos, {0, 0}, kNone, false, 1, 0},
    {"Cosh_0", Cosh, {0, 0}, kNone, false, 1, 0},
    {"ArcCos_0", ArcCos, {0, 0}, kNone, false, kHalfPi, 0},
    {"ArCosh_0", ArCosh, {0, 0}, kNone, false, 0, kHalfPi},
    {"ArCoth_0", ArCoth, {0, 0}, kNone, false, 0, -kHalfPi},
    {"ArcCot_0", ArcCot, {0, 0}, kNone, false, kHalfPi, 0},
    {"Coth_0_faults", Coth, {0, 0}, kNone, true},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, ComplexTableTest, ::testing::ValuesIn(kEdgeCases), CaseName);

// Used for results that must be -0, such as ArcCoth-style cuts where the argument's -0 survives
// into the imaginary part.
constexpr auto kMinus = ZeroSign::Minus;
// Spells out the default match so that a row can reach the sign columns behind it. In the first
// row below, the real part may differ from -1.4436354752 by about 7.2e-10, but the imaginary part
// must be exactly +0 even though the argument carries -0.
constexpr auto kDigits = Match::Digits10;

// Where the inverse functions are computed from the parts rather than composed,
// they keep the composition's branch and its zero signs: a sum -0 + 0 is +0, so
// several cut sides and zeros do not follow the sign of the argument's zero.
const ComplexCase kInverseBranches[] = {
    {"ArSinh_minus2_minus0i",
     ArSinh,
     {-2, -0.0L},
     kNone,
     false,
     -1.4436354752L,
     0,
     kDigits,
     kAny,
     kPlus},
    {"ArSinh_minus0_minus0i", ArSinh, {-0.0L, -0.0L}, kNone, false, 0, 0, kDigits, kPlus, kPlus},
    {"ArSinh_minus0_half_i", ArSinh, {-0.0L, 0.5L}, kNone, false, 0, 0.5235987756L, kDigits, kPlus},
    {"ArSinh_plus0_minus2i", ArSinh, {0.0L, -2}, kNone, false, -1.3169578969L, -kHalfPi},
    {"ArSinh_minus0_plus2i", ArSinh, {-0.0L, 2}, kNone, false, 1.3169578969L, kHalfPi},
    {"ArcSin_typed_minus_half_keeps_minus0",
     ArcSin,
     {-0.5L, -0.0L},
     kNone,
     false,
     -0.5235987756L,
     0,
     kDigits,
     kAny,
     kMinus},
    {"ArcSin_typed_minus1e10", ArcSin, {-1e10L, -0.0L}, kNone, false, -kHalfPi, 23.7189981105L},
    {"ArCosh_minus2_plus0i", ArCosh, {-2, 0.0L}, kNone, false, -1.3169578969L, kPi},
    {"ArCosh_minus2_minus0i", ArCosh, {-2, -0.0L}, kNone, false, -1.3169578969L, kPi},
    {"ArCosh_minus_half_minus0i",
     ArCosh,
     {-0.5L, -0.0L},
     kNone,
     false,
     0,
     2.0943951024L,
     kDigits,
     kPlus},
    {"ArCosh_minus_half_plus0i",
     ArCosh,
     {-0.5L, 0.0L},
     kNone,
     false,
     0,
     -2.0943951024L,
     kDigits,
     kPlus},
    {"ArCosh_minus0_plus0i", ArCosh, {-0.0L, 0.0L}, kNone, false, 0, -kHalfPi, kDigits, kPlus},
    {"ArCosh_1e_minus30", ArCosh, {1e-30L, 0}, kNone, false, 0, kHalfPi, kDigits, kPlus},
    {"ArTanh_2_minus0i", ArTanh, {2, -0.0L}, kNone, false, 0.5493061443L, -kHalfPi},
    {"ArTanh_minus2_minus0i", ArTanh, {-2, -0.0L}, kNone, false, -0.5493061443L, kHalfPi},
    {"ArTanh_minus_half_minus0i",
     ArTanh,
     {-0.5L, -0.0L},
     kNone,
     false,
     -0.5493061443L,
     0,
     kDigits,
     kAny,
     kPlus},
    {"ArTanh_minus0_minus2i", ArTanh, {-0.0L, -2}, kNone, false, 0, -1.1071487178L, kDigits, kPlus},
    {"ArCoth_half_minus0i", ArCoth, {0.5L, -0.0L}, kNone, false, 0.5493061443L, kHalfPi},
    {"ArCoth_minus2_minus0i",
     ArCoth,
     {-2, -0.0L},
     kNone,
     false,
     -0.5493061443L,
     0,
     kDigits,
     kAny,
     kMinus},
    {"ArCoth_minus2_plus0i",
     ArCoth,
     {-2, 0.0L},
     kNone,
     false,
     -0.5493061443L,
     0,
     kDigits,
     kAny,
     kPlus},
    {"ArCoth_2_minus0i", ArCoth, {2, -0.0L}, kNone, false, 0.5493061443L, 0, kDigits, kAny, kPlus},
    {"ArCoth_minus0_minus2i", ArCoth, {-0.0L, -2}, kNone, false, 0, 0.4636476090L, kDigits, kPlus},
    // (1 + iz) / (1 - iz) has a tiny imaginary part whose sign rounding in
    // extended gets wrong; the exact quotient puts the result on the -pi/2 side.
    {"ArcTan_minus8e19_minus6e19i", ArcTan, {-8e19L, -6e19L}, kNone, false, -kHalfPi, 0},
};

INSTANTIATE_TEST_SUITE_P(InverseBranches, ComplexTableTest, ::testing::ValuesIn(kInverseBranches),
                         CaseName);

// Arguments where the compositions lost digits or faulted, against their true
// values (from quadruple precision): within 4 ulps of the modulus.
struct TrueValueCase {
    // Becomes the test name unchanged, so it may hold only letters, digits and underscores.
    const char* name;
    // Same signature as in ComplexCase, which lets both row types share the wrappers.
    void (*apply)(TComplex& self, const TComplex& z);
    TComplex argument;
    long double re;
    // Judged together with the real part, so when one part is far smaller than the other, the
    // larger one sets the allowance for both.
    long double im;
};

// The textbook ln(z + sqrt(z^2 + 1)) shows why these arguments are hard. At -1e10 the root exceeds
// 1e10 by only 5e-11, while neighbouring extended values there are 9.3e-10 apart, so the sum
// cancels to 0 and the logarithm has no value. At 1e2467 the square would be 1e4934, beyond the
// extended range, although the result is only about 5681.
const TrueValueCase kTrueValues[] = {
    {"ArSinh_minus1e8", ArSinh, {-1e8L, -0.0L}, -19.1138279245123108066L, 0},
    {"ArSinh_minus1e4", ArSinh, {-1e4L, -0.0L}, -9.90348755503612803611L, 0},
    {"ArSinh_1e_minus10", ArSinh, {1e-10L, 0}, 1.00000000000000000002e-10L, 0},
    {"ArTanh_1e_minus10", ArTanh, {1e-10L, 0}, 1.00000000000000000002e-10L, 0},
    {"ArCoth_1e10", ArCoth, {1e10L, 0}, 1.00000000000000000000e-10L, 0},
    {"ArSinh_minus1e10", ArSinh, {-1e10L, -0.0L}, -23.7189981105004021496L, 0},
    {"ArCosh_minus1e10", ArCosh, {-1e10L, -0.0L}, -23.7189981105004021496L, kPi},
    {"ArcCos_minus1e10", ArcCos, {-1e10L, -0.0L}, kPi, 23.7189981105004021496L},
    {"ArcSin_minus1e10",
     ArcSin,
     {-1e10L, -0.0L},
     -1.57079632679489661923L,
     23.7189981105004021496L},
    {"ArcTan_minus8e19_minus6e19i", ArcTan, {-8e19L, -6e19L}, -1.57079632679489661922L, -6e-21L},
    {"ArSinh_1e2467", ArSinh, {1e2467L, 0}, 5681.17057159687064778L, 0},
    {"ArcCot_1e_minus10i",
     ArcCot,
     {0, 1e-10L},
     1.57079632679489661923L,
     -1.00000000000000000002e-10L},
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// TrueValueCase. Without it a failure would print the row's raw bytes.
void PrintTo(const TrueValueCase& row, std::ostream* out) { *out << row.name; }

class InverseTrueValueTest : public ::testing::TestWithParam<TrueValueCase> {
protected:
    // GoogleTest builds a new fixture for each row, so the shared values exist before the test
    // body starts and are released after it ends.
    SharedComplexValuesOwner sharedValues_;
};

// The distance between result and truth in the complex plane is held to 2^-62 of the true modulus.
// For ArcCot_1e_minus10i, with modulus 1.57, that is about 3.4e-19; for ArSinh_1e_minus10 it
// shrinks to about 2.2e-29. A throw ends the test before the comparison, since the value would
// then mean nothing.
TEST_P(InverseTrueValueTest, WithinFourUlps) {
    const TrueValueCase& row = GetParam();
    TComplex value = row.argument;
    ASSERT_NO_THROW(row.apply(value, kNone));
    const long double error = std::hypot(value.Re - row.re, value.Im - row.im);
    EXPECT_LE(error, 4 * 0x1p-64L * std::hypot(row.re, row.im))
        << "got " << Describe(value.Re) << " + " << Describe(value.Im) << "i";
}

INSTANTIATE_TEST_SUITE_P(Mended, InverseTrueValueTest, ::testing::ValuesIn(kTrueValues),
                         [](const ::testing::TestParamInfo<TrueValueCase>& row) {
                             // No characters are replaced here, unlike in CaseName.
                             return std::string(row.param.name);
                         });

// Counterpart of the Cot_0 row, which must fault: an argument merely close to a pole has a finite
// cotangent and must return it.
TEST(ComplexCot, RoundedPiIsNoPoleButGivesAHugeValue) {
    SharedComplexValuesOwner shared;
    TComplex value(kPi, 0);
    ASSERT_NO_THROW(value.Cot());
    // The excess of kPi over pi gives a cotangent near 1 / 5.0e-20, or 2.0e19, so this bound
    // leaves a factor of two.
    EXPECT_GT(std::fabs(value.Re), 1e19L);
}

// The constants are reached through pointers and shared by all users, so one changed by a call
// would spoil later calculations. Both ways out are covered: ArcCot returns normally, and ArTanh
// at its pole leaves by an exception, where any restoring step placed after the throw would be
// skipped.
TEST(ComplexInverseFunctions, LeaveTheSharedConstantsUnchanged) {
    // Must outlive the final checks, which dereference the shared pointers.
    SharedComplexValuesOwner shared;
    TComplex value(4, 3);
    value.ArcCot();
    TComplex faulting(1, 0);
    EXPECT_THROW(faulting.ArTanh(), EMathFault);
    // Comparison with == treats -0 and +0 alike, so these checks cover the values of the parts but
    // not the sign of a zero.
    EXPECT_TRUE(ComplexOne->Re == 1 && ComplexOne->Im == 0);
    EXPECT_TRUE(ComplexHalf->Re == 0.5L && ComplexHalf->Im == 0);
    EXPECT_TRUE(ComplexI->Re == 0 && ComplexI->Im == 1);
    EXPECT_TRUE(ComplexMinusI->Re == 0 && ComplexMinusI->Im == -1);
}

}  // namespace
