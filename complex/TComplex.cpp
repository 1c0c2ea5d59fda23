#include "complex/TComplex.h"

#include "complex/FpFault.h"
#include "complex/RealFunctions.h"
#include "complex/SharedValues.h"

// Every step below is one rounded extended operation, in the order written; the
// order is part of the result (see Reciprocal) and must not be rearranged.
// Each public operation tests the fault flags once, at its end; a fault in any
// of its steps is a fault of the operation.

namespace {

// The modulus without scaling: the squares overflow for a part above about
// 1.09e2466 and vanish below about 4.27e-2476.
inline long double Modulus(long double re, long double im) noexcept {
    return RealSqrt(re * re + im * im);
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
    const long double modulus = Modulus(Re, Im);
    const long double divisor = modulus * modulus;
    SetValue(Re / divisor, (-Im) / divisor);
    fpfault::Check();
}

void TComplex::Divide(const TComplex& z) {
    // Self times the reciprocal of Z, which is left in ComplexScratch: the steps
    // of CopyFrom, Reciprocal and Multiply on ComplexScratch, written out so that
    // the flags are tested once. Z's parts are read before ComplexScratch (which
    // Z may be) is written.
    fpfault::Begin();
    const long double zr = z.Re;
    const long double zi = z.Im;
    const long double modulus = Modulus(zr, zi);
    const long double divisor = modulus * modulus;
    ComplexScratch->SetValue(zr / divisor, (-zi) / divisor);
    const long double sr = ComplexScratch->Re;
    const long double si = ComplexScratch->Im;
    const long double re = Re * sr - Im * si;
    const long double im = Re * si + Im * sr;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Power(const TComplex& z) {
    // All four are taken before self changes, so Z may be self.
    fpfault::Begin();
    const long double modulus = Modulus(Re, Im);
    const long double phi = Argument();
    const long double a = z.Re;
    const long double b = z.Im;
    // ln 0 always faults, and a fault inside the logarithm-and-exponential block
    // of a zero base is dropped in favour of 0 + 0i: test the base first and
    // spare the throw.
    if (modulus == 0) {
        SetValue(0, 0);
        return;
    }
    const long double ln = RealLn(modulus);
    SetValue(ln * a - b * phi, ln * b + a * phi);
    fpfault::Check();  // before Exponential, which starts afresh
    Exponential();
}

void TComplex::Exponential() {
    fpfault::Begin();
    const long double e = RealExp(Re);
    long double sine, cosine;
    RealSinCos(Im, sine, cosine);
    const long double im = sine * e;
    const long double re = cosine * e;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::NaturalLog() {
    fpfault::Begin();
    const long double phi = Argument();
    const long double ln = RealLn(Modulus(Re, Im));
    SetValue(ln, phi);
    fpfault::Check();
}

void TComplex::SquareRoot() {
    // On the negative real axis the real part is cos(pi/2 as rounded) times the
    // root, about -5e-20 times it, not 0; the sign of a zero Im picks the half plane.
    fpfault::Begin();
    const long double root = RealSqrt(Modulus(Re, Im));
    const long double phi = Argument() / 2;
    SetPolar(root, phi);
    fpfault::Check();
}

void TComplex::Square() {
    fpfault::Begin();
    const long double re = Re * Re - Im * Im;
    const long double im = (Re * 2) * Im;
    SetValue(re, im);
    fpfault::Check();
}
