#include <cmath>

#include "complex/ExtendedConstants.h"
#include "complex/FpFault.h"
#include "complex/InverseKernels.h"
#include "complex/RealFunctions.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"
#include "complex/TrigonometricKernels.h"

// The direct formulas compute both new parts before storing either. The
// compositions are carried out step by step on self: multiplying by i, -i or 0.5
// is a full Multiply, and the signs of zero parts that its sums produce decide
// the side of each branch cut. Do not replace them by part swaps.

// The four parts in one kernel: sin(x + iy) = sin x cosh y + i cos x sinh y,
// cos(x + iy) = cos x cosh y - i sin x sinh y, and the hyperbolic functions with
// the roles of the parts exchanged.
void TComplex::Sin() {
    fpfault::Begin();
    long double re, im;
    CircularHyperbolicProducts(Re, Im, TCircularWithCosh::kSine, re, im);
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cos() {
    fpfault::Begin();
    long double re, sineSinh;
    CircularHyperbolicProducts(Re, Im, TCircularWithCosh::kCosine, re, sineSinh);
    SetValue(re, -sineSinh);
    fpfault::Check();
}

void TComplex::Sinh() {
    fpfault::Begin();
    long double re, im;
    CircularHyperbolicProducts(Im, Re, TCircularWithCosh::kSine, im, re);
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cosh() {
    fpfault::Begin();
    long double re, im;
    CircularHyperbolicProducts(Im, Re, TCircularWithCosh::kCosine, re, im);
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Tan() {
    fpfault::Begin();
    long double re, im;
    TangentParts(Re, Im, false, re, im);
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cot() {
    fpfault::Begin();
    long double re, im;
    TangentParts(Re, Im, true, re, im);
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
