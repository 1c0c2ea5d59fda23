#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The options dialog: the letter of the imaginary unit ("i" or "j") and whether
// to save it. Created once at start-up and only shown (modally, by the main
// window's Options1Click) and hidden afterwards, so the check box keeps its state
// within a run. OK (Enter) accepts, Cancel (Escape) and the close box reject;
// there is no minimize or maximize button. Controls carry their names as
// objectName.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Selects the item of the letter in use (ImagUnitChar): 0 for "i", 1 for
    // "j". Runs each time the dialog is shown, so a cancelled change is
    // forgotten.
    void FormActivate();

    // The selected item of RadioGroup1: 0 ("i") or 1 ("j").
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Whether "Save this option" is ticked.
    bool SaveChecked() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* itemI_ = nullptr;
    QRadioButton* itemJ_ = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};
