#pragma once

#include "complex/ErrorFreeSteps.h"

// The logarithm of a complex number carried as unevaluated pairs hi + lo: its
// real part ln|z| and its angle. Power multiplies them by its exponent, and
// once that product is large (0.999999^1e10 has -10000.005 in its exponent)
// the 64 bits of a rounded logarithm cost thousands of ulps; NaturalLog rounds
// them once. Both come from tables of about 128 bits at the points j/64 and
// short series, with the squared modulus and the ratio of the parts formed
// exactly; the zero signs of the axes follow atan2. Raise no fault flag for a
// nonzero finite number (0 and non-finite parts are the caller's).

// ln|re + i im| for a nonzero number: |z|^2 = m 2^e as an exact pair (the parts
// scaled by a power of two first outside [2^-6000, 2^6000)), then
// e ln2 / 2 + ln c / 2 + atanh((m - c) / (m + c)) with c = j/64 nearest to m in
// [0.707, 1.414): within about 2^-115 of the value absolutely (plus 2^-93 times
// the binary exponent from ln 2's low part), and about 2^-120 relative near
// |z| = 1.
ExtendedPair LnOfModulusPair(long double re, long double im) noexcept;

// atan2(im, re) as a pair: exact multiples of pi/2 on the axes (with pi's low
// part); elsewhere the angle of the smaller part over the larger, t as an exact
// quotient pair, as atan c + atan((t - c) / (1 + t c)) with c = j/64 nearest to
// t, then reflected into its octant: within about 2^-115 absolutely.
ExtendedPair ArgumentPair(long double re, long double im) noexcept;

// The same values to about 2^-86 relative to them, with the shorter series:
// enough for a value rounded once to extended (NaturalLog), at a third of the
// series' cost.
ExtendedPair LnOfModulusToRound(long double re, long double im) noexcept;
ExtendedPair ArgumentToRound(long double re, long double im) noexcept;
