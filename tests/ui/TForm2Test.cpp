// The help window driven like a user would: clicks on topics and on the tree's
// expand buttons, keys in the tree, the pushpin and the hide button. Also renders
// the window and the drawn pictures to PNG files in the build folder for a look.

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "ui/AppIcon.h"
#include "ui/PushpinGlyph.h"
#include "ui/TForm2.h"

namespace {

// The trailing space belongs to the caption. QCOMPARE compares strings exactly, so trimming it
// here would fail the check made before the first showing.
const QString kInitialCaption = QStringLiteral("ZORV Brevanto -------- Help ");

// Searches all descendants of the form for a child with this object name and type. A miss ends the
// whole test run through qFatal, so callers use the result without a null check. Renaming a
// control in the form, or changing its class to one that is not a T, therefore stops the run here.
template <typename T>
T* Control(const QWidget* form, const char* name) {
    T* control = form->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

}  // namespace

// Each test works on a fresh window that init() builds and cleanup() destroys. The helpers look
// controls up by object name on every call, so no pointer to a control outlives its form. A test
// first calls ShowForm(), then sends mouse and key events through ClickNode(), ClickExpandButton()
// or QTest, and reads the outcome from the caption, the pane and the tree's current item. Tests
// that check the state before the first showing have to do so before calling ShowForm().
class TForm2Test : public QObject {
    Q_OBJECT

private:
    // Sole owner of the window under test. It is null outside the span from init() to cleanup(),
    // so the helpers may only be called from within a test.
    std::unique_ptr<TForm2> form;

    QTreeWidget* Tree() const { return Control<QTreeWidget>(form.get(), "TreeView1"); }
    QPlainTextEdit* Pane() const { return Control<QPlainTextEdit>(form.get(), "Memo1"); }

    // The pane's lines; an empty pane has none.
    QStringList PaneLines() const {
        // Splitting an empty string would give a list with one empty line, so the empty pane is
        // handled separately. Otherwise tests such as the check for a non-empty pane in
        // clickShowsTheTopic() could not fail.
        const QString text = Pane()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    // Looks the node up by its full text at any depth, whether or not its parent is expanded. Zero
    // matches and several matches both end the run, so every text passed in has to be unique in
    // the whole tree, not just among its siblings.
    QTreeWidgetItem* Node(const QString& text) const {
        const QList<QTreeWidgetItem*> found =
            Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.size() != 1) qFatal("no single node %s", qPrintable(text));
        return found.first();
    }

    // Waits until the window system has exposed the window, so that clicks and geometry checks
    // meet a window that is really on screen.
    void ShowForm() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // A mouse click on the node's text; a collapsed parent is opened first, and the
    // tree scrolls the node into view.
    void ClickNode(const QString& text) {
        QTreeWidgetItem* node = Node(text);
        // Opening the direct parent is enough because the tree has only two levels, which
        // topicTreeHoldsTheTopicsInOrder() checks.
        if (node->parent() != nullptr) node->parent()->setExpanded(true);
        Tree()->scrollToItem(node);
        // The rectangle is in viewport coordinates and moves with scrolling, so it must be read
        // after scrollToItem(), not before.
        const QRect place = Tree()->visualItemRect(node);
        // The click goes to the viewport rather than the tree itself, since item views take their
        // mouse input there and the rectangle is relative to it.
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, place.center());
    }

    // A mouse click on the expand/collapse button left of a root node's text.
    void ClickExpandButton(const QString& text) {
        const QRect place = Tree()->visualItemRect(Node(text));
        // The item's rectangle begins right of the indentation, and the button sits in that strip.
        // Half the indentation leads to its middle: with the indentation of 19 the click lands 19
        // / 2 = 9 pixels left of the rectangle. Nothing is scrolled here, so the node must already
        // be in view.
        const QPoint button(place.left() - Tree()->indentation() / 2, place.center().y());
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, button);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, with cleanup()
    // after each, so every row starts with a window that was never shown.
    void init() { form = std::make_unique<TForm2>(); }
    void cleanup() { form.reset(); }

    void firstShowingPresentsTheIntroductionAndACollapsedTree() {
        // Before the first showing the pane holds the whole stored text and the
        // caption is the initial one ...
        QCOMPARE(PaneLines(), TForm2::StoredHelpText());
        QCOMPARE(form->windowTitle(), kInitialCaption);
        ShowForm();
        // ... which the showing replaces by the introduction before anything is seen.
        QCOMPARE(PaneLines().mid(0, 2), (QStringList{"Introduction", "============"}));
        QCOMPARE(form->windowTitle(), QStringLiteral("Introduction"));
        QCOMPARE(Tree()->topLevelItemCount(), 12);
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
            QVERIFY(!Tree()->topLevelItem(i)->isExpanded());
        // The tree's selection has to agree with the pane even though nothing has been clicked
        // yet.
        QCOMPARE(Tree()->currentItem(), Node("Introduction"));
    }

    // Flattens the tree into one list and compares it at once, so a missing, extra, moved or
    // misplaced node shows up. The list has 12 root nodes and 34 children, 46 entries in all.
    void topicTreeHoldsTheTopicsInOrder() {
        const QStringList expected{"About ZORV Brevanto",
                                   "+Information",
                                   "+Features",
                                   "+The Legal Disclaimer",
                                   "Introduction",
                                   "Keys",
                                   "Functions",
                                   "Variables and Functions",
                                   "Engineering Notation",
                                   "+Degrees",
                                   "+Phasors",
                                   "+Parallel",
                                   "+Notation",
                                   "+Copying",
                                   "Arithmetic Operations",
                                   "+Addition",
                                   "+Subtraction",
                                   "+Multiplication",
                                   "+Division",
                                   "Powers and Inverses",
                                   "+Power",
                                   "+Exponential",
                                   "+Nat. Logarithm",
                                   "+Square",
                                   "+Squareroot",
                                   "Trigonometric Functions and Inverses",
                                   "+Sine",
                                   "+Cosine",
                                   "+Tangent",
                                   "+Cotangent",
                                   "Hyperbolic Functions and Inverses",
                                   "+Hyperbolic Sine",
                                   "+Hyperbolic Cosine",
                                   "+Hyperbolic Tangent",
                                   "+Hyperbolic Cotangent",
                                   "Properties of Complex Numbers",
                                   "+Real Part",
                                   "+Imaginary Part",
                                   "+Absolute",
                                   "+Argument (Phase)",
                                   "+Complex Conjugate",
                                   "Mathematical Constants",
                                   "+Imaginary Unit",
                                   "+Circumference/Diameter of Circle",
                                   "+Base of Natural Logarithms",
                                   "+Euler's Constant"};
        QStringList actual;  // children marked with a leading "+"
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* root = Tree()->topLevelItem(i);
            actual << root->text(0);
            for (int j = 0; j < root->childCount(); ++j) {
                // The flat list covers two levels only. Without this check a deeper node would go
                // unnoticed, and ClickNode() would not open enough parents to reach it.
                QCOMPARE(root->child(j)->childCount(), 0);
                actual << QLatin1Char('+') + root->child(j)->text(0);
            }
        }
        QCOMPARE(actual, expected);
    }

    // The first entry of each row's lines doubles as the expected caption. For a group node it
    // therefore differs from the node clicked: "Arithmetic Operations" expects "Addition".
    void clickShowsTheTopic_data() {
        QTest::addColumn<QString>("node");
        // The pane's first lines; the whole pane when `whole` is set.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("whole");

        QTest::newRow("Addition") << "Addition"
                                  << QStringList{"Addition", "========", "",
                                                 "",         "\tz1+z2",  "\t\t=x1+x2+i(y1+y2)"}
                                  << true;
        // Found through "[THE LEGAL DISCLAIMER]" because case is ignored; the heading
        // keeps the node's letter case.
        QTest::newRow("Legal Disclaimer")
            << "The Legal Disclaimer"
            << QStringList{"The Legal Disclaimer", QString(20, QLatin1Char('=')), "", ""} << false;
        // The one body that starts without an empty line.
        QTest::newRow("Introduction")
            << "Introduction"
            << QStringList{"Introduction", "============", "",
                           "Every complex number z can be written with its real part x and its"}
            << false;
        QTest::newRow("apostrophe in the name")
            << "Euler's Constant"
            << QStringList{"Euler's Constant", "================", "", "",
                           "\tC=0.57721566490153....."}
            << true;
        QTest::newRow("group node: its first topic")
            << "Arithmetic Operations" << QStringList{"Addition", "========", "", ""} << false;
    }

    void clickShowsTheTopic() {
        QFETCH(QString, node);
        QFETCH(QStringList, lines);
        QFETCH(bool, whole);
        ShowForm();
        // The first showing already presents the Introduction, so without this detour the
        // "Introduction" row would pass even if its click did nothing.
        ClickNode("Features");  // some other topic in the pane first
        QVERIFY(!PaneLines().isEmpty());

        ClickNode(node);
        // The caption names the topic shown: a group node's first.
        QCOMPARE(form->windowTitle(), lines.first());
        const QStringList shown = PaneLines();
        // The full comparison also catches surplus lines at the end, such as a section terminator
        // left in the pane. In the other branch a pane shorter than the expected lines still
        // fails, because mid() then returns fewer lines.
        if (whole)
            QCOMPARE(shown, lines);
        else
            QCOMPARE(shown.mid(0, lines.size()), lines);
    }

    void everyLeafShowsItsWholeSectionWithoutTheTerminator() {
        ShowForm();
        const QStringList stored = TForm2::StoredHelpText();
        // NoChildren picks every item without children, which includes root nodes such as "Keys".
        // The iterator follows the tree's structure and not what is visible, so the parents that
        // ClickNode() opens during the loop do not disturb it.
        QTreeWidgetItemIterator it(Tree(), QTreeWidgetItemIterator::NoChildren);
        int leaves = 0;
        for (; *it != nullptr; ++it) {
            const QString topic = (*it)->text(0);
            ++leaves;
            ClickNode(topic);
            const QStringList shown = PaneLines();
            // Heading, underline and one more line precede the body, so more than three lines
            // means that at least one stored line is shown.
            QVERIFY2(shown.size() > 3, qPrintable(topic));
            QCOMPARE(shown.mid(0, 2), (QStringList{topic, QString(topic.size(), '=')}));
            QVERIFY2(!shown.contains(QStringLiteral("[\\]")), qPrintable(topic));
            // The last line shown is the one in front of the section's terminator.
            qsizetype header = 0;
            while (stored[header].compare('[' + topic + ']', Qt::CaseInsensitive) != 0) ++header;
            // The search starts at this topic's header, since the same terminator text closes the
            // other sections too and an earlier one would give a wrong range.
            const qsizetype terminator = stored.indexOf(QStringLiteral("[\\]"), header);
            // Compares the body with the stored lines strictly between header and terminator. For
            // "Addition" the pane has six lines, so three remain after mid(3); with a header at
            // index 100 and the terminator at 104, the stored side gives 104 - 100 - 1 = 3 lines
            // from index 101.
            QCOMPARE(shown.mid(3), stored.mid(header + 1, terminator - header - 1));
        }
        // The 34 children plus the 4 root nodes without children: "Introduction", "Keys",
        // "Functions" and "Variables and Functions". The count guards against a loop that visits
        // too few nodes and passes without checking them.
        QCOMPARE(leaves, 38);
    }

    void expandButtonShowsTheNodeTopic() {
        ShowForm();
        // Starts from a different topic, so that the caption and pane below can only change
        // through the expand button.
        ClickNode("Introduction");
        ClickExpandButton("Arithmetic Operations");
        QVERIFY(Node("Arithmetic Operations")->isExpanded());
        QCOMPARE(Tree()->currentItem(), Node("Arithmetic Operations"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Addition"));
        QCOMPARE(PaneLines().value(0), QStringLiteral("Addition"));

        ClickNode("Subtraction");
        QCOMPARE(form->windowTitle(), QStringLiteral("Subtraction"));
        // The second click collapses the group while its child "Subtraction" is current. The
        // current item has to move up to the group, and the pane has to change to the group's
        // first topic instead of keeping the child's.
        ClickExpandButton("Arithmetic Operations");
        QVERIFY(!Node("Arithmetic Operations")->isExpanded());
        QCOMPARE(Tree()->currentItem(), Node("Arithmetic Operations"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Addition"));
        QCOMPARE(PaneLines().value(0), QStringLiteral("Addition"));
    }

    void keyboardMovesChangeNothingButExpandAndCollapseShow() {
        ShowForm();
        Tree()->setFocus();
        ClickNode("Addition");
        const QStringList addition = PaneLines();

        // One key press and the state expected after it. The pane is compared only where paneKept
        // is true; a false value skips that check and does not demand a different text.
        struct Step {
            Qt::Key key;
            const char* current;  // the node current after the key
            const char* caption;  // the caption after the key
            bool paneKept;        // the Addition topic still in the pane
        };
        // The steps form one sequence, each starting from the state the previous one left, so they
        // cannot be reordered or removed singly. For example, Left collapses "Arithmetic
        // Operations", which is why the next Down reaches "Powers and Inverses" and not
        // "Addition". The caption still reads "Addition" there, until Plus expands the node and
        // shows "Power".
        const Step steps[] = {
            {Qt::Key_Down, "Subtraction", "Addition", true},
            {Qt::Key_Up, "Addition", "Addition", true},
            {Qt::Key_Up, "Arithmetic Operations", "Addition", true},
            // A group node shows its first topic.
            {Qt::Key_Left, "Arithmetic Operations", "Addition", true},  // collapse
            {Qt::Key_Down, "Powers and Inverses", "Addition", true},
            {Qt::Key_Plus, "Powers and Inverses", "Power", false},  // expand
            {Qt::Key_Down, "Power", "Power", false},
            {Qt::Key_Left, "Powers and Inverses", "Power", false},  // to parent
            {Qt::Key_Left, "Powers and Inverses", "Power", false},  // collapse
            {Qt::Key_Down, "Trigonometric Functions and Inverses", "Power", false},
            {Qt::Key_Right, "Trigonometric Functions and Inverses", "Sine", false},  // expand
        };
        for (const Step& step : steps) {
            // Names the key and the expected node in the failure message, as all steps share the
            // same check lines.
            const QString what =
                QStringLiteral("key %1 to %2").arg(QKeySequence(step.key).toString(), step.current);
            QTest::keyClick(Tree(), step.key);
            QVERIFY2(Tree()->currentItem() == Node(step.current), qPrintable(what));
            QVERIFY2(form->windowTitle() == step.caption, qPrintable(what));
            if (step.paneKept) QVERIFY2(PaneLines() == addition, qPrintable(what));
        }
        QVERIFY(Node("Trigonometric Functions and Inverses")->isExpanded());
        QVERIFY(!Node("Powers and Inverses")->isExpanded());
        // The loop leaves the pane unchecked once "Addition" is gone, so its final text is checked
        // here: the last step expanded the trigonometric group, whose first topic is "Sine".
        QCOMPARE(PaneLines().value(0), QStringLiteral("Sine"));
    }

    void enterAndSpaceShowTheCurrentTopic_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    // An arrow key first separates the current node from the topic shown, so that the key under
    // test has something to change.
    void enterAndSpaceShowTheCurrentTopic() {
        QFETCH(int, key);
        ShowForm();
        Tree()->setFocus();
        ClickNode("Addition");
        const QStringList addition = PaneLines();
        QTest::keyClick(Tree(), Qt::Key_Down);
        QCOMPARE(form->windowTitle(), QStringLiteral("Addition"));  // the arrow shows nothing
        QTest::keyClick(Tree(), static_cast<Qt::Key>(key));
        QCOMPARE(Tree()->currentItem(), Node("Subtraction"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Subtraction"));
        QVERIFY(PaneLines() != addition);
        QCOMPARE(PaneLines().value(0), QStringLiteral("Subtraction"));
        // On a group node: its first topic, as a click gives.
        QTest::keyClick(Tree(), Qt::Key_Up);
        // From "Subtraction" the first Up reaches "Addition" and this second one the group node
        // "Arithmetic Operations". The caption still says "Subtraction" at that point, so the
        // change to "Addition" below comes from the key under test.
        QTest::keyClick(Tree(), Qt::Key_Up);
        QTest::keyClick(Tree(), static_cast<Qt::Key>(key));
        QCOMPARE(form->windowTitle(), QStringLiteral("Addition"));
        QCOMPARE(PaneLines().value(0), QStringLiteral("Addition"));
    }

    void pushpinTogglesStayOnTopKeepingPlaceSizeAndPane() {
        ShowForm();
        ClickNode("Division");
        const QStringList pane = PaneLines();
        // Taken after the showing, when the window has its real position on screen.
        const QRect place = form->geometry();
        auto* pin = Control<QToolButton>(form.get(), "SpeedButton1");

        // The first click pins the window and the second releases it. Qt hides a visible window
        // when its flags are changed and it has to be shown again, so each round checks
        // visibility, geometry, pane and caption: a repeated showing must not fall back to the
        // Introduction.
        for (const bool onTop : {true, false}) {
            QTest::mouseClick(pin, Qt::LeftButton);
            QCOMPARE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            QCOMPARE(pin->isChecked(), onTop);
            QVERIFY(form->isVisible());
            QCOMPARE(form->geometry(), place);
            QCOMPARE(PaneLines(), pane);
            QCOMPARE(form->windowTitle(), QStringLiteral("Division"));
        }
    }

    void iconButtonHidesAndTheNextShowingKeepsTheTopic() {
        QWidget mainWindow;
        mainWindow.resize(200, 100);
        mainWindow.show();
        // The form has to know the main window before it is hidden, because hiding is expected to
        // make that window the active one.
        form->SetMainWindow(&mainWindow);
        ShowForm();
        ClickNode("Nat. Logarithm");
        const QStringList pane = PaneLines();

        // The picture in front of the button lets the click through to the button.
        auto* panel = Control<QFrame>(form.get(), "Panel1");
        auto* picture = Control<QLabel>(form.get(), "Image2");
        // childAt() passes over widgets that are transparent for mouse events. If the picture took
        // clicks itself, it would be returned here instead of the button beneath it. The picture's
        // geometry is relative to the panel, so its centre can be used directly.
        QWidget* hit = panel->childAt(picture->geometry().center());
        QCOMPARE(hit, Control<QToolButton>(form.get(), "SpeedButton2"));
        QTest::mouseClick(hit, Qt::LeftButton);

        QVERIFY(!form->isVisible());
        QVERIFY(mainWindow.isVisible());
        // Activation is reported by the window system some time after the request, so the
        // comparison is retried until it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);

        // Only the first showing presents the Introduction; this one must leave caption, pane and
        // expanded nodes as they were when the window was hidden.
        ShowForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Nat. Logarithm"));
        QCOMPARE(PaneLines(), pane);
        QVERIFY(Node("Powers and Inverses")->isExpanded());
    }

    void controlsSitWhereTheLayoutPutsThem() {
        // Both sizes are read before the showing, while the values set by the form itself still
        // apply.
        QCOMPARE(form->size(), QSize(652, 492));
        QCOMPARE(form->minimumSize(), QSize(300, 200));
        ShowForm();
        const auto* panel = Control<QFrame>(form.get(), "Panel1");
        const auto* pin = Control<QToolButton>(form.get(), "SpeedButton1");
        const auto* hide = Control<QToolButton>(form.get(), "SpeedButton2");
        const auto* picture = Control<QLabel>(form.get(), "Image2");
        const auto* question = Control<QLabel>(form.get(), "Image1");
        QCOMPARE(panel->geometry(), QRect(0, 0, form->width(), 33));
        QCOMPARE(pin->geometry(), QRect(0, 0, 33, 33));
        // The pushpin covers x from 0 to 32, so starting at 40 leaves a gap of 7 pixels between
        // the two buttons.
        QCOMPARE(hide->geometry(), QRect(40, 0, 33, 33));
        QCOMPARE(picture->geometry(), hide->geometry());
        // Among siblings, a later child is stacked above an earlier one. The picture covers
        // exactly the button's area, so it has to come later to be seen.
        QVERIFY(panel->children().indexOf(picture) > panel->children().indexOf(hide));
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(!question->pixmap().isNull());
        QCOMPARE(pin->toolTip(), QStringLiteral("Toggle \"Stay on top\" "));
        QCOMPARE(picture->toolTip(), QStringLiteral("Hide this Window"));
        QCOMPARE(hide->toolTip(), QStringLiteral("Hide this Window"));
        QVERIFY(!form->windowIcon().isNull());

        const auto* splitter = Control<QSplitter>(form.get(), "Splitter1");
        QCOMPARE(splitter->handleWidth(), 8);
        QCOMPARE(Tree()->width(), 233);
        // ClickExpandButton() derives its click position from this value.
        QCOMPARE(Tree()->indentation(), 19);
        QVERIFY(Tree()->isHeaderHidden());
        QCOMPARE(Tree()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(Pane()->isReadOnly());
        QCOMPARE(Pane()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Pane()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // Resizing keeps the question mark at the right edge and the tree's width.
        form->resize(400, 300);
        // QRect::right() is left + width - 1, so a label flush with the edge of a 400 pixel wide
        // panel ends at 399. The retry gives the layout time to follow the resize.
        QTRY_COMPARE(question->geometry().right(), panel->width() - 1);
        QCOMPARE(question->size(), QSize(33, 31));
        // The width lost, 652 - 400 = 252 pixels, has to come from the pane's side of the splitter
        // alone.
        QCOMPARE(Tree()->width(), 233);
    }

    void picturesAreDrawn() {
        // The application icon: black axes and the red arrow on a white sheet.
        const QImage icon = ApplicationPixmap(32).toImage();
        bool red = false;
        bool black = false;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QColor c = icon.pixelColor(x, y);
                // The thresholds leave room for blended pixels along the drawn edges; one clearly
                // red pixel anywhere is enough.
                red = red || (c.red() > 180 && c.green() < 60 && c.blue() < 60);
                // Full opacity is required because a fully transparent pixel also reads as black,
                // and an empty corner would otherwise satisfy the check.
                black = black || (c.alpha() == 255 && c.lightness() < 40);
            }
        QVERIFY(red);
        QVERIFY(black);
        QCOMPARE(ApplicationIcon().availableSizes().size(), 4);

        // The four pushpin states differ, and the disabled one has no colour.
        const PushpinState states[] = {PushpinState::Up, PushpinState::Disabled,
                                       PushpinState::Pressed, PushpinState::Down};
        // Filled in the order of the states array; the check for the greyed picture below picks
        // the disabled one by its index 1, so the two must stay in step.
        QList<QImage> images;
        for (const PushpinState state : states) images << PushpinPixmap(state, 22).toImage();
        // Compares each pair once, which makes 6 comparisons for 4 pictures. The message gives the
        // two indices that match.
        for (qsizetype i = 0; i < images.size(); ++i)
            for (qsizetype j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        const QImage& greyed = images[1];
        for (int y = 0; y < greyed.height(); ++y)
            for (int x = 0; x < greyed.width(); ++x)
                QVERIFY(greyed.pixelColor(x, y).hsvSaturation() < 30);
    }

    // Nothing is compared with a reference picture; the test fails only if a file cannot be saved.
    // The form pictures need the window shown and the topic clicked first, as grab() renders the
    // current state.
    void renderForALook() {
        ShowForm();
        ClickNode("Argument (Phase)");
        QVERIFY(form->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/TForm2.png")));
        ClickNode("Introduction");
        QVERIFY(form->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/TForm2-Introduction.png")));
        ClickNode("Power");
        QVERIFY(form->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/TForm2-Power.png")));
        // Pins the window first, so that the panel picture shows the pushpin in its checked state.
        QTest::mouseClick(Control<QToolButton>(form.get(), "SpeedButton1"), Qt::LeftButton);
        QVERIFY(Control<QFrame>(form.get(), "Panel1")
                    ->grab()
                    .save(QStringLiteral(QT_TESTCASE_BUILDDIR "/TForm2-Pinned.png")));

        // The pictures, side by side and enlarged four times.
        const int sizes[] = {16, 32, 48, 64};
        // Sized in unscaled units times the scale of 4. The icons take 16 + 32 + 48 + 64 = 160,
        // and the further 40 cover the left margin of 4 and a gap of 8 after each icon. That gives
        // 4 * 200 = 800 by 4 * 104 = 416 pixels.
        QPixmap sheet(4 * (16 + 32 + 48 + 64 + 40), 4 * 104);
        sheet.fill(QColor(212, 208, 200));
        QPainter painter(&sheet);
        // From here on positions are given in unscaled units, and the painter enlarges both them
        // and the pictures.
        painter.scale(4, 4);
        int x = 4;
        for (const int size : sizes) {
            painter.drawPixmap(x, 4, ApplicationPixmap(size));
            // Each icon starts 8 units after the previous one ends: x is 4, 28, 68 and 124, so the
            // last ends at 188, inside the width of 200.
            x += size + 8;
        }
        x = 4;
        for (const PushpinState state : {PushpinState::Up, PushpinState::Disabled,
                                         PushpinState::Pressed, PushpinState::Down}) {
            // The tallest icon ends at 4 + 64 = 68, so a row at 76 stays clear of it, and its 22
            // units end at 98 of 104. The step of 30 leaves 8 between the pushpins.
            painter.drawPixmap(x, 76, PushpinPixmap(state, 22));
            x += 30;
        }
        // Finishes the drawing before the sheet is saved, since the painter object itself lives on
        // until the end of the function.
        painter.end();
        QVERIFY(sheet.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/TForm2-Pictures.png")));
    }
};

// Supplies main() with a QApplication, which widgets need before the first one is built. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TForm2Test)
#include "TForm2Test.moc"
