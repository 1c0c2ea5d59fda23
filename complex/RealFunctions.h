#pragma once

// The real functions of extended values that the complex operations are built
// from. None of them clears or tests the fault flags; the calling operation does.

// Correctly rounded square root; x >= 0.
long double RealSqrt(long double x) noexcept;

// Natural logarithm of a modulus (x >= 0). ln 0 raises the division-by-zero flag.
long double RealLn(long double x) noexcept;

// Exponential. Raises the overflow flag above about 11356.523; underflows
// silently to a denormal or 0 below about -11355.137.
long double RealExp(long double x) noexcept;

// Sine and cosine of one argument, computed together, each within 1 ulp of the
// correctly rounded value (nearly always correctly rounded). Every finite
// argument is reduced exactly, so sin(1e19) is -0.927063166048650..., not 0.
// Never faults for a finite argument.
void RealSinCos(long double x, long double& sine, long double& cosine) noexcept;

// atan2(y, x) in [-pi, pi] with the IEEE conventions for signed zeros.
long double RealAtan2(long double y, long double x) noexcept;

// Hyperbolic cosine and sine from one halved exponential h = exp(x) / 2:
// cosh = h + 0.25 / h and sinh = h + (-0.25) / h. Both are accurate up to
// |x| = 11350, except sinh below |x| = 1, where it cancels (sinh(1e-25) would be
// 0); beyond 11350 h overflows or turns denormal. complex/AccurateKernels.h
// covers those regions.
struct HalfExp {
    long double h;
    explicit HalfExp(long double x) noexcept : h(RealExp(x) / 2) {}
    long double Cosh() const noexcept { return h + 0.25L / h; }
    long double Sinh() const noexcept { return h + (-0.25L) / h; }
};
