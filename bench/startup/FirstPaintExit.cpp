/*
 * Installs an application-wide event filter that waits for the first paint event sent to any
 * object and then queues a call that ends the process with status 0. The queued call needs a
 * running event loop.
 */
#include "FirstPaintExit.h"

#include <unistd.h>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <cstdio>

namespace {

class FirstPaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so it runs once the paint event has been handled.
            QMetaObject::invokeMethod(
                parent(),
                [] {
                    // _exit runs no destructors or exit handlers and does not flush stdio, so
                    // buffered output is written out first.
                    std::fflush(nullptr);
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaint(QApplication& application) {
    application.installEventFilter(new FirstPaintFilter(&application));
}
