// The calculator's own start-up, as in its main(), ended at the first painted
// window (the about box, which the parser component shows while the main
// window is created).
#include <QApplication>

#include "FirstPaintExit.h"
#include "component/TFreeOstrelin.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/Tzorvinfo_c_free.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ExitAfterFirstPaint(application);
    SetUpApplication();
    SetAboutBoxPresenter(&ShowAboutBox);
    CreateForms();
    Form1->show();
    return QApplication::exec();
}
