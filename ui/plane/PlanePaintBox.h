#pragma once

#include <QString>
#include <QWidget>

class TPlaneScene;

// The drawing surface of the complex-plane window: paints a scene that its owner
// keeps, at the widget's size, and shows the expression and value of the point
// under the mouse as a tooltip.
class TPlanePaintBox : public QWidget {
    Q_OBJECT
public:
    // scene must outlive the widget.
    explicit TPlanePaintBox(const TPlaneScene& scene, QWidget* parent = nullptr);

    // The tooltip at pos (widget coordinates): "expression = value" of the point
    // drawn nearest, within a few pixels; empty when no point is that close.
    QString ToolTipAt(const QPoint& pos) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const TPlaneScene& scene_;
};
