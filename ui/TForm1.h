#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "component/CopyFormats.h"
#include "component/ResultDisplay.h"

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QLocale;
class QMenu;
class QPoint;
class QPushButton;
class TComplex;
class TExpressionHistory;
class TFormHistory;
class TFormVariables;
class TFreeOstrelin;
class TSettingsStore;

// The main window: an expression field, the OK button, the result box with the
// four value lines and the result as "a + bi" and as "r∠φ°" (lines that can be
// selected and pasted back), the message line under it and the menu bar. It
// owns the one parser component, a copy of the last result and the access to
// the saved setting, from FormCreate to FormDestroy. Controls carry their names as
// objectName ("Edit1", "BitBtn1", "Label10", ...).
//
// Closing the window ends the application's event loop, as Quit does.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The product version for the caption is read from the file at versionFile
    // (the running executable unless told otherwise). Construction runs
    // FormCreate, which shows the about box modally before it returns.
    explicit TForm1(std::string versionFile = "/proc/self/exe");
    ~TForm1() override;

    // Start-up: version, caption, parser (about box), settings store, saved
    // unit letter, window icon, result copy, first evaluation.
    void FormCreate();
    // Frees the parser, the result copy and the settings store, in that order.
    void FormDestroy();
    // Evaluates the edit text and shows the result lines or the message.
    void BitBtn1Click();
    // Hides the result box and the message line; runs on every text change.
    void Edit1Change();
    // Clicks OK when key is Enter or Return, whatever modifiers are held; the
    // key goes on to the edit field unchanged.
    void Edit1KeyDown(int& key, Qt::KeyboardModifiers shift);
    // Up and Down in the edit field: puts the previous or next expression of the
    // history into the field, like a shell; Down past the newest brings back the
    // text that was being typed. True when the key was one of the two.
    bool StepHistory(int key);
    // Runs the options dialog (Form3) and applies its result; after OK the edit
    // text is evaluated again with the letter chosen.
    void Options1Click();
    // Runs the display options dialog (notation, digits, argument range); after
    // OK the options are saved and the edit text is evaluated again.
    void Display1Click();
    // Shows the help window (Form2) and brings it to the front; the keyboard
    // focus stays in the window that had it.
    void Help1Click();
    // Shows the complex-plane window (FormPlane) and brings it to the front; the
    // keyboard focus stays in the window that had it.
    void Plane1Click();
    // Shows the about box.
    void Info1Click();
    // Ends the application's event loop.
    void Quit1Click();
    // Shows or hides the Variables pane and the History pane (View menu, F3
    // and F4).
    void Variables1Click(bool showing);
    void History1Click(bool showing);
    TFormVariables* VariablesPane() const { return variablesPane_; }
    TFormHistory* HistoryPane() const { return historyPane_; }
    const TFreeOstrelin& Component() const { return *Parser; }

    // The text of the result line at pos (GroupBox1 coordinates): the value
    // shown there, the "a + bi" and phasor lines included; empty when pos is on
    // no line.
    QString ResultLineAt(const QPoint& pos) const;
    // The five values exactly as shown, joined by tabs: Re, Im, r, phi in
    // radians, phi in degrees with its degree sign.
    QString AllResultValues() const;

    // The expressions evaluated from the keyboard or the OK button, across runs.
    const TExpressionHistory& History() const { return *history_; }

    // The last evaluation, for the windows that follow it (Evaluated): its
    // expression text and its display.
    const QString& EvaluatedText() const { return evaluatedText_; }
    const TResultDisplay& LastDisplay() const { return display_; }
    // Puts AllResultValues() on the clipboard, as "Copy all" does (also
    // Ctrl+Shift+C); nothing while no result is showing.
    void CopyAllResultValues();
    // Selects the whole number under pos in a value line (its coordinates): the
    // double-click of the value lines. Where the system has a selection
    // clipboard (X11's PRIMARY), the number goes there too.
    void SelectNumberAt(QLabel* line, const QPoint& pos);
    // The result box's context menu, opened at pos (GroupBox1 coordinates):
    // "Copy" puts ResultLineAt(pos) on the clipboard, "Copy all" AllResultValues().
    void ShowResultMenu(const QPoint& pos);

    // The result on show in a copy format, the angle as U+2220; empty without
    // a result. CopyResultAs puts it on the clipboard and says so in the status
    // bar, also to screen readers (TForm1Copy.cpp); Ctrl+C in the field without
    // a selection copies "a + bi".
    QString ResultCopyText(TCopyFormat format) const;
    void CopyResultAs(TCopyFormat format);

    // Takes the decimal symbol of the user's locale for number texts and
    // operands. Runs at creation and on every locale change.
    static void ApplyDecimalSeparator(const QLocale& locale);

signals:
    // Emitted once at the end of every BitBtn1Click.
    void Evaluated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void ShowSideWindow(QWidget* window);
    // After a failure: selects the offending characters in the edit field, so
    // that typing replaces them, and shows the hint under the message line.
    void ShowWhereItFailed();
    // The panes (TForm1Panes.cpp): created after the start-up evaluation, fed
    // after every evaluation; definitions saved whenever they change.
    void CreatePanes(const QString& skippedDefinitions);
    void AfterEvaluation();
    void SaveChangedDefinitions();
    void PutBackExpression(const QString& expression);
    void InsertValue(const QString& exactValue);
    // The lines under the result box (TForm1Values.cpp): the branch-cut note in
    // the hint line and the Values box, the client area grown to hold them.
    void CreateValuesBox();
    void ShowNoteAndValues();
    void HideNoteAndValues();
    void FitClientHeight(int height);
    // The result box's "a + bi" and "r∠φ°" lines (RectLine1, PhasorLine1): made
    // by CreateControls, filled with each result in the notation, digits, unit
    // letter and decimal symbol in force (TForm1Copy.cpp). Tab into a line
    // selects it whole, so that Ctrl+C then copies it.
    void CreatePasteLines();
    void ShowPasteLines();
    QString RectEqualsText() const;
    void SelectWholeLineOnTab(QObject* watched, QEvent* event);
    // Widens the window so that the value lines fit at the digits in force;
    // nothing when they did not change since the last call.
    void FitClientWidth();
    // The "Copy as" submenu of menu, one action per copy format.
    QMenu* AddCopyAsMenu(QMenu* menu);
    // A key press in the field: Ctrl+C without a selection copies the result.
    bool CopyWithoutSelection(QEvent* event);

    std::string versionFile_;
    bool centred_ = false;

    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* RectLine1 = nullptr;
    QLabel* PhasorLine1 = nullptr;
    QLabel* rectEquals_ = nullptr;  // "a + bi =", with the unit letter in force
    int fittedDigits_ = 0;          // the digits the client width was made for
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    // Where the hint line stands for a failure, and the client height without
    // the lines under the result box.
    QRect hintGeometry_;
    int baseClientHeight_ = 0;

    std::unique_ptr<TFreeOstrelin> Parser;
    std::unique_ptr<TComplex> ResultValue;
    std::unique_ptr<TSettingsStore> SettingsRegistry;
    // Created after the start-up evaluation, which is not recorded.
    std::unique_ptr<TExpressionHistory> history_;
    // The last request's display; kept so that its texts keep their capacity.
    TResultDisplay display_;
    // The texts of the last result shown, for copying.
    QStringList shownValues_;
    QString evaluatedText_;
    TFormVariables* variablesPane_ = nullptr;
    TFormHistory* historyPane_ = nullptr;
    QAction* variables1_ = nullptr;
    QAction* history1_ = nullptr;
    // The field's text before a click in the History pane put an expression
    // back, restored when the click turns out to be a double-click.
    QString textBeforePutBack_;
    int cursorBeforePutBack_ = 0;
};
