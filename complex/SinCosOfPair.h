#pragma once

#include "complex/ErrorFreeSteps.h"

// sin x and cos x for x carried as a pair hi + lo (|lo| at most an ulp of hi),
// each as a pair, for the complex exponential and the power, which round a
// product of them once. For |hi| below 2^28 the remainder of the reduction by
// pi/2 is formed to about 2^-190 (complex/HalfPiReduction.h) and the values
// come from the double-double kernel of complex/SinCosFine.h, within 2^-70 of
// them relative to each (nearly always far closer); below 2^-32 from two terms
// of the series. From 2^28 on, sin and cos of hi are the pairs of
// complex/SinCosByTable.h's SinCosPairs (about 2^-84), turned by lo. sin of a
// zero is that zero with lo +0, its cosine 1.
// Raises no fault flag (only inexact).
void SinCosOfPair(const ExtendedPair& x, ExtendedPair& sine, ExtendedPair& cosine) noexcept;

// sin(pi t) and cos(pi t) as pairs for an exact t with |t| below 2^61: t less
// its nearest multiple of 1/2 (exact) times pi as a pair, then as above, turned
// by that multiple. For the angles of bases on an axis (complex/SinCosPi.h has
// the rounded values with their exact zeros). Raises no fault flag.
void SinCosPiOfPair(long double t, ExtendedPair& sine, ExtendedPair& cosine) noexcept;
