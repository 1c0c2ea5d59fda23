#pragma once

#include "complex/ErrorFreeSteps.h"

// Sine and cosine of arguments of moderate size without glibc's long double
// range reduction, which runs the full multi-word reduction for every argument
// above pi/4. Proven against libquadmath on these bounds only (within 1 ulp of
// the correctly rounded values, nearly always correctly rounded); outside them
// the caller uses glibc.
inline constexpr long double kSinCosByTableLow = 0x1p-32L;
inline constexpr long double kSinCosByTableHigh = 0x1p28L;

// Sine and cosine of x for kSinCosByTableLow <= |x| < kSinCosByTableHigh. The
// argument is reduced by the nearest multiple k of pi/2 with pi/2 in five parts
// (about 220 bits, the first four of 36 bits so that k times each is exact), the
// remainder r carried as a pair of extended values; then sin and cos of r come
// from the table point a nearest to |r| and short series in r - a. Raises no
// fault flag (only inexact).
void SinCosByTable(const long double& x, long double& sine, long double& cosine) noexcept;

// sin x and cos x as pairs hi + lo, unrounded, each within about 2^-84 of its
// value relative to it, for every finite x with |x| >= kSinCosByTableLow: the
// reduction above below kSinCosByTableHigh, the one with the digits of 2/pi
// (complex/LargeAngleReduction.h) from there on, then a kernel on the anchors of
// complex/SinCosFineTable.h with every term above 2^-40 of the value carried exactly. For the
// kernels that multiply the values further. Raises no fault flag.
void SinCosPairs(const long double& x, ExtendedPair& sine, ExtendedPair& cosine) noexcept;
