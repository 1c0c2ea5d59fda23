#pragma once

// The complex arithmetic of the engine written inline on long double parts, in
// the same step order, without fault detection and without an interpreter: the
// floor that repeated evaluation is measured against.

#include <cmath>

#include "complex/RealFunctions.h"
#include "complex/TComplex.h"

namespace bare {

struct Z {
    long double re, im;
};

inline Z Add(Z a, Z b) { return {a.re + b.re, a.im + b.im}; }
inline Z Sub(Z a, Z b) { return {a.re - b.re, a.im - b.im}; }
inline Z Neg(Z a) { return {-a.re, -a.im}; }
inline Z Mul(Z a, Z b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline long double Abs(Z a) { return std::sqrt(a.re * a.re + a.im * a.im); }
inline long double Arg(Z a) { return std::atan2(a.im, a.re); }
inline Z Rez(Z a) {
    const long double r = Abs(a);
    const long double t = r * r;
    return {a.re / t, (-a.im) / t};
}
inline Z Div(Z a, Z b) { return Mul(a, Rez(b)); }
// The elementary functions choose their method by the argument's region, so
// the floor calls the engine's own operation on a local value: no interpreter,
// and bit for bit the calculator's result.
template <void (TComplex::*operation)()>
inline Z Apply(Z a) {
    TComplex z(a.re, a.im);
    (z.*operation)();
    return {z.Re, z.Im};
}
inline Z Apply(Z a, Z b, void (TComplex::*operation)(const TComplex&)) {
    TComplex z(a.re, a.im);
    (z.*operation)(TComplex(b.re, b.im));
    return {z.Re, z.Im};
}
inline Z Exp(Z a) { return Apply<&TComplex::Exponential>(a); }
inline Z Ln(Z a) { return Apply<&TComplex::NaturalLog>(a); }
inline Z Sqrt(Z a) { return Apply<&TComplex::SquareRoot>(a); }
inline Z Sqr(Z a) { return {a.re * a.re - a.im * a.im, (a.re * 2) * a.im}; }
inline Z Pow(Z a, Z b) { return Apply(a, b, &TComplex::Power); }
inline Z Sin(Z a) { return Apply<&TComplex::Sin>(a); }
inline Z Cos(Z a) { return Apply<&TComplex::Cos>(a); }
inline Z Sinh(Z a) { return Apply<&TComplex::Sinh>(a); }
inline Z Cosh(Z a) { return Apply<&TComplex::Cosh>(a); }
inline Z Tan(Z a) { return Apply<&TComplex::Tan>(a); }
inline Z Tanh(Z a) { return Apply<&TComplex::Tanh>(a); }
inline Z ArSinh(Z a) { return Apply<&TComplex::ArSinh>(a); }
inline Z ArCosh(Z a) { return Apply<&TComplex::ArCosh>(a); }
inline Z ArTanh(Z a) { return Apply<&TComplex::ArTanh>(a); }
inline Z ArcSin(Z a) { return Apply<&TComplex::ArcSin>(a); }
inline Z ArcCos(Z a) { return Apply<&TComplex::ArcCos>(a); }
inline Z ArcTan(Z a) { return Apply<&TComplex::ArcTan>(a); }
// An operand, hidden from the optimiser so that the formulas are computed at
// run time as the calculator computes them, not folded at compile time.
inline Z Real(long double x) {
    Z value{x, 0};
    asm volatile("" : "+m"(value));
    return value;
}
inline Z Imag(long double y) {
    Z value{0, y};
    asm volatile("" : "+m"(value));
    return value;
}

}  // namespace bare
