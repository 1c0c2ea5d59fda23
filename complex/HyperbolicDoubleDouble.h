#pragma once

#include "complex/ScaledDoubleDouble.h"

// cosh y and sinh y of a finite extended y as double-doubles with exponents of
// their own, each within about 2^-82 of its value relative to it: a series in y
// below 2^-10 (where e^y - e^-y would cancel), (e^|y| +- e^-|y|) / 2 from one
// exponential up to 44, e^|y| / 2 for both beyond. sinh takes the sign of y;
// y = +-0 gives cosh 1 and sinh +0. Raises no x87 flag.
void CoshSinhScaled(const long double& y, ScaledDoubleDouble& cosh,
                    ScaledDoubleDouble& sinh) noexcept;
