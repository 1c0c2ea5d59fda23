/*
 * Draws the plane scene and answers tooltip requests from it, storing no geometry between events:
 * painting and hit testing each derive the layout afresh from the widget's current rectangle.
 */
#include "ui/plane/PlanePaintBox.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/plane/PlanePainter.h"
#include "ui/plane/PlaneScene.h"

namespace {

// How far from a point's centre the mouse may be for its tooltip.
constexpr double kHitRadius = 6.0;

}  // namespace

TPlanePaintBox::TPlanePaintBox(const TPlaneScene& scene, QWidget* parent)
    : QWidget(parent), scene_(scene) {
    // Qt then skips erasing the background, which works because PaintPlane fills the whole
    // rectangle before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QString TPlanePaintBox::ToolTipAt(const QPoint& pos) const {
    // This must be the rectangle paintEvent passes, or hits would be tested away from the drawn
    // points.
    const TPlaneLayout layout = LayOutPlane(scene_, QRectF(rect()));
    const TPlanePoint* point = PointNear(scene_, layout, QPointF(pos), kHitRadius);
    if (point == nullptr) return {};
    return point->expression + QStringLiteral(" = ") + point->valueText;
}

QSize TPlanePaintBox::sizeHint() const { return {520, 420}; }

bool TPlanePaintBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            // Left unaccepted, the tooltip request can pass on to the parent widget.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void TPlanePaintBox::paintEvent(QPaintEvent* /*event: the whole picture is drawn*/) {
    QPainter painter(this);
    PaintPlane(painter, QRectF(rect()), scene_, font());
}
