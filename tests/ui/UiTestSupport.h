#pragma once

// Helpers shared by the window tests.

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace uitest {

// Plants what a file at path must not be mistaken for: "symlink" (to target,
// written with targetContent), "dangling" (a symlink to target, which is
// removed), "fifo" (a named pipe), "zero" (a symlink to /dev/zero). The folders
// are made first. False for another kind or when a step fails.
inline bool PlantAt(const QString& kind, const QString& path, const QString& target,
                    const QByteArray& targetContent) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    const QByteArray at = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(target);
    if (kind == QStringLiteral("symlink")) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(targetContent) != targetContent.size())
            return false;
        file.close();
        return ::symlink(to.constData(), at.constData()) == 0;
    }
    if (kind == QStringLiteral("dangling")) return ::symlink(to.constData(), at.constData()) == 0;
    if (kind == QStringLiteral("fifo")) return ::mkfifo(at.constData(), 0600) == 0;
    if (kind == QStringLiteral("zero")) return ::symlink("/dev/zero", at.constData()) == 0;
    return false;
}

// Points the per-user settings (XDG_CONFIG_HOME) at a folder of this test
// program's own, removed at exit, and makes the locale plain ("." as decimal
// symbol). Call from initMain, before the QApplication exists.
inline void UsePrivateConfigFolder() {
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    qputenv("LC_ALL", "C");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline QString ConfigFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
inline QString SettingsFile() { return ConfigFolder() + QStringLiteral("/ZORV/Brevanto.conf"); }

// An about-box presenter that shows nothing and counts its calls.
inline int quietAboutBoxCalls = 0;
inline std::function<void()> onQuietAboutBox;
inline bool QuietAboutBox() {
    ++quietAboutBoxCalls;
    if (onQuietAboutBox) onQuietAboutBox();
    return true;
}

// The child named name, of type T; fails the test when there is none.
template <typename T>
T* Child(const QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no child %s of type %s", name, T::staticMetaObject.className());
    return child;
}

// Runs action on the next modal window as soon as it is open (its exec loop is
// running). Use before the call that opens it.
inline void WhenModalOpens(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

}  // namespace uitest
