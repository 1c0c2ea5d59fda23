/*
 * Keeps the spoken names and descriptions of the controls of four windows in one constant table
 * and tells screen readers when they change. SetAccessibleTexts copies the table into a window's
 * controls; after that the current texts live in the widgets. During use, value lines get their
 * caption plus a value, and the result box's description is built from those names, so the lines
 * have to be updated before the result is announced. The announcements change the text first and
 * send the alert last, so that a reader reacting to the alert finds the new text.
 */
#include "ui/AccessibleTexts.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace {

// Plain character pointers let the table be a compile-time constant. The two object names are
// compared as Latin-1, the two spoken texts are converted from UTF-8.
struct TAccessibleText {
    const char* window;   // objectName of the window
    const char* control;  // objectName of the control; the window itself when empty
    const char* name;     // empty: the control's visible text is its name
    const char* description;
};

// Window and control together form the key, since object names repeat between windows: BitBtn1 is
// in Form1 and Form3, SpeedButton1 in Form2 and FormPlane. An object name changed elsewhere has to
// be changed here too, or its entry silently stops matching.
constexpr TAccessibleText kTexts[] = {
    {"Form1", "Edit1", "Expression",
     "The expression to evaluate. Enter evaluates it; Up and Down bring back earlier ones"},
    {"Form1", "BitBtn1", "", "Evaluates the expression"},
    {"Form1", "GroupBox1", "Result", "The result of the last evaluation"},
    {"Form1", "Label10", "Real part", "The real part of the result"},
    {"Form1", "Label11", "Imaginary part", "The imaginary part of the result"},
    {"Form1", "Label12", "Absolute value", "The absolute value r of the result"},
    {"Form1", "Label13", "Argument", "The argument phi of the result, in radians and in degrees"},
    {"Form1", "RectLine1", "Rectangular form",
     "The result as a + bi, which pastes back into the expression field"},
    {"Form1", "PhasorLine1", "Phasor", "The result as its modulus and angle in degrees"},
    {"Form1", "Label14", "", "The message of the last evaluation"},
    {"Form1", "Label15", "",
     "Where the expression went wrong and what to do about it, or on which side of a branch "
     "cut the result was taken"},
    {"Form1", "GroupBox2", "Values", "Every value of the multivalued result"},
    {"Form1", "ListBox1", "Values",
     "Every value of the multivalued result, the principal value first, each labelled by k"},
    {"Form1", "StatusBar1", "", "Passing notices, such as what was copied"},
    {"Form2", "SpeedButton1", "Stay on top", "Keeps the help window above the other windows"},
    {"Form2", "SpeedButton2", "Hide this window", "Hides the help window"},
    {"Form2", "TreeView1", "Help topics", "Enter or a click shows the topic"},
    {"Form2", "Memo1", "Help text", "The text of the chosen topic"},
    {"Form3", "RadioGroup1", "Character for the imaginary unit", "i or j"},
    {"Form3", "RadioGroup1Item0", "", "The imaginary unit is written i"},
    {"Form3", "RadioGroup1Item1", "", "The imaginary unit is written j"},
    {"Form3", "CheckBox1", "", "Keeps the choice for the next start"},
    {"Form3", "BitBtn1", "", "Takes the choice"},
    {"Form3", "BitBtn2", "", "Closes the dialog without a change"},
    {"FormPlane", "SpeedButton1", "Stay on top",
     "Keeps the complex-plane window above the other windows"},
    {"FormPlane", "PaintBox1", "Complex plane",
     "Each result as a point with its arrow from the origin; the context menu copies, "
     "saves or clears the picture"},
    {"FormPlane", "StatusBar1", "", "The expression and value of the current point"},
    {"FormPlane", "FunctionButton", "Function mode",
     "Shows the phase portrait of a function of z under the results"},
    {"FormPlane", "FunctionEdit", "Function of z",
     "An expression in z, such as sin(z)/(z^2+1); Enter draws its portrait"},
    {"FormPlane", "ContoursBox", "", "Draws lines where the modulus crosses a power of two"},
    {"FormPlane", "PhaseLinesBox", "",
     "Draws lines where the argument crosses a multiple of 30 degrees"},
    {"FormPlane", "HomeButton", "Home view", "Shows -4 to 4 by -3 to 3 again"},
    {"FormPlane", "PortraitBox1", "Phase portrait",
     "The hue is the argument of f(z), grey where it has no value; drag or use the arrow keys "
     "to pan, the wheel or + and - to zoom"},
};

// Finds the entry through the control's top-level window, so the control must already sit in its
// named window. The result points into the constant table and stays valid; it is null for a
// control that is not listed.
const TAccessibleText* TextOf(const QWidget* control) {
    const QString windowName = control->window()->objectName();
    const QString controlName = control->objectName();
    for (const TAccessibleText& text : kTexts)
        if (windowName == QLatin1String(text.window) && controlName == QLatin1String(text.control))
            return &text;
    return nullptr;
}

// The event is only needed during the call, so it can live on the stack. Callers set the new text
// before they come here.
void Alert(QWidget* widget) {
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace

void SetAccessibleTexts(QWidget* window) {
    const QString windowName = window->objectName();
    for (const TAccessibleText& text : kTexts) {
        if (windowName != QLatin1String(text.window)) continue;
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(text.control));
        // An entry without a matching control is skipped, so a missing control costs its own texts
        // and no others.
        if (control == nullptr) continue;
        // Setting an empty name is avoided and the visible text goes on serving as the name; the
        // description is set either way.
        if (text.name[0] != '\0') control->setAccessibleName(QString::fromUtf8(text.name));
        control->setAccessibleDescription(QString::fromUtf8(text.description));
    }
}

void SetAccessibleValue(QWidget* line, const QString& value) {
    const TAccessibleText* text = TextOf(line);
    // The caption comes from the table, not from the line's present name, which already holds the
    // previous value: "Real part 3" becomes "Real part 4", not "Real part 3 4".
    const QString caption = text != nullptr ? QString::fromUtf8(text->name) : QString();
    // Without an entry, or with an entry whose name is empty, the value alone is the name, with no
    // leading space.
    line->setAccessibleName(caption.isEmpty() ? value : caption + QLatin1Char(' ') + value);
    QAccessibleEvent changed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// Reads the names that SetAccessibleValue has set, so that must have run for the lines passed in;
// otherwise the old values are read out. Lines named "Real part 3" and "Imaginary part 4" give
// "Real part 3, Imaginary part 4". The text replaces the description the box got from the table.
void AnnounceResult(QWidget* box, std::initializer_list<const QWidget*> lines) {
    QStringList names;
    for (const QWidget* line : lines) names.append(line->accessibleName());
    box->setAccessibleDescription(names.join(QStringLiteral(", ")));
    Alert(box);
}

// An empty hint clears the one left by an earlier failure. The message's own text must be set
// before this call, as the alert makes readers speak it.
void AnnounceFailure(QWidget* message, const QString& hint) {
    message->setAccessibleDescription(hint);
    Alert(message);
}

// Replaces the name and leaves the description from the table, so the line still explains what it
// is for.
void AnnounceNotice(QWidget* line, const QString& notice) {
    line->setAccessibleName(notice);
    Alert(line);
}
