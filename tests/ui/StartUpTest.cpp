// The program's start-up and end: the windows in their order, the help window
// from the menu, and which ways of closing end the event loop.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"

namespace {

// Counts the application's Quit requests, so that a window that ends the
// program by mistake is noticed even when the test ends the loop itself.
class QuitCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) ++count;
        return false;
    }
};

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void initTestCase() {
        SetUpApplication();
        SetAboutBoxPresenter(&uitest::QuietAboutBox);
    }

    void init() {
        uitest::quietAboutBoxCalls = 0;
        uitest::onQuietAboutBox = [] {
            // The about box comes before every other window.
            QCOMPARE(Form1, nullptr);
            QCOMPARE(Form2, nullptr);
            QCOMPARE(Form3, nullptr);
        };
        CreateForms();
        uitest::onQuietAboutBox = nullptr;
    }
    void cleanup() { DestroyForms(); }

    void windowsAreCreatedHiddenWithTheResultReady() {
        QCOMPARE(uitest::quietAboutBoxCalls, 1);
        QVERIFY(Form1 != nullptr && Form2 != nullptr && Form3 != nullptr);
        QVERIFY(!Form1->isVisible() && !Form2->isVisible() && !Form3->isVisible());
        QVERIFY(!uitest::Child<QGroupBox>(Form1, "GroupBox1")->isHidden());
    }

    void helpShowsTheHelpWindow() {
        Form1->show();
        Form1->findChild<QAction*>(QStringLiteral("Help1"))->trigger();
        QVERIFY(Form2->isVisible());
        Form2->close();
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
        // F1 in the main window.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_F1);
        QVERIFY(Form2->isVisible());
    }

    void quitAndCloseBoxEndTheLoopWithZero_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Quit") << true;
        QTest::newRow("close box") << false;
    }
    void quitAndCloseBoxEndTheLoopWithZero() {
        QFETCH(bool, byMenu);
        Form1->show();
        Form1->findChild<QAction*>(QStringLiteral("Help1"))->trigger();
        QTimer::singleShot(0, [byMenu] {
            if (byMenu) {
                Form1->findChild<QAction*>(QStringLiteral("Quit1"))->trigger();
            } else {
                Form1->close();
            }
        });
        // Ends the loop in case nothing else does, with a code that fails.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingHelpOrCancellingOptionsDoesNotEnd() {
        QuitCounter quits;
        qApp->installEventFilter(&quits);
        Form1->show();
        QTimer::singleShot(0, [] {
            Form1->findChild<QAction*>(QStringLiteral("Help1"))->trigger();
            Form2->close();
            uitest::WhenModalOpens([](QWidget* modal) { static_cast<TForm3*>(modal)->reject(); });
            Form1->findChild<QAction*>(QStringLiteral("Options1"))->trigger();
            QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
        });
        const int exitCode = QApplication::exec();
        qApp->removeEventFilter(&quits);
        QCOMPARE(exitCode, 42);
        QCOMPARE(quits.count, 0);
        QVERIFY(Form1->isVisible());
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
