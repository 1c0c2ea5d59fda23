#pragma once

#include <QApplication>

// Ends the process as soon as the first window has been painted, so that the
// process's run time is its start-up time to the first painted window.
void ExitAfterFirstPaint(QApplication& application);
