#pragma once

#include <QString>
#include <initializer_list>

class QWidget;

// What screen readers say about the windows' controls.

// Gives every control of window (found by its objectName) its accessible name
// and description, for the main window, the help window, the options dialog and
// the complex-plane window. Controls whose name is their visible text (labels,
// buttons with a caption) keep it and get a description. Call once, after the
// controls exist.
void SetAccessibleTexts(QWidget* window);

// A value line of the result box now shows value: its accessible name becomes
// its name from SetAccessibleTexts followed by the value ("Real part
// -7.61923172032141"), and screen readers hear of the change.
void SetAccessibleValue(QWidget* line, const QString& value);

// A new result: the box's accessible description becomes the lines' accessible
// names joined by ", ", and screen readers are alerted to the box, so that the
// result is read out after Enter without moving the focus.
void AnnounceResult(QWidget* box, std::initializer_list<const QWidget*> lines);

// A failure: the message line's accessible description becomes the hint, and
// screen readers are alerted to the message line (its name is its text).
void AnnounceFailure(QWidget* message, const QString& hint);

// A passing notice, such as "Copied: 3 + 4i" in the status bar: the line's
// accessible name becomes the notice and screen readers are alerted to it, as
// to a failure's message line, without moving the focus.
void AnnounceNotice(QWidget* line, const QString& notice);
