/*
 * Paints a phase portrait with its axes, result points and legend into a rectangle of any painter.
 * PaintPortrait moves the origin to the rectangle's corner and derives the shown region, and the
 * helpers then work in local pixels from (0, 0). The layers go from back to front: grey ground,
 * image, axes, points, legend. PixelOf places the image, the ticks and the points alike, so they
 * stay aligned even when the image was rendered for another view.
 */
#include "ui/plane/PortraitPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "portrait/PhaseColour.h"
#include "ui/plane/PlaneScale.h"
#include "ui/plane/PlaneScene.h"

namespace {

// About this many pixels between two tick marks.
constexpr double kTickSpacing = 90.0;
constexpr double kLegendRadius = 28.0;
// 360 / 72 makes each segment 5 degrees wide.
constexpr int kLegendSegments = 72;
constexpr long double kPi = 3.14159265358979323846264338327950288L;

// fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would ignore.
QColor FromArgb(std::uint32_t colour) { return QColor::fromRgba(colour); }

// Where a plane point lies in the picture.
QPointF PixelOf(const TGridRegion& view, long double unitsPerPixel, long double re,
                long double im) {
    // Pixel y counts down from the top edge y1, while im grows upwards. With x0 = -4 and 0.02
    // units per pixel, re = 1 lands at x = 250. The subtraction and division stay in long double,
    // so a small view far from the origin keeps its precision until the result is in pixels.
    return {static_cast<double>((re - view.x0) / unitsPerPixel),
            static_cast<double>((view.y1 - im) / unitsPerPixel)};
}

void PaintAxes(QPainter& painter, const QRectF& bounds, const TGridRegion& view,
               long double unitsPerPixel, const QFont& font) {
    const QPointF origin = PixelOf(view, unitsPerPixel, 0, 0);
    // The axes run through the origin, or along the picture's edge when it is
    // out of view, so the tick labels always show.
    const double axisY = std::clamp(origin.y(), 0.0, bounds.height() - 1);
    const double axisX = std::clamp(origin.x(), 0.0, bounds.width() - 1);
    painter.setPen(QPen(QColor(0, 0, 0, 170), 1.0));
    painter.drawLine(QPointF(0, axisY), QPointF(bounds.width(), axisY));
    painter.drawLine(QPointF(axisX, 0), QPointF(axisX, bounds.height()));

    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // At 0.02 units per pixel the rough step is 1.8, which NiceStep raises to 2, so the ticks
    // stand 100 pixels apart. Rounding up to 1, 2 or 5 keeps the spacing between about 90 and 225
    // pixels.
    const double step = NiceStep(static_cast<double>(unitsPerPixel) * kTickSpacing);
    const auto label = [&](double value, QPointF at, bool below) {
        const QString text = QString::number(value, 'g', 6);
        QRectF box = metrics.boundingRect(text).adjusted(-2, 0, 2, 0);
        box.moveCenter(at);
        // Moves the box off the axis: below it for the real axis, left of it for the imaginary
        // one.
        box.translate(below ? 0.0 : -box.width() / 2 - 4, below ? box.height() / 2 + 3 : 0.0);
        // Pushes the box back inside the picture, which matters when the axis is held at an edge:
        // labels left of an axis at x = 0 would otherwise fall outside.
        box.moveLeft(std::clamp(box.left(), 0.0, bounds.width() - box.width()));
        box.moveTop(std::clamp(box.top(), 0.0, bounds.height() - box.height()));
        painter.fillRect(box, QColor(255, 255, 255, 200));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    };
    const auto ticks = [&](long double low, long double high, auto draw) {
        // Ticks are whole multiples of step, computed as n * step so that rounding errors do not
        // add up. A range of -4.5 to 4.5 with step 2 gives n from -2 to 2, that is -4, -2, 2 and
        // 4; zero is left out because the axes cross there.
        const double first = std::ceil(static_cast<double>(low) / step);
        const double last = std::floor(static_cast<double>(high) / step);
        for (double n = first; n <= last && n - first < 200; ++n)
            if (n != 0) draw(n * step);
    };
    ticks(view.x0, view.x1, [&](double re) {
        const double x = PixelOf(view, unitsPerPixel, re, 0).x();
        // Set again for each tick, because label leaves the pen black.
        painter.setPen(QPen(QColor(0, 0, 0, 170), 1.0));
        painter.drawLine(QPointF(x, axisY - 4), QPointF(x, axisY + 4));
        label(re, QPointF(x, axisY), true);
    });
    ticks(view.y0, view.y1, [&](double im) {
        const double y = PixelOf(view, unitsPerPixel, 0, im).y();
        painter.setPen(QPen(QColor(0, 0, 0, 170), 1.0));
        painter.drawLine(QPointF(axisX - 4, y), QPointF(axisX + 4, y));
        label(im, QPointF(axisX, y), false);
    });
}

// A ring of the hues with 1, i, -1, -i at their places and a swatch of the
// fault colour, in the bottom right corner.
void PaintLegend(QPainter& painter, const QRectF& bounds, const QFont& font) {
    const QFontMetricsF metrics(font);
    // One margin holds a line of text, and it serves both the labels around the ring and the row
    // below it.
    const double margin = metrics.height() + 6;
    // The second margin at the bottom makes room for the fault colour's row. The panel then ends 4
    // pixels from the right and bottom edges; with a text height of 14 the margin is 20 and the
    // panel 96 x 116.
    const QPointF centre(bounds.width() - kLegendRadius - margin - 4,
                         bounds.height() - kLegendRadius - 2 * margin - 4);
    QRectF panel(centre.x() - kLegendRadius - margin, centre.y() - kLegendRadius - margin,
                 2 * (kLegendRadius + margin), 2 * (kLegendRadius + margin) + margin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(panel, 4, 4);
    // The ring in segments of one solid colour each, which SVG keeps as vectors
    // (it has no conical gradient).
    const QRectF outer(centre - QPointF(kLegendRadius, kLegendRadius),
                       QSizeF(2 * kLegendRadius, 2 * kLegendRadius));
    const double innerRadius = kLegendRadius * 0.45;
    const QRectF inner(centre - QPointF(innerRadius, innerRadius),
                       QSizeF(2 * innerRadius, 2 * innerRadius));
    for (int segment = 0; segment < kLegendSegments; ++segment) {
        const double from = 360.0 * segment / kLegendSegments;
        const double span = 360.0 / kLegendSegments;
        // The colour is taken at the segment's middle: segment 18 runs from 90 to 95 degrees and
        // is coloured for 92.5. Qt counts arc angles counterclockwise from the right, as the
        // argument of a complex number does, so no sign has to change.
        const long double middle = kPi * (from + span / 2) / 180.0L;
        QPainterPath piece;
        piece.arcMoveTo(outer, from);
        piece.arcTo(outer, from, span);
        // Runs backwards along the inner circle, so that the outline closes into a piece of the
        // ring instead of crossing itself.
        piece.arcTo(inner, from + span, -span);
        piece.closeSubpath();
        const QColor colour = FromArgb(PhaseColour(TComplex(std::cos(middle), std::sin(middle))));
        // The thin outline in the segment's own colour overlaps its neighbours, so no light seams
        // show between antialiased edges.
        painter.setPen(QPen(colour, 0.5));
        painter.setBrush(colour);
        painter.drawPath(piece);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const auto text = [&](const QString& label, QPointF at) {
        QRectF box = metrics.boundingRect(label);
        box.moveCenter(at);
        painter.drawText(box, Qt::AlignCenter, label);
    };
    const double out = kLegendRadius + margin / 2;
    text(QStringLiteral("1"), centre + QPointF(out, 0));
    // Up is negative in pixels, so i gets the negative offset and stands at the top.
    text(QStringLiteral("i"), centre + QPointF(0, -out));
    text(QStringLiteral("-1"), centre + QPointF(-out, 0));
    text(QStringLiteral("-i"), centre + QPointF(0, out));
    const QRectF swatch(panel.left() + 6, panel.bottom() - margin + 2, margin - 6, margin - 6);
    painter.fillRect(swatch, FromArgb(kFaultColour));
    painter.drawText(QRectF(swatch.right() + 4, swatch.top() - 3, panel.width(), margin),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("no value"));
}

void PaintPoints(QPainter& painter, const TGridRegion& view, long double unitsPerPixel,
                 const TPlaneScene& scene, const QFont& font) {
    painter.setBrush(QColor(255, 255, 255, 140));
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1.0));
    // Earlier points go first, so that the current one and its label lie on top of them.
    for (const TPlanePoint& point : scene.Earlier())
        painter.drawEllipse(PixelOf(view, unitsPerPixel, point.re, point.im), 3.0, 3.0);
    // After a failed evaluation the scene has no current point, and the earlier ones are the whole
    // layer.
    if (!scene.Current()) return;
    const TPlanePoint& current = *scene.Current();
    // The other values of a multivalued result as rings around the principal one.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.5));
    for (const TPlanePoint::TOtherValue& other : current.otherValues)
        painter.drawEllipse(PixelOf(view, unitsPerPixel, other.re, other.im), 4.5, 4.5);
    const QPointF at = PixelOf(view, unitsPerPixel, current.re, current.im);
    // Black with a white rim stands out against both dark and light hues of the portrait.
    painter.setBrush(Qt::black);
    painter.setPen(QPen(Qt::white, 2.0));
    painter.drawEllipse(at, 5.0, 5.0);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    QRectF box = metrics.boundingRect(current.valueText).adjusted(-3, -1, 3, 1);
    box.moveBottomLeft(at + QPointF(8, -6));
    painter.fillRect(box, QColor(255, 255, 255, 215));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, current.valueText);
}

}  // namespace

void PaintPortrait(QPainter& painter, const QRectF& bounds, const TPortraitView& view,
                   const QImage& image, const TGridRegion& imageRegion, const TPlaneScene& scene,
                   const QFont& font) {
    painter.save();
    painter.translate(bounds.topLeft());
    // Rounded to whole pixels and held at one or more, so that a tiny rectangle still gives a
    // region with some extent.
    const int width = std::max(1, static_cast<int>(std::lround(bounds.width())));
    const int height = std::max(1, static_cast<int>(std::lround(bounds.height())));
    const TGridRegion shown = ViewRegion(view, width, height);
    const long double unitsPerPixel = view.unitsPerPixel;
    // Shows where there is no image yet or where the image does not reach, as after panning.
    painter.fillRect(QRectF(0, 0, bounds.width(), bounds.height()), QColor(200, 200, 200));
    if (!image.isNull()) {
        // The image is placed by its own region, not stretched over the bounds. If the view starts
        // at -4 with 0.02 units per pixel and the image at -4.2, its left edge goes to x = -10. An
        // image from an earlier view is therefore shifted or scaled to its right place until a new
        // one arrives.
        const QPointF topLeft = PixelOf(shown, unitsPerPixel, imageRegion.x0, imageRegion.y1);
        const QPointF bottomRight = PixelOf(shown, unitsPerPixel, imageRegion.x1, imageRegion.y0);
        painter.drawImage(QRectF(topLeft, bottomRight), image);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    PaintAxes(painter, QRectF(0, 0, bounds.width(), bounds.height()), shown, unitsPerPixel, font);
    PaintPoints(painter, shown, unitsPerPixel, scene, font);
    PaintLegend(painter, QRectF(0, 0, bounds.width(), bounds.height()), font);
    // Also undoes the translation, antialiasing, pens and font set here, so the caller's painter
    // comes back as it was.
    painter.restore();
}
