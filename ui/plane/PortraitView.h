#pragma once

#include "complex/TComplex.h"
#include "component/GridEvaluator.h"

// Which part of the plane the phase portrait shows: the point at the middle of
// the picture and the plane units per pixel, the same along both axes. Pixel y
// grows downwards, the imaginary axis upwards. Nothing here allocates.
struct TPortraitView {
    long double centreRe = 0;
    long double centreIm = 0;
    long double unitsPerPixel = 0;  // 0: not yet set (HomeView sets it)
};

// The view that shows [-4, 4] x [-3, 3] in a picture of width x height pixels,
// the whole of it, centred on 0.
TPortraitView HomeView(int width, int height) noexcept;

// The grid region of the picture: pixel (c, r) shows the point of column c,
// row r (GridPoint).
TGridRegion ViewRegion(const TPortraitView& view, int width, int height) noexcept;

// The point of the plane at pixel (x, y) of the picture.
TComplex ViewPoint(const TPortraitView& view, double x, double y, int width, int height) noexcept;

// Moves the picture by (dx, dy) pixels: the point under one pixel goes with it.
void PanView(TPortraitView& view, double dx, double dy) noexcept;

// Zooms by factor (> 1 shows more detail) keeping the point at pixel (x, y)
// where it is. The scale stays between kMinUnitsPerPixel and kMaxUnitsPerPixel.
inline constexpr long double kMinUnitsPerPixel = 1e-15L;
inline constexpr long double kMaxUnitsPerPixel = 1e12L;
void ZoomView(TPortraitView& view, double x, double y, int width, int height,
              long double factor) noexcept;
