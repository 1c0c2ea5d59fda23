#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>

#include "component/GridEvaluator.h"
#include "ui/plane/PortraitView.h"

class QPainter;
class TPlaneScene;

// Draws the function mode's picture into bounds (logical pixels), whose size
// is that of the view: the portrait `image`, which shows `imageRegion`, where
// that region lies in the view (an older picture moves and scales with the
// view until the new one is there); grey where no picture is yet; the axes
// with tick labels; a legend of the hues and the fault colour; and the points
// of the scene (the results of the main window) on top. Lines and texts are
// drawn as vectors, the portrait as one raster image.
void PaintPortrait(QPainter& painter, const QRectF& bounds, const TPortraitView& view,
                   const QImage& image, const TGridRegion& imageRegion, const TPlaneScene& scene,
                   const QFont& font);
