#include <QApplication>
#include <cstdio>
#include <string_view>

#include "component/TFreeOstrelin.h"
#include "ui/DisplayCheck.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/Tzorvinfo_c_free.h"
#include "version/VersionText.h"

int main(int argc, char* argv[]) {
    // --version answers before the application object exists, so it works
    // without a display.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--version") return PrintVersion("brevanto");

    // Without a display the program can show nothing: one line, status 1.
    if (NoDisplayNamed(argc, argv)) {
        std::fputs(NoDisplayLine(argc, argv).c_str(), stderr);
        return 1;
    }
    BeginWatchingPlatformStart(argc, argv);
    QApplication application(argc, argv);
    EndWatchingPlatformStart();
    SetUpApplication();
    // The parser component shows the about box while the main window is being
    // created, before any other window is visible.
    SetAboutBoxPresenter(&ShowAboutBox);
    CreateForms();
    Form1->show();
    ReopenWindows();
    const int exitCode = QApplication::exec();
    DestroyForms();
    return exitCode;
}
