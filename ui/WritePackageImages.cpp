// Build-time tool: writes the pictures that the package installs, drawn by the
// program's own code so that they always show what the program shows:
//   OUTPUT/icons/hicolor/<N>x<N>/apps/brevanto.png  the application icon at the
//                                                   sizes the icon theme expects
//   OUTPUT/screenshots/main-window.png             the main window after start-up
// Usage: brevanto_package_images OUTPUT. Needs no display and reads no settings.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "component/TFreeOstrelin.h"
#include "ui/AppIcon.h"
#include "ui/TForm1.h"

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

bool SavePng(const QPixmap& picture, const QString& folder, const QString& name) {
    if (picture.isNull() || !QDir().mkpath(folder)) return false;
    const QString file = folder + QLatin1Char('/') + name;
    if (picture.save(file, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brevanto_package_images OUTPUT\n");
        return 2;
    }
    // A fresh settings folder, the plain locale and no display: the pictures
    // must not depend on the machine that builds them.
    QTemporaryDir settingsFolder;
    qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
    qputenv("LC_ALL", "C");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString output = QString::fromLocal8Bit(argv[1]);

    bool written = true;
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(output).arg(size);
        written =
            SavePng(ApplicationPixmap(size), folder, QStringLiteral("brevanto.png")) && written;
    }

    SetAboutBoxPresenter([] { return true; });
    QApplication::setWindowIcon(ApplicationIcon());
    TForm1 mainWindow;
    mainWindow.show();
    QApplication::processEvents();
    written = SavePng(mainWindow.grab(), output + QStringLiteral("/screenshots"),
                      QStringLiteral("main-window.png")) &&
              written;
    return written ? 0 : 1;
}
