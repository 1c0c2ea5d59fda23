#pragma once

// The complex formulas of the engine written inline on long double parts, in the
// same step order, without fault detection and without an interpreter: the
// floor that repeated evaluation is measured against.

#include <cmath>

#include "complex/RealFunctions.h"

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
inline Z Polar(long double r, long double phi) {
    long double s, c;
    RealSinCos(phi, s, c);
    return {c * r, s * r};
}
inline Z Exp(Z a) {
    const long double e = std::exp(a.re);
    long double s, c;
    RealSinCos(a.im, s, c);
    return {c * e, s * e};
}
inline Z Ln(Z a) { return {std::log(Abs(a)), Arg(a)}; }
inline Z Sqrt(Z a) { return Polar(std::sqrt(Abs(a)), Arg(a) / 2); }
inline Z Sqr(Z a) { return {a.re * a.re - a.im * a.im, (a.re * 2) * a.im}; }
inline Z Pow(Z a, Z b) {
    const long double r = Abs(a);
    if (r == 0) return {0, 0};
    const long double phi = Arg(a);
    const long double l = std::log(r);
    return Exp({l * b.re - b.im * phi, l * b.im + b.re * phi});
}
struct Hyp {
    long double ch, sh;
};
inline Hyp CoshSinh(long double x) {
    const long double h = std::exp(x) / 2;
    return {h + 0.25L / h, h + (-0.25L) / h};
}
inline Z Sin(Z a) {
    const Hyp y = CoshSinh(a.im);
    long double s, c;
    RealSinCos(a.re, s, c);
    return {s * y.ch, c * y.sh};
}
inline Z Cos(Z a) {
    const Hyp y = CoshSinh(a.im);
    long double s, c;
    RealSinCos(a.re, s, c);
    return {c * y.ch, (-s) * y.sh};
}
inline Z Sinh(Z a) {
    const Hyp x = CoshSinh(a.re);
    long double s, c;
    RealSinCos(a.im, s, c);
    return {c * x.sh, s * x.ch};
}
inline Z Cosh(Z a) {
    const Hyp x = CoshSinh(a.re);
    long double s, c;
    RealSinCos(a.im, s, c);
    return {c * x.ch, s * x.sh};
}
inline Z Tan(Z a) {
    const Hyp y = CoshSinh(a.im * 2);
    long double s, c;
    RealSinCos(a.re * 2, s, c);
    const long double d = c + y.ch;
    return {s / d, y.sh / d};
}
inline constexpr Z kOne{1, 0}, kHalf{0.5L, 0}, kI{0, 1}, kMinusI{0, -1};
inline Z Tanh(Z a) { return Mul(Tan(Mul(a, kI)), kMinusI); }
inline Z ArSinh(Z a) { return Ln(Add(Sqrt(Add(Sqr(a), kOne)), a)); }
inline Z ArCosh(Z a) { return Ln(Add(Sqrt(Sub(Sqr(a), kOne)), a)); }
inline Z ArTanh(Z a) { return Mul(Ln(Div(Add(a, kOne), Add(Neg(a), kOne))), kHalf); }
inline Z ArcSin(Z a) { return Mul(ArSinh(Mul(a, kI)), kMinusI); }
inline Z ArcCos(Z a) { return Mul(ArCosh(a), kMinusI); }
inline Z ArcTan(Z a) { return Mul(ArTanh(Mul(a, kI)), kMinusI); }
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
