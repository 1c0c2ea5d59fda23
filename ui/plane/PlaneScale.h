#pragma once

// The geometry of the complex-plane picture, without any drawing: which part of
// the plane is shown, the steps of the tick marks, and where a point lands in
// pixels. Both axes have the same scale, so angles look right, and the origin is
// always in the middle, so the arrow from the origin to every point is in view.
//
// Results span the whole extended range (about 1e-4951 to 1e4932). Moduli above
// 1e6 or below 1e-6 switch the axes to a scale by a power of ten: the axes then
// count in units of 10^exponent, so 1e300 and 1e-300 show as points like 1 does.
// Nothing here allocates or throws.

// The values along the axes, in scaled units (plane value / 10^exponent).
struct TPlaneScale {
    int exponent = 0;         // the axes count in units of 10^exponent; 0: plain values
    double halfExtent = 1.5;  // scaled units from the origin to the edge of the shorter side
    double tickStep = 0.5;    // scaled units between two tick marks: 1, 2 or 5 times 10^n
};

// Plain axes are kept while the largest coordinate lies in [1e-6, 1e6].
inline constexpr long double kPlainScaleMax = 1e6L;
inline constexpr long double kPlainScaleMin = 1e-6L;

// The smallest of 1, 2 and 5 times a power of ten that is >= rough (rough > 0,
// finite, within the range of double).
double NiceStep(double rough) noexcept;

// value * 10^power, for any power that keeps the result within the extended
// range; steps in factors of 1e4000 so that neither factor overflows nor becomes
// denormal on the way.
long double ScaleByPowerOfTen(long double value, int power) noexcept;

// The scale that fits every point whose largest absolute coordinate (the larger
// of |Re| and |Im|) is at most largest. largest is >= 0 and finite; zero shows
// the plane from -1.5 to 1.5 (the unit circle). The scaled largest coordinate
// gets a margin of 15% and the half extent is a whole number of tick steps, with
// about four steps from the origin to the edge.
TPlaneScale FitPlaneScale(long double largest) noexcept;

// A coordinate of the plane in the scale's units, as a double; magnitudes beyond
// 1e300 (far outside any picture) are held at 1e300 with their sign.
double ScaledCoordinate(long double value, const TPlaneScale& scale) noexcept;

struct TPixelPoint {
    double x = 0.0;
    double y = 0.0;
};

// Where the plane lies in a picture: the origin's pixel and the pixels per scaled
// unit. Pixel y grows downwards, the imaginary axis upwards.
struct TPlaneMapping {
    TPixelPoint origin;
    double pixelsPerUnit = 1.0;

    // The pixel of a point given in scaled units.
    TPixelPoint ToPixel(double re, double im) const noexcept {
        return {origin.x + re * pixelsPerUnit, origin.y - im * pixelsPerUnit};
    }
    // The scaled coordinates at a pixel.
    double ReAt(double x) const noexcept { return (x - origin.x) / pixelsPerUnit; }
    double ImAt(double y) const noexcept { return (origin.y - y) / pixelsPerUnit; }
};

// The mapping that puts the origin in the middle of the drawing area (left, top,
// width, height in pixels) and half the shorter side at scale.halfExtent. A
// degenerate area (width or height below one pixel) gets one pixel per unit.
TPlaneMapping MapPlane(const TPlaneScale& scale, double left, double top, double width,
                       double height) noexcept;
