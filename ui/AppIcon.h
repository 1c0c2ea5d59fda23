#pragma once

#include <QIcon>
#include <QPixmap>

// The application icon: the complex plane with Re and Im axes and a red arrow r
// from the origin, its angle marked phi. Drawn by the program.
QPixmap ApplicationPixmap(int size);
QIcon ApplicationIcon();
