#include "portrait/PortraitImage.h"

#include <cmath>

#include "portrait/PhaseColour.h"

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
// How dark a line is, as the factor on the hue's channels.
constexpr long double kLineShade = 0.55L;

// The band of a value: which power of two its modulus lies in, and which
// twelfth of the circle its argument lies in. Zero and infinite moduli get
// bands of their own.
struct TBands {
    long long modulus;
    long long phase;
};

TBands BandsOf(const TComplex& value) noexcept {
    const long double modulus = std::hypot(value.Re, value.Im);
    long long modulusBand = 0;
    if (modulus == 0)
        modulusBand = -100000;
    else if (std::isinf(modulus))
        modulusBand = 100000;
    else
        modulusBand = static_cast<long long>(std::floor(std::log2(modulus)));
    const long double angle = std::atan2(value.Im, value.Re);
    return {modulusBand, static_cast<long long>(std::floor(angle * 6.0L / kPi))};
}

}  // namespace

std::vector<std::uint32_t> ColourPortrait(const TPortraitGrid& grid, const TPortraitStyle& style) {
    const int width = grid.region.width;
    const int height = grid.region.height;
    std::vector<std::uint32_t> pixels(grid.values.size(), kFaultColour);
    const bool lines = style.modulusLines || style.phaseLines;
    std::vector<TBands> bands(lines ? grid.values.size() : 0);
    for (std::size_t at = 0; at < grid.values.size(); ++at) {
        if (grid.statuses[at] != 0) continue;
        pixels[at] = PhaseColour(grid.values[at]);
        if (lines) bands[at] = BandsOf(grid.values[at]);
    }
    if (!lines) return pixels;
    const auto crosses = [&](std::size_t at, std::size_t other) {
        if (grid.statuses[other] != 0) return false;
        return (style.modulusLines && bands[at].modulus != bands[other].modulus) ||
               (style.phaseLines && bands[at].phase != bands[other].phase);
    };
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(column);
            if (grid.statuses[at] != 0) continue;
            const bool line =
                (column + 1 < width && crosses(at, at + 1)) ||
                (row + 1 < height && crosses(at, at + static_cast<std::size_t>(width)));
            if (line) pixels[at] = DarkenedColour(pixels[at], kLineShade);
        }
    }
    return pixels;
}
