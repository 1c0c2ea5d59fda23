/*
 * Paints the icon with vector calls in a fixed 32-unit coordinate system that the painter scales
 * to the requested pixels. The layers go on from back to front: sheet, axes, angle arc, arrow,
 * then lettering if the size allows it. The origin and arrow tip are shared constants from which
 * the axes, the arc and the arrow are derived, but the letters stand at fixed places and have to
 * be moved by hand if those points change.
 */
#include "ui/AppIcon.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <cmath>

// Drawn on a grid of 32 by 32 units (the classic icon size) and scaled, so every
// size shows the same picture.

namespace {

constexpr qreal kGrid = 32.0;
constexpr int kLetteringMinSize = 24;
// Y grows downwards, so the tip at y 8 lies above the origin at y 21.
const QPointF kOrigin(9.0, 21.0);
const QPointF kArrowTip(24.0, 8.0);

// A filled arrowhead at `tip` pointing in the direction `from` -> `tip`.
void DrawArrowHead(QPainter& painter, QPointF from, QPointF tip, qreal length, qreal halfWidth) {
    // The two points must differ, as their distance is a divisor below. The polygon uses the
    // painter's current pen and brush; callers switch the pen off so that no outline widens the
    // head. From (9, 21) to (30.5, 21) with length 4 and half width 2, the base corners are (26.5,
    // 23) and (26.5, 19).
    const QPointF d = tip - from;
    const qreal norm = std::hypot(d.x(), d.y());
    const QPointF along = d / norm;
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    painter.drawPolygon(QPolygonF{tip, base + across * halfWidth, base - across * halfWidth});
}

QFont LetteringFont(bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    // Counted in grid units because the painter is scaled: 8 becomes 16 real pixels in a 64-pixel
    // icon.
    font.setPixelSize(8);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

}  // namespace

QPixmap ApplicationPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(size / kGrid, size / kGrid);

    // The sheet of the plane.
    painter.setPen(QPen(QColor(64, 64, 64), 1.0));
    painter.setBrush(Qt::white);
    // Inset by half the pen width, so the outline fills the grid from 0 to 32 without being cut
    // off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31.0, 31.0), 3.0, 3.0);

    // The axes, each with its arrowhead.
    const QColor axisColour(0, 0, 0);
    painter.setPen(QPen(axisColour, 1.2, Qt::SolidLine, Qt::FlatCap));
    // Ends at 28, inside the arrowhead that spans 26.5 to 30.5, so the flat line end stays hidden.
    painter.drawLine(QPointF(2.5, kOrigin.y()), QPointF(28.0, kOrigin.y()));
    painter.drawLine(QPointF(kOrigin.x(), 30.0), QPointF(kOrigin.x(), 4.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(axisColour);
    DrawArrowHead(painter, kOrigin, QPointF(30.5, kOrigin.y()), 4.0, 2.0);
    DrawArrowHead(painter, kOrigin, QPointF(kOrigin.x(), 1.5), 4.0, 2.0);

    // The angle phi between the real axis and the arrow.
    const QColor angleColour(0, 0, 192);
    // The y difference is taken origin minus tip to undo the downward axis: atan2(13, 15) is about
    // 40.9 degrees.
    const qreal angleDegrees =
        std::atan2(kOrigin.y() - kArrowTip.y(), kArrowTip.x() - kOrigin.x()) * 180.0 /
        3.14159265358979323846;
    painter.setPen(QPen(angleColour, 1.1));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = 7.5;
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so the span is
    // about 655.
    painter.drawArc(QRectF(kOrigin.x() - radius, kOrigin.y() - radius, 2 * radius, 2 * radius), 0,
                    static_cast<int>(std::lround(angleDegrees * 16.0)));

    // The red arrow r from the origin.
    const QColor arrowColour(220, 0, 0);
    painter.setPen(QPen(arrowColour, 1.8, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = kArrowTip - kOrigin;
    // Stops 3 units short of the tip, under the head of length 5, or the 1.8 wide shaft would
    // blunt the point.
    const QPointF shaftEnd = kArrowTip - d / std::hypot(d.x(), d.y()) * 3.0;
    painter.drawLine(kOrigin, shaftEnd);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrowColour);
    DrawArrowHead(painter, kOrigin, kArrowTip, 5.0, 2.6);

    if (size < kLetteringMinSize) return pixmap;

    painter.setFont(LetteringFont(false));
    painter.setPen(axisColour);
    painter.drawText(QRectF(18.0, 22.0, 13.0, 8.5), Qt::AlignCenter, QStringLiteral("Re"));
    painter.drawText(QRectF(10.5, 1.5, 12.0, 8.0), Qt::AlignCenter, QStringLiteral("Im"));
    painter.setFont(LetteringFont(true));
    painter.setPen(arrowColour);
    painter.drawText(QRectF(9.5, 7.5, 7.0, 8.0), Qt::AlignCenter, QStringLiteral("r"));
    painter.setPen(angleColour);
    painter.drawText(QRectF(17.5, 12.5, 8.0, 8.0), Qt::AlignCenter, QString(QChar(0x03C6)));
    return pixmap;
}

QIcon ApplicationIcon() {
    QIcon icon;
    // Of these sizes, 16 falls below the lettering limit and gets the bare picture.
    for (const int size : {16, 32, 48, 64}) icon.addPixmap(ApplicationPixmap(size));
    return icon;
}
