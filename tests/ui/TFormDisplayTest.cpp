// The display options dialog and the main window's Display1Click: the result
// lines follow the options chosen, and the next start reads them back.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "component/DisplayOptions.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"
#include "ui/TFormDisplay.h"

using uitest::Child;

// Changes notation, digits and argument range in the display dialog, opened through the main
// window's Display1Click, and checks the result labels and the global DisplayOptions. That global
// outlives the forms, so it is put back to defaults around each test. A restart is played by
// destroying the form, resetting the global and building a new form, which loads the stored
// options.
class TFormDisplayTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TForm1> form_;

    // Display1Click with action run on the open dialog.
    void RunDisplay(const std::function<void(TFormDisplay&)>& action) {
        bool ran = false;
        // Registered beforehand because Display1Click returns only after the dialog has closed;
        // the action must therefore close it.
        uitest::WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFormDisplay*>(modal);
            QVERIFY(dialog != nullptr);
            ran = true;
            action(*dialog);
        });
        form_->Display1Click();
        QVERIFY(ran);
    }

    QString Line(const char* name) const { return Child<QLabel>(form_.get(), name)->text(); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void init() {
        QFile::remove(uitest::SettingsFile());
        // Reset before the form is built, because its construction may overwrite the global with
        // stored options.
        DisplayOptions = TDisplayOptions{};
        form_ = std::make_unique<TForm1>();
    }
    void cleanup() {
        form_.reset();
        DisplayOptions = TDisplayOptions{};
    }

    void chosenOptionsShowAndAreKept() {
        Child<QLineEdit>(form_.get(), "Edit1")->setText(QStringLiteral("-i/2950"));
        form_->BitBtn1Click();
        QCOMPARE(Line("Label11"), QStringLiteral("-0.000338983050847458"));
        RunDisplay([](TFormDisplay& dialog) {
            Child<QComboBox>(&dialog, "NotationBox")->setCurrentIndex(1);
            Child<QSpinBox>(&dialog, "DigitsBox")->setValue(21);
            Child<QComboBox>(&dialog, "RangeBox")->setCurrentIndex(1);
            Child<QPushButton>(&dialog, "BitBtn1")->click();
        });
        // -1/2950 is about -0.000338983; engineering notation takes an exponent divisible by
        // three, giving -338.98...E-6. The label changes without another evaluation being
        // requested here.
        QCOMPARE(Line("Label11"), QStringLiteral("-338.98305084745762711E-6"));
        // The value lies on the negative imaginary axis, at -90 degrees; the positive range adds a
        // full turn: -90 + 360 = 270.
        QVERIFY(Line("Label13").endsWith(QStringLiteral("= 270\u00B0")));

        // The next start reads the options back.
        form_.reset();
        // Wipes the values still in memory, so the comparisons below can succeed only through the
        // settings file.
        DisplayOptions = TDisplayOptions{};
        form_ = std::make_unique<TForm1>();
        QCOMPARE(DisplayOptions.notation, TNotation::Engineering);
        QCOMPARE(DisplayOptions.digits, 21);
        QCOMPARE(DisplayOptions.argumentRange, TArgumentRange::Positive);
    }

    void cancelChangesNothing() {
        RunDisplay([](TFormDisplay& dialog) {
            Child<QComboBox>(&dialog, "NotationBox")->setCurrentIndex(2);
            Child<QPushButton>(&dialog, "BitBtn2")->click();
        });
        QCOMPARE(DisplayOptions.notation, TNotation::Standard);
        // Passes if the file is missing, cannot be opened, or has no "Display" in it, since other
        // settings may legitimately have created it.
        QVERIFY(!QFile::exists(uitest::SettingsFile()) ||
                !QFile(uitest::SettingsFile()).open(QIODevice::ReadOnly) ||
                !QFile(uitest::SettingsFile()).readAll().contains("Display"));
    }
};

QTEST_MAIN(TFormDisplayTest)
#include "TFormDisplayTest.moc"
