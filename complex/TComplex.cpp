#include "complex/TComplex.h"

#include <cmath>

#include "complex/AccurateKernels.h"
#include "complex/CarriedLogarithm.h"
#include "complex/ComplexIntegerPower.h"
#include "complex/ErrorFreeSteps.h"
#include "complex/ExtendedConstants.h"
#include "complex/FpFault.h"
#include "complex/IntegerPower.h"
#include "complex/PowerByLogarithm.h"
#include "complex/QuotientKernels.h"
#include "complex/RealFunctions.h"
#include "complex/SharedValues.h"
#include "complex/SinCosPi.h"

// Every step below is one rounded extended operation, in the order written; the
// order is part of the result (see Reciprocal) and must not be rearranged.
// Each public operation tests the fault flags once, at its end; a fault in any
// of its steps is a fault of the operation.

namespace {

// Below this the modulus (at most sqrt(2) times the larger part) cannot
// overflow.
constexpr long double kModulusMayOverflow = 0x1p16383L;

// Above this exp overflows (its limit is about 11356.52).
constexpr long double kExpMayOverflow = 11356;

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
    // The rounding of Z * ln self costs about |Z * ln self| ulps in the result:
    // from 2 on it is carried with its error. Beyond the range of exp, or for
    // an angle beyond 2^62, or for a huge exponent, the plain steps stay.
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

// self ^ Z with Z * ln self carried as rounded values and their errors, for
// NeedsCarriedExponent's region; the parts go to outRe and outIm.
void PowerWithCarriedExponent(long double re, long double im, long double a, long double b,
                              long double& outRe, long double& outIm) noexcept {
    // ln|self| and, near an axis, the angle carried to about 2^-76
    // (complex/CarriedLogarithm.h): their errors are multiplied by Z.
    const ExtendedPair ln = LnOfModulusPair(re, im);
    const ExtendedPair phi = ArgumentPair(re, im);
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
    // e^(hi + lo) = e^hi (1 + lo), and the angle's low part turns the sine and
    // cosine of its high part; lo is below an ulp of hi, which makes the first
    // order enough while hi is below 2^31 (lo^2 / 2 under 2^-68). Beyond, the
    // turn takes the sine and cosine of lo.
    long double sine, cosine;
    RealSinCos(expIm.hi, sine, cosine);
    long double turnedCosine = cosine - sine * expIm.lo;
    long double turnedSine = sine + cosine * expIm.lo;
    if (std::fabs(expIm.hi) >= 0x1p31L) {
        long double lowSine, lowCosine;
        RealSinCos(expIm.lo, lowSine, lowCosine);
        turnedCosine = cosine * lowCosine - sine * lowSine;
        turnedSine = sine * lowCosine + cosine * lowSine;
    }
    long double first = RealExp(expRe.hi);
    long double second = 1;
    if (expRe.hi > kExpMayOverflow) {
        first = RealExp(expRe.hi / 2);
        second = first;
    }
    const long double reScaled = (turnedCosine * first) * second;
    const long double imScaled = (turnedSine * first) * second;
    outRe = reScaled + reScaled * expRe.lo;
    outIm = imScaled + imScaled * expRe.lo;
}

// ln|self| as Power takes it: the plain logarithm of the modulus, or
// NaturalLog's near-unit form where that is small.
//
// Where NaturalLog's form would fall back to the plain ln 0 beside a large angle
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
    long double modulus = Modulus(Re, Im);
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
    // The divisor is the rounded square of the rounded modulus, not Re^2 + Im^2,
    // so 1/(1+i) is (0.5 + 2^-64) - (0.5 + 2^-64)i. 1/0 is 0/0: invalid operation.
    fpfault::Begin();
    long double re, im;
    ReciprocalParts(Re, Im, re, im);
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
    const long double phi = self.Argument();
    const long double a = z.Re;
    const long double b = z.Im;
    // ln 0 always faults, and a fault inside the logarithm-and-exponential block
    // of a zero base is dropped in favour of 0 + 0i: test the base first and
    // spare the throw. Only 0 itself has the modulus 0.
    if (re == 0 && im == 0) {
        self.SetValue(0, 0);
        return;
    }
    // Near the unit circle the plain ln|self| keeps only its absolute accuracy;
    // where it is small, so that a part of the power may follow its digits (the
    // imaginary part of z^i is about ln|z|), NaturalLog's near-unit form is used.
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
    if (NeedsCarriedExponent(expRe, expIm, a, b)) [[unlikely]] {
        long double powerRe, powerIm;
        PowerWithCarriedExponent(re, im, a, b, powerRe, powerIm);
        self.SetValue(powerRe, powerIm);
        fpfault::Check();
        return;
    }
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
        const long double modulus = AxisModulusPower(Re == 0 ? std::fabs(Im) : std::fabs(Re), a);
        long double sine, cosine;
        SinCosPi(a * turns, sine, cosine);
        SetValue(cosine * modulus, sine * modulus);
        fpfault::Check();
        return;
    }
    PowerByLogarithm(*this, z);
}

void TComplex::Exponential() {
    fpfault::Begin();
    long double sine, cosine;
    RealSinCos(Im, sine, cosine);
    if (Re > kExpMayOverflow) [[unlikely]] {
        // exp(Re) overflows from 11356.52, a part with a cosine or sine below 1
        // only later: multiply by e^(Re/2) twice.
        const long double half = RealExp(Re / 2);
        const long double im = (sine * half) * half;
        const long double re = (cosine * half) * half;
        SetValue(re, im);
        fpfault::Check();
        return;
    }
    const long double e = RealExp(Re);
    const long double im = sine * e;
    const long double re = cosine * e;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::NaturalLog() {
    fpfault::Begin();
    const long double phi = Argument();
    const long double re = Re;
    const long double im = Im;
    const long double ln = LnOfModulusBeside(re, im, phi);
    SetValue(ln, phi);
    fpfault::Check();
}

void TComplex::SquareRoot() {
    // The sign of a zero Im picks the half plane on the negative real axis.
    fpfault::Begin();
    const long double re = Re;
    const long double im = Im;
    // Near the top of the range the modulus itself may exceed it, its root never
    // does: take the modulus of self / 4 and double the root (both exact).
    // Near the bottom the modulus may be denormal: take the root of the modulus
    // times 2^12000 and halve it 6000 times (exact, the root is normal).
    const long double larger = Larger(re, im);
    const long double root = larger < kSquareSafeLow ? RealSqrt(TinyModulus(re, im)) * 0x1p-6000L
                             : larger < kModulusMayOverflow
                                 ? RealSqrt(Modulus(re, im))
                                 : RealSqrt(Modulus(re * 0.25L, im * 0.25L)) * 2;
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
    const long double phi = Argument() / 2;
    SetPolar(root, phi);
    // Within 45 degrees of the negative real axis cos(phi) is a cosine near its
    // zero and loses digits to the rounding of phi. There the real part comes
    // from the exact relation 2 Re Im = im instead, Im being a sine near its
    // maximum; on the axis itself (a zero im) the residue stays.
    if (re < 0 && im != 0 && -re >= std::fabs(im)) Re = im / (Im * 2);
    fpfault::Check();
}

void TComplex::Square() {
    fpfault::Begin();
    const long double re = Re * Re - Im * Im;
    const long double im = (Re * 2) * Im;
    SetValue(re, im);
    fpfault::Check();
}
