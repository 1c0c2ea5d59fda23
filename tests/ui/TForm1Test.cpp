// The main window: what FormCreate does and in which order, the result lines and
// messages, Enter, the decimal symbol, copying results and the caption.

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/EngineText.h"
#include "ui/SettingsStore.h"
#include "ui/TForm1.h"

using uitest::Child;

namespace {

// The whole caption with the version that the default constructor finds. The tests that pass
// another file expect the same text cut off after "V ".
const QString kCaption = QStringLiteral("ZORV Complex Calculator 1999   V 1.0.0.0");
// The client area's height: the result box with its six lines, and room under it.
constexpr int kClientHeight = 263;

// Holds the lines as text, not as numbers, so that digits, decimal symbol and degree sign are
// compared too.
struct ShownResult {
    QString re, im, r, phi, message;
};

// The four value lines and the message line, with the result box's and the
// message line's visibility.
struct WindowState {
    bool boxShown;
    bool messageShown;
    ShownResult texts;
};

// Asks isHidden, which tells whether a widget itself is hidden. isVisible would be false for every
// child of a window that has not been shown, and several tests never show theirs. The two flags
// are independent: after a success the message line is shown but empty.
WindowState Read(const TForm1& form) {
    return {!Child<QGroupBox>(&form, "GroupBox1")->isHidden(),
            !Child<QLabel>(&form, "Label14")->isHidden(),
            {Child<QLabel>(&form, "Label10")->text(), Child<QLabel>(&form, "Label11")->text(),
             Child<QLabel>(&form, "Label12")->text(), Child<QLabel>(&form, "Label13")->text(),
             Child<QLabel>(&form, "Label14")->text()}};
}

// Replaces the field's text and calls the button's handler directly, without a key or mouse event.
// Success is not checked, because many callers pass text that must fail.
void Evaluate(TForm1& form, const QString& text) {
    Child<QLineEdit>(&form, "Edit1")->setText(text);
    form.BitBtn1Click();
}

// The result of the default expression: sin 4 * cosh 3 is about -7.619 and cos 4 * sinh 3 about
// -6.548. Both parts are negative, so the angle lies in the third quadrant, at -2.43 radians or
// -139.32 degrees. Other tests use it as the previous result that stays in the hidden lines.
const ShownResult kSin3i4 = {"-7.61923172032141", "-6.548120040911", "10.0464206600228",
                             QStringLiteral("-2.43165515805077 = -139.323577787526\u00B0"), ""};

}  // namespace

// The tests build the window themselves, not in init, because its constructor already does what
// many of them check: it presents the about box, reads the saved unit letter and evaluates the
// default expression. Hooks, settings and the file for the caption must therefore be prepared
// first. The controls are found by their object names, so a renamed control breaks these tests.
class TForm1Test : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it builds the application object, so the settings folder is
    // already the private one when init opens the store.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    // Held as a member so that cleanup destroys the window even when a failed check leaves the
    // test early.
    std::unique_ptr<TForm1> form_;

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void init() {
        // The mere presence of this key makes a window start with "j", so it must be gone before a
        // test builds one.
        TSettingsStore().DeleteKey(QString::fromLatin1(kSavedImagUnitJKey));
        uitest::quietAboutBoxCalls = 0;
        // startUpRunsItsStepsInOrder leaves a hook here that refers to its local variables. A
        // later window would call it after those variables are gone.
        uitest::onQuietAboutBox = nullptr;
    }
    void cleanup() {
        form_.reset();
        // The symbol is global and would otherwise stay a comma if decimalSymbolFollowsTheLocale
        // stopped half way.
        SetDecimalSeparator(".");
    }

    void startUpRunsItsStepsInOrder() {
        // While the about box is up, the window exists but is not shown: its
        // caption is set, the default expression not yet evaluated.
        bool checkedDuringAboutBox = false;
        // A failed QVERIFY in this hook returns from the hook alone. The flag set on its last line
        // is what tells the test that the checks were reached and passed.
        uitest::onQuietAboutBox = [&] {
            // The constructor is still running at this point and form_ is not yet assigned, so the
            // window has to be looked up among the application's top-level widgets by its object
            // name.
            const auto* form = qobject_cast<TForm1*>([] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (widget->objectName() == "Form1") return widget;
                }
                // The cast gives both return statements the same type, QWidget*, which the deduced
                // return type of the lambda requires.
                return static_cast<QWidget*>(nullptr);
            }());
            QVERIFY(form != nullptr);
            QVERIFY(!form->isVisible());
            QCOMPARE(form->windowTitle(), kCaption);
            // Three blanks are the line's text before the first evaluation; an evaluation that
            // came too early would have replaced them.
            QCOMPARE(Child<QLabel>(form, "Label10")->text(), QStringLiteral("   "));
            QVERIFY(Child<QGroupBox>(form, "GroupBox1")->isHidden());
            // The unit letter has to be settled by now, because the default expression is written
            // with it.
            QCOMPARE(ImagUnitChar, 'i');
            checkedDuringAboutBox = true;
        };
        // The hook above runs inside this call, before make_unique returns.
        form_ = std::make_unique<TForm1>();
        QVERIFY(checkedDuringAboutBox);
        QCOMPARE(uitest::quietAboutBoxCalls, 1);

        QCOMPARE(form_->windowTitle(), kCaption);
        QCOMPARE(Child<QLineEdit>(form_.get(), "Edit1")->text(), QStringLiteral("sin(3i+4)"));
        const WindowState state = Read(*form_);
        QVERIFY(state.boxShown);
        QVERIFY(state.messageShown);
        QCOMPARE(state.texts.re, kSin3i4.re);
        QCOMPARE(state.texts.im, kSin3i4.im);
        QCOMPARE(state.texts.r, kSin3i4.r);
        QCOMPARE(state.texts.phi, kSin3i4.phi);
        QCOMPARE(state.texts.message, QString());
        QVERIFY(!form_->windowIcon().isNull());
    }

    void startUpWithSavedJ() {
        TSettingsStore store;
        // The key is created and left without a value, as its presence is enough. It must exist
        // before the window is built, because the letter is read during construction.
        QVERIFY(store.OpenKey(QString::fromLatin1(kSavedImagUnitJKey), true));
        store.CloseKey();

        form_ = std::make_unique<TForm1>();
        QCOMPARE(ImagUnitChar, 'j');
        QCOMPARE(Child<QLineEdit>(form_.get(), "Edit1")->text(), QStringLiteral("sin(3j+4)"));
        const WindowState state = Read(*form_);
        QVERIFY(state.boxShown);
        // The same number as with "i": the letter changes how the expression is written, not its
        // value.
        QCOMPARE(state.texts.re, kSin3i4.re);
        QCOMPARE(state.texts.phi, kSin3i4.phi);
    }

    void layoutOfTheWindow() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        // Size and position are compared after the window system has shown the window, since the
        // frame around it is not settled before.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // 509 x 263 or wider, as the value font needs (ResultWidthTest).
        QVERIFY(form_->centralWidget()->width() >= 509);
        QCOMPARE(form_->centralWidget()->height(), kClientHeight);
        // Equal limits mean that the user cannot resize the window, which also explains the absent
        // maximize button below.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QPoint screenCentre = form_->screen()->availableGeometry().center();
        // A few pixels are allowed because the halves of odd sizes are rounded.
        QVERIFY((form_->frameGeometry().center() - screenCentre).manhattanLength() <= 4);

        // Positions for a client area 509 wide, the smallest one allowed. A wider one is accounted
        // for through "extra" in the loop.
        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {{"Edit1", {16, 32, 361, 24}},
                        {"BitBtn1", {400, 32, 97, 25}},
                        {"GroupBox1", {16, 72, 481, 177}}};
        // Everything right of the field's left edge moves with the extra width.
        const int extra = form_->centralWidget()->width() - 509;
        // With a client area of 529, for example, extra is 20: BitBtn1 moves from 400 to 420,
        // while Edit1 grows from 361 to 381 and GroupBox1 from 481 to 501. A control at the left
        // edge of 16 grows, one further right moves.
        for (const auto& control : controls) {
            QRect expected = control.geometry;
            if (control.geometry.left() > 16)
                expected.translate(extra, 0);
            else
                expected.setWidth(expected.width() + extra);
            QCOMPARE(Child<QWidget>(form_.get(), control.name)->geometry(), expected);
        }
        // Positions count from the corner of the label's parent, so the rows inside the result box
        // start from the box and not from the window.
        const struct {
            const char* name;
            QPoint position;
            const char16_t* text;
        } labels[] = {{"Label1", {16, 8}, u"Expression:"},
                      {"Label2", {16, 24}, u"Real Part:"},
                      {"Label3", {16, 48}, u"Imaginary Part:"},
                      {"Label4", {16, 72}, u"Absolute:"},
                      {"Label5", {16, 96}, u"Argument | Phase:"},
                      {"Label6", {122, 24}, u"Re ="},
                      {"Label7", {126, 48}, u"Im ="},
                      {"Label8", {136, 72}, u"r ="},
                      {"Label9", {132, 96}, u"\u03D5 ="},
                      {"Label16", {16, 120}, u"Rectangular:"},
                      {"Label18", {16, 144}, u"Phasor:"},
                      {"Label14", {16, 72}, u""}};
        for (const auto& label : labels) {
            const auto* widget = Child<QLabel>(form_.get(), label.name);
            // The phi line is lifted onto its row's baseline (phiStandsOnTheBaseline).
            if (QByteArray(label.name) == "Label9")
                QCOMPARE(widget->x(), label.position.x());
            else
                QCOMPARE(widget->pos(), label.position);
            QCOMPARE(widget->text(), QString::fromUtf16(label.text));
        }
        // The equals signs end near x = 150, left of the values at x = 160.
        QCOMPARE(Child<QLabel>(form_.get(), "Label17")->text(), QStringLiteral("a + bi ="));
        QCOMPARE(Child<QLabel>(form_.get(), "Label19")->text(),
                 QStringLiteral("r\u2220\u03D5\u00B0 ="));
        // A range instead of exact positions, because the width of these texts depends on the
        // font. The upper limit matters most: at 160 a caption would run into the value next to
        // it.
        for (const char* name : {"Label6", "Label7", "Label8", "Label9", "Label17", "Label19"}) {
            const int right = Child<QLabel>(form_.get(), name)->geometry().right();
            QVERIFY2(right >= 140 && right < 160, name);
        }
        const auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        QCOMPARE(edit->toolTip(), QStringLiteral("Type in the expression you want to evaluate"));
        // Tab must lead from the field straight to the button.
        QCOMPARE(edit->nextInFocusChain(), Child<QPushButton>(form_.get(), "BitBtn1"));
        QCOMPARE(Child<QPushButton>(form_.get(), "BitBtn1")->text(), QStringLiteral("OK"));
        QVERIFY(!Child<QPushButton>(form_.get(), "BitBtn1")->icon().isNull());

        const QList<QAction*> bar = form_->menuBar()->actions();
        QCOMPARE(bar.size(), 6);
        QCOMPARE(bar[0]->text(), QStringLiteral("&Options"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Display"));
        QCOMPARE(bar[2]->text(), QStringLiteral("&Edit"));
        QCOMPARE(bar[3]->text(), QStringLiteral("&View"));
        QCOMPARE(bar[4]->text(), QStringLiteral("&?"));
        QCOMPARE(bar[5]->text(), QStringLiteral("&Quit"));
        // Object names are checked along with texts and shortcuts, since the tests fetch menu
        // entries by name.
        const QList<QAction*> view = bar[3]->menu()->actions();
        QCOMPARE(view.size(), 3);
        QCOMPARE(view[0]->objectName(), QStringLiteral("Plane1"));
        QCOMPARE(view[0]->text(), QStringLiteral("Complex &Plane"));
        QCOMPARE(view[0]->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(view[1]->objectName(), QStringLiteral("Variables1"));
        QCOMPARE(view[1]->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(view[2]->objectName(), QStringLiteral("History1"));
        QCOMPARE(view[2]->shortcut(), QKeySequence(Qt::Key_F4));
        const QList<QAction*> help = bar[4]->menu()->actions();
        QCOMPARE(help.size(), 2);
        QCOMPARE(help[0]->objectName(), QStringLiteral("Help1"));
        QCOMPARE(help[0]->text(), QStringLiteral("&Help"));
        QCOMPARE(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(help[1]->objectName(), QStringLiteral("Info1"));
        QCOMPARE(help[1]->text(), QStringLiteral("&About"));
    }

    // The "=" of "phi =" is drawn as high in its row as the "=" of "Re =" in
    // its own, although phi comes from a taller fallback font.
    void phiStandsOnTheBaseline() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Drawn pixels are compared because label positions alone do not tell where a fallback
        // font puts its glyphs. Label geometry serves as pixel coordinates in this image, which
        // holds at a device pixel ratio of 1.
        const QImage box = Child<QGroupBox>(form_.get(), "GroupBox1")->grab().toImage();
        // Returns the distance from the row's top to the first dark pixel of the "=". Scanning
        // just the last character's width keeps the other glyphs of the caption, which may reach
        // higher, out of the search.
        const auto equalsTop = [&box](const QLabel* label, int rowTop) {
            // The "=" is the last character; its top is the first dark row.
            const QRect place = label->geometry();
            const int width = label->fontMetrics().horizontalAdvance(QLatin1Char('='));
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.right() - width; x <= place.right(); ++x)
                    if (qGray(box.pixel(x, y)) < 100) return y - rowTop;
            // Stands for "no dark pixel found" and lies far outside the distances possible in a
            // row.
            return -1000;
        };
        const int re = equalsTop(Child<QLabel>(form_.get(), "Label6"), 24);
        // Without this check, a search that failed for every label would compare -1000 with -1000
        // and pass.
        QVERIFY(re > -1000);
        // 96 is the row's nominal top, as 24 is for "Re =". The label's own y cannot be used,
        // because it is moved to line up the baseline.
        QCOMPARE(equalsTop(Child<QLabel>(form_.get(), "Label9"), 96), re);
        // So does the "=" of the phasor line's "r∠ϕ° =", with two fallback characters.
        QCOMPARE(equalsTop(Child<QLabel>(form_.get(), "Label19"), 144), re);
    }

    void typingHidesResultAndMessage() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        // One key press has to hide both parts. The message line counts too: after the start-up
        // evaluation it is shown with an empty text.
        QTest::keyClick(Child<QLineEdit>(form_.get(), "Edit1"), Qt::Key_X);
        const WindowState state = Read(*form_);
        QVERIFY(!state.boxShown);
        QVERIFY(!state.messageShown);
        // The value lines keep their text while hidden.
        QCOMPARE(state.texts.re, kSin3i4.re);
    }

    // The note stands in the hint line under the result box, whole; the window
    // grows to hold it and shrinks back when it goes.
    void branchCutNoteInTheHintLine() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        const auto* hint = Child<QLabel>(form_.get(), "Label15");
        const auto* box = Child<QGroupBox>(form_.get(), "GroupBox1");
        const QWidget* client = form_->centralWidget();
        // The minus sign negates 1 + 0i as a whole and gives -1 - 0i, the lower side of the cut.
        // That is why the note names "-1 - 0i" and offers -1+0i as the way to the other side.
        Evaluate(*form_, QStringLiteral("ln(-1)"));
        QVERIFY(!hint->isHidden());
        QVERIFY(hint->text().startsWith(QStringLiteral("-1 - 0i lies on the cut of ln")));
        QVERIFY(hint->text().endsWith(QStringLiteral("(type ln(-1+0i)).")));
        QVERIFY(hint->y() > box->geometry().bottom());
        QVERIFY(hint->geometry().bottom() < client->height());
        // kClientHeight has no room for the note, so the window must have grown; the loop below
        // expects exactly the old height again.
        QVERIFY(client->height() > kClientHeight);
        // +0i is on the cut as well; the note then names the side above.
        Evaluate(*form_, QStringLiteral("ln(-1+0i)"));
        QVERIFY(hint->text().contains(QStringLiteral("the side above the axis was taken")));
        // An imaginary part of 1E-30 is enough to leave the cut, so the first text gets no note.
        // The other two have arguments that are not on it at all.
        for (const char* text : {"ln(-1+1E-30i)+0", "ln(2)+1", "sin(2)"}) {
            Evaluate(*form_, QString::fromLatin1(text));
            QVERIFY2(hint->isHidden(), text);
            QCOMPARE(client->height(), kClientHeight);
        }
        Evaluate(*form_, QStringLiteral("ln(-1)"));
        // Typing has to remove the note and the extra height at once, without waiting for another
        // evaluation.
        QTest::keyClick(Child<QLineEdit>(form_.get(), "Edit1"), Qt::Key_X);
        QVERIFY(hint->isHidden());
        QCOMPARE(client->height(), kClientHeight);
        // A failure puts the hint back in its own place, over the hidden box.
        Evaluate(*form_, QStringLiteral("(1"));
        QVERIFY(!hint->isHidden());
        // The hint line has two places: under the result box for a note, and here, 24 below the
        // message line, for a failure. This evaluation follows a note, so it shows that the line
        // is moved back.
        QCOMPARE(hint->y(), 96);
        // The letter is global. It is restored right after the evaluation and before the checks,
        // because a failed check would return from the test and leave "j" behind.
        ImagUnitChar = 'j';
        Evaluate(*form_, QStringLiteral("ln(-1)"));
        ImagUnitChar = 'i';
        QVERIFY(hint->text().startsWith(QStringLiteral("-1 - 0j lies on the cut")));
        QVERIFY(hint->text().contains(QStringLiteral("(type ln(-1+0j))")));
    }

    // The Values box lists a multivalued result's values, principal first, and
    // is hidden where there is one value.
    void valuesOfAMultivaluedResult() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        const auto* values = Child<QGroupBox>(form_.get(), "GroupBox2");
        const auto* list = Child<QListWidget>(form_.get(), "ListBox1");
        const auto* box = Child<QGroupBox>(form_.get(), "GroupBox1");
        QVERIFY(values->isHidden());
        // The angle of -8 is 180 degrees and the cube root of its modulus is 2, so the roots lie
        // at 60, 180 and 300 degrees: 1+1.732i, -2 and 1-1.732i. The principal one, k=0, comes
        // first and is not the real root -2.
        Evaluate(*form_, QStringLiteral("(0-8)^(1/3)"));
        QVERIFY(!values->isHidden());
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("k=0: 1+1.73205080756888i"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("k=1: -2"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("k=2: 1-1.73205080756888i"));
        // Screen readers get their own text for an entry, without the equals sign and colon of the
        // visible one.
        QCOMPARE(list->item(1)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Value k=1 -2"));
        QCOMPARE(list->accessibleName(), QStringLiteral("Values"));
        // Under the note, inside the grown client area.
        const auto* hint = Child<QLabel>(form_.get(), "Label15");
        // The base lies on the negative real axis, so the note and the Values box show together
        // and the box has to go below the note.
        QVERIFY(!hint->isHidden());
        QVERIFY(values->y() > hint->geometry().bottom());
        QVERIFY(values->geometry().bottom() < form_->centralWidget()->height());
        // Many roots scroll in a list of five rows.
        Evaluate(*form_, QStringLiteral("(3+4i)^(1/64)"));
        // The exponent 1/64 gives 64 values. 3+4i is off the negative axis, so no note shows and
        // the box moves up under the result box.
        QCOMPARE(list->count(), 64);
        QVERIFY(hint->isHidden());
        QVERIFY(values->y() > box->geometry().bottom());
        // Five rows and the frame come to less than six row heights; a list that grew with its 64
        // entries would be far taller.
        QVERIFY(list->height() < 6 * list->sizeHintForRow(0));
        // An integer power such as 2^3 has one value, and a failure has none. The 64 roots shown
        // before also prove that the box is really taken away.
        for (const char* text : {"ln(2)+1", "2^3", "sin(2)", "1/0"}) {
            Evaluate(*form_, QString::fromLatin1(text));
            QVERIFY2(values->isHidden(), text);
        }
    }

    void enterEvaluatesOncePerPress_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void enterEvaluatesOncePerPress() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        edit->setFocus();
        edit->setText(QStringLiteral("2-3"));
        // The start-up evaluation is over by now, so the spy counts just what the key press
        // causes.
        QSignalSpy evaluated(form_.get(), &TForm1::Evaluated);
        QTest::keyClick(edit, static_cast<Qt::Key>(key), modifiers);
        // If the field and the button both answered the same press, the count would be 2.
        QCOMPARE(evaluated.count(), 1);
        QCOMPARE(Read(*form_).texts.re, QStringLiteral("-1"));
        // The modifiers must not put a character into the field either.
        QCOMPARE(edit->text(), QStringLiteral("2-3"));
    }

    void enterOnTheFocusedButtonEvaluatesOnce() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* button = Child<QPushButton>(form_.get(), "BitBtn1");
        button->setFocus();
        QSignalSpy evaluated(form_.get(), &TForm1::Evaluated);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(evaluated.count(), 1);
        QTest::mouseClick(button, Qt::LeftButton);
        // The spy keeps counting, so 2 means one evaluation for the key and one for the mouse
        // click.
        QCOMPARE(evaluated.count(), 2);
    }

    void resultsAndMessages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("re");

        QTest::newRow("unbalanced") << "(1" << false << "Wrong parentheses"
                                    << "";
        QTest::newRow("division by zero") << "1/0" << false << "Overflow | Division by zero"
                                          << "";
        QTest::newRow("empty") << "" << false << "Syntax Error: Invalid expression"
                               << "";
        QTest::newRow("blanks") << "   " << false << "Syntax Error: Invalid expression"
                                << "";
        QTest::newRow("unknown name") << "1+X" << false << "Unknown Identifier"
                                      << "";
        // The modulus of this result overflows: one message, no half-filled box.
        QTest::newRow("modulus overflows")
            << "1E4932+1E4932i" << false << "Overflow | Division by zero"
            << "";
        QTest::newRow("real result") << "2-3" << true << ""
                                     << "-1";
        // Function names and the unit letter are read in either case.
        QTest::newRow("upper case") << "SIN(3I+4)" << true << "" << kSin3i4.re;
        // Characters outside Latin-1 reach the engine as '?', never dropped
        // (dropped, this would read 2).
        QTest::newRow("euro sign")
            << QStringLiteral("2\u20AC") << false << "Syntax Error: Invalid expression"
            << "";
        // Typeset operators: the minus sign, the multiplication sign, the middle
        // dot and the division sign.
        QTest::newRow("minus sign") << QStringLiteral("3\u22124i") << true << ""
                                    << "3";
        QTest::newRow("leading minus sign") << QStringLiteral("\u22122") << true << ""
                                            << "-2";
        QTest::newRow("times") << QStringLiteral("2\u00D73") << true << ""
                               << "6";
        // 2 times 1+i is 2+2i, so the real part is 2. The row also shows that the dot works in
        // front of a bracket.
        QTest::newRow("middle dot") << QStringLiteral("2\u00B7(1+i)") << true << ""
                                    << "2";
        QTest::newRow("divided by") << QStringLiteral("3\u00F72") << true << ""
                                    << "1.5";
    }
    void resultsAndMessages() {
        QFETCH(QString, text);
        QFETCH(bool, boxShown);
        QFETCH(QString, message);
        QFETCH(QString, re);
        // The constructor evaluates sin(3i+4), which is the previous result that the failure
        // branch below expects in the hidden lines.
        form_ = std::make_unique<TForm1>();
        Evaluate(*form_, text);
        const WindowState state = Read(*form_);
        QCOMPARE(state.boxShown, boxShown);
        // Holds for successes as well: the line is then shown with an empty text, unlike after
        // typing, which hides it.
        QVERIFY(state.messageShown);
        QCOMPARE(state.texts.message, message);
        if (boxShown) {
            QCOMPARE(state.texts.re, re);
        } else {
            // The lines still show the previous result, unseen.
            QCOMPARE(state.texts.re, kSin3i4.re);
            QCOMPARE(state.texts.phi, kSin3i4.phi);
        }
        // Failures are reported inside the window. A message box would be a modal widget here.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A failure selects the offending characters, so that typing replaces them,
    // and shows the hint under the message line; a success hides the hint.
    void failureSelectsTheOffendingText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");

        QTest::newRow("unknown name") << "1 + x"
                                      << "x" << 4 << "unknown name 'x'"
                                      << "2"
                                      << "1 + 2";
        // The selection covers both operators, from index 1, so typing a single "*" turns 2*-3
        // into 2*3.
        QTest::newRow("operator pair")
            << "2*-3"
            << "*-" << 1 << "two operators in a row: put brackets round the second, as in 2*(-3)"
            << "*"
            << "2*3";
        QTest::newRow("division by zero") << "1/0"
                                          << "/" << 1 << "division by zero in '/' after '1'"
                                          << "*"
                                          << "1*0";
        // The surplus bracket is the second ")", at index 3; the one at index 2 closes the "(" and
        // is left alone.
        QTest::newRow("surplus parenthesis") << "(1))"
                                             << ")" << 3 << "')' without a matching '('"
                                             << "+2"
                                             << "(1)+2";
        // The window leaves out the advice for the command line.
        QTest::newRow("other unit letter")
            << "4+3j"
            << "3j" << 2 << "the unit letter is i: write 3i, or switch to j under Options"
            << "3i"
            << "4+3i";
        // A character the engine cannot take is named as typed, never as '?'.
        QTest::newRow("arrow") << QStringLiteral("3\u21924") << QStringLiteral("\u2192") << 1
                               << QStringLiteral(
                                      "'\u2192' (U+2192) cannot be read in an "
                                      "expression: remove it")
                               << "+"
                               << "3+4";
        // This character takes two UTF-16 units in a QString. Both must be selected, or typing
        // would leave half of the pair in the field.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("2*\U0001D465") << QStringLiteral("\U0001D465") << 2
            << QStringLiteral("'\U0001D465' (U+1D465) cannot be read in an expression: remove it")
            << "5"
            << "2*5";
        QTest::newRow("Latin-1 sign") << QStringLiteral("3\u00A44") << QStringLiteral("\u00A4") << 1
                                      << QStringLiteral(
                                             "'\u00A4' (U+00A4) cannot be read in an "
                                             "expression: remove it")
                                      << "-"
                                      << "3-4";
    }
    void failureSelectsTheOffendingText() {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, start);
        QFETCH(QString, hint);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        form_ = std::make_unique<TForm1>();
        form_->show();
        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        const auto* hintLine = Child<QLabel>(form_.get(), "Label15");
        // The start-up evaluation succeeded, so a new window has no hint yet.
        QVERIFY(hintLine->isHidden());
        Evaluate(*form_, text);
        QCOMPARE(edit->selectedText(), selected);
        QCOMPARE(edit->selectionStart(), start);
        QVERIFY(!hintLine->isHidden());
        QCOMPARE(hintLine->text(), hint);
        QVERIFY(!Child<QLabel>(form_.get(), "Label14")->isHidden());

        // No click or selection comes before the keys, because either would replace the selection
        // under test.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), corrected);
        // The hint must be gone after typing alone, before the corrected text is evaluated.
        QVERIFY(hintLine->isHidden());
        Evaluate(*form_, QStringLiteral("1+2"));
        QVERIFY(hintLine->isHidden());
    }

    // A hint that quotes a very long name stays inside the window: cut to one
    // line, whole in the tooltip.
    void longHintStaysInTheWindow() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        // 400 characters are far wider than the window, so the hint cannot fit on a line uncut.
        const QString name(400, QLatin1Char('x'));
        Evaluate(*form_, QStringLiteral("1+") + name);
        const auto* hintLine = Child<QLabel>(form_.get(), "Label15");
        QVERIFY(!hintLine->isHidden());
        const QRect client = Child<QWidget>(form_.get(), "ClientArea")->rect();
        QVERIFY(client.contains(hintLine->geometry()));
        // The shown text is shorter than the name alone, so the name itself was cut and not just
        // the words around it.
        QVERIFY(hintLine->text().size() < name.size());
        QVERIFY(QFontMetrics(hintLine->font()).horizontalAdvance(hintLine->text()) <=
                hintLine->width());
        QCOMPARE(hintLine->toolTip(), "unknown name '" + name + "'");
        // The cut applies to the hint's display; the selection in the field still covers the full
        // name.
        QCOMPARE(Child<QLineEdit>(form_.get(), "Edit1")->selectedText(), name);
    }

    void realResultLines() {
        form_ = std::make_unique<TForm1>();
        Evaluate(*form_, QStringLiteral("2-3"));
        const ShownResult shown = Read(*form_).texts;
        QCOMPARE(shown.im, QStringLiteral("0"));
        QCOMPARE(shown.r, QStringLiteral("1"));
        // -1 lies on the negative real axis. Subtracting the zero imaginary parts leaves +0, so
        // the angle is +180 degrees and not -180.
        QCOMPARE(shown.phi, QStringLiteral("3.14159265358979 = 180\u00B0"));
    }

    void engineTextIsLatin1() {
        // One byte per character: U+00E9 keeps its code as E9, and the euro sign, which Latin-1
        // lacks, becomes "?". In the expected literal the "?" also ends the hex escape.
        QCOMPARE(ToEngineText(QStringLiteral("1+\u00E9\u20AC")), std::string("1+\xE9?"));
        QCOMPARE(FromEngineText("180\xB0"), QStringLiteral("180\u00B0"));
        QCOMPARE(DecimalSymbolForEngine(QStringLiteral(",")), std::string(","));
        QCOMPARE(DecimalSymbolForEngine(QString()), std::string());
        // U+066B is the Arabic decimal separator. It has no Latin-1 byte, and the empty result is
        // the same as for an empty symbol.
        QCOMPARE(DecimalSymbolForEngine(QStringLiteral("\u066B")), std::string());
    }

    void decimalSymbolFollowsTheLocale() {
        form_ = std::make_unique<TForm1>();
        TForm1::ApplyDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
        // The expression is evaluated again so that the result lines are written with the new
        // symbol.
        form_->BitBtn1Click();
        QCOMPARE(Read(*form_).texts.re, QStringLiteral("-7,61923172032141"));
        // Operands are read with the same symbol.
        Evaluate(*form_, QStringLiteral("1,5*2"));
        QCOMPARE(Read(*form_).texts.re, QStringLiteral("3"));

        // A locale change makes the window read the system's symbol again
        // ("." in this test program).
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and the new symbol is in force on the next line.
        QApplication::sendEvent(form_.get(), &change);
        Evaluate(*form_, QStringLiteral("0.25"));
        QCOMPARE(Read(*form_).texts.re, QStringLiteral("0.25"));
    }

    void copyingResults() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        for (const char* name : {"Label10", "Label11", "Label12", "Label13"}) {
            QVERIFY(Child<QLabel>(form_.get(), name)->textInteractionFlags() &
                    Qt::TextSelectableByMouse);
        }
        // The y coordinate picks the row: 52 falls into the one that starts at 48, 100 into 96,
        // 124 into 120 and 150 into 144. The x coordinate may be over the caption or over the
        // value.
        QCOMPARE(form_->ResultLineAt(QPoint(200, 52)), kSin3i4.im);
        QCOMPARE(form_->ResultLineAt(QPoint(20, 100)), kSin3i4.phi);
        QCOMPARE(form_->ResultLineAt(QPoint(300, 124)),
                 QStringLiteral("-7.61923172032141 - 6.548120040911i"));
        QCOMPARE(form_->ResultLineAt(QPoint(20, 150)),
                 QStringLiteral("10.0464206600228\u2220-139.323577787526\u00B0"));
        QCOMPARE(form_->ResultLineAt(QPoint(200, 8)), QString());  // on the caption
        // Five fields separated by tabs: the " = " between radians and degrees becomes a tab as
        // well, and the degree sign stays.
        QCOMPARE(form_->AllResultValues(),
                 QStringLiteral("-7.61923172032141\t-6.548120040911\t10.0464206600228\t"
                                "-2.43165515805077\t-139.323577787526\u00B0"));

        // Through the context menu of the result box.
        const auto choose = [this](const QPoint& at, const QString& entry) {
            QGuiApplication::clipboard()->clear();
            QTimer::singleShot(0, [entry] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->text() == entry) {
                        QVERIFY(action->isEnabled());
                        action->trigger();
                    }
                }
                // Triggering an action from code does not close the menu. Without this call
                // ShowResultMenu would keep waiting.
                menu->close();
            });
            form_->ShowResultMenu(at);
        };
        // y = 76 lies in the row that starts at 72, the absolute value, so "Copy" must take that
        // line alone.
        choose(QPoint(300, 76), QStringLiteral("Copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), kSin3i4.r);
        choose(QPoint(300, 76), QStringLiteral("Copy all"));
        QCOMPARE(QGuiApplication::clipboard()->text(), form_->AllResultValues());
    }

    void captionWithoutVersion_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("no program here\n");
        QTest::newRow("empty file") << QByteArray();
        // 7 + 57 bytes make 64, the length of a 64-bit ELF header. Everything after the first
        // seven bytes is 0xFF, so offsets read from it point far beyond the end of the file. The
        // literal is split after \x7F because the E that follows is a hex digit and would be taken
        // into the escape.
        QTest::newRow("ELF header only") << QByteArray(
                                                "\x7F"
                                                "ELF\x02\x01\x01",
                                                7) +
                                                QByteArray(57, '\xFF');
    }
    void captionWithoutVersion() {
        QFETCH(QByteArray, content);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(content);
        // Closing writes the buffered content out before the window reads the file by name. The
        // file itself stays until the object goes out of scope.
        file.close();
        form_ = std::make_unique<TForm1>(file.fileName().toStdString());
        // The blank after "V" remains and nothing follows it: a file without a version changes the
        // caption and raises no error.
        QCOMPARE(form_->windowTitle(), QStringLiteral("ZORV Complex Calculator 1999   V "));
        // Start-up goes on.
        QVERIFY(!Child<QGroupBox>(form_.get(), "GroupBox1")->isHidden());
    }

    void captionWithMissingFile() {
        // Nothing can be opened at this path, and the window must still be built with the same
        // short caption.
        form_ = std::make_unique<TForm1>("/nonexistent/brevanto");
        QCOMPARE(form_->windowTitle(), QStringLiteral("ZORV Complex Calculator 1999   V "));
    }

    void aboutFromTheMenu() {
        form_ = std::make_unique<TForm1>();
        form_->findChild<QAction*>(QStringLiteral("Info1"))->trigger();
        form_->findChild<QAction*>(QStringLiteral("Info1"))->trigger();
        // init set the counter to zero, so the call made by the constructor is included in the
        // three.
        QCOMPARE(uitest::quietAboutBoxCalls, 3);  // start-up and twice from the menu
    }
};

// The .moc include below is needed because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
