#pragma once

#include "complex/ErrorFreeSteps.h"

// atan2(y, x) for arguments given as unevaluated pairs hi + lo, as a pair: the
// angle of x.hi + i y.hi from ArgumentToRound (complex/CarriedLogarithm.h),
// moved by the first-order share of the low parts, (x lo_y - y lo_x) /
// (x^2 + y^2). Within about 2^-86 of the value relative to it, for parts whose
// low halves are below 2^-60 of their high ones: the short series, since every
// caller rounds the angle once and errs by more in its other steps. The zero
// signs on the axes follow atan2. x.hi and y.hi must not both be 0; no fault
// flag is raised.
ExtendedPair Atan2OfPairs(const ExtendedPair& y, const ExtendedPair& x) noexcept;
