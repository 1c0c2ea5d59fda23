#pragma once

// pi, pi/2 and ln 2 rounded to extended: the values atan2 and log return for
// them, which the kernels combine with their results.
inline constexpr long double kPi = 0xc.90fdaa22168c235p-2L;
// pi - kPi: kPi exceeds pi by about 5e-20.
inline constexpr long double kPiLow = -0xe.ce675d1fc8f8cbbp-68L;
inline constexpr long double kHalfPi = 0xc.90fdaa22168c235p-3L;
inline constexpr long double kLn2 = 0xb.17217f7d1cf79acp-4L;
