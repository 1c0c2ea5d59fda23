#include "ui/ButtonGlyphs.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace {

constexpr int kGlyphSize = 18;

// One stroke shape in a dark outline colour under a lighter fill colour, so the
// glyph reads on both light and dark button faces.
QPixmap StrokeGlyph(const QPainterPath& path, const QColor& outline, const QColor& fill) {
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(fill, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return pixmap;
}

}  // namespace

QIcon OkGlyph() {
    QPainterPath check;
    check.moveTo(3.5, 9.5);
    check.lineTo(7.5, 13.5);
    check.lineTo(14.5, 4.0);
    return QIcon(StrokeGlyph(check, QColor(0, 100, 0), QColor(40, 190, 40)));
}

QIcon CancelGlyph() {
    QPainterPath cross;
    cross.moveTo(4.5, 4.5);
    cross.lineTo(13.5, 13.5);
    cross.moveTo(13.5, 4.5);
    cross.lineTo(4.5, 13.5);
    return QIcon(StrokeGlyph(cross, QColor(128, 0, 0), QColor(230, 40, 40)));
}
