#include "ui/PlanePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "component/NumberText.h"
#include "ui/EngineText.h"
#include "ui/PlaneScene.h"

namespace {

// Room between the picture's edge and the drawing area, for labels near the edge.
constexpr qreal kEdge = 18.0;
constexpr qreal kTickHalf = 3.0;
constexpr qreal kLabelGap = 4.0;
constexpr qreal kPointRadius = 4.5;
constexpr qreal kEarlierRadius = 3.5;
constexpr qreal kArrowHeadLength = 11.0;
constexpr qreal kArrowHeadHalfWidth = 4.5;

constexpr double kPi = 3.14159265358979323846;

const QColor kGround(255, 255, 255);
const QColor kGrid(232, 232, 236);
const QColor kAxis(70, 70, 70);
const QColor kTickText(90, 90, 90);
const QColor kUnitCircle(70, 130, 180);
const QColor kEarlier(40, 80, 160, 105);
const QColor kResult(205, 25, 25);
const QColor kAngle(20, 130, 60);
const QColor kValueText(20, 20, 20);

QString PlaneNumberText(long double value) { return FromEngineText(NumberText(value)); }

// The factor of a power-of-ten scale as the result lines would write it.
QString ScaleSuffix(const TPlaneScale& scale) {
    if (scale.exponent == 0) return {};
    return QStringLiteral(" (\u00D7 ") + PlaneNumberText(ScaleByPowerOfTen(1.0L, scale.exponent)) +
           QLatin1Char(')');
}

// The labels of the current point, placed one after the other so that none
// covers another: each takes the first of its candidate places that lies wholly
// inside the picture and clear of the labels placed before it, or its first
// place, moved inside, when none does.
class TLabelPlacer {
public:
    explicit TLabelPlacer(const QRectF& bounds) : bounds_(bounds) {}

    // Draws text on a half-transparent white patch (readable over grid lines and
    // points) at the first free place of centres.
    void Draw(QPainter& painter, const QString& text, std::initializer_list<QPointF> centres,
              const QColor& colour) {
        const QFontMetricsF metrics(painter.font());
        const QSizeF size(metrics.horizontalAdvance(text) + 2.0, metrics.height());
        QRectF chosen;
        for (const QPointF& centre : centres) {
            QRectF box(QPointF(), size);
            box.moveCenter(centre);
            if (chosen.isNull()) chosen = MovedInside(box);
            if (bounds_.contains(box) && IsFree(box)) {
                chosen = box;
                break;
            }
        }
        taken_.push_back(chosen);
        painter.fillRect(chosen, QColor(255, 255, 255, 200));
        painter.setPen(colour);
        painter.drawText(chosen, Qt::AlignCenter, text);
    }

private:
    QRectF MovedInside(QRectF box) const {
        if (box.right() > bounds_.right()) box.moveRight(bounds_.right());
        if (box.left() < bounds_.left()) box.moveLeft(bounds_.left());
        if (box.bottom() > bounds_.bottom()) box.moveBottom(bounds_.bottom());
        if (box.top() < bounds_.top()) box.moveTop(bounds_.top());
        return box;
    }
    bool IsFree(const QRectF& box) const {
        return std::none_of(taken_.begin(), taken_.end(),
                            [&box](const QRectF& other) { return other.intersects(box); });
    }

    QRectF bounds_;
    std::vector<QRectF> taken_;
};

// The centre of a label of size `size` beside anchor in the unit direction dir:
// the whole label lies beyond the line through anchor across dir, gap pixels
// from it, so a label beside a line never covers that line.
QPointF BesideAnchor(QPointF anchor, QPointF dir, QSizeF size, qreal gap) {
    const qreal reach =
        std::abs(dir.x()) * size.width() / 2.0 + std::abs(dir.y()) * size.height() / 2.0;
    return anchor + dir * (gap + reach);
}

void DrawArrowHead(QPainter& painter, QPointF from, QPointF tip) {
    const QPointF d = tip - from;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * kArrowHeadLength;
    painter.drawPolygon(
        QPolygonF{tip, base + across * kArrowHeadHalfWidth, base - across * kArrowHeadHalfWidth});
}

// Every n-th tick gets a label, n chosen so that neighbouring labels keep apart.
int LabelEvery(qreal tickSpacing, qreal labelSize) {
    if (tickSpacing <= 0.0) return 1;
    return std::max(1, static_cast<int>(std::ceil((labelSize + 8.0) / tickSpacing)));
}

void PaintGridAndAxes(QPainter& painter, const TPlaneLayout& layout, const QRectF& bounds) {
    const TPlaneMapping& map = layout.mapping;
    const QRectF& area = layout.area;
    const double step = layout.scale.tickStep;
    const qreal spacing = step * map.pixelsPerUnit;
    const QFontMetricsF metrics(painter.font());

    const auto firstTick = [step](double from) {
        return static_cast<long>(std::ceil(from / step));
    };
    const auto lastTick = [step](double to) { return static_cast<long>(std::floor(to / step)); };
    const long reFirst = firstTick(map.ReAt(area.left()));
    const long reLast = lastTick(map.ReAt(area.right()));
    const long imFirst = firstTick(map.ImAt(area.bottom()));
    const long imLast = lastTick(map.ImAt(area.top()));
    const auto tickText = [step](long k) {
        return PlaneNumberText(static_cast<long double>(k) * static_cast<long double>(step));
    };

    painter.setPen(QPen(kGrid, 1.0));
    for (long k = reFirst; k <= reLast; ++k) {
        const qreal x = map.ToPixel(static_cast<double>(k) * step, 0.0).x;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (long k = imFirst; k <= imLast; ++k) {
        const qreal y = map.ToPixel(0.0, static_cast<double>(k) * step).y;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }

    const QPointF origin(map.origin.x, map.origin.y);
    painter.setPen(QPen(kAxis, 1.2));
    painter.drawLine(QPointF(area.left(), origin.y()), QPointF(area.right(), origin.y()));
    painter.drawLine(QPointF(origin.x(), area.bottom()), QPointF(origin.x(), area.top()));
    painter.setBrush(kAxis);
    painter.setPen(Qt::NoPen);
    DrawArrowHead(painter, origin, QPointF(area.right() + kEdge / 2.0, origin.y()));
    DrawArrowHead(painter, origin, QPointF(origin.x(), area.top() - kEdge / 2.0));

    // Tick marks and labels; the widest label decides how many are left out.
    qreal widest = 0.0;
    for (long k : {reFirst, reLast})
        widest = std::max(widest, metrics.horizontalAdvance(tickText(k)));
    const int reEvery = LabelEvery(spacing, widest);
    const int imEvery = LabelEvery(spacing, metrics.height());
    const QString reCaption = ReAxisCaption(layout.scale);
    const QString imCaption = ImAxisCaption(layout.scale);
    // Labels stay clear of the axis captions at the ends.
    const qreal reCaptionLeft = area.right() - metrics.horizontalAdvance(reCaption) - kLabelGap;
    const qreal imCaptionBottom = area.top() + metrics.height() + kLabelGap;

    painter.setPen(QPen(kAxis, 1.0));
    for (long k = reFirst; k <= reLast; ++k) {
        if (k == 0) continue;
        const qreal x = map.ToPixel(static_cast<double>(k) * step, 0.0).x;
        painter.drawLine(QPointF(x, origin.y() - kTickHalf), QPointF(x, origin.y() + kTickHalf));
        if (k % reEvery != 0) continue;
        const QString text = tickText(k);
        const qreal half = metrics.horizontalAdvance(text) / 2.0;
        if (x + half > reCaptionLeft && x > origin.x()) continue;
        if (x - half < bounds.left()) continue;
        painter.setPen(kTickText);
        painter.drawText(QPointF(x - half, origin.y() + kTickHalf + kLabelGap + metrics.ascent()),
                         text);
        painter.setPen(QPen(kAxis, 1.0));
    }
    for (long k = imFirst; k <= imLast; ++k) {
        if (k == 0) continue;
        const qreal y = map.ToPixel(0.0, static_cast<double>(k) * step).y;
        painter.drawLine(QPointF(origin.x() - kTickHalf, y), QPointF(origin.x() + kTickHalf, y));
        if (k % imEvery != 0) continue;
        if (y - metrics.height() / 2.0 < imCaptionBottom) continue;
        const QString text = tickText(k);
        const qreal width = metrics.horizontalAdvance(text);
        painter.setPen(kTickText);
        painter.drawText(QPointF(origin.x() - kTickHalf - kLabelGap - width,
                                 y + metrics.ascent() / 2.0 - metrics.descent() / 2.0),
                         text);
        painter.setPen(QPen(kAxis, 1.0));
    }
    painter.setPen(kTickText);
    painter.drawText(
        QPointF(origin.x() - kLabelGap - metrics.horizontalAdvance(QStringLiteral("0")),
                origin.y() + kTickHalf + kLabelGap + metrics.ascent()),
        QStringLiteral("0"));

    painter.setPen(kAxis);
    painter.drawText(QPointF(reCaptionLeft, origin.y() - kLabelGap - metrics.descent()), reCaption);
    painter.drawText(QPointF(origin.x() + kLabelGap + kTickHalf, area.top() + metrics.ascent()),
                     imCaption);
}

void PaintUnitCircle(QPainter& painter, const TPlaneLayout& layout) {
    const double radius = ScaledCoordinate(1.0L, layout.scale) * layout.mapping.pixelsPerUnit;
    // Too small to see, or so large that it passes outside every corner.
    const QRectF& area = layout.area;
    if (radius < 2.0 || radius > std::hypot(area.width(), area.height())) return;
    painter.setPen(QPen(kUnitCircle, 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(layout.mapping.origin.x, layout.mapping.origin.y), radius, radius);
}

void PaintEarlierPoints(QPainter& painter, const TPlaneLayout& layout, const TPlaneScene& scene) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kEarlier);
    for (const TPlanePoint& point : scene.Earlier()) {
        painter.drawEllipse(PointPixel(layout, point), kEarlierRadius, kEarlierRadius);
    }
}

QSizeF TextSize(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text) + 2.0, metrics.height()};
}

void PaintCurrentPoint(QPainter& painter, const TPlaneLayout& layout, const QRectF& bounds,
                       const TPlanePoint& point) {
    const QPointF origin(layout.mapping.origin.x, layout.mapping.origin.y);
    const QPointF tip = PointPixel(layout, point);
    const QPointF d = tip - origin;
    const qreal length = std::hypot(d.x(), d.y());
    const bool hasArrow = length >= 1.0;
    const QPointF along = hasArrow ? d / length : QPointF(1.0, 0.0);
    const qreal arcRadius = std::min(std::clamp(length * 0.3, 16.0, 42.0), length * 0.8);
    const qreal middle = point.argumentRad / 2.0;
    const QPointF arcDir(std::cos(middle), -std::sin(middle));

    if (hasArrow) {
        // The argument's arc, from the positive real axis to the arrow.
        painter.setPen(QPen(kAngle, 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(origin.x() - arcRadius, origin.y() - arcRadius, 2.0 * arcRadius,
                               2.0 * arcRadius),
                        0, static_cast<int>(std::lround(point.argumentRad * 180.0 / kPi * 16.0)));
        // The arrow, its head only where there is room for it.
        painter.setPen(QPen(kResult, 2.0, Qt::SolidLine, Qt::RoundCap));
        const bool head = length > 2.0 * kArrowHeadLength;
        painter.drawLine(origin, head ? tip - along * (kArrowHeadLength - 1.0) : tip);
        if (head) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kResult);
            DrawArrowHead(painter, origin, tip);
        }
    }
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(kResult);
    painter.drawEllipse(tip, kPointRadius, kPointRadius);

    TLabelPlacer labels(bounds);
    // The value beside the point: first on the side away from the origin (the
    // right side on the imaginary axis), where the arrow cannot be.
    QFont bold = painter.font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    const QSizeF valueSize = TextSize(bold, point.valueText);
    const qreal side = tip.x() < origin.x() ? -1.0 : 1.0;
    labels.Draw(painter, point.valueText,
                {BesideAnchor(tip, QPointF(side, 0.0), valueSize, 8.0),
                 BesideAnchor(tip, QPointF(0.0, along.y() > 0.0 ? 1.0 : -1.0), valueSize, 8.0),
                 BesideAnchor(tip, QPointF(0.0, along.y() > 0.0 ? -1.0 : 1.0), valueSize, 8.0),
                 BesideAnchor(tip, QPointF(-side, 0.0), valueSize, 8.0)},
                kValueText);
    painter.restore();
    if (!hasArrow) return;

    // The modulus beside the middle of the arrow, first on the side away from the arc.
    const QPointF away =
        point.argumentRad >= 0.0 ? QPointF(along.y(), -along.x()) : QPointF(-along.y(), along.x());
    const QString modulusText = QStringLiteral("r = ") + point.modulusText;
    const QSizeF modulusSize = TextSize(painter.font(), modulusText);
    labels.Draw(painter, modulusText,
                {BesideAnchor(origin + d / 2.0, away, modulusSize, 4.0),
                 BesideAnchor(origin + d / 2.0, -away, modulusSize, 4.0)},
                kResult);

    // The argument to the right of its arc's middle, where the arrow is not (the
    // arc spans at most half a turn, so its middle is never left of the origin);
    // a small angle leaves no room there and goes across the real axis instead.
    const QString angleText = QString(QChar(0x03D5)) + QStringLiteral(" = ") + point.degreesText;
    const QSizeF angleSize = TextSize(painter.font(), angleText);
    const QPointF arcMiddle = origin + arcDir * arcRadius;
    const QPointF acrossAxis(origin.x() + arcRadius + angleSize.width() / 2.0,
                             origin.y() + (point.argumentRad >= 0.0 ? 1.0 : -1.0) *
                                              (kLabelGap + angleSize.height() / 2.0));
    const QPointF rightOfArc = BesideAnchor(arcMiddle, QPointF(1.0, 0.0), angleSize, 3.0);
    const bool small = std::abs(point.argumentRad) < kPi / 9.0;
    labels.Draw(painter, angleText,
                {small ? acrossAxis : rightOfArc, small ? rightOfArc : acrossAxis,
                 BesideAnchor(arcMiddle, arcDir, angleSize, 3.0)},
                kAngle);
}

}  // namespace

TPlaneLayout LayOutPlane(const TPlaneScene& scene, const QRectF& bounds) {
    TPlaneLayout layout;
    layout.scale = scene.Scale();
    layout.area = bounds.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    layout.mapping = MapPlane(layout.scale, layout.area.left(), layout.area.top(),
                              layout.area.width(), layout.area.height());
    return layout;
}

QPointF PointPixel(const TPlaneLayout& layout, const TPlanePoint& point) {
    const TPixelPoint pixel = layout.mapping.ToPixel(ScaledCoordinate(point.re, layout.scale),
                                                     ScaledCoordinate(point.im, layout.scale));
    return {pixel.x, pixel.y};
}

QString ReAxisCaption(const TPlaneScale& scale) {
    return QStringLiteral("Re") + ScaleSuffix(scale);
}

QString ImAxisCaption(const TPlaneScale& scale) {
    return QStringLiteral("Im") + ScaleSuffix(scale);
}

void PaintPlane(QPainter& painter, const QRectF& bounds, const TPlaneScene& scene,
                const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.fillRect(bounds, kGround);
    painter.setClipRect(bounds);

    const TPlaneLayout layout = LayOutPlane(scene, bounds);
    PaintGridAndAxes(painter, layout, bounds);
    PaintUnitCircle(painter, layout);
    PaintEarlierPoints(painter, layout, scene);
    if (scene.Current()) PaintCurrentPoint(painter, layout, bounds, *scene.Current());
    painter.restore();
}

const TPlanePoint* PointNear(const TPlaneScene& scene, const TPlaneLayout& layout,
                             const QPointF& pos, double radius) {
    const auto near = [&](const TPlanePoint& point) {
        const QPointF d = PointPixel(layout, point) - pos;
        return std::hypot(d.x(), d.y()) <= radius;
    };
    if (scene.Current() && near(*scene.Current())) return &*scene.Current();
    const auto& earlier = scene.Earlier();
    for (auto it = earlier.rbegin(); it != earlier.rend(); ++it) {
        if (near(*it)) return &*it;
    }
    return nullptr;
}
