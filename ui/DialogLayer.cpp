/*
 * Matches a dialog's stay-on-top hint to the program's other visible windows.
 */
#include "ui/DialogLayer.h"

#include <QApplication>
#include <QWidget>

void KeepAbovePinnedWindows(QWidget* dialog) {
    bool pinnedShowing = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != dialog && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            pinnedShowing = true;
    }
    // setWindowFlag hides a visible widget, so an unneeded change is avoided.
    if (dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != pinnedShowing)
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, pinnedShowing);
}
