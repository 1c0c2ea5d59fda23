#pragma once

// Sine and cosine of pi times an exact value x: sin(pi x) and cos(pi x) with
// the true pi, not pi rounded to extended. x is reduced exactly to the nearest
// multiple of 1/2 and a remainder of at most 1/4, so at every multiple of 1/2
// one of the two is exactly 0 and the other exactly 1 or -1, and elsewhere each
// is within about an ulp; at odd multiples of 1/4 both are sqrt(1/2) rounded. The angles of numbers
// on an axis are exact multiples of pi/2; scaled in these units (by an exponent, or halved by a
// square root) they keep the exact zeros that pi rounded loses (cos(pi/2 rounded) is -2.5e-20, not
// 0).
//
// An exact zero comes out +0, except that sin(pi x) of a zero x is that zero.
// Every |x| from 2^64 up is an even integer: sine +0, cosine 1. Never faults.
void SinCosPi(const long double& x, long double& sine, long double& cosine) noexcept;
