#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>

#include "component/GridProgram.h"
#include "portrait/PortraitImage.h"
#include "ui/plane/PortraitRenderer.h"
#include "ui/plane/PortraitView.h"

class TGridEvaluator;
class TPlaneScene;

// The drawing surface of the complex-plane window's function mode: the phase
// portrait of a function over the view, rendered in the background (coarse
// first), with the results of the main window on top. Dragging pans, the wheel
// zooms around the mouse; from the keyboard the arrow keys pan, + and - zoom
// and Home shows [-4, 4] x [-3, 3] again. Hovering reports the point and the
// function's value there through Hovered.
class TPortraitBox : public QWidget {
    Q_OBJECT
public:
    // scene must outlive the widget.
    explicit TPortraitBox(const TPlaneScene& scene, QWidget* parent = nullptr);
    ~TPortraitBox() override;

    // The function to draw (compiled), or null for none; redraws.
    void SetProgram(std::shared_ptr<const TGridProgram> program);
    void SetStyle(const TPortraitStyle& style);
    // Shows [-4, 4] x [-3, 3], and keeps doing so as the box is resized, until
    // the user pans or zooms.
    void Home();
    const TPortraitView& View() const { return view_; }
    void SetView(const TPortraitView& view);
    const TPortraitRenderer& Renderer() const { return renderer_; }

    // "z = 1+2i   f(z) = ..." for the point under pos (widget coordinates);
    // empty without a function.
    QString HoverText(const QPoint& pos) const;

    // Paints what the window shows, scaled to bounds, into painter: the
    // portrait rendered at once, on every core, at pixelRatio physical pixels
    // per logical one (an SVG embeds it as one image), lines and texts as
    // vectors.
    void PaintPicture(QPainter& painter, const QRectF& bounds, qreal pixelRatio) const;

    QSize sizeHint() const override;

signals:
    void Hovered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Rerender();
    // The view for a picture of size that shows what the window shows.
    TPortraitView ViewForSize(QSize size) const;

    const TPlaneScene& scene_;
    std::shared_ptr<const TGridProgram> program_;
    std::unique_ptr<TGridEvaluator> hoverEvaluator_;
    TPortraitStyle style_;
    TPortraitView view_;
    // Until the user pans or zooms, the view is the Home view of the box's
    // size, whatever that becomes.
    bool atHome_ = true;
    TPortraitRenderer renderer_;
    bool dragging_ = false;
    QPoint dragFrom_;
};
