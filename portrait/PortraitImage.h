#pragma once

#include <cstdint>
#include <vector>

#include "portrait/PortraitGrid.h"

// How a phase portrait is drawn from its grid.
struct TPortraitStyle {
    // Dark lines where |f| crosses a power of two (log-spaced modulus contours).
    bool modulusLines = false;
    // Dark lines where arg f crosses a multiple of pi/6.
    bool phaseLines = false;
};

// One pixel per grid point, 0xAARRGGBB, row-major: PhaseColour of the value,
// kFaultColour where the evaluation failed (or was not done). A line runs
// through a pixel whose band (of log2 |f| or of the argument) differs from that
// of its right or lower neighbour; faults draw no lines.
std::vector<std::uint32_t> ColourPortrait(const TPortraitGrid& grid, const TPortraitStyle& style);
