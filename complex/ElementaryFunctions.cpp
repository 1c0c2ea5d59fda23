#include <cmath>

#include "complex/AccurateKernels.h"
#include "complex/ExtendedConstants.h"
#include "complex/FpFault.h"
#include "complex/InverseKernels.h"
#include "complex/RealFunctions.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

// The direct formulas compute both new parts before storing either. The
// compositions are carried out step by step on self: multiplying by i, -i or 0.5
// is a full Multiply, and the signs of zero parts that its sums produce decide
// the side of each branch cut. Do not replace them by part swaps.

void TComplex::Sin() {
    fpfault::Begin();
    const Hyperbolic hy = HyperbolicOf(Im);
    long double sine, cosine;
    RealSinCos(Re, sine, cosine);
    const long double re = (sine * hy.cosh) * hy.factor;
    const long double im = (cosine * hy.sinh) * hy.factor;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cos() {
    fpfault::Begin();
    const Hyperbolic hy = HyperbolicOf(Im);
    long double sine, cosine;
    RealSinCos(Re, sine, cosine);
    const long double re = (cosine * hy.cosh) * hy.factor;
    const long double im = ((-sine) * hy.sinh) * hy.factor;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Sinh() {
    fpfault::Begin();
    const Hyperbolic hx = HyperbolicOf(Re);
    long double sine, cosine;
    RealSinCos(Im, sine, cosine);
    const long double re = (cosine * hx.sinh) * hx.factor;
    const long double im = (sine * hx.cosh) * hx.factor;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cosh() {
    fpfault::Begin();
    const Hyperbolic hx = HyperbolicOf(Re);
    long double sine, cosine;
    RealSinCos(Im, sine, cosine);
    const long double re = (cosine * hx.cosh) * hx.factor;
    const long double im = (sine * hx.sinh) * hx.factor;
    SetValue(re, im);
    fpfault::Check();
}

namespace {

// Beyond this |Im| the imaginary part of tan is +-1 to far below half an ulp
// (it differs from it by about 2 e^(-2|Im|)).
constexpr long double kTanIsPlusMinusI = 2800;
// From this |Re| on, Re * 2 overflows.
constexpr long double kDoubleOverflows = 0x1p16383L;

// Below this a square loses digits to underflow, scaled by kScaleUp it does not.
constexpr long double kSquareVanishes = 0x1p-8000L;
constexpr long double kScaleUp = 0x1p12000L;

// Near the real axis (|Im| < 1), and for a real part whose double overflows,
// tan and cot are formed from sums of squares (see Tan); between that and the
// band where tan is +-i, the plain composition is accurate and kept.
inline bool UsesSumOfSquares(long double x, long double y) noexcept {
    const long double magnitudeY = std::fabs(y);
    return magnitudeY < 1 || (magnitudeY <= kTanIsPlusMinusI && std::fabs(x) >= kDoubleOverflows);
}

}  // namespace

void TComplex::Tan() {
    fpfault::Begin();
    const long double x = Re;
    const long double y = Im;
    const long double magnitudeY = std::fabs(y);
    long double re, im;
    if (magnitudeY <= kTanIsPlusMinusI && !UsesSumOfSquares(x, y)) [[likely]] {
        // sin(2x) / D and sinh(2y) / D with D = cos(2x) + cosh(2y): no pole test,
        // D is at least cosh 2 - 1 here.
        const long double x2 = x * 2;
        const long double y2 = y * 2;
        const HalfExp hy2(y2);
        long double sine, cosine;
        RealSinCos(x2, sine, cosine);
        const long double d = cosine + hy2.Cosh();
        re = sine / d;
        im = hy2.Sinh() / d;
    } else if (magnitudeY > kTanIsPlusMinusI) {
        // cosh(2y) would overflow from |y| 5678 on although tan is about +-i:
        // the real part is 4 sin x cos x e^(-2|y|), underflowing to a zero with
        // its sign, the imaginary part the sign of y.
        long double sine, cosine;
        RealSinCos(x, sine, cosine);
        // Beyond |y| 12000 the exponential is 0 anyway, and -2|y| itself would
        // overflow from |y| 2^16383 on (tan(1e4932i) is i).
        const long double clipped = magnitudeY < 12000 ? magnitudeY : 12000.0L;
        re = ((sine * cosine) * 4) * RealExp(clipped * -2);
        im = y < 0 ? -1.0L : 1.0L;
    } else {
        // Near the real axis cos(2x) + cosh(2y) cancels next to the poles and
        // sinh(2y) loses digits; both are avoided by
        //   tan z = (sin x cos x + i sinh y cosh y) / (cos^2 x + sinh^2 y),
        // whose denominator is a sum of two squares. It is exactly 0 only where
        // cos x is exactly 0, which no extended x reaches.
        const Hyperbolic hy = HyperbolicOf(y);
        long double sine, cosine;
        RealSinCos(x, sine, cosine);
        const long double d = cosine * cosine + hy.sinh * hy.sinh;
        re = (sine * cosine) / d;
        im = (hy.sinh * hy.cosh) / d;
    }
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cot() {
    const long double x = Re;
    const long double y = Im;
    if (std::fabs(y) > kTanIsPlusMinusI) [[unlikely]] {
        // tan z is +-i with a real part far below an ulp of it; its reciprocal
        // is exact.
        Tan();
        Reciprocal();
        return;
    }
    // 1 / tan z in one quotient, so that no reciprocal adds its rounding to
    // that of tan.
    fpfault::Begin();
    long double re, im;
    if (!UsesSumOfSquares(x, y)) [[likely]] {
        // Tan's form turned over: (sin 2x - i sinh 2y) / (cosh 2y - cos 2x), whose
        // denominator is at least cosh 2 - 1 here.
        const HalfExp hy2(y * 2);
        long double sine, cosine;
        RealSinCos(x * 2, sine, cosine);
        const long double d = hy2.Cosh() - cosine;
        re = sine / d;
        im = -hy2.Sinh() / d;
    } else {
        //   cot z = (sin x cos x - i sinh y cosh y) / (sin^2 x + sinh^2 y).
        // The denominator is exactly 0 only at 0, the pole: 0 / 0, an invalid
        // operation. Near 0 sin x and sinh y are scaled up first, by the same
        // power of two in numerator and denominator, so the squares keep their
        // digits.
        const Hyperbolic hy = HyperbolicOf(y);
        long double sine, cosine;
        RealSinCos(x, sine, cosine);
        long double sinh = hy.sinh;
        long double scale = 1;
        if (std::fabs(sine) < kSquareVanishes && std::fabs(sinh) < kSquareVanishes) [[unlikely]] {
            scale = kScaleUp;
            sine = sine * scale;
            sinh = sinh * scale;
        }
        const long double d = sine * sine + sinh * sinh;
        re = ((sine * cosine) / d) * scale;
        im = (-(sinh * hy.cosh) / d) * scale;
    }
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Tanh() {
    Multiply(*ComplexI);
    Tan();
    Multiply(*ComplexMinusI);
}

void TComplex::Coth() {
    Multiply(*ComplexI);
    Cot();
    Multiply(*ComplexI);
}

void TComplex::ArSinh() {
    // ln(z + sqrt(z^2 + 1)) from the parts: arsinh(x + iy) = ln-part + i asin-part
    // of asin(|y| + i|x|), odd in each part. On the imaginary axis z^2 + 1 has
    // the imaginary part +0 for either zero sign of x (the sum -0 + 0 is +0), so
    // beyond +-i the root lies above the axis and the real part takes the sign
    // of y, not that of the zero x. The composition's exact zeros: +0 for the
    // imaginary part on the real axis, +0 for the real part on the imaginary
    // axis between -i and i.
    fpfault::Begin();
    const long double ax = std::fabs(Re);
    const long double ay = std::fabs(Im);
    const AsinAcosParts parts = AsinAcosFirstQuadrant(ay, ax, TInverseAngle::kAsin);
    long double re = std::copysign(parts.im, Re == 0 ? Im : Re);
    long double im = std::copysign(parts.re, Im);
    if (Im == 0) im = 0;
    if (Re == 0 && ay <= 1) re = 0;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::ArCosh() {
    // ln(z + sqrt(z^2 - 1)) is the principal arcosh where the real part is +0 or
    // positive and its negative where it is -0 or negative, because the
    // principal root of z^2 - 1 then lies opposite z. From the parts of
    // acos(|x| + i|y|); for a negative real part, acos(-w) = pi - acos(w). On the
    // real axis the composition gives +pi from -1 down for either zero sign, and
    // a real part +0 between -1 and 1.
    fpfault::Begin();
    const long double ax = std::fabs(Re);
    const long double ay = std::fabs(Im);
    const bool negative = std::signbit(Re);
    const AsinAcosParts parts = AsinAcosFirstQuadrant(
        ax, ay, negative ? TInverseAngle::kPiMinusAcos : TInverseAngle::kAcos);
    long double re = negative ? -parts.im : parts.im;
    long double im = std::copysign(parts.re, negative ? -Im : Im);
    if (Im == 0) {
        if (Re <= -1) im = kPi;
        if (ax <= 1) re = 0;
    }
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::ArTanh() {
    if (Im != 0 || std::fabs(Re) != 1) {
        // ln((1 + z) / (1 - z)) / 2 from the parts: the real part is
        // ln(|1 + z|^2 / |1 - z|^2) / 4, the imaginary part half the angle of the
        // quotient, odd in each part. Off the real axis this is the composition's
        // value; on it the composition gives the imaginary part +0 between -1 and
        // 1, -pi/2 right of 1 and +pi/2 left of -1 whatever the zero sign of z,
        // and the real part +0 on the imaginary axis.
        fpfault::Begin();
        const long double ax = std::fabs(Re);
        const AtanhAcothParts parts =
            AtanhAcothFirstQuadrant(ax, std::fabs(Im), TInverseTangent::kAtanh);
        long double re = std::copysign(parts.re, Re);
        long double im = std::copysign(parts.im, Im);
        if (Im == 0) im = ax < 1 ? 0 : (Re > 0 ? -kHalfPi : kHalfPi);
        if (Re == 0) re = 0;
        SetValue(re, im);
        fpfault::Check();
        return;
    }
    // At the poles +-1 the composition faults. The denominator 1 - z is built as (-z) + 1, so its
    // zero parts carry the signs of that sum.
    TComplex denominator(-Re, -Im);
    denominator.Add(*ComplexOne);
    Add(*ComplexOne);
    Divide(denominator);
    NaturalLog();
    Multiply(*ComplexHalf);
}

void TComplex::ArCoth() {
    if (Im != 0 || std::fabs(Re) != 1) {
        // ln((z + 1) / (z - 1)) / 2 from the parts, as ArTanh: the same real part,
        // the imaginary part half the angle of (-2y, x^2 + y^2 - 1), odd in each
        // part. On the real axis between -1 and 1 the zero sign of z picks -pi/2
        // (+0) or +pi/2 (-0), as in the composition; beyond, the composition's
        // imaginary part is +0 right of 1 and the zero of z left of -1, and its
        // real part is +0 on the imaginary axis.
        fpfault::Begin();
        const long double ax = std::fabs(Re);
        const AtanhAcothParts parts =
            AtanhAcothFirstQuadrant(ax, std::fabs(Im), TInverseTangent::kAcoth);
        long double re = std::copysign(parts.re, Re);
        long double im = std::copysign(parts.im, -Im);
        if (Im == 0 && ax > 1) im = Re > 0 ? 0.0L : Im;
        if (Re == 0) re = 0;
        SetValue(re, im);
        fpfault::Check();
        return;
    }
    // At the poles +-1 the composition faults.
    TComplex denominator = *this;
    denominator.Subtract(*ComplexOne);
    Add(*ComplexOne);
    Divide(denominator);
    NaturalLog();
    Multiply(*ComplexHalf);
}

void TComplex::ArcSin() {
    Multiply(*ComplexI);
    ArSinh();
    Multiply(*ComplexMinusI);
}

void TComplex::ArcCos() {
    ArCosh();
    Multiply(*ComplexMinusI);
}

void TComplex::ArcTan() {
    Multiply(*ComplexI);
    ArTanh();
    Multiply(*ComplexMinusI);
}

void TComplex::ArcCot() {
    // i arcoth(i z). Multiplying by -i first, then by i, would give the negative
    // of the inverse cotangent (-pi/4 at 1, whose cotangent is -1).
    Multiply(*ComplexI);
    ArCoth();
    Multiply(*ComplexI);
}
