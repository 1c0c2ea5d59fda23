// The Variables and History panes of the main window, "ans" and definitions
// typed into the field, and the definitions kept across runs.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/DefinitionsStore.h"
#include "ui/TForm1.h"
#include "ui/TFormHistory.h"
#include "ui/TFormVariables.h"

using uitest::Child;

class PanesTest : public QObject {
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application object, hence before any window of this
    // test exists.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    // Replaced by Restart, so pointers to its child widgets or panes must be fetched again
    // afterwards.
    std::unique_ptr<TForm1> form_;

    // Replaces the whole field and presses Return, so the text goes through the window's own key
    // handling and not straight to the evaluator.
    void Enter(const QString& text) {
        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString Re() const { return Child<QLabel>(form_.get(), "Label10")->text(); }
    QString Im() const { return Child<QLabel>(form_.get(), "Label11")->text(); }
    QStringList Rows(QListWidget* list) const {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
        return rows;
    }
    // The old window is destroyed before the new one is built. Assigning directly would construct
    // the new one first, and anything the old one saves on destruction would come too late to be
    // loaded.
    void Restart() {
        form_.reset();
        form_ = std::make_unique<TForm1>();
        form_->show();
    }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }
    void init() {
        // Runs before each test: stored definitions and pane settings must be gone before Restart
        // builds the window, or one test's leftovers would show in the next.
        QFile::remove(DefinitionsPath());
        QSettings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"))
            .remove(QStringLiteral("Panes"));
        Restart();
    }
    void cleanup() { form_.reset(); }

    void definitionsSurviveARestart() {
        Enter(QStringLiteral("a = 2"));
        QCOMPARE(Re(), QStringLiteral("2"));
        QCOMPARE(Child<QGroupBox>(form_.get(), "GroupBox1")->title(),
                 QStringLiteral("Result: a ="));
        // Defining a function yields no value, so the result box disappears and the message label
        // repeats the definition.
        Enter(QStringLiteral("f(z) = z*a+1"));
        QVERIFY(!Child<QGroupBox>(form_.get(), "GroupBox1")->isVisible());
        QCOMPARE(Child<QLabel>(form_.get(), "Label14")->text(), QStringLiteral("f(z) = z*a+1"));
        Enter(QStringLiteral("third = 1/3"));
        // One third has no finite binary form, so the exact comparison at the end shows that
        // saving and loading lose no bits, which the rounded label could not prove.
        const long double third = form_->Component().Definitions().back().value.Re;

        Restart();
        Enter(QStringLiteral("a*3"));
        QCOMPARE(Re(), QStringLiteral("6"));
        // "ans" is the 6 from the line before and a is still 2, so f gives 6*2+1 = 13.
        Enter(QStringLiteral("f(ans)"));
        QCOMPARE(Re(), QStringLiteral("13"));
        const auto definitions = form_->Component().Definitions();
        QCOMPARE(definitions.size(), std::size_t{3});
        QVERIFY(definitions.back().value.Re == third);
    }

    void ansFollowsTheLastResult() {
        Enter(QStringLiteral("2+3i"));
        // The failed division must leave "ans" alone: (2+3i)*i = -3+2i. It still enters the typed
        // history, as the second Up shows.
        Enter(QStringLiteral("1/0"));
        Enter(QStringLiteral("ans*i"));
        QCOMPARE(Re(), QStringLiteral("-3"));
        QCOMPARE(Im(), QStringLiteral("2"));
        // Up still walks through the typed expressions.
        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("ans*i"));
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("1/0"));
    }

    void variablesPaneInsertsAndDeletes() {
        TFormVariables* pane = form_->VariablesPane();
        QVERIFY(!pane->isVisible());
        form_->findChild<QAction*>(QStringLiteral("Variables1"))->trigger();
        QVERIFY(pane->isVisible());
        Enter(QStringLiteral("b = 3-4i"));
        Enter(QStringLiteral("g(w) = w*b"));
        QListWidget* list = pane->List();
        QCOMPARE(Rows(list),
                 (QStringList{QStringLiteral("b = 3-4i"), QStringLiteral("g(w) = w*b")}));

        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        // setText leaves the cursor at the end, where the click inserts only the name b, not the
        // whole row.
        edit->setText(QStringLiteral("1+"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(edit->text(), QStringLiteral("1+b"));

        // b is used by g: refused until g is gone.
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->toolTip().contains(QStringLiteral("used by g")));
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Delete);
        // With g deleted, b is the only row left and nothing uses it, so this time the deletion
        // succeeds.
        QVERIFY(pane->DeleteRow(0));
        QCOMPARE(list->count(), 0);
        QVERIFY(form_->Component().Definitions().empty());

        // The deletion was saved, and the pane's visibility remembered.
        Restart();
        QVERIFY(form_->Component().Definitions().empty());
        QVERIFY(form_->VariablesPane()->isVisible());
        QVERIFY(form_->findChild<QAction*>(QStringLiteral("Variables1"))->isChecked());
    }

    void historyPaneGivesExpressionsAndValuesBack() {
        TFormHistory* pane = form_->HistoryPane();
        pane->SetShowing(true);
        // An unusual size, so that finding it again after the restart cannot be a default.
        pane->resize(410, 190);
        Enter(QStringLiteral("1/3"));
        Enter(QStringLiteral("sin("));
        QListWidget* list = pane->List();
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1/3")));
        QVERIFY(list->item(1)->text().contains(QStringLiteral("Wrong parentheses")));

        auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        // A single click replaces the field by the expression. A double-click begins with a single
        // one, so it has to bring back the text from before the click, "2*", and append the value
        // to that.
        edit->setText(QStringLiteral("2*"));
        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(edit->text(), QStringLiteral("1/3"));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        // The value comes with 21 digits, more than the result lines show. That is enough to
        // restore the extended-precision number, so doubling it and subtracting 2/3 leaves exactly
        // 0.
        QCOMPARE(edit->text(), QStringLiteral("2*0.333333333333333333342"));
        QTest::keyClick(edit, Qt::Key_Return);
        Enter(QStringLiteral("ans-2/3"));
        QCOMPARE(Re(), QStringLiteral("0"));

        Restart();
        QVERIFY(form_->HistoryPane()->isVisible());
        QCOMPARE(form_->HistoryPane()->size(), QSize(410, 190));
        QCOMPARE(form_->HistoryPane()->List()->count(), 0);  // kept for the session only
    }

    void damagedFileLoadsWhatItCanAndSaysSo() {
        // Closed before the file is written, so that nothing the old window does on destruction
        // can come after the write.
        form_.reset();
        QFile file(DefinitionsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first line is a hexadecimal floating-point value: 0x8p-2 is 8/4 = 2. It alone
        // survives; the lines for b and c are the two reported as skipped.
        file.write("a = 0x8p-2 0x0p+0\nb = 1+\nc(z) = z\n");
        file.close();
        Restart();
        QCOMPARE(form_->Component().Definitions().size(), std::size_t{1});
        TFormVariables* pane = form_->VariablesPane();
        // init removed the pane settings, so the pane is open because of the damage and not from
        // memory. The notice takes row 0 and moves the definitions down by one.
        QVERIFY(pane->isVisible());
        QVERIFY(pane->List()->item(0)->text().contains(QStringLiteral("skipped 2 lines")));
        QCOMPARE(pane->List()->item(1)->text(), QStringLiteral("a = 2"));
    }
};

QTEST_MAIN(PanesTest)
#include "PanesTest.moc"
