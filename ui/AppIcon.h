#pragma once

#include <QIcon>
#include <QPixmap>

// The application icon: the complex plane with Re and Im axes and a red arrow r
// from the origin, its angle marked phi. Drawn by the program at any size; below
// 24 pixels the lettering is left out, because it would only be a smudge.
QPixmap ApplicationPixmap(int size);

// The icon at 16, 32, 48 and 64 pixels.
QIcon ApplicationIcon();
