// The about box: how it closes, what it shows, and that each showing makes a new
// box and leaves none behind, at start-up and from the menu.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"
#include "ui/Tzorvinfo_c_free.h"

using uitest::Child;

namespace {

// Walks every top-level widget, shown or hidden, so a box that was only hidden and not destroyed
// still counts.
int AboutBoxesAlive() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Tzorvinfo_c_free*>(widget) != nullptr) ++count;
    }
    return count;
}

// ShowAboutBox with action run on the open box; the box must be modal.
bool ShowWhile(const std::function<void(Tzorvinfo_c_free&)>& action) {
    // The handler has to be registered before ShowAboutBox() is called, because that call returns
    // only once the box is closed. Capturing action by reference is fine for the same reason: this
    // frame is still alive when the handler runs.
    uitest::WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<Tzorvinfo_c_free*>(modal);
        // A failing QVERIFY returns from the lambda only, so action is skipped while
        // ShowAboutBox() goes on waiting for the box.
        QVERIFY(box != nullptr);
        action(*box);
    });
    return ShowAboutBox();
}

// Has the signature ShowWhile() expects of an action, so it can be passed directly as well as
// called inside other handlers.
void PressOk(Tzorvinfo_c_free& box) { Child<QPushButton>(&box, "BitBtn1")->click(); }

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the QApplication, so the private folder is in place
    // before any settings are read.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void okButtonAndEnterClose() {
        QVERIFY(ShowWhile(PressOk));
        // The key goes to the box and not to the button, so this way of closing depends on Ok
        // being the default button.
        QVERIFY(ShowWhile([](Tzorvinfo_c_free& box) { QTest::keyClick(&box, Qt::Key_Return); }));
        QCOMPARE(AboutBoxesAlive(), 0);
    }

    // The box must still be open after Escape, so the handler has to close it with Ok itself, or
    // ShowAboutBox() would not return.
    void escapeDoesNotClose() {
        int escapesSurvived = 0;
        QVERIFY(ShowWhile([&](Tzorvinfo_c_free& box) {
            QTest::keyClick(&box, Qt::Key_Escape);
            QVERIFY(box.isVisible());
            ++escapesSurvived;
            PressOk(box);
        }));
        // The counter is raised only after the visibility check has passed, so 1 proves that the
        // handler ran past that check.
        QCOMPARE(escapesSurvived, 1);
    }

    // ShowAboutBox() returns true only for Ok; a rejected box gives false.
    void closedOtherwiseIsNotOk() {
        QVERIFY(!ShowWhile([](Tzorvinfo_c_free& box) { box.reject(); }));
    }

    void layoutOfTheBox() {
        Tzorvinfo_c_free box;
        QCOMPARE(box.windowTitle(), QStringLiteral("ZORV Complex Calculator"));
        QCOMPARE(box.size(), QSize(503, 188));
        // Equal minimum and maximum sizes fix the size, so the user cannot resize the box.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QCOMPARE(Child<QLabel>(&box, "Label2")->text(), QStringLiteral("This Program uses"));
        auto* band = Child<QLabel>(&box, "Tffasf");
        QCOMPARE(band->text(), QStringLiteral("TOstrelin 3.0 Demo"));
        QCOMPARE(band->geometry(), QRect(15, 40, 302, 29));
        // Without this flag the label would not paint its Window colour, and the yellow text would
        // stand on the form's own background.
        QVERIFY(band->autoFillBackground());
        QCOMPARE(band->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(band->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        QCOMPARE(band->font().pixelSize(), 24);
        QVERIFY(band->font().bold());
        QVERIFY(Child<QLabel>(&box, "Label1")->text().contains(QStringLiteral("ZORV")));

        auto* memo = Child<QPlainTextEdit>(&box, "Memo1");
        QVERIFY(memo->isReadOnly());
        // A block is a paragraph, so the count does not change with line wrapping.
        QCOMPARE(memo->document()->blockCount(), 5);
        QCOMPARE(memo->geometry(), QRect(16, 104, 313, 81));

        auto* ok = Child<QPushButton>(&box, "BitBtn1");
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QCOMPARE(ok->geometry(), QRect(368, 155, 129, 27));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());

        auto* image = Child<QLabel>(&box, "Image1");
        QCOMPARE(image->geometry(), QRect(392, 36, 80, 80));
        QVERIFY(image->hasScaledContents());
        // The picture is larger than its label: 100 x 100 pixels are scaled down to 80 x 80 by the
        // scaled contents.
        QCOMPARE(image->pixmap().size(), QSize(100, 100));
    }

    void pictureIsCyanAndMagentaOnWhite() {
        const QImage picture = AboutPicture().toImage();
        QCOMPARE(picture.size(), QSize(100, 100));
        QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(50, 50), QColor(Qt::white));  // inside both rings
        int cyan = 0;
        int magenta = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The limits leave room for blended edge pixels. Pure cyan (0, 255, 255) passes,
                // white fails on red. No pixel can count for both colours, as cyan needs red below
                // 40 and magenta red above 180.
                if (pixel.red() < 40 && pixel.green() > 150 && pixel.blue() > 150) ++cyan;
                if (pixel.red() > 180 && pixel.green() < 40 && pixel.blue() > 120) ++magenta;
            }
        }
        // More than a tenth of the 10000 pixels must be of each colour.
        QVERIFY(cyan > 1000);
        QVERIFY(magenta > 1000);
    }

    void firstWindowAtStartUpAndNewBoxEachTimeFromTheMenu() {
        // Must be set before the form is built, since the form's constructor already shows the
        // box.
        SetAboutBoxPresenter(&ShowAboutBox);
        bool startUpChecked = false;
        uitest::WhenModalOpens([&](QWidget* modal) {
            QVERIFY(qobject_cast<Tzorvinfo_c_free*>(modal) != nullptr);
            // Nothing else of the program is visible yet; the box is centred.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                QVERIFY(widget == modal || !widget->isVisible());
            }
            const QPoint centre = modal->screen()->availableGeometry().center();
            // The distance is |dx| + |dy|, so an offset of (2, 2) passes and (3, 2) fails; this
            // absorbs rounding when sizes are halved.
            QVERIFY((modal->frameGeometry().center() - centre).manhattanLength() <= 4);
            startUpChecked = true;
            QTest::keyClick(modal, Qt::Key_Return);
        });
        // Returns only after the handler has closed the box, so the flag can be checked on the
        // next line.
        auto form = std::make_unique<TForm1>();
        QVERIFY(startUpChecked);
        QCOMPARE(AboutBoxesAlive(), 0);

        form->show();
        for (int showing = 0; showing < 5; ++showing) {
            bool shown = false;
            // Registered anew in each round with a fresh flag, so a round in which no box opens
            // fails by itself.
            uitest::WhenModalOpens([&](QWidget* modal) {
                auto* box = qobject_cast<Tzorvinfo_c_free*>(modal);
                QVERIFY(box != nullptr);
                QCOMPARE(AboutBoxesAlive(), 1);
                shown = true;
                PressOk(*box);
            });
            form->findChild<QAction*>(QStringLiteral("Info1"))->trigger();
            QVERIFY(shown);
            QCOMPARE(AboutBoxesAlive(), 0);
        }
        // The form goes first, so the presenter is not cleared while a form that could call it
        // exists.
        form.reset();
        SetAboutBoxPresenter(nullptr);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
