// Window places: where the help window goes beside the main window, and saved
// places across runs, kept apart from the saved imaginary unit.

#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/Forms.h"
#include "ui/SettingsStore.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/WindowArrangement.h"
#include "ui/WindowPlacement.h"

// Checks the place computed for a window beside another one, and the saving and restoring of
// window places in the settings file. The first group feeds plain rectangles to PlaceBeside; the
// others show real widgets and forms, save them and let new ones take the place over. The settings
// file is the state shared by saver and restorer, and it is removed before each test and data row,
// so a test has to save what it wants to read. Frame and client rectangles are compared
// separately, since a mix-up would shift a window by its frame.
class WindowPlacementTest : public QObject {
    Q_OBJECT
public:
    // Qt Test calls this before it constructs the application object, so the private folder is in
    // place before the first settings access of a test.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }
    void init() { QFile::remove(uitest::SettingsFile()); }

    void placeBeside_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // Rows with QRect() keep nothing clear. In the one row with a rectangle, the pushed-back
        // places right (600, 200), left (0, 200) and above (300, 0) all cross the line at y 230 to
        // 254, which leaves below at (300, 500).
        QTest::addColumn<QRect>("keepClear");
        // The area is 1000 x 800 at (0, 0).
        QTest::newRow("room on the right")
            << QRect(100, 50, 300, 200) << QSize(400, 300) << QPoint(400, 50) << QRect();
        // Right would end at 800 + 400 = 1200, past 1000; left starts at 500 - 400 = 100.
        QTest::newRow("room on the left only")
            << QRect(500, 50, 300, 200) << QSize(400, 300) << QPoint(100, 50) << QRect();
        // Right would end at 1100 and left would start at -100; below runs from 250 to 550 and
        // fits.
        QTest::newRow("room below only")
            << QRect(300, 50, 400, 200) << QSize(400, 300) << QPoint(300, 250) << QRect();
        // Below would end at 800 + 300 = 1100, past 800; above starts at 500 - 300 = 200.
        QTest::newRow("room above only")
            << QRect(300, 500, 400, 300) << QSize(400, 300) << QPoint(300, 200) << QRect();
        // Right fits across, but from y 600 the window would end at 900, so it slides up to 800 -
        // 300 = 500.
        QTest::newRow("kept inside at the bottom")
            << QRect(100, 600, 300, 200) << QSize(400, 300) << QPoint(400, 500) << QRect();
        // Pushed back into the area, right and left cover 300 x 300 pixels of the
        // anchor, below and above 400 x 50: below wins, being first.
        QTest::newRow("no room: least covered")
            << QRect(100, 250, 800, 300) << QSize(400, 300) << QPoint(100, 500) << QRect();
        // Pushed back to x 600 or x 0, right and left each cover 100 x 300 pixels of the anchor;
        // below and above cover 400 x 100. Right wins the tie by coming first.
        QTest::newRow("no room: right covers least")
            << QRect(300, 200, 400, 400) << QSize(400, 300) << QPoint(600, 200) << QRect();
        // Right covers least of the anchor but hides its input line: below
        // instead, and never across that line.
        QTest::newRow("no room: input line kept clear")
            << QRect(300, 200, 400, 400) << QSize(400, 300) << QPoint(300, 500)
            << QRect(310, 230, 380, 25);
        // A window that cannot fit keeps its top left corner in the area, so the overflow goes
        // right and down.
        QTest::newRow("larger than the area")
            << QRect(100, 100, 300, 200) << QSize(1200, 900) << QPoint(0, 0) << QRect();
    }
    void placeBeside() {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QFETCH(QRect, keepClear);
        QCOMPARE(PlaceBeside(anchor, size, QRect(0, 0, 1000, 800), keepClear), expected);
    }

    void savedPlaceComesBack() {
        QWidget window;
        window.resize(320, 240);
        window.move(40, 30);
        window.show();
        TWindowPlacement::Save(&window, QStringLiteral("Test"));
        // The window was visible when saved, which is what WasOpen reports; the hidden save at the
        // end of this test must turn it to false.
        QVERIFY(TWindowPlacement::WasOpen(QStringLiteral("Test")));

        // The same frame and client area once shown: the client's place is
        // saved and restored, not the frame's taken for the client's.
        QWidget next;
        // A size unlike the saved 320 x 240, so that the comparison below fails if Restore moves
        // the window without resizing it.
        next.resize(100, 100);
        QVERIFY(TWindowPlacement::Restore(&next, QStringLiteral("Test")));
        next.show();
        QCOMPARE(next.geometry(), window.geometry());
        QCOMPARE(next.frameGeometry(), window.frameGeometry());

        // A window of fixed size keeps its own size.
        QWidget fixed;
        fixed.setFixedSize(90, 80);
        QVERIFY(TWindowPlacement::Restore(&fixed, QStringLiteral("Test")));
        fixed.show();
        QCOMPARE(fixed.frameGeometry().topLeft(), window.frameGeometry().topLeft());
        QCOMPARE(fixed.size(), QSize(90, 80));

        window.hide();
        TWindowPlacement::Save(&window, QStringLiteral("Test"));
        QVERIFY(!TWindowPlacement::WasOpen(QStringLiteral("Test")));
    }

    void placesThatCannotBeUsedAreIgnored_data() {
        QTest::addColumn<QVariant>("position");
        // An invalid variant stands for no entry at all: the test then writes nothing and Restore
        // finds no file.
        QTest::newRow("never saved") << QVariant();
        QTest::newRow("right of every screen") << QVariant(QPoint(5000, 100));
        QTest::newRow("above every screen") << QVariant(QPoint(10, -500));
        QTest::newRow("not a point") << QVariant(QStringLiteral("garbage"));
    }
    void placesThatCannotBeUsedAreIgnored() {
        QFETCH(QVariant, position);
        if (position.isValid()) {
            QSettings file(uitest::SettingsFile(), QSettings::IniFormat);
            // The QSettings object writes its changes out when it is destroyed at the end of this
            // block, before Restore looks for them.
            file.setValue(TWindowPlacement::Group(QStringLiteral("Test")) + "/Position", position);
        }
        QWidget window;
        // A recognisable position: a refused place must leave the window exactly here, not at some
        // default.
        window.move(12, 34);
        QVERIFY(!TWindowPlacement::Restore(&window, QStringLiteral("Test")));
        QCOMPARE(window.pos(), QPoint(12, 34));
        QVERIFY(!TWindowPlacement::WasOpen(QStringLiteral("Test")));
    }

    void theSavedUnitKeyIsLeftAlone() {
        const QString jKey = QString::fromLatin1(kSavedImagUnitJKey);
        QWidget window;
        window.show();
        {
            // The inner block destroys this store before the checks below, which read the settings
            // through new objects.
            TSettingsStore store;
            store.OpenKey(jKey, true);
            store.CloseKey();
            // Saved while the unit key exists, so the two checks that follow cover both
            // directions: saving a place keeps the key, and deleting the key keeps the place.
            TWindowPlacement::Save(&window, QStringLiteral("Main"));
            QVERIFY(store.KeyExists(jKey));
            // Saving "i" deletes the key and nothing beside it.
            store.DeleteKey(jKey);
        }
        QVERIFY(!TSettingsStore().KeyExists(jKey));
        QVERIFY(TWindowPlacement::WasOpen(QStringLiteral("Main")));
        QSettings file(uitest::SettingsFile(), QSettings::IniFormat);
        // The path is spelt out instead of taken from TWindowPlacement::Group, because a changed
        // path would lose places that users have already saved.
        QVERIFY(file.contains(QStringLiteral("Software/ZORV/Brevanto/Windows/Main/Position")));
    }

    void mainAndHelpWindowComeBackWhereTheyWere() {
        {
            // This block plays the first run; the forms after it, built once these are destroyed,
            // play the next.
            TForm1 main;
            TForm2 help;
            help.SetMainWindow(&main);
            Form2 = &help;
            main.show();
            main.move(20, 10);
            help.show();
            // Set after show(), so it replaces whatever place the window took on opening.
            help.setGeometry(150, 120, 500, 400);
            main.close();  // ends the program: saves both
            // Cleared before the block ends, or the global pointer would outlive the local help
            // window.
            Form2 = nullptr;
        }
        TForm1 main;
        TForm2 help;
        help.SetMainWindow(&main);
        main.show();
        help.show();
        QCOMPARE(main.pos(), QPoint(20, 10));
        QCOMPARE(help.geometry(), QRect(150, 120, 500, 400));
        // Hiding the help window saves its place too.
        help.move(60, 70);
        help.hide();
        QVERIFY(!TWindowPlacement::WasOpen(QStringLiteral("Help")));
        // This one is given no main window, so the position expected below has to come from the
        // place saved on hiding.
        TForm2 again;
        again.show();
        QCOMPARE(again.pos(), QPoint(60, 70));
    }

    void helpOpensBesideTheMainWindow() {
        QWidget main;
        main.setGeometry(10, 20, 200, 150);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TForm2 help;
        help.SetMainWindow(&main);
        help.resize(300, 200);
        help.show();
        const QRect mainFrame = main.frameGeometry();
        // QRect::right() is the last column inside, left + width - 1, so the first free column is
        // one further: a frame from 10 with width 200 ends at 209 and the help window starts at
        // 210.
        QCOMPARE(help.frameGeometry().topLeft(), QPoint(mainFrame.right() + 1, mainFrame.top()));
        QVERIFY(!help.frameGeometry().intersects(mainFrame));
        QVERIFY(main.screen()->availableGeometry().contains(help.frameGeometry()));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
