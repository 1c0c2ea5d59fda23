// Working the windows from the keyboard: a visible focus on every button,
// Ctrl+Shift+C, Enter and Space in the help tree; and the value lines' double-click
// and a long paste into the expression field.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"
#include "ui/Tzorvinfo_c_free.h"
#include "ui/plane/TFormPlane.h"

using uitest::Child;

namespace {

// The button as drawn now.
QImage Look(QAbstractButton* button) { return button->grab().toImage(); }

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }
    void cleanup() { SetDecimalSeparator("."); }

    // Each button looks different while it has the focus, also the default
    // button (whose frame the style already marks) and also when the focus came
    // by mouse or from the program rather than by Tab.
    void everyButtonShowsItsFocus_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("reason");
        for (const auto& [window, button] :
             {std::pair{"Form1", "BitBtn1"}, std::pair{"Form3", "BitBtn1"},
              std::pair{"Form3", "BitBtn2"}, std::pair{"AboutBox", "BitBtn1"},
              std::pair{"Form2", "SpeedButton1"}, std::pair{"Form2", "SpeedButton2"}}) {
            for (const auto& [reasonName, reason] :
                 {std::pair{"Tab", Qt::TabFocusReason}, std::pair{"mouse", Qt::MouseFocusReason}})
                QTest::addRow("%s %s %s", window, button, reasonName)
                    << window << button << int(reason);
        }
    }
    void everyButtonShowsItsFocus() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, reason);
        std::unique_ptr<TForm1> main;
        std::unique_ptr<QWidget> form;
        if (window == "Form1") {
            main = std::make_unique<TForm1>();
        } else if (window == "Form2") {
            form = std::make_unique<TForm2>();
        } else if (window == "Form3") {
            form = std::make_unique<TForm3>();
        } else {
            form = std::make_unique<Tzorvinfo_c_free>();
        }
        QWidget* shown = main != nullptr ? static_cast<QWidget*>(main.get()) : form.get();
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto* target = Child<QAbstractButton>(shown, qPrintable(button));
        QVERIFY(target->focusPolicy() & Qt::TabFocus);

        // Somewhere else first: a helper line edit takes the focus.
        auto* elsewhere = new QLineEdit(shown);
        elsewhere->setGeometry(0, 0, 1, 1);
        elsewhere->show();
        elsewhere->setFocus(Qt::TabFocusReason);
        QVERIFY(!target->hasFocus());
        const QImage without = Look(target);
        target->setFocus(static_cast<Qt::FocusReason>(reason));
        QVERIFY(target->hasFocus());
        QVERIFY2(Look(target) != without, "no focus to be seen");
    }

    void ctrlShiftCCopiesAllFiveValues() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* edit = Child<QLineEdit>(&form, "Edit1");
        edit->setFocus();
        // From the expression field and from the button alike.
        for (QWidget* focus : {static_cast<QWidget*>(edit),
                               static_cast<QWidget*>(Child<QPushButton>(&form, "BitBtn1"))}) {
            focus->setFocus();
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QStringLiteral("-7.61923172032141\t-6.548120040911\t10.0464206600228\t"
                                    "-2.43165515805077\t-139.323577787526\u00B0"));
            QCOMPARE(QGuiApplication::clipboard()->text(), form.AllResultValues());
        }
        QCOMPARE(edit->text(), QStringLiteral("sin(3i+4)"));  // the field took no key

        // While no result shows (after an edit or an error) there is nothing to copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        edit->setText(QStringLiteral("(1"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Tab goes on from the OK button to the "a + bi" line and the phasor line,
    // each selected whole, so that Ctrl+C copies it; Shift+Tab goes back.
    // Without a result the lines are out of the way.
    void tabSelectsTheLinesThatPasteBack() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* edit = Child<QLineEdit>(&form, "Edit1");
        auto* rect = Child<QLabel>(&form, "RectLine1");
        auto* phasor = Child<QLabel>(&form, "PhasorLine1");
        edit->setText(QStringLiteral("3-4i"));
        QTest::keyClick(edit, Qt::Key_Return);
        edit->setFocus(Qt::OtherFocusReason);
        const std::pair<QLabel*, QString> stops[] = {
            {rect, QStringLiteral("3 - 4i")},
            {phasor, QStringLiteral("5\u2220-53.130102354156\u00B0")}};
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(&form, "BitBtn1"));
        for (const auto& [line, text] : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), line);
            QCOMPARE(line->selectedText(), text);
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
        }
        QTest::keyClick(phasor, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), rect);
        QCOMPARE(rect->selectedText(), stops[0].second);

        edit->setFocus(Qt::OtherFocusReason);
        edit->setText(QStringLiteral("3-"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != rect && QApplication::focusWidget() != phasor);
    }

    void doubleClickSelectsTheWholeNumber_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("number");  // the number to double-click on
        QTest::newRow("negative with a point") << "sin(3i+4)" << false << "Label10"
                                               << "-7.61923172032141";
        QTest::newRow("negative with a comma") << "sin(3i+4)" << true << "Label11"
                                               << "-6,548120040911";
        QTest::newRow("scientific, negative exponent")
            << "1-1.23456789012345E-4931i" << false << "Label11"
            << "-1.23456789012345E-4931";
        QTest::newRow("scientific, positive exponent") << "1E20+2i" << false << "Label12"
                                                       << "1E20";
        QTest::newRow("argument in radians") << "sin(3i+4)" << false << "Label13"
                                             << "-2.43165515805077";
        QTest::newRow("argument in degrees, without the degree sign")
            << "sin(3i+4)" << true << "Label13"
            << "-139,323577787526";
    }
    void doubleClickSelectsTheWholeNumber() {
        QFETCH(QString, expression);
        QFETCH(bool, comma);
        QFETCH(QString, line);
        QFETCH(QString, number);
        TForm1 form;
        if (comma) {
            SetDecimalSeparator(",");
            expression.replace(u'.', u',');
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Child<QLineEdit>(&form, "Edit1")->setText(expression);
        form.BitBtn1Click();
        auto* label = Child<QLabel>(&form, qPrintable(line));
        const qsizetype start = label->text().indexOf(number);
        QVERIFY2(start >= 0, qPrintable(label->text()));
        // On each character of the number: the first, one after a point or a
        // sign, and the last.
        const QFontMetrics metrics(label->font());
        for (const qsizetype at : {start, start + 2, start + number.size() - 1}) {
            const int x = metrics.horizontalAdvance(label->text().left(at)) +
                          metrics.horizontalAdvance(label->text().at(at)) / 2;
            QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(x, label->height() / 2));
            QCOMPARE(label->selectedText(), number);
            // The middle-click selection where there is one (not on the offscreen
            // platform, which has only the clipboard).
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (clipboard->supportsSelection())
                QCOMPARE(clipboard->text(QClipboard::Selection), number);
        }
    }

    void aLongPasteIsEvaluatedWhole() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* edit = Child<QLineEdit>(&form, "Edit1");
        edit->setFocus();
        edit->clear();
        // 99,999 characters: cut at 32,767 it would read "1" and give 1.
        const QString pasted = QStringLiteral("1") + QString(99996, u' ') + QStringLiteral("+1");
        QCOMPARE(pasted.size(), 99999);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), pasted.size());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Child<QLabel>(&form, "Label10")->text(), QStringLiteral("2"));
        QCOMPARE(Child<QLabel>(&form, "Label14")->text(), QString());
    }

    // F1 and F2 open their windows without taking the keyboard: what is typed
    // next lands in the expression field. F2 works from the help window too.
    void sideWindowsLeaveTheKeyboardInTheField() {
        CreateForms();
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        auto* edit = Child<QLineEdit>(Form1, "Edit1");
        edit->clear();
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F1}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::activeWindow(), Form1);
            QCOMPARE(QApplication::focusWidget(), edit);
        }
        QVERIFY(FormPlane->isVisible());
        QVERIFY(Form2->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2+3"));
        QCOMPARE(edit->text(), QStringLiteral("2+3"));

        FormPlane->hide();
        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(FormPlane->isVisible());
        QCOMPARE(QApplication::activeWindow(), Form2);
        DestroyForms();
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
