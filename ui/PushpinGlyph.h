#pragma once

#include <QIcon>
#include <QPixmap>

// The glyph of the help window's "stay on top" toggle, drawn by the program.
enum class PushpinState {
    Up,        // the pin seen from the side, lying loose: window not on top
    Disabled,  // the side view in greys
    Pressed,   // the side view pushed in, while the mouse button is down
    Down,      // the pin seen head-on, pinned: window stays on top
};

// One state of the glyph on a transparent square of size by size pixels.
QPixmap PushpinPixmap(PushpinState state, int size);

// The glyph as a button icon: Normal and Active Off show the side view (the pressed
// side view when `pressed`), On shows the pin head-on, Disabled the greyed pin.
QIcon PushpinIcon(int size, bool pressed = false);
