// The main window's copy formats: the "a + bi" text, and the result box's
// "a + bi" line, paste back into the field to the same value, Ctrl+C copies the
// result only when nothing is selected, and the "Copy as" menu offers every
// format.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <memory>

#include "UiTestSupport.h"
#include "component/DisplayOptions.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/TForm1.h"

using uitest::Child;

namespace {

// Compares the ten bytes of an x87 extended number instead of the numeric value: == would take -0
// for +0, a difference these tests look for. Padding that a compiler stores behind the ten bytes
// holds no value and stays out.
bool SameBits(const TComplex& a, const TComplex& b) {
    return std::memcmp(&a.Re, &b.Re, 10) == 0 && std::memcmp(&a.Im, &b.Im, 10) == 0;
}

}  // namespace

// Every test gets a new window from init. The display options, the unit letter and the decimal
// symbol are globals that outlive the window, so cleanup puts them back for the next test or data
// row.
class TForm1CopyTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TForm1> form_;
    // Owned by form_, so the pointer is stale from cleanup until the next init.
    QLineEdit* edit_ = nullptr;

    // A failed QVERIFY returns from this helper alone; the calling test runs on with the failure
    // recorded.
    void Evaluate(const QString& text) {
        edit_->setText(text);
        form_->BitBtn1Click();
        QVERIFY(form_->LastDisplay().hasResult);
    }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void init() {
        // The file goes before the window is built, so that no setting saved by an earlier test
        // reaches it.
        QFile::remove(uitest::SettingsFile());
        DisplayOptions = TDisplayOptions{};
        form_ = std::make_unique<TForm1>();
        edit_ = Child<QLineEdit>(form_.get(), "Edit1");
    }
    void cleanup() {
        form_.reset();
        DisplayOptions = TDisplayOptions{};
        // A failed check leaves the test body at once, but cleanup still runs; hence the reset
        // here and not at the end of the tests that change the letter and the symbol.
        ImagUnitChar = 'i';
        TForm1::ApplyDecimalSeparator(QLocale::c());
    }

    void pastedBackGivesTheSameValue_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("format");
        const auto rect = static_cast<int>(TCopyFormat::Rect);
        const auto octave = static_cast<int>(TCopyFormat::Octave);
        QTest::newRow("sin(3i+4) rect") << QStringLiteral("sin(3i+4)") << rect;
        QTest::newRow("1/3-2i/7 rect") << QStringLiteral("1/3-2i/7") << rect;
        QTest::newRow("phasor rect") << QStringLiteral("10\u222030\u00b0") << rect;
        QTest::newRow("-0-0i octave") << QStringLiteral("-0") << octave;
        QTest::newRow("1E-4940 octave") << QStringLiteral("1E-4940-1E300i") << octave;
    }
    void pastedBackGivesTheSameValue() {
        QFETCH(QString, expression);
        QFETCH(int, format);
        // A 64-bit mantissa can need 21 decimal digits to come back unchanged; with fewer, the
        // second evaluation could give a neighbouring number.
        DisplayOptions.digits = kMostDigits;
        Evaluate(expression);
        const TComplex value = form_->LastDisplay().value;
        const QString text = form_->ResultCopyText(static_cast<TCopyFormat>(format));
        Evaluate(text);
        QVERIFY2(SameBits(form_->LastDisplay().value, value), qPrintable(text));
    }

    // The text of the "a + bi" line, typed back into the field, gives the
    // result again: bit for bit at 21 digits, with either unit letter and
    // either decimal symbol. A sum cannot rebuild -0 as the real part of
    // "-0 + 5i" or the imaginary part of "2 - 0i"; those come back as the
    // same number with a positive zero.
    void rectLinePastesBack_data() {
        QTest::addColumn<QString>("expression");  // "u" is the unit letter
        QTest::addColumn<bool>("everyZeroSign");
        QTest::newRow("both parts negative") << "sin(3u+4)" << true;
        QTest::newRow("thirds and sevenths") << "-1/3+2/7u" << true;
        QTest::newRow("zero real part") << "5u" << true;
        QTest::newRow("zero imaginary part") << "-2.5" << true;
        QTest::newRow("both parts zero") << "0" << true;
        QTest::newRow("-0 - 5u") << "-(5u)" << true;
        QTest::newRow("huge and tiny") << "1.5E4000-7E-4000u" << true;
        QTest::newRow("denormal and near the largest") << "-4E-4950+1.1897E4932u" << true;
        QTest::newRow("from a phasor") << "10\u222030\u00b0" << true;
        // Negating 0 - 5u flips both signs and gives -0 + 5u. Read back as a sum, the real part is
        // -0 + 0, which is +0. The row "-0 - 5u" keeps its sign because -0 - 0 stays -0.
        QTest::newRow("-0 + 5u") << "-(0-5u)" << false;
        QTest::newRow("2 - 0u") << "-(-2+0u)" << false;
    }
    void rectLinePastesBack() {
        QFETCH(QString, expression);
        QFETCH(bool, everyZeroSign);
        DisplayOptions.digits = kMostDigits;
        const auto* line = Child<QLabel>(form_.get(), "RectLine1");
        for (const char unit : {'i', 'j'}) {
            for (const bool comma : {false, true}) {
                const QString row =
                    QStringLiteral("%1, %2")
                        .arg(QLatin1Char(unit))
                        .arg(comma ? QStringLiteral("comma") : QStringLiteral("point"));
                ImagUnitChar = unit;
                TForm1::ApplyDecimalSeparator(comma ? QLocale(QLocale::German, QLocale::Germany)
                                                    : QLocale::c());
                // Works on a copy, so the fetched expression still has its "u" for the next pass.
                // Every "u" is replaced, so a row must not use a function name that contains one.
                QString typed = QString(expression).replace(u'u', QLatin1Char(unit));
                if (comma) typed.replace(u'.', u',');
                Evaluate(typed);
                const TComplex value = form_->LastDisplay().value;
                const QString text = line->text();
                // The unit must end the line even for the row "-2.5", so a zero imaginary part is
                // written out too.
                QVERIFY2(text.endsWith(QLatin1Char(unit)), qPrintable(row + ": " + text));
                QVERIFY2(!text.contains(comma ? u'.' : u','), qPrintable(row + ": " + text));
                Evaluate(text);
                const TComplex back = form_->LastDisplay().value;
                const QString failure = row + ": " + typed + " -> " + text;
                if (everyZeroSign) {
                    QVERIFY2(SameBits(back, value), qPrintable(failure));
                } else {
                    QVERIFY2(back.Re == value.Re && back.Im == value.Im, qPrintable(failure));
                    // Asks for a clear sign bit in both parts, which fits because the nonzero
                    // parts of these rows, 5 and 2, are positive. A row with a negative nonzero
                    // part would fail here although its value came back right.
                    QVERIFY2(!std::signbit(back.Re) && !std::signbit(back.Im), qPrintable(failure));
                }
            }
        }
    }

    // The lines follow the notation and the unit letter, the phasor line the
    // argument range; they hide with the box on a failure.
    void pasteLinesShowTheResult() {
        const auto* rect = Child<QLabel>(form_.get(), "RectLine1");
        const auto* phasor = Child<QLabel>(form_.get(), "PhasorLine1");
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        Evaluate(QStringLiteral("3-4i"));
        QCOMPARE(rect->text(), QStringLiteral("3 - 4i"));
        QCOMPARE(phasor->text(), QStringLiteral("5\u2220-53.130102354156\u00b0"));
        QVERIFY(rect->isVisible() && phasor->isVisible());

        ImagUnitChar = 'j';
        DisplayOptions.notation = TNotation::Engineering;
        DisplayOptions.argumentRange = TArgumentRange::Positive;
        // The modulus is 5000, shown as 5E3. The angle is -126.869897645844 degrees, and the
        // positive range adds 360 to give 233.130102354156.
        Evaluate(QStringLiteral("-3000-4000j"));
        QCOMPARE(rect->text(), QStringLiteral("-3E3 - 4E3j"));
        QCOMPARE(Child<QLabel>(form_.get(), "Label17")->text(), QStringLiteral("a + bj ="));
        QCOMPARE(phasor->text(), QStringLiteral("5E3\u2220233.130102354156\u00b0"));
        QCOMPARE(rect->text(), form_->ResultCopyText(TCopyFormat::Rect));
        QCOMPARE(phasor->text(), form_->ResultCopyText(TCopyFormat::Phasor));

        // Evaluate cannot be used here, since it demands a result.
        edit_->setText(QStringLiteral("1/0"));
        form_->BitBtn1Click();
        QVERIFY(!rect->isVisible() && !phasor->isVisible());
    }

    void ctrlCWithoutSelectionCopiesTheResult() {
        Evaluate(QStringLiteral("3+4i"));
        edit_->deselect();
        // Emptied first, so that a text left by an earlier test cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3 + 4i"));
        QVERIFY(form_->statusBar()->currentMessage().contains(QStringLiteral("3 + 4i")));
    }

    void ctrlCWithASelectionCopiesTheSelection() {
        Evaluate(QStringLiteral("3+4i"));
        // Two characters from index 2 of "3+4i" are "4i", which differs from the result text "3 +
        // 4i".
        edit_->setSelection(2, 2);
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4i"));
    }

    void copyAsMenuOffersEveryFormat() {
        Evaluate(QStringLiteral("3-4i"));
        auto* menu = Child<QMenu>(form_.get(), "CopyAs1");
        QCOMPARE(menu->actions().size(), kCopyFormatCount);
        const struct {
            const char* action;
            QString text;
        } rows[] = {
            {"CopyPhasor1", QStringLiteral("5\u2220-53.130102354156\u00b0")},
            {"CopyPython1", QStringLiteral("complex(3, -4)")},
            {"CopyTsv1", QStringLiteral("3\t-4\t5\t-0.927295218001612\t-53.130102354156")},
        };
        for (const auto& row : rows) {
            Child<QAction>(form_.get(), row.action)->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), row.text);
        }
        // Nothing is copied while no result shows.
        edit_->setText(QStringLiteral("1/"));
        // A marker text shows that the clipboard was left alone. The method is called directly, so
        // the check does not depend on the state of a menu entry.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        form_->CopyResultAs(TCopyFormat::Rect);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(TForm1CopyTest)
#include "TForm1CopyTest.moc"
