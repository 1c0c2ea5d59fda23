#include "ui/PaneMemory.h"

#include <QSettings>
#include <QSize>
#include <QWidget>

namespace {

QString Key(const QString& name, const char* what) {
    return QStringLiteral("Panes/") + name + QLatin1Char('/') + QLatin1String(what);
}

}  // namespace

bool RestorePane(QWidget* pane, const QString& name) {
    const QSettings settings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"));
    const QSize size = settings.value(Key(name, "size")).toSize();
    if (size.isValid()) pane->resize(size);
    return settings.value(Key(name, "visible"), false).toBool();
}

void RememberPaneVisible(const QString& name, bool visible) {
    QSettings settings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"));
    settings.setValue(Key(name, "visible"), visible);
}

void RememberPaneSize(const QWidget* pane, const QString& name) {
    QSettings settings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"));
    settings.setValue(Key(name, "size"), pane->size());
}
