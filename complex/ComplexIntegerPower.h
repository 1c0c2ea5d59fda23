#pragma once

// Integral powers of a complex number by repeated squaring. Each part of every
// partial power is carried as an exact pair (complex/ErrorFreeSteps.h) and the
// partial powers are kept near 1 by exact powers of two, counted apart, so that
// nothing overflows or underflows on the way: Gaussian integers and other exactly
// representable bases give their exact powers while those fit (i^2 is -1 + 0i,
// (1 + i)^8 is 16 + 0i), and the rounding of the exponential form, which leaves
// residues such as -1 - 5e-20i, never enters.
//
// Zero parts carry the sign that the squarings and products of the signed parts
// give, left to right over the bits of |n| (i^3 is -0 - 1i, (-2 + 0i)^3 is
// -8 + 0i, (-2 - 0i)^3 is -8 - 0i); a negative exponent takes the reciprocal of
// the power last, as conjugate over squared modulus, so its imaginary part has
// the sign of the negated one ((-2 + 0i)^-1 is -0.5 - 0i).

// The largest |n| handled: twenty squarings keep the pairs' error near 2^-104
// of the modulus, so each part that is not too small beside the modulus is
// within an ulp and a half of its exact value.
inline constexpr long double kComplexIntegerPowerMaxExponent = 0x1p20L;

// True when n is integral with 0 < |n| <= kComplexIntegerPowerMaxExponent and
// the base re + i im is not 0.
bool ComplexIntegerPowerApplies(const long double& re, const long double& im,
                                const long double& n) noexcept;

// (re + i im)^n for arguments that ComplexIntegerPowerApplies accepts. Raises
// the overflow flag when a part of the power exceeds the extended range and no
// other fault flag; parts below it underflow to denormals or zeros (signed).
void ComplexIntegerPower(const long double& re, const long double& im, const long double& n,
                         long double& outRe, long double& outIm) noexcept;
