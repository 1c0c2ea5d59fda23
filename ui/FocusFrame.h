#pragma once

class QWidget;

// Gives every push button and tool button of window a focus frame of its own: a
// dotted rectangle just inside the button's edge while it has the focus. The
// platform style may draw none at all, or one that looks like the default
// button's frame, so after Tab the user could not tell where the focus is.
// Call once, after the window's buttons exist.
void ShowButtonFocus(QWidget* window);
