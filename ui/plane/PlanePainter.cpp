#include "ui/plane/PlanePainter.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "component/NumberText.h"
#include "ui/EngineText.h"
#include "ui/plane/PlaneScene.h"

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
const QColor kHalo(255, 255, 255, 230);
constexpr qreal kHaloWidth = 3.5;

QString PlaneNumberText(long double value) { return FromEngineText(NumberText(value)); }

// The factor of a power-of-ten scale as the result lines would write it.
QString ScaleSuffix(const TPlaneScale& scale) {
    if (scale.exponent == 0) return {};
    return QStringLiteral(" (\u00D7 ") + PlaneNumberText(ScaleByPowerOfTen(1.0L, scale.exponent)) +
           QLatin1Char(')');
}

// A text whose box has its top left corner at (left, top).
TPlaneText TextAt(const QFontMetricsF& metrics, const QString& text, qreal left, qreal top,
                  TPlaneText::Role role) {
    return {text, QRectF(left, top, metrics.horizontalAdvance(text), metrics.height()), role};
}

// Every n-th tick gets a label, n chosen so that neighbouring labels keep apart.
int LabelEvery(qreal tickSpacing, qreal labelSize) {
    if (tickSpacing <= 0.0) return 1;
    return std::max(1, static_cast<int>(std::ceil((labelSize + 8.0) / tickSpacing)));
}

// The tick marks of one axis, as multiples k of the tick step: from first to last.
struct TTickRange {
    long first = 0;
    long last = -1;
};

TTickRange ReTicks(const TPlaneLayout& layout) {
    const double step = layout.scale.tickStep;
    return {static_cast<long>(std::ceil(layout.mapping.ReAt(layout.area.left()) / step)),
            static_cast<long>(std::floor(layout.mapping.ReAt(layout.area.right()) / step))};
}

TTickRange ImTicks(const TPlaneLayout& layout) {
    const double step = layout.scale.tickStep;
    return {static_cast<long>(std::ceil(layout.mapping.ImAt(layout.area.bottom()) / step)),
            static_cast<long>(std::floor(layout.mapping.ImAt(layout.area.top()) / step))};
}

// The tick labels of both axes, the "0" at the origin and the two axis captions.
// Labels are left out where they would run into their neighbours, an axis
// caption or the picture's edge.
std::vector<TPlaneText> AxisTexts(const TPlaneLayout& layout, const QRectF& bounds,
                                  const QFontMetricsF& metrics) {
    const TPlaneMapping& map = layout.mapping;
    const QRectF& area = layout.area;
    const double step = layout.scale.tickStep;
    const qreal spacing = step * map.pixelsPerUnit;
    const QPointF origin(map.origin.x, map.origin.y);
    const TTickRange re = ReTicks(layout);
    const TTickRange im = ImTicks(layout);
    const auto tickText = [step](long k) {
        return PlaneNumberText(static_cast<long double>(k) * static_cast<long double>(step));
    };

    std::vector<TPlaneText> texts;
    const QString reCaption = ReAxisCaption(layout.scale);
    const QString imCaption = ImAxisCaption(layout.scale);
    const qreal reCaptionLeft = area.right() - metrics.horizontalAdvance(reCaption) - kLabelGap;
    const qreal imCaptionBottom = area.top() + metrics.height() + kLabelGap;
    texts.push_back(TextAt(metrics, reCaption, reCaptionLeft,
                           origin.y() - kLabelGap - metrics.descent() - metrics.ascent(),
                           TPlaneText::Role::AxisCaption));
    texts.push_back(TextAt(metrics, imCaption, origin.x() + kLabelGap + kTickHalf, area.top(),
                           TPlaneText::Role::AxisCaption));

    // The widest label decides how many are left out.
    qreal widest = 0.0;
    for (long k : {re.first, re.last})
        widest = std::max(widest, metrics.horizontalAdvance(tickText(k)));
    const int reEvery = LabelEvery(spacing, widest);
    const int imEvery = LabelEvery(spacing, metrics.height());
    const qreal reTop = origin.y() + kTickHalf + kLabelGap;
    for (long k = re.first; k <= re.last; ++k) {
        if (k == 0 || k % reEvery != 0) continue;
        const qreal x = map.ToPixel(static_cast<double>(k) * step, 0.0).x;
        const QString text = tickText(k);
        const qreal half = metrics.horizontalAdvance(text) / 2.0;
        if (x + half > reCaptionLeft && x > origin.x()) continue;
        if (x - half < bounds.left()) continue;
        texts.push_back(TextAt(metrics, text, x - half, reTop, TPlaneText::Role::TickLabel));
    }
    for (long k = im.first; k <= im.last; ++k) {
        if (k == 0 || k % imEvery != 0) continue;
        const qreal y = map.ToPixel(0.0, static_cast<double>(k) * step).y;
        if (y - metrics.height() / 2.0 < imCaptionBottom) continue;
        const QString text = tickText(k);
        const qreal width = metrics.horizontalAdvance(text);
        // Centred on the tick: the baseline half the cap height below it.
        const qreal baseline = y + metrics.ascent() / 2.0 - metrics.descent() / 2.0;
        texts.push_back(TextAt(metrics, text, origin.x() - kTickHalf - kLabelGap - width,
                               baseline - metrics.ascent(), TPlaneText::Role::TickLabel));
    }
    const QString zero = QStringLiteral("0");
    texts.push_back(TextAt(metrics, zero, origin.x() - kLabelGap - metrics.horizontalAdvance(zero),
                           reTop, TPlaneText::Role::TickLabel));
    return texts;
}

// Whether the segment line runs through box.
bool Crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&line](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// Places the labels of the current point one after the other. Each takes the
// first of its candidate places, in order of preference, that lies wholly inside
// the picture and clear of the labels placed before it, of the axis texts and of
// the arrow; failing that, the first that is clear of labels and arrow, or of
// labels alone (the axis texts it covers are then left out); and when none is,
// its first place moved inside the picture.
class TLabelPlacer {
public:
    TLabelPlacer(const QRectF& bounds, const std::vector<TPlaneText>& axisTexts, QLineF arrow)
        : bounds_(bounds), axisTexts_(axisTexts), arrow_(arrow) {}

    void Place(const QString& text, const QFont& font, std::initializer_list<QPointF> centres,
               TPlaneText::Role role) {
        const QFontMetricsF metrics(font);
        const QSizeF size(metrics.horizontalAdvance(text) + 2.0, metrics.height());
        std::vector<QRectF> boxes;
        for (const QPointF& centre : centres) {
            QRectF box(QPointF(), size);
            box.moveCenter(centre);
            boxes.push_back(box);
        }
        // A few pixels of room beside an axis text, so that a label does not read
        // as its continuation.
        const auto clearOfAxisTexts = [this](const QRectF& box) {
            const QRectF roomy = box.adjusted(-kLabelGap, 0.0, kLabelGap, 0.0);
            return std::none_of(
                axisTexts_.begin(), axisTexts_.end(),
                [&roomy](const TPlaneText& axis) { return axis.box.intersects(roomy); });
        };
        const auto clearOfArrow = [this](const QRectF& box) {
            return arrow_.isNull() || !Crosses(arrow_, box);
        };
        const auto fits = [this](const QRectF& box) {
            return bounds_.contains(box) &&
                   std::none_of(placed_.begin(), placed_.end(), [&box](const TPlaneText& other) {
                       return other.box.intersects(box);
                   });
        };
        const auto first = [&boxes](const auto& good) {
            return std::find_if(boxes.begin(), boxes.end(), good);
        };
        auto chosen = first([&](const QRectF& box) {
            return fits(box) && clearOfAxisTexts(box) && clearOfArrow(box);
        });
        if (chosen == boxes.end())
            chosen = first([&](const QRectF& box) { return fits(box) && clearOfArrow(box); });
        if (chosen == boxes.end()) chosen = first(fits);
        placed_.push_back(
            {text, chosen != boxes.end() ? *chosen : MovedInside(boxes.front()), role});
    }

    std::vector<TPlaneText> Placed() && { return std::move(placed_); }

private:
    QRectF MovedInside(QRectF box) const {
        if (box.right() > bounds_.right()) box.moveRight(bounds_.right());
        if (box.left() < bounds_.left()) box.moveLeft(bounds_.left());
        if (box.bottom() > bounds_.bottom()) box.moveBottom(bounds_.bottom());
        if (box.top() < bounds_.top()) box.moveTop(bounds_.top());
        return box;
    }

    QRectF bounds_;
    const std::vector<TPlaneText>& axisTexts_;
    QLineF arrow_;
    std::vector<TPlaneText> placed_;
};

// The centre of a label of size `size` beside anchor in the unit direction dir:
// the whole label lies beyond the line through anchor across dir, gap pixels
// from it, so a label beside a line never covers that line.
QPointF BesideAnchor(QPointF anchor, QPointF dir, QSizeF size, qreal gap) {
    const qreal reach =
        std::abs(dir.x()) * size.width() / 2.0 + std::abs(dir.y()) * size.height() / 2.0;
    return anchor + dir * (gap + reach);
}

QSizeF TextSize(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text) + 2.0, metrics.height()};
}

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

// The geometry of the current point's drawing: its arrow and its argument's arc.
struct TPointShape {
    QPointF origin;
    QPointF tip;
    qreal length = 0.0;  // of the arrow, in pixels
    bool hasArrow = false;
    QPointF along;  // unit vector from the origin to the point
    qreal arcRadius = 0.0;
};

TPointShape ShapeOf(const TPlaneLayout& layout, const TPlanePoint& point) {
    TPointShape shape;
    shape.origin = QPointF(layout.mapping.origin.x, layout.mapping.origin.y);
    shape.tip = PointPixel(layout, point);
    const QPointF d = shape.tip - shape.origin;
    shape.length = std::hypot(d.x(), d.y());
    shape.hasArrow = shape.length >= 1.0;
    shape.along = shape.hasArrow ? d / shape.length : QPointF(1.0, 0.0);
    shape.arcRadius = std::min(std::clamp(shape.length * 0.3, 16.0, 42.0), shape.length * 0.8);
    return shape;
}

// The labels of the current point: its value beside it, its modulus beside the
// arrow and its argument beside the arc.
std::vector<TPlaneText> PointLabels(const TPlaneLayout& layout, const QRectF& bounds,
                                    const std::vector<TPlaneText>& axisTexts,
                                    const TPlanePoint& point, const QFont& font) {
    const TPointShape shape = ShapeOf(layout, point);
    const QPointF& origin = shape.origin;
    const QPointF& tip = shape.tip;
    const QPointF& along = shape.along;
    TLabelPlacer labels(bounds, axisTexts, shape.hasArrow ? QLineF(origin, tip) : QLineF());

    // The value: first on the side away from the origin (the right side on the
    // imaginary axis), where the arrow cannot be.
    const QFont bold = BoldFont(font);
    const QSizeF valueSize = TextSize(bold, point.valueText);
    const qreal side = tip.x() < origin.x() ? -1.0 : 1.0;
    const qreal outward = along.y() > 0.0 ? 1.0 : -1.0;
    labels.Place(point.valueText, bold,
                 {BesideAnchor(tip, QPointF(side, 0.0), valueSize, 8.0),
                  BesideAnchor(tip, QPointF(0.0, outward), valueSize, 8.0),
                  BesideAnchor(tip, QPointF(0.0, -outward), valueSize, 8.0),
                  BesideAnchor(tip, QPointF(-side, 0.0), valueSize, 8.0)},
                 TPlaneText::Role::Value);
    if (!shape.hasArrow) return std::move(labels).Placed();

    // The modulus beside the arrow, first on the side away from the arc, at the
    // arrow's middle or further out.
    const QPointF d = tip - origin;
    const QPointF away =
        point.argumentRad >= 0.0 ? QPointF(along.y(), -along.x()) : QPointF(-along.y(), along.x());
    const QString modulusText = QStringLiteral("r = ") + point.modulusText;
    const QSizeF modulusSize = TextSize(font, modulusText);
    const QPointF middle = origin + d / 2.0;
    const QPointF outer = origin + d * 0.7;
    labels.Place(
        modulusText, font,
        {BesideAnchor(middle, away, modulusSize, 4.0), BesideAnchor(outer, away, modulusSize, 4.0),
         BesideAnchor(middle, -away, modulusSize, 4.0),
         BesideAnchor(outer, -away, modulusSize, 4.0)},
        TPlaneText::Role::Modulus);

    // The argument to the right of its arc's middle, where the arrow is not (the
    // arc spans at most half a turn, so its middle is never left of the origin);
    // a small angle leaves no room there and goes across the real axis instead,
    // under the tick labels when they are in the way.
    const QString angleText = QString(QChar(0x03D5)) + QStringLiteral(" = ") + point.degreesText;
    const QSizeF angleSize = TextSize(font, angleText);
    const qreal arcMiddleAngle = point.argumentRad / 2.0;
    const QPointF arcDir(std::cos(arcMiddleAngle), -std::sin(arcMiddleAngle));
    const QPointF arcMiddle = origin + arcDir * shape.arcRadius;
    const qreal acrossSide = point.argumentRad >= 0.0 ? 1.0 : -1.0;
    const QPointF acrossAxis(origin.x() + shape.arcRadius + angleSize.width() / 2.0,
                             origin.y() + acrossSide * (kLabelGap + angleSize.height() / 2.0));
    const QPointF pastTickLabels =
        acrossAxis + QPointF(0.0, acrossSide * (kTickHalf + angleSize.height()));
    const QPointF rightOfArc = BesideAnchor(arcMiddle, QPointF(1.0, 0.0), angleSize, 3.0);
    const bool small = std::abs(point.argumentRad) < kPi / 9.0;
    labels.Place(angleText, font,
                 {small ? acrossAxis : rightOfArc, small ? rightOfArc : acrossAxis,
                  BesideAnchor(arcMiddle, arcDir, angleSize, 3.0), pastTickLabels},
                 TPlaneText::Role::Argument);
    return std::move(labels).Placed();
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

void PaintGridAndAxes(QPainter& painter, const TPlaneLayout& layout) {
    const TPlaneMapping& map = layout.mapping;
    const QRectF& area = layout.area;
    const double step = layout.scale.tickStep;
    const TTickRange re = ReTicks(layout);
    const TTickRange im = ImTicks(layout);

    painter.setPen(QPen(kGrid, 1.0));
    for (long k = re.first; k <= re.last; ++k) {
        const qreal x = map.ToPixel(static_cast<double>(k) * step, 0.0).x;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (long k = im.first; k <= im.last; ++k) {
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

    painter.setPen(QPen(kAxis, 1.0));
    for (long k = re.first; k <= re.last; ++k) {
        if (k == 0) continue;
        const qreal x = map.ToPixel(static_cast<double>(k) * step, 0.0).x;
        painter.drawLine(QPointF(x, origin.y() - kTickHalf), QPointF(x, origin.y() + kTickHalf));
    }
    for (long k = im.first; k <= im.last; ++k) {
        if (k == 0) continue;
        const qreal y = map.ToPixel(0.0, static_cast<double>(k) * step).y;
        painter.drawLine(QPointF(origin.x() - kTickHalf, y), QPointF(origin.x() + kTickHalf, y));
    }
}

void PaintAxisTexts(QPainter& painter, const std::vector<TPlaneText>& texts) {
    const qreal ascent = QFontMetricsF(painter.font()).ascent();
    for (const TPlaneText& text : texts) {
        if (!text.IsAxisText()) continue;
        painter.setPen(text.role == TPlaneText::Role::AxisCaption ? kAxis : kTickText);
        painter.drawText(QPointF(text.box.left(), text.box.top() + ascent), text.text);
    }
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
    const QPointF origin(layout.mapping.origin.x, layout.mapping.origin.y);
    for (const TPlanePoint& point : scene.Earlier()) {
        if (const std::optional<QPointF> marker = OffAreaMarker(layout, point)) {
            DrawArrowHead(painter, origin, *marker);
            continue;
        }
        painter.drawEllipse(PointPixel(layout, point), kEarlierRadius, kEarlierRadius);
    }
}

// The other values of a multivalued result: rings in the result's colour, so
// the set reads as one with the principal value's filled point. Values outside
// the picture are left out.
void PaintOtherValues(QPainter& painter, const TPlaneLayout& layout, const TPlanePoint& point) {
    painter.setPen(QPen(kResult, 1.5));
    painter.setBrush(kGround);
    for (const TPlanePoint::TOtherValue& other : point.otherValues) {
        TPlanePoint at;
        at.re = other.re;
        at.im = other.im;
        const QPointF pixel = PointPixel(layout, at);
        if (layout.area.contains(pixel)) painter.drawEllipse(pixel, kPointRadius, kPointRadius);
    }
}

void PaintCurrentPoint(QPainter& painter, const TPlaneLayout& layout, const TPlanePoint& point) {
    PaintOtherValues(painter, layout, point);
    const TPointShape shape = ShapeOf(layout, point);
    if (shape.hasArrow) {
        // The argument's arc, from the positive real axis to the arrow.
        const qreal r = shape.arcRadius;
        painter.setPen(QPen(kAngle, 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(shape.origin.x() - r, shape.origin.y() - r, 2.0 * r, 2.0 * r), 0,
                        static_cast<int>(std::lround(point.argumentRad * 180.0 / kPi * 16.0)));
        // The arrow, its head only where there is room for it.
        painter.setPen(QPen(kResult, 2.0, Qt::SolidLine, Qt::RoundCap));
        const bool head = shape.length > 2.0 * kArrowHeadLength;
        painter.drawLine(shape.origin,
                         head ? shape.tip - shape.along * (kArrowHeadLength - 1.0) : shape.tip);
        if (head) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kResult);
            DrawArrowHead(painter, shape.origin, shape.tip);
        }
    }
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(kResult);
    painter.drawEllipse(shape.tip, kPointRadius, kPointRadius);
}

// The point's labels among texts, each letter with a white halo, readable over
// grid lines, axes and points without hiding more of them than the letters do.
void PaintPointLabels(QPainter& painter, const std::vector<TPlaneText>& labels) {
    const QFont font = painter.font();
    const QFont bold = BoldFont(font);
    for (const TPlaneText& label : labels) {
        if (label.IsAxisText()) continue;
        const bool value = label.role == TPlaneText::Role::Value;
        const QFont& labelFont = value ? bold : font;
        const QFontMetricsF metrics(labelFont);
        // Centred in its box, as the layout measured it.
        const QPointF baseline(
            label.box.center().x() - metrics.horizontalAdvance(label.text) / 2.0,
            label.box.center().y() + (metrics.ascent() - metrics.descent()) / 2.0);
        QPainterPath letters;
        letters.addText(baseline, labelFont, label.text);
        painter.strokePath(letters,
                           QPen(kHalo, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(letters, value                                     ? kValueText
                                  : label.role == TPlaneText::Role::Modulus ? kResult
                                                                            : kAngle);
    }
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

std::optional<QPointF> OffAreaMarker(const TPlaneLayout& layout, const TPlanePoint& point) {
    const QRectF& area = layout.area;
    if (area.contains(PointPixel(layout, point))) return std::nullopt;
    // The direction from the argument: the scaled coordinates of a point far
    // outside are held at 1e300 and would bend it.
    const QPointF origin(layout.mapping.origin.x, layout.mapping.origin.y);
    const QPointF dir(std::cos(point.argumentRad), -std::sin(point.argumentRad));
    constexpr qreal kInset = 2.0;
    qreal reach = std::numeric_limits<qreal>::max();
    if (std::abs(dir.x()) > 1e-12)
        reach =
            std::min(reach, ((dir.x() > 0.0 ? area.right() : area.left()) - origin.x()) / dir.x());
    if (std::abs(dir.y()) > 1e-12)
        reach =
            std::min(reach, ((dir.y() > 0.0 ? area.bottom() : area.top()) - origin.y()) / dir.y());
    return origin + dir * (reach - kInset);
}

QString ReAxisCaption(const TPlaneScale& scale) {
    return QStringLiteral("Re") + ScaleSuffix(scale);
}

QString ImAxisCaption(const TPlaneScale& scale) {
    return QStringLiteral("Im") + ScaleSuffix(scale);
}

std::vector<TPlaneText> LayOutPlaneTexts(const TPlaneScene& scene, const TPlaneLayout& layout,
                                         const QRectF& bounds, const QFont& font) {
    std::vector<TPlaneText> texts = AxisTexts(layout, bounds, QFontMetricsF(font));
    if (!scene.Current()) return texts;
    std::vector<TPlaneText> labels = PointLabels(layout, bounds, texts, *scene.Current(), font);
    // Axis texts under a label of the point are left out rather than drawn over.
    std::erase_if(texts, [&labels](const TPlaneText& text) {
        return std::any_of(labels.begin(), labels.end(), [&text](const TPlaneText& label) {
            return label.box.intersects(text.box);
        });
    });
    texts.insert(texts.end(), labels.begin(), labels.end());
    return texts;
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
    const std::vector<TPlaneText> texts = LayOutPlaneTexts(scene, layout, bounds, font);
    PaintGridAndAxes(painter, layout);
    PaintAxisTexts(painter, texts);
    PaintUnitCircle(painter, layout);
    PaintEarlierPoints(painter, layout, scene);
    if (scene.Current()) {
        PaintCurrentPoint(painter, layout, *scene.Current());
        PaintPointLabels(painter, texts);
    }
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
