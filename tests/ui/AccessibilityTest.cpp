// What screen readers get, through Qt's accessibility interfaces on the
// offscreen platform (the AT-SPI bridge itself needs a session bus, which CI
// has not): a name and a description for every control of the four
// windows, the result lines named with their values, an alert after each
// evaluation on the result box or the message line, and one for the "copied"
// notice on the status bar.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <vector>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"
#include "ui/plane/TFormPlane.h"

namespace {

// The events Qt hands to the accessibility bridge, as type and source.
struct TSeenEvent {
    QAccessible::Event type;
    QObject* object;
};
std::vector<TSeenEvent> seenEvents;

void RecordEvent(QAccessibleEvent* event) {
    seenEvents.push_back({event->type(), event->object()});
}

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(which) : QStringLiteral("<no interface>");
}

bool Alerted(QObject* object) {
    for (const TSeenEvent& event : seenEvents)
        if (event.type == QAccessible::Alert && event.object == object) return true;
    return false;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void initTestCase() {
        SetAboutBoxPresenter(&uitest::QuietAboutBox);
        // As when a screen reader is listening: without an active bridge Qt drops
        // the events before any handler sees them.
        QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (bridge == nullptr) QSKIP("the window platform has no accessibility support");
        bridge->setActive(true);
        QAccessible::installUpdateHandler(&RecordEvent);
        CreateForms();
    }
    void cleanupTestCase() {
        DestroyForms();
        QAccessible::installUpdateHandler(nullptr);
    }

    void everyControlHasANameAndADescription_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* window, const char* control, const char* name) {
            QTest::addRow("%s %s", window, control) << window << control << name;
        };
        row("Form1", "Edit1", "Expression");
        row("Form1", "BitBtn1", "OK");
        row("Form1", "GroupBox1", "Result");
        row("Form2", "SpeedButton1", "Stay on top");
        row("Form2", "SpeedButton2", "Hide this window");
        row("Form2", "TreeView1", "Help topics");
        row("Form2", "Memo1", "Help text");
        row("Form3", "RadioGroup1", "Character for the imaginary unit");
        row("Form3", "RadioGroup1Item0", "i");
        row("Form3", "RadioGroup1Item1", "j");
        row("Form3", "CheckBox1", "Save this option");
        row("Form3", "BitBtn1", "OK");
        row("Form3", "BitBtn2", "Cancel");
        row("FormPlane", "SpeedButton1", "Stay on top");
        row("FormPlane", "PaintBox1", "Complex plane");
    }
    void everyControlHasANameAndADescription() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* const windows[] = {Form1, Form2, Form3, FormPlane};
        QWidget* widget = nullptr;
        for (QWidget* candidate : windows)
            if (candidate->objectName() == window) widget = candidate->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        // "&OK" is read as "OK".
        QCOMPARE(AccessibleText(widget, QAccessible::Name).remove(u'&'), name);
        QVERIFY(!AccessibleText(widget, QAccessible::Description).isEmpty());
    }

    // After Enter the six lines carry their values in their names, the result
    // box describes all six, and the box is announced; a failure announces the
    // message line with the hint.
    void resultsAndFailuresAreAnnounced() {
        auto* edit = uitest::Child<QLineEdit>(Form1, "Edit1");
        auto* box = uitest::Child<QWidget>(Form1, "GroupBox1");
        auto* message = uitest::Child<QWidget>(Form1, "Label14");
        Form1->show();
        edit->setText(QStringLiteral("sin(3i+4)"));
        seenEvents.clear();
        QTest::keyClick(edit, Qt::Key_Return);
        const QStringList lines{
            "Real part -7.61923172032141",
            "Imaginary part -6.548120040911",
            "Absolute value 10.0464206600228",
            QString::fromUtf8("Argument -2.43165515805077 = -139.323577787526\u00B0"),
            "Rectangular form -7.61923172032141 - 6.548120040911i",
            QString::fromUtf8("Phasor 10.0464206600228\u2220-139.323577787526\u00B0")};
        const char* names[] = {"Label10", "Label11",   "Label12",
                               "Label13", "RectLine1", "PhasorLine1"};
        for (int line = 0; line < 6; ++line)
            QCOMPARE(AccessibleText(uitest::Child<QWidget>(Form1, names[line]), QAccessible::Name),
                     lines[line]);
        QCOMPARE(AccessibleText(box, QAccessible::Description), lines.join(QStringLiteral(", ")));
        QVERIFY(Alerted(box));
        QVERIFY(!Alerted(message));

        edit->setText(QStringLiteral("1/0"));
        seenEvents.clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(AccessibleText(message, QAccessible::Name),
                 QStringLiteral("Overflow | Division by zero"));
        QVERIFY(AccessibleText(message, QAccessible::Description)
                    .startsWith(QStringLiteral("division by zero")));
        QVERIFY(Alerted(message));
        QVERIFY(!Alerted(box));
    }

    // A copy is announced on the status bar, named with the notice, whichever
    // way it was made; nothing is announced while there is nothing to copy.
    void copiedNoticeIsAnnounced() {
        auto* edit = uitest::Child<QLineEdit>(Form1, "Edit1");
        auto* bar = uitest::Child<QStatusBar>(Form1, "StatusBar1");
        Form1->show();
        edit->setText(QStringLiteral("3-4i"));
        QTest::keyClick(edit, Qt::Key_Return);
        seenEvents.clear();
        uitest::Child<QAction>(Form1, "CopyPhasor1")->trigger();
        QVERIFY(Alerted(bar));
        QCOMPARE(AccessibleText(bar, QAccessible::Name),
                 QString::fromUtf8("Copied: 5\u2220-53.130102354156\u00B0"));
        QVERIFY(!AccessibleText(bar, QAccessible::Description).isEmpty());

        edit->deselect();
        seenEvents.clear();
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(Alerted(bar));
        QCOMPARE(AccessibleText(bar, QAccessible::Name), QStringLiteral("Copied: 3 - 4i"));

        // Gone from the bar, the notice is no longer its name.
        bar->clearMessage();
        QCOMPARE(AccessibleText(bar, QAccessible::Name), QString());

        edit->setText(QStringLiteral("3-"));
        QTest::keyClick(edit, Qt::Key_Return);
        seenEvents.clear();
        uitest::Child<QAction>(Form1, "CopyRect1")->trigger();
        QVERIFY(!Alerted(bar));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
