#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QWidget>

#include "ui/SettingsStore.h"

namespace {

const QString kPositionKey = QStringLiteral("/Position");
const QString kSizeKey = QStringLiteral("/Size");
const QString kOpenKey = QStringLiteral("/Open");

// A point just below the top edge of the frame, half way along: where the title
// bar is grabbed to move the window.
QPoint GrabPoint(const QPoint& topLeft, const QSize& size) {
    return topLeft + QPoint(size.width() / 2, 8);
}

}  // namespace

QString TWindowPlacement::Group(const QString& name) {
    return QStringLiteral("Software/ZORV/Brevanto/Windows/") + name;
}

void TWindowPlacement::Save(const QWidget* window, const QString& name) {
    QSettings settings = ProgramSettings();
    const QString group = Group(name);
    // The client area's corner, which Restore gives back through setGeometry:
    // saving the frame's corner and restoring it as the client's moved every
    // window up by its title bar on each start.
    settings.setValue(group + kPositionKey, window->geometry().topLeft());
    settings.setValue(group + kSizeKey, window->size());
    settings.setValue(group + kOpenKey, window->isVisible());
    settings.sync();
}

bool TWindowPlacement::Restore(QWidget* window, const QString& name) {
    const QSettings settings = ProgramSettings();
    const QString group = Group(name);
    const QVariant savedPosition = settings.value(group + kPositionKey);
    if (savedPosition.metaType() != QMetaType::fromType<QPoint>()) return false;
    const QPoint position = savedPosition.toPoint();
    QSize size = settings.value(group + kSizeKey).toSize();
    const bool resizable = window->minimumSize() != window->maximumSize();
    if (!resizable || !size.isValid()) size = window->size();
    // A screen that was there when the place was saved may be gone now.
    if (QGuiApplication::screenAt(GrabPoint(position, size)) == nullptr) return false;
    // setGeometry places the client area whether or not the window exists on
    // the screen yet, where move() would take the frame's corner before and the
    // client's after.
    window->setGeometry(QRect(position, size));
    return true;
}

bool TWindowPlacement::WasOpen(const QString& name) {
    return ProgramSettings().value(Group(name) + kOpenKey, false).toBool();
}
