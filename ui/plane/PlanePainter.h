#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "ui/plane/PlaneScale.h"

class QPainter;
class TPlaneScene;
struct TPlanePoint;

// Where the scene lies in a picture of the given bounds (logical pixels): the
// scale that fits its points and the drawing area, the bounds less a margin
// for the labels, with the origin in its middle.
struct TPlaneLayout {
    TPlaneScale scale;
    TPlaneMapping mapping;
    QRectF area;
};
TPlaneLayout LayOutPlane(const TPlaneScene& scene, const QRectF& bounds);

// The pixel at which a point of the scene is drawn.
QPointF PointPixel(const TPlaneLayout& layout, const TPlanePoint& point);

// Where a point that lies outside the drawing area is marked instead: on the
// area's edge (a few pixels inside it), in the point's direction from the
// origin. Empty when the point is inside the area.
std::optional<QPointF> OffAreaMarker(const TPlaneLayout& layout, const TPlanePoint& point);

// The axis captions: "Re" and "Im", followed by " (× 1E300)" when the axes count
// in powers of ten (the factor as a number text).
QString ReAxisCaption(const TPlaneScale& scale);
QString ImAxisCaption(const TPlaneScale& scale);

// A text of the picture and the box it fills (logical pixels).
struct TPlaneText {
    enum class Role { TickLabel, AxisCaption, Value, Modulus, Argument };
    QString text;
    QRectF box;
    Role role = Role::TickLabel;

    bool IsAxisText() const { return role == Role::TickLabel || role == Role::AxisCaption; }
};

// The texts that PaintPlane draws for scene in bounds with font: the tick labels
// and axis captions, then the current point's value, modulus and argument. The
// point's labels lie inside bounds and clear of each other; each keeps clear of
// the axis texts and the arrow where one of its places allows, and an axis text
// that a point's label still covers is left out.
std::vector<TPlaneText> LayOutPlaneTexts(const TPlaneScene& scene, const TPlaneLayout& layout,
                                         const QRectF& bounds, const QFont& font);

// Draws the whole picture into bounds, antialiased, on a white ground: grid and
// axes with tick labels in the number format of the result lines, the unit circle
// when it is in view, the earlier points faint, and the current point with its
// arrow from the origin, its modulus, an arc for its argument labelled in
// degrees and its value beside it. Earlier points outside the picture show as
// faint arrowheads on its edge (OffAreaMarker). Texts use font (its pixel or point size as
// set). An empty scene draws the axes alone.
void PaintPlane(QPainter& painter, const QRectF& bounds, const TPlaneScene& scene,
                const QFont& font);

// The point drawn nearest to pos within radius pixels: the current point wins
// over earlier ones, newer earlier points over older ones. Null when none is
// that close.
const TPlanePoint* PointNear(const TPlaneScene& scene, const TPlaneLayout& layout,
                             const QPointF& pos, double radius);
