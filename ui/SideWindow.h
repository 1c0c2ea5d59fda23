#pragma once

class QToolButton;
class QWidget;

// What the help window and the complex-plane window share: the pushpin that
// keeps them on top, and their first place beside the main window.

// Makes button the window's pushpin: checkable, with the loose pin glyph, the
// pushed-in glyph while the mouse holds it down, and its tooltip.
void SetUpPushpin(QToolButton* button);

// Turns "stay on top" of window over and checks the pushpin to match, keeping
// the window where it stands (changing the flags hides it and may forget its place).
void TogglePinned(QWidget* window, QToolButton* pushpin);

// Moves window, not yet framed, beside the main window on its screen where there
// is room (else where it covers the least of it, never its "Edit1" or "BitBtn1");
// with no visible main window, to the middle of the primary screen.
void PlaceBesideMainWindow(QWidget* window, const QWidget* mainWindow);
