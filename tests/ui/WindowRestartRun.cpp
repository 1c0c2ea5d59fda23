// One run of the program for WindowRestartTest, on a real X display under a
// window manager: the main window, the help window and the complex-plane window
// open (each where its saved place puts it), the options dialog opens twice, and
// the place of each window's client area is printed once the window manager has
// framed it and it has stopped moving (the frame moves with it). Closing the main window then saves
// every place, as it does when the user quits.
//
// Output, one line a window: "<name> <left> <top> <width> <height>".
// With --probe it only waits until a window manager frames a plain window.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QRect>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "component/TFreeOstrelin.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"
#include "ui/plane/TFormPlane.h"

namespace {

bool QuietAboutBox() { return true; }

// Waits until window is exposed and its place has stayed the same for a while,
// framed by the window manager; a frame that Qt has not heard of after 5 s
// (its frame extents read before the window manager set them) is not waited
// for unless requireFrame. False when the window is not settled within 30 s (a window manager that
// has only just started may take a while on a busy machine).
bool WaitUntilFramedAndStill(const QWidget* window, bool requireFrame = false) {
    const QDeadlineTimer deadline(30000);
    const QDeadlineTimer frameDeadline(5000);
    QRect last;
    int stillRounds = 0;
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QRect place = window->geometry();
        const QRect frame = window->frameGeometry();
        const bool framed = frame != place && frame.contains(place);
        const bool settled = window->isVisible() && window->windowHandle() != nullptr &&
                             window->windowHandle()->isExposed() &&
                             (framed || (!requireFrame && frameDeadline.hasExpired()));
        stillRounds = settled && place == last ? stillRounds + 1 : 0;
        last = place;
        if (stillRounds >= 15) return true;
        QThread::msleep(20);
    }
    return false;
}

void Print(QTextStream& out, const char* name, const QWidget* window) {
    const QRect place = window->geometry();
    out << name << ' ' << place.left() << ' ' << place.top() << ' ' << place.width() << ' '
        << place.height() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // With --probe: only whether a window manager frames a plain window (a
    // window manager that has just started takes a moment to take over).
    if (argc > 1 && QByteArray(argv[1]) == "--probe") {
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        return WaitUntilFramedAndStill(&probe, true) ? 0 : 2;
    }
    SetUpApplication();
    SetAboutBoxPresenter(&QuietAboutBox);
    CreateForms();
    Form1->show();
    ReopenWindows();
    QTextStream out(stdout);
    if (!WaitUntilFramedAndStill(Form1)) {
        std::fputs("the main window never settled\n", stderr);
        return 2;
    }
    Form1->findChild<QAction*>(QStringLiteral("Help1"))->trigger();
    Form1->findChild<QAction*>(QStringLiteral("Plane1"))->trigger();
    if (!WaitUntilFramedAndStill(Form2) || !WaitUntilFramedAndStill(FormPlane)) {
        std::fputs("a side window never settled\n", stderr);
        return 2;
    }
    Print(out, "Main", Form1);
    Print(out, "Help", Form2);
    Print(out, "Plane", FormPlane);

    for (const char* name : {"Options", "OptionsAgain"}) {
        bool framed = false;
        QTimer::singleShot(0, [&] {
            framed = WaitUntilFramedAndStill(Form3);
            Print(out, name, Form3);
            Form3->reject();
        });
        Form1->Options1Click();
        if (!framed) {
            std::fputs("the options dialog never settled\n", stderr);
            return 2;
        }
    }
    out.flush();
    Form1->close();
    DestroyForms();
    return 0;
}
