#include "parser/NotationOperations.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "complex/FpFault.h"
#include "complex/QuotientKernels.h"
#include "complex/RealFunctions.h"
#include "complex/SinCosDegrees.h"
#include "parser/FunctionOperations.h"

namespace {

// The codes of the functions that take degrees (their places in FunctionNames).
constexpr int kTan = 16;
constexpr int kSin = 17;
constexpr int kCos = 18;
constexpr int kCot = 22;

// A division by zero whose flag the fault test sees: the zero is opaque, so
// the compiler cannot fold the quotient away.
long double DivideByZero() noexcept {
    long double zero = 0.0L;
    fpfault::Settle(zero);
    long double quotient = 1.0L / zero;
    fpfault::Settle(quotient);
    return quotient;
}

}  // namespace

void ToRadians(TComplex& z) noexcept { z.SetValue(DegreesToRadians(z.Re), DegreesToRadians(z.Im)); }

void ApplyAngle(TComplex& r, const TComplex& phi, bool degrees) {
    fpfault::Begin();
    long double cosine;
    long double sine;
    if (phi.Im == 0.0L) {
        if (degrees)
            SinCosDegrees(phi.Re, sine, cosine);
        else
            RealSinCos(phi.Re, sine, cosine);
    } else {
        // exp(i phi) = exp(-Im phi + i Re phi).
        TComplex turn(-phi.Im, phi.Re);
        if (degrees) ToRadians(turn);
        turn.Exponential();
        cosine = turn.Re;
        sine = turn.Im;
    }
    // The product as '*' forms it, so that 1∠90° keeps its exact parts.
    const long double re = r.Re * cosine - r.Im * sine;
    const long double im = r.Re * sine + r.Im * cosine;
    r.SetValue(re, im);
    fpfault::Check();
}

void ApplyParallel(TComplex& a, const TComplex& b) {
    fpfault::Begin();
    const long double sizeA = std::fmax(std::fabs(a.Re), std::fabs(a.Im));
    const long double sizeB = std::fmax(std::fabs(b.Re), std::fabs(b.Im));
    // Operands so large that their sum could overflow are halved first (exactly,
    // at that size): the ratio b / (a + b) of the halves is the same. Tested
    // before adding, since the flag of an overflow must not be raised at all.
    constexpr long double kHalfRange = std::numeric_limits<long double>::max() / 2.0L;
    const long double scale = sizeA > kHalfRange || sizeB > kHalfRange ? 0.5L : 1.0L;
    const long double rightRe = b.Re * scale;
    const long double rightIm = b.Im * scale;
    const long double sumRe = a.Re * scale + rightRe;
    const long double sumIm = a.Im * scale + rightIm;
    if (sumRe == 0.0L && sumIm == 0.0L) {
        if (sizeA == 0.0L && sizeB == 0.0L) {
            a.SetValue(a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re);
        } else {
            const long double infinite = DivideByZero();
            a.SetValue(infinite, infinite);
        }
        fpfault::Check();
        return;
    }
    long double re;
    long double im;
    // The product over the sum where the product has room: a product that
    // cancels to a real number ((3+4i)(3-4i) = 25) then stays one. Elsewhere a
    // times b / (a + b), whose ratio lies near 1 unless the sum cancels.
    // In 64 bits: ilogb of an infinity or a NaN (operands of a run that has
    // already faulted) is INT_MAX or INT_MIN.
    const bool productFits =
        sizeA != 0.0L && sizeB != 0.0L &&
        std::llabs(static_cast<long long>(std::ilogb(sizeA)) + std::ilogb(sizeB)) < 16000;
    if (productFits) {
        const long double productRe = a.Re * b.Re - a.Im * b.Im;
        const long double productIm = a.Re * b.Im + a.Im * b.Re;
        if (productIm == 0.0L && sumIm == 0.0L) {
            // Real values ('6||3', '(3+4i)||(3-4i)'): one correctly rounded quotient.
            re = productRe / sumRe;
            im = productIm / sumRe;
        } else {
            QuotientParts(productRe, productIm, sumRe, sumIm, re, im);
        }
    } else {
        long double ratioRe;
        long double ratioIm;
        QuotientParts(rightRe, rightIm, sumRe, sumIm, ratioRe, ratioIm);
        re = a.Re * ratioRe - a.Im * ratioIm;
        im = a.Re * ratioIm + a.Im * ratioRe;
    }
    a.SetValue(re, im);
    fpfault::Check();
}

bool TakesDegrees(int code) noexcept {
    return code == kSin || code == kCos || code == kTan || code == kCot;
}

void ApplyFunctionInDegrees(int code, TComplex& z) {
    if (z.Im != 0.0L) {
        ToRadians(z);
        ApplyFunction(code, z);
        return;
    }
    fpfault::Begin();
    long double sine;
    long double cosine;
    SinCosDegrees(z.Re, sine, cosine);
    // The imaginary zero keeps the sign that the function of x + 0i gives.
    const long double zeroIm = z.Im;
    switch (code) {
        case kSin:
            z.SetValue(sine, cosine * zeroIm);
            break;
        case kCos:
            z.SetValue(cosine, -(sine * zeroIm));
            break;
        case kTan:
            z.SetValue(cosine == 0.0L ? DivideByZero() : sine / cosine, zeroIm);
            break;
        default:
            z.SetValue(sine == 0.0L ? DivideByZero() : cosine / sine, -zeroIm);
            break;
    }
    fpfault::Check();
}

void ApplyPair(TComplex& re, const TComplex& im) noexcept {
    // Adding a zero part would turn a -0 into +0: a zero part is left out.
    const long double real = im.Im == 0.0L ? re.Re : re.Re - im.Im;
    const long double imaginary = re.Im == 0.0L ? im.Re : re.Im + im.Re;
    re.SetValue(real, imaginary);
}
