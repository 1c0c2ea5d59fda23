#pragma once

// The real functions of extended values that the complex operations are built
// from. None of them clears or tests the fault flags; the calling operation does.
//
// Arguments are taken by reference, here and in the other out-of-line kernels.
// The x86-64 calling convention passes a long double by value in memory, and
// g++ copies such an argument from a part of a TComplex with two 64-bit integer
// loads; when the x87 unit has just stored that part, those loads cannot take
// the value from the pending 80-bit store and wait for it to complete, about
// 5 ns per argument on the processors measured. The kernels read each argument
// before writing any result, so an argument may also be a result variable.

// Correctly rounded square root; x >= 0. The x87 instruction itself, inline:
// the C library's function differs only in setting errno, and g++ calls it
// outright where it judges the code cold, storing every live x87 value first.
inline long double RealSqrt(long double x) noexcept {
    asm("fsqrt" : "+t"(x));
    return x;
}

// Natural logarithm of a modulus (x >= 0). ln 0 raises the division-by-zero flag.
long double RealLn(const long double& x) noexcept;

// Exponential. Raises the overflow flag above about 11356.523; underflows
// silently to a denormal or 0 below about -11355.137.
long double RealExp(const long double& x) noexcept;

// Sine and cosine of one argument, computed together, each within 1 ulp of the
// correctly rounded value (nearly always correctly rounded). Every finite
// argument is reduced exactly, so sin(1e19) is -0.927063166048650..., not 0.
// Never faults for a finite argument.
void RealSinCos(const long double& x, long double& sine, long double& cosine) noexcept;

// atan2(y, x) in [-pi, pi] with the IEEE conventions for signed zeros.
long double RealAtan2(const long double& y, const long double& x) noexcept;
