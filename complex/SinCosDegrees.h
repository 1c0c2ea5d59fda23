#pragma once

// Angles given in degrees. The reduction works in degrees, where the multiples
// of 30 and 45 that people type are exact numbers, so that sin(30°) is 0.5 and
// cos(90°) is 0 exactly; pi/180 enters only in the last step, for what is left
// of an angle after the exact reduction.

// x degrees in radians: x times pi/180 carried to about 128 bits and rounded
// once. Never faults for a finite x.
long double DegreesToRadians(const long double& x) noexcept;

// Sine and cosine of x degrees, x finite. x is reduced exactly modulo 360 and to
// the nearest multiple of 90, leaving r in [-45, 45]. At every multiple of 90 one
// of the two is exactly 0 and the other exactly 1 or -1; at the multiples of 30
// and 45 they are 1/2, sqrt(3)/2 and sqrt(1/2) correctly rounded (with their
// signs); elsewhere each is within about an ulp. An exact zero comes out +0,
// except that the sine of a zero x is that zero. Never faults.
void SinCosDegrees(const long double& x, long double& sine, long double& cosine) noexcept;
