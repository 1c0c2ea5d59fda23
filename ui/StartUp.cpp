#include "ui/StartUp.h"

#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Forms.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"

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
    Form3 = new TForm3;
}

void DestroyForms() noexcept {
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
