#include "ui/plane/PlaneScale.h"

#include <algorithm>
#include <cmath>

namespace {

// Room around the largest coordinate for the point, its arrowhead and its label.
constexpr double kMargin = 1.15;
// About this many tick steps from the origin to the edge of the shorter side.
constexpr double kStepsPerHalf = 4.0;
// Slack for quotients that should be whole numbers but carry a rounding error.
constexpr double kSlack = 1e-9;

int PowerOfTenBelow(long double value) {
    // log10l may land one off next to an exact power of ten; the checks mend that.
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    if (ScaleByPowerOfTen(value, -exponent) >= 10.0L) ++exponent;
    if (ScaleByPowerOfTen(value, -exponent) < 1.0L) --exponent;
    return exponent;
}

}  // namespace

double NiceStep(double rough) noexcept {
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / magnitude;
    if (fraction <= 1.0 + kSlack) return magnitude;
    if (fraction <= 2.0 + kSlack) return 2.0 * magnitude;
    if (fraction <= 5.0 + kSlack) return 5.0 * magnitude;
    return 10.0 * magnitude;
}

long double ScaleByPowerOfTen(long double value, int power) noexcept {
    while (power > 4000) {
        value *= 1e4000L;
        power -= 4000;
    }
    while (power < -4000) {
        value *= 1e-4000L;
        power += 4000;
    }
    return value * std::pow(10.0L, static_cast<long double>(power));
}

TPlaneScale FitPlaneScale(long double largest) noexcept {
    TPlaneScale scale;
    if (!(largest > 0.0L)) return scale;
    if (largest > kPlainScaleMax || largest < kPlainScaleMin) {
        scale.exponent = PowerOfTenBelow(largest);
    }
    const double padded = ScaledCoordinate(largest, scale) * kMargin;
    scale.tickStep = NiceStep(padded / kStepsPerHalf);
    scale.halfExtent = std::ceil(padded / scale.tickStep - kSlack) * scale.tickStep;
    return scale;
}

double ScaledCoordinate(long double value, const TPlaneScale& scale) noexcept {
    // Held within the range of double, which the conversion needs.
    const long double scaled = ScaleByPowerOfTen(value, -scale.exponent);
    return static_cast<double>(std::clamp(scaled, -1e300L, 1e300L));
}

TPlaneMapping MapPlane(const TPlaneScale& scale, double left, double top, double width,
                       double height) noexcept {
    TPlaneMapping mapping;
    mapping.origin = {left + width / 2.0, top + height / 2.0};
    const double shorter = std::min(width, height);
    if (shorter >= 1.0 && scale.halfExtent > 0.0) {
        mapping.pixelsPerUnit = shorter / 2.0 / scale.halfExtent;
    }
    return mapping;
}
