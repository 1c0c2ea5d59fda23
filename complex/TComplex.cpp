#include "complex/TComplex.h"

#include <cmath>

#include "complex/AccurateKernels.h"
#include "complex/CarriedLogarithm.h"
#include "complex/ComplexIntegerPower.h"
#include "complex/ErrorFreeSteps.h"
#include "complex/ExpOfPair.h"
#include "complex/ExtendedConstants.h"
#include "complex/FpFault.h"
#include "complex/IntegerPower.h"
#include "complex/ModulusPair.h"
#include "complex/PowerByLogarithm.h"
#include "complex/QuotientKernels.h"
#include "complex/RealFunctions.h"
#include "complex/SharedValues.h"
#include "complex/SinCosOfPair.h"
#include "complex/SinCosPi.h"

// Every step below is one rounded extended operation, in the order written; the
// order is part of the result (see Reciprocal) and must not be rearranged.
// Each public operation tests the fault flags once, at its end; a fault in any
// of its steps is a fault of the operation.

namespace {

// Below this the modulus (at most sqrt(2) times the larger part) cannot
// overflow.
constexpr long double kModulusMayOverflow = 0x1p16383L;

inline long double Modulus(long double re, long double im) noexcept {
    const long double larger = Larger(re, im);
    if (SquaresAreSafe(larger)) [[likely]] {
        // On an axis the root of the one rounded square is the part's magnitude
        // itself (under round-to-nearest sqrt(x * x) is |x| exactly), and real
        // operands are the common case.
        if (re == 0 || im == 0) return larger;
        return RealSqrt(re * re + im * im);
    }
    const long double scale = ScaleFor(larger);
    const long double a = re * scale;
    const long double b = im * scale;
    // The inverse factor: 2^12000 for 2^-12000 and back.
    const long double unscale = scale == kScaleUp ? kScaleDown : kScaleUp;
    return RealSqrt(a * a + b * b) * unscale;
}

// ln 2 split so that its high part times a binary exponent (at most 15 bits)
// is exact.
constexpr long double kLn2High = 0xb.17217f7d1p-4L;
constexpr long double kLn2Low = 0xc.f79abc9e3b39804p-44L;

// The exponent by which TinyModulus scales.
constexpr int kTinyModulusExponent = -12000;

// The modulus times 2^12000, for a number whose larger part lies below the
// square-safe range: there the modulus itself may be denormal and keep only a
// few bits (that of 3.6e-4951 + 3.6e-4951i has one), its scaled form keeps all.
inline long double TinyModulus(long double re, long double im) noexcept {
    const long double a = re * kScaleUp;
    const long double b = im * kScaleUp;
    return RealSqrt(a * a + b * b);
}

// ln of the modulus as ln(Modulus), except where the modulus may exceed the
// extended range, there ln(|z / 2|) + ln 2, or may be denormal, there ln of
// TinyModulus less 12000 ln 2.
inline long double LnOfModulus(long double re, long double im) noexcept {
    const long double larger = Larger(re, im);
    if (larger >= kSquareSafeLow && larger < kModulusMayOverflow) [[likely]]
        return RealLn(Modulus(re, im));
    if (larger < kSquareSafeLow) {
        // 0 itself comes here and faults in RealLn (division by zero).
        constexpr long double kScale = kTinyModulusExponent;
        return (RealLn(TinyModulus(re, im)) + kScale * kLn2Low) + kScale * kLn2High;
    }
    return RealLn(Modulus(re * 0.5L, im * 0.5L)) + kLn2;
}

inline bool NeedsCarriedExponent(long double expRe, long double expIm, long double a,
                                 long double b) noexcept {
    // The region where the earlier form of the power carried Z * ln self with
    // its error (from a part of 2 on); PowerWithCarriedExponent and
    // ImaginaryZeroOfRealPower keep the zero signs it gave there.
    // (Not std::fmax, a call into the C library for long double; a NaN part
    // fails one of the bounds below either way.)
    return (std::fabs(expRe) >= 2 || std::fabs(expIm) >= 2) && std::fabs(expRe) < 11500 &&
           std::fabs(expIm) < 0x1p62L && std::fabs(a) < 0x1p64L && std::fabs(b) < 0x1p64L;
}

// ln|re + i im| as the real part of a logarithm whose imaginary part is phi.
// Near the unit circle (larger part in [0.25, 2)) ln of the rounded modulus
// keeps only its absolute accuracy; there it comes from log1p of |z|^2 - 1
// formed exactly. Where that is a mere residue beside a phi of at least 0.25
// (below 2^-62 of it), the plain value is within an ulp of the result as well
// and stays: the intermediate values of the inverse functions keep their exact
// zeros (ln of 0.5 + 0.866...i, the rounded e^(i pi/3), has the real part 0).
// plainLn() gives that plain value, RealLn(Modulus(re, im)), so that a caller
// that has it already passes it on instead of a second logarithm.
template <typename PlainLn>
inline long double LnOfModulusBeside(long double re, long double im, long double phi,
                                     PlainLn plainLn) noexcept {
    const long double larger = Larger(re, im);
    if (larger < 0.25L || larger >= 2) [[likely]]
        return LnOfModulus(re, im);
    const long double ln = HalfLog1pOfSquaredModulusMinusOne(re, im);
    const long double phiMagnitude = std::fabs(phi);
    if (phiMagnitude >= 0.25L && std::fabs(ln) < phiMagnitude * 0x1p-62L)
        // A zero ln means |z|^2 is exactly 1 (the exact sum cannot be a nonzero
        // number that small), so the plain value is ln 1 = +0 without its call:
        // ln(-1), ln(i), i^i.
        return ln == 0 ? 0.0L : plainLn();
    return ln;
}

// The same for a caller without the plain value, which is computed only if
// needed (in [0.25, 2) LnOfModulus is the plain RealLn(Modulus)).
inline long double LnOfModulusBeside(long double re, long double im, long double phi) noexcept {
    return LnOfModulusBeside(re, im, phi, [re, im] { return LnOfModulus(re, im); });
}

// e^(hi + lo) * factor for e = ExpOfPair's value, rounded once: the product of
// the two leading parts exact, the cross terms rounded.
inline long double RoundedProduct(const ScaledPair& e, const ExtendedPair& factor) noexcept {
    const ExtendedPair product = TwoProduct(e.mantissa.hi, factor.hi);
    const long double low = product.lo + (e.mantissa.hi * factor.lo + e.mantissa.lo * factor.hi);
    return RoundedTimesPowerOfTwo({product.hi, low}, e.exponent);
}

// ln|self| as the plain steps of Power take it (a rounded value, where the
// carried pairs do not apply, and the zero signs): the plain logarithm of the
// modulus, or the near-unit form where that is small.
//
// Where the near-unit form would fall back to the plain ln 0 beside a large angle
// (the near-unit value below 2^-62 of phi), an exponent of size |Re Z| + |Im Z|
// carries that dropped value into the power's modulus: the near-unit value is
// kept wherever its product with the exponent reaches 2^-70, so that
// (1e-25 + i)^6e4931, whose modulus is about 10^(1.3e4881), overflows instead
// of lying on the unit circle.
//
// halfExponentSize is (|Re Z| + |Im Z|) / 2, halved so that it cannot overflow.
inline long double LnForPower(long double re, long double im, long double phi,
                              long double halfExponentSize = 0) noexcept {
    if (halfExponentSize > 0.5L) {
        const long double larger = Larger(re, im);
        if (larger >= 0.25L && larger < 2) {
            const long double nearUnit = HalfLog1pOfSquaredModulusMinusOne(re, im);
            const long double phiMagnitude = std::fabs(phi);
            if (phiMagnitude >= 0.25L && std::fabs(nearUnit) < phiMagnitude * 0x1p-62L &&
                std::fabs(nearUnit) * halfExponentSize >= 0x1p-71L)
                return nearUnit;
        }
    }
    // Near the unit circle the modulus is far below the range's end, where
    // LnOfModulus is RealLn(Modulus) itself. With the squared modulus in
    // [0.64, 1.56] (the modulus in [0.8, 1.249], its logarithm within 0.224 of
    // 0) that logarithm is certainly below 0.25, and it is only the near-unit
    // form's rare fallback: it is taken only if that form asks for it.
    // (Parts below 2 square without overflow.)
    if (Larger(re, im) < 2) {
        const long double squared = re * re + im * im;
        if (squared >= 0.64L && squared <= 1.56L) return LnOfModulusBeside(re, im, phi);
    }
    const long double ln = LnOfModulus(re, im);
    return std::fabs(ln) < 0.25L ? LnOfModulusBeside(re, im, phi, [ln] { return ln; }) : ln;
}

// numerator / d for the pair d, as a pair: the quotient q taken by the
// reciprocal of d's high part, and the share of the remainder numerator - q d,
// whose main part is formed exactly (q lies within 2^-62 of the quotient).
inline ExtendedPair QuotientByPair(long double numerator, const ExtendedPair& d,
                                   long double inverse) noexcept {
    const long double q = numerator * inverse;
    const ExtendedPair product = TwoProduct(q, d.hi);
    const long double remainder = ((numerator - product.hi) - product.lo) - q * d.lo;
    return {q, remainder * inverse};
}

inline ExtendedPair QuotientByPair(long double numerator, const ExtendedPair& d) noexcept {
    return QuotientByPair(numerator, d, 1 / d.hi);
}

// 1 / (re + i im) = (re - i im) / (re^2 + im^2), each part the quotient of a
// part by the squared modulus carried as a pair: correctly rounded up to the
// rare part within 2^-56 of an ulp of a rounding boundary. On an axis the
// nonzero part's reciprocal is one division, and the zero part turns into the
// zero of its plain quotient (the reciprocal of 2 + 0i is 0.5 - 0i). Parts
// outside the pair-square range are scaled into it first, and the quotients by
// the same power of two after (1/z = s (1/(s z))). 0 itself is 0 / 0.
inline void CorrectlyRoundedReciprocalParts(long double re, long double im, long double& outRe,
                                            long double& outIm) noexcept {
    if ((re == 0) != (im == 0)) {
        if (im == 0) {
            outRe = 1 / re;
            outIm = -im;
        } else {
            outRe = re;
            outIm = -1 / im;
        }
        return;
    }
    const long double larger = Larger(re, im);
    if (larger >= kPairSquaresLow && larger < kPairSquaresHigh) [[likely]] {
        const ExtendedPair divisor = SquaredModulusPair(re, im);
        const long double inverse = 1 / divisor.hi;
        const ExtendedPair quotientRe = QuotientByPair(re, divisor, inverse);
        const ExtendedPair quotientIm = QuotientByPair(-im, divisor, inverse);
        outRe = quotientRe.hi + quotientRe.lo;
        outIm = quotientIm.hi + quotientIm.lo;
        return;
    }
    // 0 comes here too and faults: 0 / 0.
    const long double scale = larger < kPairSquaresLow ? kModulusScaleUp : kModulusScaleDown;
    const long double inverse = larger < kPairSquaresLow ? kModulusScaleDown : kModulusScaleUp;
    re = re * scale;
    im = im * scale;
    const ExtendedPair divisor = SquaredModulusPair(re, im);
    const ExtendedPair quotientRe = QuotientByPair(re, divisor);
    const ExtendedPair quotientIm = QuotientByPair(-im, divisor);
    outRe = RoundedScaled(quotientRe, scale, inverse);
    outIm = RoundedScaled(quotientIm, scale, inverse);
}

// self ^ Z with ln self and Z * ln self carried as pairs (complex/CarriedLogarithm.h),
// e^(Re) and the sine and cosine of the angle as pairs, and each part rounded
// once: within an ulp of the larger part, normwise, nearly always correctly
// rounded while |Z| is small. For a finite nonzero self and exponent parts below
// 2^64; false, with nothing written, where the angle of Z * ln self reaches
// 2^62 or its real part 12000 in magnitude (beyond, the power overflows or
// vanishes whatever the angle). Where the carried angle is a zero, the
// imaginary part is a zero with the sign the earlier forms gave it (the plain
// zero below NeedsCarriedExponent's region, that of the carried angle's sum
// within it), which the integral powers of positive reals keep
// (ImaginaryZeroOfRealPower).
bool PowerWithCarriedExponent(long double re, long double im, long double a, long double b,
                              long double& outRe, long double& outIm) noexcept {
    // For exponent parts up to 4 the shorter series' 2^-86 of the logarithm
    // cost below 2^-70 of the power.
    const bool small = std::fabs(a) <= 4 && std::fabs(b) <= 4;
    const ExtendedPair ln = small ? LnOfModulusToRound(re, im) : LnOfModulusPair(re, im);
    const ExtendedPair phi = small ? ArgumentToRound(re, im) : ArgumentPair(re, im);
    // Z * ln self = (a ln - b phi) + i (b ln + a phi), each part as a rounded sum
    // and its error.
    const auto carry = [](long double factor1, const ExtendedPair& first, long double factor2,
                          const ExtendedPair& second) {
        const ExtendedPair product1 = TwoProduct(factor1, first.hi);
        const ExtendedPair product2 = TwoProduct(factor2, second.hi);
        const ExtendedPair sum = TwoSum(product1.hi, product2.hi);
        const long double tail =
            (factor1 * first.lo + factor2 * second.lo) + ((sum.lo + product1.lo) + product2.lo);
        return TwoSum(sum.hi, tail);
    };
    const ExtendedPair expRe = carry(a, ln, -b, phi);
    const ExtendedPair expIm = carry(b, ln, a, phi);
    if (!(std::fabs(expRe.hi) < 12000 && std::fabs(expIm.hi) < 0x1p62L)) return false;
    const ScaledPair e = ExpOfPair(expRe);
    if (expIm.hi == 0) {
        outRe = RoundedTimesPowerOfTwo(e.mantissa, e.exponent);
        // The plain rounded exponent, only for the sign of the zero.
        const long double plainPhi = RealAtan2(im, re);
        const long double plainLn =
            LnForPower(re, im, plainPhi, std::fabs(a) * 0.5L + std::fabs(b) * 0.5L);
        const long double plainRe = plainLn * a - b * plainPhi;
        const long double plainIm = plainLn * b + a * plainPhi;
        const long double angle = expIm.hi + expIm.lo;
        outIm = plainIm == 0 && !NeedsCarriedExponent(plainRe, plainIm, a, b)
                    ? plainIm
                    : angle + angle * expRe.lo;
        return true;
    }
    ExtendedPair sine, cosine;
    SinCosOfPair(expIm, sine, cosine);
    outRe = RoundedProduct(e, cosine);
    outIm = RoundedProduct(e, sine);
    return true;
}

// A base on the positive real axis with the imaginary part +0, and an integral
// real exponent with the imaginary part +0, in IntegerPower's range.
inline bool IsPositiveRealToIntegralPower(long double re, long double im, long double a,
                                          long double b) noexcept {
    return im == 0 && b == 0 && !std::signbit(im) && !std::signbit(b) && IntegerPowerApplies(re, a);
}

// The zero imaginary part of x^n (x > 0, n integral) with the sign that the
// logarithmic method leaves on it: there ln x * (+0) + n * (+0) is -0 when both
// ln x and n are negative, and that -0 survives the plain exponential; the
// carried method, taken where |n ln x| reaches 2, and every other case give +0.
inline long double ImaginaryZeroOfRealPower(long double x, long double n) noexcept {
    if (!(x < 1 && n < 0)) return 0.0L;
    const long double expRe = LnForPower(x, 0.0L, 0.0L) * n;
    return NeedsCarriedExponent(expRe, -0.0L, n, 0.0L) ? 0.0L : -0.0L;
}

}  // namespace

void TComplex::SetPolar(long double r, long double phi) noexcept {
    long double sine, cosine;
    RealSinCos(phi, sine, cosine);
    Re = cosine * r;
    Im = sine * r;
}

long double TComplex::Absolute() const {
    fpfault::Begin();
    long double modulus = CorrectlyRoundedModulus(Re, Im);
    fpfault::Settle(modulus);
    fpfault::Check();
    return modulus;
}

long double TComplex::Argument() const noexcept { return RealAtan2(Im, Re); }

void TComplex::Add(const TComplex& z) {
    fpfault::Begin();
    Re = Re + z.Re;
    Im = Im + z.Im;
    fpfault::Check();
}

void TComplex::Subtract(const TComplex& z) {
    fpfault::Begin();
    Re = Re - z.Re;
    Im = Im - z.Im;
    fpfault::Check();
}

void TComplex::Multiply(const TComplex& z) {
    fpfault::Begin();
    const long double re = Re * z.Re - Im * z.Im;
    const long double im = Re * z.Im + Im * z.Re;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Reciprocal() {
    // Each part correctly rounded: 1/(1+i) is 0.5 - 0.5i. 1/0 is 0/0: invalid
    // operation.
    fpfault::Begin();
    long double re, im;
    CorrectlyRoundedReciprocalParts(Re, Im, re, im);
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Divide(const TComplex& z) {
    // Self times the reciprocal of Z: the steps of CopyFrom, Reciprocal and
    // Multiply on a work value, written out so that the flags are tested once and
    // the reciprocal stays in registers. ComplexScratch, which Z may be, is not
    // written: its value between operations means nothing.
    fpfault::Begin();
    long double re, im;
    QuotientParts(Re, Im, z.Re, z.Im, re, im);
    SetValue(re, im);
    fpfault::Check();
}

void PowerByLogarithm(TComplex& self, const TComplex& z) {
    // All four are taken before self changes, so Z may be self.
    fpfault::Begin();
    const long double re = self.Re;
    const long double im = self.Im;
    const long double a = z.Re;
    const long double b = z.Im;
    // ln 0 always faults, and a fault inside the logarithm-and-exponential block
    // of a zero base is dropped in favour of 0 + 0i: test the base first and
    // spare the throw. Only 0 itself has the modulus 0.
    if (re == 0 && im == 0) {
        self.SetValue(0, 0);
        return;
    }
    if (std::fabs(a) < 0x1p64L && std::fabs(b) < 0x1p64L && std::isfinite(re) && std::isfinite(im))
        [[likely]] {
        long double powerRe, powerIm;
        if (PowerWithCarriedExponent(re, im, a, b, powerRe, powerIm)) {
            self.SetValue(powerRe, powerIm);
            fpfault::Check();
            return;
        }
    }
    // The plain steps: exp of the rounded Z * ln self.
    const long double phi = self.Argument();
    const long double ln = LnForPower(re, im, phi, std::fabs(a) * 0.5L + std::fabs(b) * 0.5L);
    // From an exponent part of 2^16000 on, Z * ln self may overflow (|ln| is below
    // 2^14, |phi| below 4). Its real part, scaled down by 2^64, says whether the
    // power underflows to 0, which it then is (1e-2476^6e4931, (-1)^(6e4931 i));
    // where it is large and positive the power overflows, and faults below.
    if (std::fabs(a) > 0x1p16000L || std::fabs(b) > 0x1p16000L) [[unlikely]] {
        const long double scaledRe = (ln * 0x1p-64L) * a - (b * 0x1p-64L) * phi;
        if (scaledRe < -0x1p-50L) {
            self.SetValue(0, 0);
            fpfault::Check();
            return;
        }
    }
    const long double expRe = ln * a - b * phi;
    const long double expIm = ln * b + a * phi;
    self.SetValue(expRe, expIm);
    fpfault::Check();  // before Exponential, which starts afresh
    self.Exponential();
}

namespace {

// The angle of a base on an axis other than the positive real one, in units of
// pi: +-1 on the negative real axis (the sign of a zero imaginary part picks the
// side, as Argument does), +-1/2 on the imaginary axis. False elsewhere, and for 0.
inline bool AxisAngleInHalfTurns(long double re, long double im, long double& turns) noexcept {
    if (im == 0 && re < 0) {
        turns = std::signbit(im) ? -1.0L : 1.0L;
        return true;
    }
    if (re == 0 && im != 0) {
        turns = im > 0 ? 0.5L : -0.5L;
        return true;
    }
    return false;
}

// |base|^a for a base of modulus r on an axis: the power of the positive real r.
long double AxisModulusPower(long double r, long double a) {
    TComplex modulus(r, 0.0L);
    modulus.Power(TComplex(a, 0.0L));
    return modulus.Re;
}

// (-1, i or -i)^(a + bi) for the base at turns half turns: e^(-pi b turns)
// times cos + i sin of pi a turns, reduced exactly by 2; each part rounded once,
// an exact zero part with the sign SinCosPi gives it.
void UnitAxisBasePower(long double a, long double b, long double turns, long double& re,
                       long double& im) noexcept {
    const long double t = std::fmod(a * turns, 2.0L);
    // Beyond |b| = 2^13 the value overflows or vanishes (pi/2 2^13 exceeds
    // ln of the largest value), and e^x taken at 12000 does the same.
    ExtendedPair exponent = {(b > 0) == (turns > 0) ? -12000.0L : 12000.0L, 0.0L};
    if (std::fabs(b) <= 0x1p13L) {
        // -pi b turns as a pair: turns * kPi is exact, and kPiLow carries the
        // 5e-20 by which kPi exceeds pi.
        const ExtendedPair product = TwoProduct(-b, turns * kPi);
        exponent = TwoSum(product.hi, product.lo - b * (turns * kPiLow));
    }
    const ScaledPair e = ExpOfPair(exponent);
    long double sine, cosine;
    SinCosPi(t, sine, cosine);
    if (sine == 0 || cosine == 0) {
        const long double modulus = RoundedTimesPowerOfTwo(e.mantissa, e.exponent);
        re = cosine * modulus;
        im = sine * modulus;
        return;
    }
    ExtendedPair sinePair, cosinePair;
    SinCosPiOfPair(t, sinePair, cosinePair);
    re = RoundedProduct(e, cosinePair);
    im = RoundedProduct(e, sinePair);
}

}  // namespace

void TComplex::Power(const TComplex& z) {
    const long double a = z.Re;
    const long double b = z.Im;
    // z^2 off the real axis, the commonest power of a portrait, where the
    // square's short form is the integral power's own bits: without the
    // dispatch below. It cannot fault.
    if (a == 2 && b == 0 && !std::signbit(b) && Im != 0) {
        long double re, im;
        if (ComplexSquareByExactSteps(Re, Im, re, im)) {
            fpfault::Begin();
            SetValue(re, im);
            return;
        }
    }
    if (IsPositiveRealToIntegralPower(Re, Im, a, b)) {
        fpfault::Begin();
        const long double power = IntegerPower(Re, a);
        SetValue(power, ImaginaryZeroOfRealPower(Re, a));
        return;
    }
    // An integral real exponent: repeated squaring, exact where the power is
    // representable. A positive real base keeps the zero imaginary part of the
    // logarithmic form, so its powers read as before.
    if (b == 0 && !std::signbit(b) && ComplexIntegerPowerApplies(Re, Im, a)) {
        fpfault::Begin();
        long double re, im;
        ComplexIntegerPower(Re, Im, a, re, im);
        if (Im == 0 && !std::signbit(Im) && Re > 0) im = ImaginaryZeroOfRealPower(Re, a);
        SetValue(re, im);
        fpfault::Check();
        return;
    }
    // A base on an axis to a real exponent: the angle is an exact multiple of
    // pi/2, scaled exactly in units of pi, so parts whose exact value is 0 come
    // out 0 ((-4)^0.5 is 0 + 2i, (-1)^1e19 is 1).
    long double turns = 0;
    if (b == 0 && a != 0 && AxisAngleInHalfTurns(Re, Im, turns)) {
        // The principal square root, whose root is correctly rounded on an axis.
        if (a == 0.5L) {
            SquareRoot();
            return;
        }
        fpfault::Begin();
        const long double r = Re == 0 ? std::fabs(Im) : std::fabs(Re);
        const long double t = a * turns;
        long double sine, cosine;
        SinCosPi(t, sine, cosine);
        if (sine != 0 && cosine != 0 && std::fabs(a) < 0x1p64L && std::fabs(t) < 0x1p61L &&
            std::isfinite(r)) {
            // Neither part is an exact zero: r^a and the sine and cosine as
            // pairs, each part rounded once.
            const ExtendedPair ln = LnOfModulusPair(r, 0.0L);
            const ExtendedPair product = TwoProduct(a, ln.hi);
            const ExtendedPair exponent = TwoSum(product.hi, product.lo + a * ln.lo);
            if (std::fabs(exponent.hi) < 12000) {
                const ScaledPair e = ExpOfPair(exponent);
                ExtendedPair sinePair, cosinePair;
                SinCosPiOfPair(t, sinePair, cosinePair);
                const long double re = RoundedProduct(e, cosinePair);
                const long double im = RoundedProduct(e, sinePair);
                SetValue(re, im);
                fpfault::Check();
                return;
            }
        }
        const long double modulus = AxisModulusPower(r, a);
        SetValue(cosine * modulus, sine * modulus);
        fpfault::Check();
        return;
    }
    // -1, i or -i to a complex exponent with a real part of 2^61 and more: ln z
    // is exactly i pi turns, so the value is e^(-pi b turns) times the cosine and
    // sine of pi a turns, where a turns is a multiple of 1/8 reduced exactly by
    // 2. The logarithmic form would overflow in a pi turns (i^(1E4932+1E-4950i)
    // is 1).
    if (b != 0 && std::fabs(a) >= 0x1p61L && std::isfinite(a) && std::isfinite(b) &&
        std::fabs(Re) + std::fabs(Im) == 1 && AxisAngleInHalfTurns(Re, Im, turns)) {
        fpfault::Begin();
        long double re, im;
        UnitAxisBasePower(a, b, turns, re, im);
        SetValue(re, im);
        fpfault::Check();
        return;
    }
    PowerByLogarithm(*this, z);
}

void TComplex::Exponential() {
    fpfault::Begin();
    const long double x = Re;
    const long double y = Im;
    if (x == 0) {
        // e^(iy) is cos y + i sin y itself.
        long double sine, cosine;
        RealSinCos(y, sine, cosine);
        SetValue(cosine, sine);
        fpfault::Check();
        return;
    }
    // Beyond these the value overflows or vanishes whatever the angle (its
    // larger factor is at least 0.7), and e^x is taken at the bound, which
    // overflows or underflows the same way.
    if (!std::isfinite(y)) [[unlikely]] {
        // Only after a fault, in a run with deferred flag tests: the plain steps,
        // as the table kernels would index with a NaN.
        long double sine, cosine;
        RealSinCos(y, sine, cosine);
        const long double e = RealExp(x);
        SetValue(cosine * e, sine * e);
        fpfault::Check();
        return;
    }
    const long double clipped = x > 12000 ? 12000.0L : x < -12000 ? -12000.0L : x;
    const ScaledPair e = ExpOfPair({clipped, 0.0L});
    if (y == 0) {
        // A real number: e^x correctly rounded (up to the rare value within
        // 2^-24 of an ulp of a rounding boundary), the zero of y kept.
        SetValue(RoundedTimesPowerOfTwo(e.mantissa, e.exponent), y);
        fpfault::Check();
        return;
    }
    // e^x cos y and e^x sin y, each product of pairs rounded once.
    ExtendedPair sine, cosine;
    SinCosOfPair({y, 0.0L}, sine, cosine);
    const long double re = RoundedProduct(e, cosine);
    const long double im = RoundedProduct(e, sine);
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::NaturalLog() {
    // ln|self| and the angle, each carried as a pair (complex/CarriedLogarithm.h)
    // and rounded once. ln 0 raises the division-by-zero flag.
    fpfault::Begin();
    const long double re = Re;
    const long double im = Im;
    // 0 faults; a NaN or an infinity, which only a run with deferred flag tests
    // passes on after its fault, goes through the plain steps (the table
    // kernels would index with it).
    if ((re == 0 && im == 0) || !std::isfinite(re) || !std::isfinite(im)) [[unlikely]] {
        SetValue(LnOfModulus(re, im), Argument());
        fpfault::Check();
        return;
    }
    const ExtendedPair ln = LnOfModulusToRound(re, im);
    const ExtendedPair phi = ArgumentToRound(re, im);
    // A pair without a low part is its high part, whose zero keeps its sign
    // (ln(1 - 0i) is 0 - 0i).
    SetValue(ln.lo == 0 ? ln.hi : ln.hi + ln.lo, phi.lo == 0 ? phi.hi : phi.hi + phi.lo);
    fpfault::Check();
}

void TComplex::SquareRoot() {
    // The sign of a zero Im picks the half plane on the negative real axis.
    fpfault::Begin();
    const long double re = Re;
    const long double im = Im;
    // On an axis the half angle is an exact multiple of pi/4: the root of the
    // one nonzero part directly, with an exact zero where the half angle is
    // +-pi/2 (sqrt(-4 + 0i) is 0 + 2i, sqrt(-4 - 0i) is 0 - 2i) and equal parts
    // where it is +-pi/4.
    if (im == 0 && re < 0) {
        SetValue(0.0L, std::copysign(RealSqrt(-re), im));
        fpfault::Check();
        return;
    }
    if (re == 0 && im != 0) {
        // sqrt(|im| / 2), halving after the root where halving first would lose
        // a bit of a denormal.
        const long double magnitude = std::fabs(im);
        const long double part =
            magnitude < 1 ? RealSqrt(magnitude * 2) * 0.5L : RealSqrt(magnitude * 0.5L);
        SetValue(part, std::copysign(part, im));
        fpfault::Check();
        return;
    }
    // 0 keeps its zero signs: +0 + (+-0)i for either sign of the real zero, as
    // the polar form gave it.
    if (re == 0 && im == 0) {
        SetValue(0.0L, im);
        fpfault::Check();
        return;
    }
    // Elsewhere the algebraic form, without cancellation: the larger part
    // t = sqrt((|z| + |re|) / 2), the other |im| / (2t), both from pairs and
    // rounded once, so each is correctly rounded up to the rare part within
    // 2^-56 of an ulp of a rounding boundary. Parts outside the pair-square
    // range are scaled by an even power of two 2^(2m), the root by 2^-m after.
    const long double larger = Larger(re, im);
    long double a = std::fabs(re);
    long double b = std::fabs(im);
    long double scale = 1;
    long double inverse = 1;
    if (!(larger >= kPairSquaresLow && larger < kPairSquaresHigh)) [[unlikely]] {
        const bool tiny = larger < kPairSquaresLow;
        a = a * (tiny ? kModulusScaleUp : kModulusScaleDown);
        b = b * (tiny ? kModulusScaleUp : kModulusScaleDown);
        scale = tiny ? 0x1p-5000L : 0x1p5000L;
        inverse = tiny ? 0x1p5000L : 0x1p-5000L;
    }
    const ExtendedPair modulus = RootOfPair(SquaredModulusPair(a, b));
    // (|z| + a) / 2: both positive, the sum carried exactly.
    const ExtendedPair sum = TwoSum(modulus.hi, a);
    const ExtendedPair half = {sum.hi * 0.5L, (sum.lo + modulus.lo) * 0.5L};
    const ExtendedPair root = RootOfPair(half);
    // b / (2t), t = root as a pair.
    const ExtendedPair twice = {root.hi * 2, root.lo * 2};
    const ExtendedPair other = QuotientByPair(b, twice);
    const long double rootPart = RoundedScaled(root, scale, inverse);
    const long double otherPart = b == 0 ? 0.0L : RoundedScaled(other, scale, inverse);
    if (re > 0)
        SetValue(rootPart, std::copysign(otherPart, im));
    else
        SetValue(otherPart, std::copysign(rootPart, im));
    fpfault::Check();
}

void TComplex::Square() {
    fpfault::Begin();
    const long double re = Re * Re - Im * Im;
    const long double im = (Re * 2) * Im;
    SetValue(re, im);
    fpfault::Check();
}
