#pragma once

#include "complex/ErrorFreeSteps.h"

// Logarithms of values given as unevaluated pairs hi + lo (see
// complex/ExtendedPairArithmetic.h), as pairs, for the kernels that round a
// result to extended only at their end. Neither raises a fault flag.

// ln(1 + t) for a pair t >= 0 below 2^16000: within about 2^-96 of the value
// relative to it for t below 2^-16 (a series, carried in pairs for its first two
// terms, so that a tiny t keeps every digit), and otherwise within the accuracy
// of LnOfModulusToRound (about 2^-86 relative: the callers round once, and
// their kernels err by more) applied to the pair 1 + t.
ExtendedPair Log1pOfPair(const ExtendedPair& t) noexcept;

// ln w for a pair w >= 1/2 below 2^16000, as accurate as LnOfModulusToRound.
ExtendedPair LnOfPair(const ExtendedPair& w) noexcept;
