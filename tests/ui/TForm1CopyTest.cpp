// The main window's copy formats: the "a + bi" text pastes back into the field
// to the same value, Ctrl+C copies the result only when nothing is selected,
// and the "Copy as" menu offers every format.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>
#include <cstring>
#include <memory>

#include "UiTestSupport.h"
#include "component/DisplayOptions.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"

using uitest::Child;

namespace {

bool SameBits(const TComplex& a, const TComplex& b) {
    return std::memcmp(&a.Re, &b.Re, 10) == 0 && std::memcmp(&a.Im, &b.Im, 10) == 0;
}

}  // namespace

class TForm1CopyTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TForm1> form_;
    QLineEdit* edit_ = nullptr;

    void Evaluate(const QString& text) {
        edit_->setText(text);
        form_->BitBtn1Click();
        QVERIFY(form_->LastDisplay().hasResult);
    }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void init() {
        QFile::remove(uitest::SettingsFile());
        DisplayOptions = TDisplayOptions{};
        form_ = std::make_unique<TForm1>();
        edit_ = Child<QLineEdit>(form_.get(), "Edit1");
    }
    void cleanup() {
        form_.reset();
        DisplayOptions = TDisplayOptions{};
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
        DisplayOptions.digits = kMostDigits;
        Evaluate(expression);
        const TComplex value = form_->LastDisplay().value;
        const QString text = form_->ResultCopyText(static_cast<TCopyFormat>(format));
        Evaluate(text);
        QVERIFY2(SameBits(form_->LastDisplay().value, value), qPrintable(text));
    }

    void ctrlCWithoutSelectionCopiesTheResult() {
        Evaluate(QStringLiteral("3+4i"));
        edit_->deselect();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3 + 4i"));
        QVERIFY(form_->statusBar()->currentMessage().contains(QStringLiteral("3 + 4i")));
    }

    void ctrlCWithASelectionCopiesTheSelection() {
        Evaluate(QStringLiteral("3+4i"));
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
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        form_->CopyResultAs(TCopyFormat::Rect);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }
};

QTEST_MAIN(TForm1CopyTest)
#include "TForm1CopyTest.moc"
