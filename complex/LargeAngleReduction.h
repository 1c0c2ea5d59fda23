#pragma once

#include "complex/ErrorFreeSteps.h"

// Reduction of a large angle by pi/2 with the digits of 2/pi (the method of
// Payne and Hanek): for a finite magnitude from 2^28 up to the largest extended
// value, magnitude = k pi/2 + r with |r| <= pi/4, r returned as a pair hi + lo
// within about 2^-120 of r relative to it, and k mod 4 in quadrant. The
// product of the 64-bit significand with a 256-bit window of 2/pi is formed in
// integers, so every argument is reduced exactly up to that window's end, the
// ones closest to a multiple of pi/2 included. Raises no fault flag.
void ReduceLargeAngle(const long double& magnitude, ExtendedPair& remainder,
                      int& quadrant) noexcept;
