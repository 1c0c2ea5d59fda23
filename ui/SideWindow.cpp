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
    // The window has no frame yet; it will get one like the main window's.
    const QSize decoration = anchor->frameGeometry().size() - anchor->size();
    window->move(PlaceBeside(anchor->frameGeometry(), window->size() + decoration, area));
}
