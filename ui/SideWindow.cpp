#include "ui/SideWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QRect>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include "ui/PushpinGlyph.h"
#include "ui/WindowArrangement.h"

namespace {

constexpr int kPinGlyphSize = 22;

}  // namespace

void SetUpPushpin(QToolButton* button) {
    button->setCheckable(true);
    button->setIconSize(QSize(kPinGlyphSize, kPinGlyphSize));
    button->setToolTip(QStringLiteral("Toggle \"Stay on top\" "));
    const QIcon loose = PushpinIcon(kPinGlyphSize);
    const QIcon pushedIn = PushpinIcon(kPinGlyphSize, true);
    button->setIcon(loose);
    // While the mouse holds the loose pin down, it shows the pin pushed in.
    QObject::connect(button, &QToolButton::pressed, button, [button, pushedIn] {
        if (!button->isChecked()) button->setIcon(pushedIn);
    });
    QObject::connect(button, &QToolButton::released, button,
                     [button, loose] { button->setIcon(loose); });
}

void TogglePinned(QWidget* window, QToolButton* pushpin) {
    const bool stayOnTop = !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const QRect place = window->geometry();
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    window->setGeometry(place);
    if (wasVisible) window->show();
    pushpin->setChecked(stayOnTop);
}

void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow) {
    const QWidget* anchor = mainWindow != nullptr && mainWindow->isVisible() ? mainWindow : nullptr;
    const QScreen* screen = anchor != nullptr ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    if (anchor == nullptr) {
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
        return;
    }
    // The window has no frame yet; it will get one like the main window's. The
    // place is the frame's; the client area goes where that frame puts it.
    const QRect anchorFrame = anchor->frameGeometry();
    const QSize decoration = anchorFrame.size() - anchor->size();
    const QPoint clientOffset = anchor->geometry().topLeft() - anchorFrame.topLeft();
    // The expression field and the OK button stay in view.
    QRect keepClear;
    for (const char* name : {"Edit1", "BitBtn1"}) {
        const auto* control = anchor->findChild<const QWidget*>(QString::fromLatin1(name));
        if (control != nullptr)
            keepClear |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    const QPoint frameCorner =
        PlaceBeside(anchorFrame, window->size() + decoration, area, keepClear);
    window->setGeometry(QRect(frameCorner + clientOffset, window->size()));
}
