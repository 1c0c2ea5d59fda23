#pragma once

#include "complex/ScaledDoubleDouble.h"

// e^x for a finite extended x as a double-double with an exponent of its own,
// within 2^-90 of the value relative to it: x is reduced by the nearest
// multiple k of ln2 / 256 (ln 2 in three parts, so that every product with k
// is exact), e^x = 2^(k / 256) e^r with the table value 2^((k mod 256) / 256)
// and a series for e^r - 1 (|r| <= ln 2 / 512) whose first three terms are
// carried in double-double. Beyond |x| = 30000 the argument is clipped, where
// every use overflows or vanishes anyway. Raises no x87 flag.
ScaledDoubleDouble ExpScaled(const long double& x) noexcept;

// The same for x = high + low given as two doubles, |high| <= 30000 and |low|
// at most half an ulp of high, for callers that have split their argument.
ScaledDoubleDouble ExpScaled(double high, double low) noexcept;
