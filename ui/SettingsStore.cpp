#include "ui/SettingsStore.h"

#include <QStringList>

TSettingsStore::TSettingsStore() : settings_(QStringLiteral("ZORV"), QStringLiteral("Brevanto")) {}

bool TSettingsStore::KeyExists(const QString& path) const {
    // Another copy of the program may have changed the file since it was read.
    settings_.sync();
    return settings_.contains(path);
}

bool TSettingsStore::OpenKey(const QString& path, bool canCreate) {
    CloseKey();
    if (!KeyExists(path)) {
        if (!canCreate) return false;
        const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
        if (parts.isEmpty()) return false;
        QString prefix;
        for (const QString& part : parts) {
            prefix = prefix.isEmpty() ? part : prefix + u'/' + part;
            if (!settings_.contains(prefix)) settings_.setValue(prefix, QStringLiteral(""));
        }
        settings_.sync();
    }
    currentPath_ = path;
    return true;
}

bool TSettingsStore::DeleteKey(const QString& path) {
    const bool existed = KeyExists(path);
    // Removes the entry and all entries below it, also below a missing entry.
    settings_.remove(path);
    settings_.sync();
    return existed;
}

void TSettingsStore::CloseKey() {
    if (currentPath_.isEmpty()) return;
    settings_.sync();
    currentPath_.clear();
}
