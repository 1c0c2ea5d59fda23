#pragma once

#include "complex/TComplex.h"

// The operations of the engineer's notation: degrees, phasors and parallel
// impedances. Like the TComplex operations they clear the fault flags first and
// test them at their end, throwing EMathFault (or, inside a
// fpfault::DeferredTests scope, leaving the flags raised); none allocates.

// z := z degrees in radians, each part times pi/180 (DegreesToRadians). Never
// faults.
void ToRadians(TComplex& z) noexcept;

// r := r (cos phi + i sin phi), phi in radians, or in degrees when `degrees`
// (the exact reduction of SinCosDegrees: 1∠90° is 0 + 1i). A real phi (its
// imaginary part a zero of either sign) takes the sine and cosine of its real
// part; a complex one takes exp(i phi). `phi` must not be `r`. Faults only
// where exp(i phi) or the product overflows.
void ApplyAngle(TComplex& r, const TComplex& phi, bool degrees);

// a := a b / (a + b). The sum cancels exactly where a and b nearly cancel, so
// only the product and the quotient round, where 1/(1/a + 1/b) would carry the
// roundings of both reciprocals into the cancellation. Where the product would
// leave the range (operands near 1e4900 or 1e-4900) it is a (b / (a + b))
// instead, with both operands halved first where their sum could overflow. Two
// zeros give a zero (two shorts in parallel). Division by zero where the sum is
// 0 and the operands are not; overflow only where the value itself exceeds the
// range. `b` must not be `a`.
void ApplyParallel(TComplex& a, const TComplex& b);

// re := re + i im, the value of complex(re, im). Two real operands (imaginary
// parts zeros of either sign) give exactly (re, im), the signs of zero parts
// included, so that complex(-0, -0) is -0 - 0i; otherwise re + i im with each
// part one rounded sum. `im` must not be `re`. Never faults but where a sum
// overflows.
void ApplyPair(TComplex& re, const TComplex& im) noexcept;

// z := function `code` (FunctionNames) of z degrees, for the codes that
// TakesDegrees accepts: a real z through SinCosDegrees, so that sin(30°) is 0.5
// exactly; a complex z through ToRadians and the function itself. Faults as the
// function does; tan(90°) and cot(0°) divide by zero.
void ApplyFunctionInDegrees(int code, TComplex& z);

// Whether a degree mark on the argument of function `code` is fused into the
// function: sin, cos, tan and cot.
bool TakesDegrees(int code) noexcept;
