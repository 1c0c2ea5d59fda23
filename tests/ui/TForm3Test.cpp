// The options dialog and the main window's Options1Click: the letter in use, the
// saved setting in a private config folder, OK, Cancel and Escape.

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/Forms.h"
#include "ui/SettingsStore.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"

using uitest::Child;

namespace {

// Drives the options dialog through the main window's own Options1Click and checks three outcomes:
// the letter now in ImagUnitChar, the key left in the settings store, and what the main window
// shows. Each test gets a fresh TForm1 and TForm3, and Form3 points at the latter for as long as
// the test runs. The action to perform is handed over before the dialog opens, because the call
// that opens it returns only once it is closed. A saved "j" is the mere existence of this key, so
// a test that needs one creates the key and then rebuilds the main window, which looks for it when
// constructed.
const QString kKey = QString::fromLatin1(kSavedImagUnitJKey);

bool KeyExists(const QString& path) { return TSettingsStore().KeyExists(path); }

// Opening with true creates the key, and no value is written under it: its presence alone means
// "j", its absence "i". A main window that already exists does not notice, so call Restart()
// afterwards.
void SaveJ() {
    TSettingsStore store;
    store.OpenKey(kKey, true);
    store.CloseKey();
}

QByteArray SettingsFileContent() {
    QFile file(uitest::SettingsFile());
    // The placeholder keeps a missing file distinct from an empty one, so creating an empty file
    // would also count as a change.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// What the test does in the open dialog.
using DialogAction = std::function<void(TForm3&)>;

// Builds the usual visit to the dialog: pick a letter (0 is "i", anything else "j"), set the check
// box, then press OK or Cancel. The button comes last because it closes the dialog. The arguments
// are captured by value, since the returned action runs after this call has ended.
DialogAction Choose(int item, bool save, bool confirm) {
    return [=](TForm3& dialog) {
        Child<QRadioButton>(&dialog, item == 0 ? "RadioGroup1Item0" : "RadioGroup1Item1")->click();
        Child<QCheckBox>(&dialog, "CheckBox1")->setChecked(save);
        Child<QPushButton>(&dialog, confirm ? "BitBtn1" : "BitBtn2")->click();
    };
}

}  // namespace

class TForm3Test : public QObject {
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the private folder is in
    // place before any test touches the settings.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm3> dialog_;

    // Options1Click with action run on the open dialog; fails when the dialog
    // does not open modally.
    void RunOptions(const DialogAction& action) {
        // A failed QVERIFY inside the lambda leaves only the lambda. This flag carries the outcome
        // out, and it also stays false when no modal window appeared at all.
        bool ran = false;
        uitest::WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TForm3*>(modal);
            QVERIFY(dialog != nullptr);
            ran = true;
            action(*dialog);
        });
        // Blocks until the action has closed the dialog, so every action must end by accepting,
        // rejecting or closing it. The captured references remain valid for that whole time.
        form_->Options1Click();
        QVERIFY(ran);
        QVERIFY(!dialog_->isVisible());
    }

    // A new start of the program: one parser component exists at a time.
    void Restart() {
        // Needed before the next line: a plain assignment would construct the new form while the
        // old one, with its parser component, was still alive.
        form_.reset();
        form_ = std::make_unique<TForm1>();
    }

    // Uses isHidden because isVisible would also be false for a box whose window is not showing,
    // and these tests never call show() on the main window.
    bool ResultBoxShown() const { return !Child<QGroupBox>(form_.get(), "GroupBox1")->isHidden(); }
    // The label is also unhidden after a successful evaluation, so this does not by itself
    // indicate an error; the label's text tells the two apart.
    bool MessageShown() const { return !Child<QLabel>(form_.get(), "Label14")->isHidden(); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void init() {
        // Must precede the main window, which picks its letter from the stored settings while it
        // is being made. A key left by the previous test would start this one with "j".
        QFile::remove(uitest::SettingsFile());
        form_ = std::make_unique<TForm1>();
        dialog_ = std::make_unique<TForm3>();
        Form3 = dialog_.get();
        QVERIFY(ResultBoxShown());
    }
    void cleanup() {
        // Cleared first so that the global never points to a destroyed dialog.
        Form3 = nullptr;
        dialog_.reset();
        form_.reset();
    }

    void layoutOfTheDialog() {
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog_->size(), QSize(213, 168));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
        // A title and a close box only. The close box matters: a window that asks
        // for no button at all is offered every function, minimizing included.
        const Qt::WindowFlags flags = dialog_->windowFlags();
        // Qt::Dialog is a value of several bits that shares one with Qt::Window, so the type is
        // masked out and compared whole instead of being tested as a single flag.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        auto* group = Child<QGroupBox>(dialog_.get(), "RadioGroup1");
        QCOMPARE(group->title(), QStringLiteral("&Charakter for the imaginary unit"));
        QCOMPARE(group->geometry(), QRect(16, 8, 185, 49));
        auto* itemI = Child<QRadioButton>(group, "RadioGroup1Item0");
        auto* itemJ = Child<QRadioButton>(group, "RadioGroup1Item1");
        QCOMPARE(itemI->text(), QStringLiteral("i"));
        QCOMPARE(itemJ->text(), QStringLiteral("j"));
        QCOMPARE(itemI->y(), itemJ->y());  // two columns
        auto* check = Child<QCheckBox>(dialog_.get(), "CheckBox1");
        QCOMPARE(check->text(), QStringLiteral("Save this option"));
        QVERIFY(!check->isChecked());
        auto* ok = Child<QPushButton>(dialog_.get(), "BitBtn1");
        auto* cancel = Child<QPushButton>(dialog_.get(), "BitBtn2");
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(ok->geometry(), QRect(24, 136, 73, 25));
        QCOMPARE(cancel->geometry(), QRect(120, 136, 73, 25));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull() && !cancel->icon().isNull());
        // Tab order: OK (focused at the first showing), Cancel, the radio
        // group, the check box.
        RunOptions([](TForm3& dialog) {
            // Under load the window system activates the dialog a few event
            // loop turns after it is shown; the focus is set only then.
            QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                        dialog.isAncestorOf(QApplication::focusWidget()));
            QStringList order;
            for (int step = 0; step < 4; ++step) {
                // The name is noted before Tab is pressed, so the first entry is the initial focus
                // and the target of the fourth Tab is not recorded. The radio group counts as one
                // stop: only its checked item appears.
                order << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(order, QStringList({"BitBtn1", "BitBtn2", "RadioGroup1Item0", "CheckBox1"}));
            dialog.reject();
        });
    }

    void chooseJWithoutSaving() {
        RunOptions(Choose(1, false, true));
        QCOMPARE(ImagUnitChar, 'j');
        QVERIFY(!KeyExists(kKey));
        // OK evaluates the unchanged edit text again: with "j" as the unit, "3i"
        // is no number.
        QCOMPARE(Child<QLineEdit>(form_.get(), "Edit1")->text(), QStringLiteral("sin(3i+4)"));
        QVERIFY(!ResultBoxShown());
        QVERIFY(MessageShown());
        QCOMPARE(Child<QLabel>(form_.get(), "Label14")->text(),
                 QStringLiteral("Syntax Error: Invalid expression"));
        // The next start uses "i" again.
        Restart();
        // Without a stored key the choice lasted only for that run.
        QCOMPARE(ImagUnitChar, 'i');
    }

    void saveJ() {
        RunOptions(Choose(1, true, true));
        QCOMPARE(ImagUnitChar, 'j');
        QVERIFY(KeyExists(kKey));
        QVERIFY(KeyExists(QStringLiteral("Software/ZORV/Brevanto")));
        QVERIFY(KeyExists(QStringLiteral("Software/ZORV")));
        QVERIFY(QFile::exists(uitest::SettingsFile()));  // in the private folder

        Restart();
        QCOMPARE(ImagUnitChar, 'j');
        QCOMPARE(Child<QLineEdit>(form_.get(), "Edit1")->text(), QStringLiteral("sin(3j+4)"));
        // The real part of sin(4+3j) is sin 4 times cosh 3, about -0.7568 * 10.0677 = -7.619, so
        // the default expression was evaluated with "j" as the unit.
        QCOMPARE(Child<QLabel>(form_.get(), "Label10")->text(),
                 QStringLiteral("-7.61923172032141"));
    }

    void saveIDeletesTheKeyAndKeepsItsParents() {
        // The window made in init() has already settled on "i"; the restart lets a new one find
        // the key.
        SaveJ();
        Restart();
        QCOMPARE(ImagUnitChar, 'j');
        RunOptions([](TForm3& dialog) {
            QCOMPARE(dialog.ItemIndex(), 1);  // the letter in use
            Choose(0, true, true)(dialog);
        });
        QCOMPARE(ImagUnitChar, 'i');
        QVERIFY(!KeyExists(kKey));
        QVERIFY(KeyExists(QStringLiteral("Software/ZORV/Brevanto")));
        QVERIFY(KeyExists(QStringLiteral("Software/ZORV")));
    }

    void saveIWithoutKeyChangesNothing() {
        // Taken after the main window was built, so anything its construction may write is part of
        // the baseline.
        const QByteArray before = SettingsFileContent();
        RunOptions(Choose(0, true, true));
        QCOMPARE(ImagUnitChar, 'i');
        QVERIFY(!KeyExists(kKey));
        QCOMPARE(SettingsFileContent(), before);
    }

    void okEvaluatesWithTheNewLetter() {
        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        edit->setText(QStringLiteral("2j"));
        // Setting the text does not evaluate it; this click does, and it fails while "i" is the
        // unit.
        form_->BitBtn1Click();
        QVERIFY(!ResultBoxShown());  // "j" is no unit yet
        RunOptions(Choose(1, false, true));
        QVERIFY(ResultBoxShown());
        QCOMPARE(Child<QLabel>(form_.get(), "Label11")->text(), QStringLiteral("2"));
        QCOMPARE(Child<QLabel>(form_.get(), "Label14")->text(), QString());
        // Back to "i": the same text fails at once, without another Enter.
        RunOptions(Choose(0, false, true));
        QVERIFY(!ResultBoxShown());
        QCOMPARE(Child<QLabel>(form_.get(), "Label14")->text(),
                 QStringLiteral("Syntax Error: Invalid expression"));
        QCOMPARE(edit->text(), QStringLiteral("2j"));
    }

    void cancelAndEscapeChangeNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelAndEscapeChangeNothing() {
        QFETCH(bool, escape);
        RunOptions([escape](TForm3& dialog) {
            Child<QRadioButton>(&dialog, "RadioGroup1Item1")->click();
            // Both controls are changed, so leaving the dialog has to discard the letter as well
            // as the request to save it.
            Child<QCheckBox>(&dialog, "CheckBox1")->setChecked(true);
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                Child<QPushButton>(&dialog, "BitBtn2")->click();
            }
        });
        QCOMPARE(ImagUnitChar, 'i');
        QVERIFY(!KeyExists(kKey));
        // The default expression's result is still on show; had "j" been taken over, evaluating
        // "sin(3i+4)" again would have hidden it.
        QVERIFY(ResultBoxShown());
        QVERIFY(MessageShown());
        // The next showing selects the letter in use again; the check box
        // keeps its state within the run.
        RunOptions([](TForm3& dialog) {
            QCOMPARE(dialog.ItemIndex(), 0);
            QVERIFY(dialog.SaveChecked());
            dialog.reject();
        });
    }

    void staysAboveAPinnedHelpWindow_data() {
        QTest::addColumn<bool>("helpShown");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("no help window") << false << false;
        QTest::newRow("help window not pinned") << true << false;
        QTest::newRow("pinned help window") << true << true;
    }
    void staysAboveAPinnedHelpWindow() {
        QFETCH(bool, helpShown);
        QFETCH(bool, pinned);
        TForm2 help;
        // The dialog finds the help window through this global. It is reset below, before the
        // local object goes out of scope.
        Form2 = &help;
        if (helpShown) help.show();
        if (pinned) Child<QToolButton>(&help, "SpeedButton1")->click();
        QCOMPARE(help.StaysOnTop(), pinned);
        bool onTop = false;
        RunOptions([&onTop](TForm3& dialog) {
            // Read while the dialog is open, since the layer is chosen for each showing from the
            // state of the help window.
            onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            dialog.reject();
        });
        Form2 = nullptr;
        QCOMPARE(onTop, pinned);
        // The close box stays whatever the layer.
        QVERIFY(dialog_->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void closeBoxCancels() {
        RunOptions([](TForm3& dialog) {
            Child<QRadioButton>(&dialog, "RadioGroup1Item1")->click();
            dialog.close();
        });
        QCOMPARE(ImagUnitChar, 'i');
        QVERIFY(ResultBoxShown());
    }

    void enterConfirms() {
        RunOptions([](TForm3& dialog) {
            Child<QRadioButton>(&dialog, "RadioGroup1Item1")->click();
            Child<QPushButton>(&dialog, "BitBtn1")->setFocus();
            // The key goes to the dialog itself, and QDialog turns Return into a click on its
            // default button.
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        QCOMPARE(ImagUnitChar, 'j');
        QVERIFY(!ResultBoxShown());
        QVERIFY(MessageShown());
    }

    void failingStoreIsSilent() {
        // A config "folder" below a plain file cannot be created.
        const QString blocker = uitest::ConfigFolder() + QStringLiteral("/blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Affects only QSettings objects created from here on, hence the restart that follows.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           blocker + QStringLiteral("/config"));
        Restart();
        RunOptions(Choose(1, true, true));
        // Restored before the checks, because a failing check leaves the function at once and
        // later tests would inherit the unusable path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, uitest::ConfigFolder());
        // The letter still changes for this run even though it could not be stored.
        QCOMPARE(ImagUnitChar, 'j');
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!QFile::exists(uitest::SettingsFile()));
    }
};

QTEST_MAIN(TForm3Test)
#include "TForm3Test.moc"
