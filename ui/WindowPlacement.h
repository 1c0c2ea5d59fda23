#pragma once

#include <QString>

class QWidget;

// Where a window of the program stood, kept across runs in the settings file of
// TSettingsStore, under keys of its own beside the saved imaginary unit:
// "Software/ZORV/Brevanto/Windows/<name>/Position" (the client area's top-left
// corner on the screen), ".../Size" (the client area) and ".../Open" (whether it
// was showing). Saving and restoring the same rectangle brings a window back to
// the pixel, whatever frame the window manager draws round it. name is a
// short word naming the window ("Main", "Help"); the "j" key is never touched.
//
// Every failure (unreadable or unwritable file) is silent: a window whose place
// cannot be read simply opens where it would open without one.
class TWindowPlacement {
public:
    // Records the window's place, size and whether it is visible now. Call it
    // while the window still stands where the user left it: before the program
    // ends, or from its hideEvent (where it counts as no longer open).
    static void Save(const QWidget* window, const QString& name);

    // Gives the window's client area its saved place and, when the window is
    // resizable, its saved size. Does nothing and returns false when no place was saved
    // under name or when the saved place lies on no current screen (the middle
    // of its top edge is outside every screen, so it could not be reached).
    static bool Restore(QWidget* window, const QString& name);

    // Whether the window was open when it was last saved; false when it never was.
    static bool WasOpen(const QString& name);

    // The settings group of the window called name, "Software/ZORV/Brevanto/Windows/<name>".
    static QString Group(const QString& name);
};
