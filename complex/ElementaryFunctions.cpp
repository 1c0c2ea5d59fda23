#include "complex/FpFault.h"
#include "complex/RealFunctions.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

// The direct formulas compute both new parts before storing either. The
// compositions are carried out step by step on self: multiplying by i, -i or 0.5
// is a full Multiply, and the signs of zero parts that its sums produce decide
// the side of each branch cut. Do not replace them by part swaps.

void TComplex::Sin() {
    fpfault::Begin();
    const HalfExp hy(Im);
    long double sine, cosine;
    RealSinCos(Re, sine, cosine);
    const long double re = sine * hy.Cosh();
    const long double im = cosine * hy.Sinh();
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cos() {
    fpfault::Begin();
    const HalfExp hy(Im);
    long double sine, cosine;
    RealSinCos(Re, sine, cosine);
    const long double re = cosine * hy.Cosh();
    const long double im = (-sine) * hy.Sinh();
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Sinh() {
    fpfault::Begin();
    const HalfExp hx(Re);
    long double sine, cosine;
    RealSinCos(Im, sine, cosine);
    const long double re = cosine * hx.Sinh();
    const long double im = sine * hx.Cosh();
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cosh() {
    fpfault::Begin();
    const HalfExp hx(Re);
    long double sine, cosine;
    RealSinCos(Im, sine, cosine);
    const long double re = cosine * hx.Cosh();
    const long double im = sine * hx.Sinh();
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Tan() {
    // No pole test: D exactly 0 faults, D merely tiny gives a huge result.
    fpfault::Begin();
    const long double x2 = Re * 2;
    const long double y2 = Im * 2;
    const HalfExp hy2(y2);
    long double sine, cosine;
    RealSinCos(x2, sine, cosine);
    const long double d = cosine + hy2.Cosh();
    const long double re = sine / d;
    const long double im = hy2.Sinh() / d;
    SetValue(re, im);
    fpfault::Check();
}

void TComplex::Cot() {
    Tan();
    Reciprocal();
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
    ComplexScratch->CopyFrom(*this);
    Square();
    Add(*ComplexOne);
    SquareRoot();
    Add(*ComplexScratch);
    NaturalLog();
}

void TComplex::ArCosh() {
    ComplexScratch->CopyFrom(*this);
    Square();
    Subtract(*ComplexOne);
    SquareRoot();
    Add(*ComplexScratch);
    NaturalLog();
}

void TComplex::ArTanh() {
    // The denominator 1 - z is built as (-z) + 1, so its zero parts carry the
    // signs of that sum.
    ComplexScratch->SetValue(-Re, -Im);
    ComplexScratch->Add(*ComplexOne);
    Add(*ComplexOne);
    Divide(*ComplexScratch);
    NaturalLog();
    Multiply(*ComplexHalf);
}

void TComplex::ArCoth() {
    ComplexScratch->CopyFrom(*this);
    ComplexScratch->Subtract(*ComplexOne);
    Add(*ComplexOne);
    Divide(*ComplexScratch);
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
