/*
 * Maps pixels to points of the plane around the picture's middle, and moves or rescales a view in
 * those terms: a pan shifts the centre, a zoom changes the scale and then corrects the centre.
 */
#include "ui/plane/PortraitView.h"

#include <algorithm>

TPortraitView HomeView(int width, int height) noexcept {
    const long double w = std::max(width, 1);
    const long double h = std::max(height, 1);
    // The larger scale wins, so the whole rectangle fits: 800 x 300 gives max(0.01, 0.02) = 0.02,
    // which shows 16 x 6 units.
    return {0, 0, std::max(8.0L / w, 6.0L / h)};
}

TGridRegion ViewRegion(const TPortraitView& view, int width, int height) noexcept {
    const long double halfWidth = view.unitsPerPixel * static_cast<long double>(width) / 2.0L;
    const long double halfHeight = view.unitsPerPixel * static_cast<long double>(height) / 2.0L;
    return {view.centreRe - halfWidth,  view.centreRe + halfWidth, view.centreIm - halfHeight,
            view.centreIm + halfHeight, std::max(width, 1),        std::max(height, 1)};
}

TComplex ViewPoint(const TPortraitView& view, double x, double y, int width, int height) noexcept {
    return {
        view.centreRe + (static_cast<long double>(x) - static_cast<long double>(width) / 2.0L) *
                            view.unitsPerPixel,
        view.centreIm - (static_cast<long double>(y) - static_cast<long double>(height) / 2.0L) *
                            view.unitsPerPixel};
}

void PanView(TPortraitView& view, double dx, double dy) noexcept {
    view.centreRe -= static_cast<long double>(dx) * view.unitsPerPixel;
    view.centreIm += static_cast<long double>(dy) * view.unitsPerPixel;
}

void ZoomView(TPortraitView& view, double x, double y, int width, int height,
              long double factor) noexcept {
    const TComplex fixed = ViewPoint(view, x, y, width, height);
    view.unitsPerPixel =
        std::clamp(view.unitsPerPixel / factor, kMinUnitsPerPixel, kMaxUnitsPerPixel);
    // At 0.01 units per pixel, centre 0 and width 800, x = 600 shows 2; factor 2 makes it show 1,
    // so the centre moves by 1. Measured after clamping, so at a limit nothing drifts.
    const TComplex moved = ViewPoint(view, x, y, width, height);
    view.centreRe += fixed.Re - moved.Re;
    view.centreIm += fixed.Im - moved.Im;
}
