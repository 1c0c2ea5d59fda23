#pragma once

// Integral powers of a positive real number by repeated squaring, each product
// carried as an exact pair (complex/ErrorFreeSteps.h), so that x^n is rounded
// once at the end: correctly rounded except where it lies within about 2^-116
// of a rounding boundary, and exact wherever it is representable (2^-2, 10^20,
// 0.5^3). Through exp(n ln x) these come out an ulp off as often as not.

// The largest |n| handled: ten squarings keep the pair's error near 2^-116.
inline constexpr int kIntegerPowerMaxExponent = 1024;

// True when IntegerPower computes x^n: x a positive normal number, n integral
// with |n| <= kIntegerPowerMaxExponent, and x^|n| within [2^-16000, 2^16000], so
// that no step overflows, underflows or loses bits of its pair (the partial
// powers lie between 1 and x^|n|).
bool IntegerPowerApplies(const long double& x, const long double& n) noexcept;

// x^n for arguments that IntegerPowerApplies accepts. Raises no fault flag.
long double IntegerPower(const long double& x, const long double& n) noexcept;
