/*
 * Turns a complex value's argument into a packed hue and scales packed colours channel by channel.
 * Both paths pass through one clamping and rounding step, so a channel cannot spill into its
 * neighbour's bits.
 */
#include "portrait/PhaseColour.h"

#include <cmath>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Rounds to nearest: 0.5 gives 127.5, hence 128.
std::uint32_t Channel(long double level) noexcept {
    return static_cast<std::uint32_t>(
        std::lround(std::fmin(std::fmax(level, 0.0L), 1.0L) * 255.0L));
}

}  // namespace

std::uint32_t PhaseColour(const TComplex& value) noexcept {
    // The argument in turns from red, [0, 6): one unit per sixth of the circle.
    long double sixths = std::atan2(value.Im, value.Re) * 3.0L / kPi;
    // A NaN part ends here, before the cast to int, which would be undefined for it.
    if (std::isnan(sixths)) return kFaultColour;
    if (sixths < 0) sixths += 6.0L;
    // A tiny negative argument plus 6 can round to exactly 6, which the default case would paint
    // magenta instead of red.
    if (sixths >= 6.0L) sixths = 0.0L;
    const long double rising = sixths - std::floor(sixths);
    long double red = 0, green = 0, blue = 0;
    switch (static_cast<int>(sixths)) {
        case 0:
            red = 1, green = rising;
            break;
        case 1:
            red = 1 - rising, green = 1;
            break;
        case 2:
            green = 1, blue = rising;
            break;
        case 3:
            green = 1 - rising, blue = 1;
            break;
        case 4:
            red = rising, blue = 1;
            break;
        default:
            red = 1, blue = 1 - rising;
            break;
    }
    return 0xFF000000u | (Channel(red) << 16) | (Channel(green) << 8) | Channel(blue);
}

std::uint32_t DarkenedColour(std::uint32_t colour, long double factor) noexcept {
    const auto scaled = [&](int shift) {
        const long double level = static_cast<long double>((colour >> shift) & 0xFFu) / 255.0L;
        return Channel(level * factor) << shift;
    };
    return (colour & 0xFF000000u) | scaled(16) | scaled(8) | scaled(0);
}
