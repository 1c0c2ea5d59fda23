#pragma once

#include "complex/DoubleDouble.h"

// 2^(j / 256) for j = 0 ... 255 as double-double values of about 106 bits: the
// anchors of the double-double exponential (complex/ExpDoubleDouble.h).
inline constexpr int kExpTableSize = 256;

extern const DoubleDouble kExpTable[kExpTableSize];
