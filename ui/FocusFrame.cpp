/*
 * Draws a dotted frame on focused buttons by way of a proxy style. ShowButtonFocus hands one
 * shared style object to the buttons that exist under the window at that moment. Their painting
 * then goes through the overrides, which let the base style draw first so that the frame lies on
 * top.
 */
#include "ui/FocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

namespace {

// The application's style, plus the focus frame on buttons.
class TFocusFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton) DrawFocusFrame(option, painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton) DrawFocusFrame(option, painter);
    }

private:
    static void DrawFocusFrame(const QStyleOption* option, QPainter* painter) {
        if (!(option->state & State_HasFocus)) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more to the right and below, so -4
        // balances the 3: a button 80 wide gets columns 3 to 76, leaving 3 free on each side.
        painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
        painter->restore();
    }
};

QStyle* FocusFrameStyle() {
    // One style for all buttons, alive as long as the application.
    static QStyle* const style = [] {
        auto* created = new TFocusFrameStyle;
        // setStyle does not take ownership, so the application object becomes the parent and must
        // exist by the first call.
        created->setParent(qApp);
        return created;
    }();
    return style;
}

}  // namespace

void ShowButtonFocus(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setStyle(FocusFrameStyle());
    for (QToolButton* button : window->findChildren<QToolButton*>())
        button->setStyle(FocusFrameStyle());
}
