/*
 * Reads and writes a pane's size and visibility through a settings object obtained for each call.
 * Both directions build their keys with Key, so that what is remembered is found again.
 */
#include "ui/PaneMemory.h"

#include <QSettings>
#include <QSize>
#include <QWidget>

#include "ui/SettingsStore.h"

namespace {

QString Key(const QString& name, const char* what) {
    return QStringLiteral("Panes/") + name + QLatin1Char('/') + QLatin1String(what);
}

}  // namespace

bool RestorePane(QWidget* pane, const QString& name) {
    const QSettings settings = ProgramSettings();
    const QSize size = settings.value(Key(name, "size")).toSize();
    // A missing entry gives an invalid QSize, and the pane keeps the size it has.
    if (size.isValid()) pane->resize(size);
    return settings.value(Key(name, "visible"), false).toBool();
}

void RememberPaneVisible(const QString& name, bool visible) {
    QSettings settings = ProgramSettings();
    settings.setValue(Key(name, "visible"), visible);
}

void RememberPaneSize(const QWidget* pane, const QString& name) {
    QSettings settings = ProgramSettings();
    settings.setValue(Key(name, "size"), pane->size());
}
