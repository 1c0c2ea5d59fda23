#include "ui/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "storage/PrivateFile.h"

QString UsualSettingsFile() {
    // Where QSettings puts the file of an organization and application.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ZORV/Brevanto.conf");
}

QString ProgramSettingsFile() {
    const QString usual = UsualSettingsFile();
    const TFileUse use = CheckPrivateFile(QFile::encodeName(usual).toStdString());
    if (use == TFileUse::Missing ||
        (use != TFileUse::Refused && QFileInfo(usual).size() <= kMaxSettingsFileBytes)) {
        // Now that the file is known to be safe to read: QSettings' own answer,
        // which also follows a folder set with QSettings::setPath.
        return QSettings(QStringLiteral("ZORV"), QStringLiteral("Brevanto")).fileName();
    }
    // One stand-in folder for the whole run, removed at its end.
    static std::unique_ptr<QTemporaryDir> standIn;
    static QString reported;
    if (standIn == nullptr) standIn = std::make_unique<QTemporaryDir>();
    if (reported != usual) {
        reported = usual;
        std::fprintf(stderr,
                     "brevanto: %s is not a regular file that can be read; the settings are "
                     "not kept this run\n",
                     usual.toLocal8Bit().constData());
    }
    return standIn->filePath(QStringLiteral("Brevanto.conf"));
}

QSettings ProgramSettings() { return QSettings(ProgramSettingsFile(), QSettings::IniFormat); }

TSettingsStore::TSettingsStore() : settings_(ProgramSettingsFile(), QSettings::IniFormat) {}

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
