// A bare Qt Widgets program of the calculator's size: a main window with an edit
// field and six labels, ended at its first paint.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QWidget>

#include "FirstPaintExit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ExitAfterFirstPaint(application);
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* edit = new QLineEdit(QStringLiteral("sin(3i+4)"), central);
    edit->setGeometry(16, 32, 361, 24);
    for (int line = 0; line < 6; ++line) {
        auto* label = new QLabel(QStringLiteral("Label"), central);
        label->move(16, 72 + line * 24);
    }
    window.setCentralWidget(central);
    window.resize(509, 235);
    window.show();
    return QApplication::exec();
}
