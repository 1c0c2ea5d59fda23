#pragma once

#include "complex/ErrorFreeSteps.h"

// The logarithm of a complex number with about 76 bits and more: its real part
// and, near an axis, its angle as unevaluated pairs hi + lo. Power multiplies
// them by its exponent, and once that product is large (0.999999^1e10 has
// -10000.005 in its exponent) the 64 bits of a rounded logarithm cost thousands
// of ulps; these keep the power within a few.

// ln|re + i im| for a nonzero number: |z|^2 formed exactly from the parts
// scaled to near 1, then k ln 2 + 2 atanh((s - 1) / (s + 1)) with s in
// [0.707, 1.414], the series carried in pairs for its first two terms. Within
// about 2^-76 of the value relative to it (2^-128 absolutely near |z| = 1).
ExtendedPair LnOfModulusPair(long double re, long double im) noexcept;

// atan2(im, re) as a pair: exact multiples of pi/2 on the axes (with pi's low
// part); elsewhere the angle of the number turned back by the nearest multiple
// of 1/64 below pi/4 (whose sine and cosine are tabled in about 113 bits), by
// an arctangent series carried in pairs, plus that multiple, then reflected
// into its octant: within about 2^-100 of the value. The zero signs of the axes
// follow atan2.
ExtendedPair ArgumentPair(long double re, long double im) noexcept;
