#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

// The display options dialog (menu Display): how numbers are written, their
// significant digits and the range of the argument (component/DisplayOptions.h).
// Shown modally by the main window's Display1Click, which applies and saves the
// choice after OK. Controls carry their names as objectName and an accessible
// name; each has a label with a mnemonic as its buddy.
class TFormDisplay : public QDialog {
    Q_OBJECT
public:
    explicit TFormDisplay(QWidget* parent = nullptr);

    // The controls show the options in force.
    void ShowOptions();
    // The options the controls show.
    void ApplyOptions() const;

private:
    QComboBox* NotationBox = nullptr;
    QSpinBox* DigitsBox = nullptr;
    QComboBox* RangeBox = nullptr;
};

// The display options saved in the program's settings file (ProgramSettings()),
// read at start-up; options out of range are ignored. Remembering writes the
// options in force.
void RestoreDisplayOptions();
void RememberDisplayOptions();
