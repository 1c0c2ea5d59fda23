#pragma once

#include <cstdint>

#include "complex/TComplex.h"

// Colours of a phase portrait, as 0xAARRGGBB with alpha 255.
//
// The hue is the argument of the value: red at 0, yellow at pi/3, green at
// 2pi/3, cyan at pi (and -pi), blue at -2pi/3, magenta at -pi/3, at full
// saturation and brightness. A point whose evaluation failed gets
// kFaultColour, a mid grey that no hue has.
inline constexpr std::uint32_t kFaultColour = 0xFF808080u;

// The hue colour of `value` (0 + 0i is red). Never faults.
std::uint32_t PhaseColour(const TComplex& value) noexcept;

// `colour` with each channel scaled by `factor` in [0, 1] (alpha kept).
std::uint32_t DarkenedColour(std::uint32_t colour, long double factor) noexcept;
