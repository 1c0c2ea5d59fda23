/*
 * Turns mouse, wheel and key input into changes of one view and shows a function's portrait for
 * it. The setters and input handlers change the state and then call Rerender, which settles the
 * view for the present size and starts or cancels the background renderer. When the renderer
 * reports a picture, the widget repaints with it. A handler that moves the view must clear atHome_
 * before Rerender, which would otherwise put the Home view back.
 */
#include "ui/plane/PortraitBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "component/GridEvaluator.h"
#include "component/ValueText.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"
#include "portrait/PortraitGrid.h"
#include "ui/EngineText.h"
#include "ui/plane/PlaneScene.h"
#include "ui/plane/PortraitPainter.h"

namespace {

// One wheel notch zooms by this factor; + and - by the same.
constexpr long double kZoomStep = 1.25L;
// An arrow key moves the picture by this share of its size.
constexpr double kPanShare = 0.1;

}  // namespace

// The scene is kept by reference and nothing here watches it, so whoever changes it has to ask for
// a repaint.
TPortraitBox::TPortraitBox(const TPlaneScene& scene, QWidget* parent)
    : QWidget(parent), scene_(scene) {
    // Qt does not erase the background for an opaque widget, so paintEvent must cover the whole
    // area; the grey fill in PaintPortrait does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a button is down, and hovering would report
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    connect(&renderer_, &TPortraitRenderer::Rendered, this, qOverload<>(&QWidget::update));
}

// Defined here because the header only forward-declares TGridEvaluator, and the unique_ptr needs
// the complete type to delete it.
TPortraitBox::~TPortraitBox() = default;

QSize TPortraitBox::sizeHint() const { return {520, 420}; }

void TPortraitBox::SetProgram(std::shared_ptr<const TGridProgram> program) {
    program_ = std::move(program);
    hoverEvaluator_ = program_ ? std::make_unique<TGridEvaluator>(*program_) : nullptr;
    Rerender();
}

void TPortraitBox::SetStyle(const TPortraitStyle& style) {
    style_ = style;
    Rerender();
}

void TPortraitBox::Home() {
    atHome_ = true;
    Rerender();
}

void TPortraitBox::SetView(const TPortraitView& view) {
    view_ = view;
    atHome_ = false;
    Rerender();
}

void TPortraitBox::Rerender() {
    // Zero units per pixel cannot map pixels to the plane, so such a view falls back to Home as
    // well.
    if (atHome_ || view_.unitsPerPixel == 0) view_ = HomeView(width(), height());
    if (program_)
        renderer_.Start(program_, ViewRegion(view_, width(), height()), style_);
    else
        renderer_.Cancel();
    // Repaints at once, so the picture at hand follows the new view until the renderer delivers
    // the next one.
    update();
}

QString TPortraitBox::HoverText(const QPoint& pos) const {
    if (!hoverEvaluator_) return {};
    const TComplex z = ViewPoint(view_, pos.x(), pos.y(), width(), height());
    TComplex value;
    const int status = hoverEvaluator_->Evaluate(z, value);
    const QString point = FromEngineText(ShortValueText(z, ImagUnitChar, DecimalSeparator));
    const QString result =
        status == errNone ? FromEngineText(ShortValueText(value, ImagUnitChar, DecimalSeparator))
                          : FromEngineText(std::string(StatusMessage(status)));
    return QStringLiteral("z = %1    f(z) = %2").arg(point, result);
}

TPortraitView TPortraitBox::ViewForSize(QSize size) const {
    // The same middle, and at least what the window shows along both axes.
    TPortraitView view = view_;
    // The larger ratio wins, so neither axis loses anything. From a 520 x 420 window, a 1040 x 840
    // picture gets 0.5 and shows the same area, while 1040 x 420 gets max(0.5, 1) = 1 and shows
    // twice the width.
    const long double across =
        std::max(static_cast<long double>(width()) / std::max(size.width(), 1),
                 static_cast<long double>(height()) / std::max(size.height(), 1));
    view.unitsPerPixel *= across;
    return view;
}

void TPortraitBox::PaintPicture(QPainter& painter, const QRectF& bounds, qreal pixelRatio) const {
    const QSize size = bounds.size().toSize();
    const TPortraitView view = ViewForSize(size);
    QImage image;
    TGridRegion region;
    if (program_) {
        TPortraitView fine = view;
        // More pixels with proportionally fewer units each cover the same area: at ratio 2, 520 x
        // 420 becomes 1040 x 840 at half the units per pixel. Painting below still uses the
        // logical view, so lines and texts keep their size.
        fine.unitsPerPixel /= static_cast<long double>(pixelRatio);
        const QSize pixels = size * pixelRatio;
        region = ViewRegion(fine, pixels.width(), pixels.height());
        TPortraitGrid grid;
        EvaluatePortraitGrid(*program_, region, 0, grid);
        image =
            TPortraitRenderer::ToImage(ColourPortrait(grid, style_), region.width, region.height);
    }
    PaintPortrait(painter, bounds, view, image, region, scene_, font());
}

void TPortraitBox::paintEvent(QPaintEvent* /*event: the whole picture is drawn*/) {
    QPainter painter(this);
    // A resize while hidden does not go through Rerender, so the Home view is worked out again for
    // the size being painted.
    if (atHome_ || view_.unitsPerPixel == 0) view_ = HomeView(width(), height());
    // The image comes with the region it was rendered for, which may belong to an earlier view
    // than view_.
    PaintPortrait(painter, QRectF(rect()), view_, renderer_.Image(), renderer_.ImageRegion(),
                  scene_, font());
}

void TPortraitBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) Rerender();
}

void TPortraitBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void TPortraitBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_) {
        atHome_ = false;
        PanView(view_, at.x() - dragFrom_.x(), at.y() - dragFrom_.y());
        // Each move pans by the distance since the last one: from x = 100 to 110 and then 115 pans
        // by 10 and 5, not by 10 and 15.
        dragFrom_ = at;
        Rerender();
    }
    emit Hovered(HoverText(at));
}

void TPortraitBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void TPortraitBox::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch reports 120, and finer devices report fractions of it. The power below
    // keeps them consistent: two notches zoom by 1.25 * 1.25 = 1.5625, one notch back by 0.8.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    const QPointF at = event->position();
    atHome_ = false;
    ZoomView(view_, at.x(), at.y(), width(), height(),
             std::pow(kZoomStep, static_cast<long double>(notches)));
    Rerender();
    emit Hovered(HoverText(at.toPoint()));
}

void TPortraitBox::keyPressEvent(QKeyEvent* event) {
    const double across = width() * kPanShare;
    const double down = height() * kPanShare;
    // Remembered because a key not handled here must leave the Home state as it was.
    const bool wasAtHome = atHome_;
    atHome_ = false;
    switch (event->key()) {
        case Qt::Key_Left:
            // The shift has the sign of a drag, so Left acts like dragging the picture to the
            // right, by 52 pixels in a box 520 wide.
            PanView(view_, across, 0);
            break;
        case Qt::Key_Right:
            PanView(view_, -across, 0);
            break;
        case Qt::Key_Up:
            PanView(view_, 0, down);
            break;
        case Qt::Key_Down:
            PanView(view_, 0, -down);
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomView(view_, width() / 2.0, height() / 2.0, width(), height(), kZoomStep);
            break;
        case Qt::Key_Minus:
            ZoomView(view_, width() / 2.0, height() / 2.0, width(), height(), 1.0L / kZoomStep);
            break;
        case Qt::Key_Home:
            // Setting the flag is enough, since Rerender below computes the Home view from it.
            atHome_ = true;
            break;
        default:
            atHome_ = wasAtHome;
            return QWidget::keyPressEvent(event);
    }
    Rerender();
}

void TPortraitBox::leaveEvent(QEvent* event) {
    emit Hovered(QString());
    QWidget::leaveEvent(event);
}
