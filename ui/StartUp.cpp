#include "ui/StartUp.h"

#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Forms.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"
#include "ui/WindowPlacement.h"
#include "ui/plane/TFormPlane.h"

void SetUpApplication() {
    QApplication::setOrganizationName(QStringLiteral("ZORV"));
    QApplication::setApplicationName(QStringLiteral("Brevanto"));
    QApplication::setDesktopFileName(QStringLiteral("brevanto"));
    QApplication::setWindowIcon(ApplicationIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

void CreateForms() {
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form2->SetMainWindow(Form1);
    // A dialog of the main window: the window manager keeps it with the main
    // window (minimized and restored together) and centres it over it.
    Form3 = new TForm3(Form1);
    FormPlane = new TFormPlane;
    FormPlane->SetMainWindow(Form1);
    FormPlane->SetComponent(&Form1->Component());
    // The plane records each evaluation as it happens (a copy of a few texts);
    // it draws later, in the event loop, after the main window has shown it.
    const auto follow = [] {
        FormPlane->ShowEvaluation(Form1->EvaluatedText(), Form1->LastDisplay());
    };
    QObject::connect(Form1, &TForm1::Evaluated, FormPlane, follow);
    // The default expression was evaluated while Form1 was created.
    follow();
}

void ReopenWindows() {
    if (TWindowPlacement::WasOpen(QString::fromLatin1(TFormPlane::kPlacementName)))
        FormPlane->show();
}

void DestroyForms() noexcept {
    delete FormPlane;
    FormPlane = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
