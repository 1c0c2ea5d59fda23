// The complex-plane window: where results land in the picture, the switch to
// powers of ten, tooltips of earlier points, failures, saving and copying the
// picture, the pushpin, and how the main window opens it and feeds it.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "UiTestSupport.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/EngineText.h"
#include "ui/Forms.h"
#include "ui/StartUp.h"
#include "ui/TForm1.h"
#include "ui/plane/PlanePaintBox.h"
#include "ui/plane/PlanePainter.h"
#include "ui/plane/TFormPlane.h"

namespace {

// A drawing area of 390 by 390 pixels inside the picture's edge of 18: with one
// and a half units to each side of the origin at (213, 213), a unit is 130 pixels.
constexpr int kBoxSize = 426;

bool IsResultRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

}  // namespace

class TFormPlaneTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TFreeOstrelin> parser_;
    std::unique_ptr<TFormPlane> form_;

    TPlanePaintBox* Box() const { return uitest::Child<TPlanePaintBox>(form_.get(), "PaintBox1"); }

    void Evaluate(const QString& expression) {
        form_->ShowEvaluation(expression, EvaluateForDisplay(*parser_, ToEngineText(expression)));
    }

    QPointF PixelOf(const TPlanePoint& point) const {
        return PointPixel(LayOutPlane(form_->Scene(), QRectF(Box()->rect())), point);
    }

    void ShowForm() {
        Box()->setFixedSize(kBoxSize, kBoxSize);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }
    void init() {
        parser_ = std::make_unique<TFreeOstrelin>();
        form_ = std::make_unique<TFormPlane>();
    }
    void cleanup() {
        form_.reset();
        parser_.reset();
    }

    void resultLandsOnItsPixel_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QPointF>("pixel");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("reCaption");
        // One unit is 130 pixels while the largest coordinate is 1 (in the scale's units).
        QTest::newRow("1") << "1" << QPointF(343, 213) << 0 << "Re";
        QTest::newRow("i") << "i" << QPointF(213, 83) << 0 << "Re";
        QTest::newRow("-1-i") << "-1-i" << QPointF(83, 343) << 0 << "Re";
        // Six units to each side: 32.5 pixels a unit.
        QTest::newRow("3+4i") << "3+4i" << QPointF(310.5, 83) << 0 << "Re";
        QTest::newRow("1E300") << "1E300" << QPointF(343, 213) << 300
                               << QString::fromUtf8("Re (\u00D7 1E300)");
        QTest::newRow("1E-300") << "1E-300" << QPointF(343, 213) << -300
                                << QString::fromUtf8("Re (\u00D7 1E-300)");
        QTest::newRow("-1E-300i") << "-1E-300i" << QPointF(213, 343) << -300
                                  << QString::fromUtf8("Re (\u00D7 1E-300)");
    }
    void resultLandsOnItsPixel() {
        QFETCH(QString, expression);
        QFETCH(QPointF, pixel);
        QFETCH(int, exponent);
        QFETCH(QString, reCaption);
        ShowForm();
        Evaluate(expression);
        QVERIFY(form_->Scene().Current());
        const TPlaneScale scale = form_->Scene().Scale();
        QCOMPARE(scale.exponent, exponent);
        QCOMPARE(ReAxisCaption(scale), reCaption);
        const QPointF at = PixelOf(*form_->Scene().Current());
        QVERIFY2(std::abs(at.x() - pixel.x()) < 0.01 && std::abs(at.y() - pixel.y()) < 0.01,
                 qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        // And the picture really shows the point there.
        const QImage shot = Box()->grab().toImage();
        QVERIFY(IsResultRed(shot.pixel(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()))));
    }

    // A multivalued result brings its other values from the component: the
    // cube roots of -8 are drawn as a set, and only while the result is current.
    void otherValuesDrawnAsASet() {
        form_->SetComponent(parser_.get());
        ShowForm();
        Evaluate(QStringLiteral("(0-8)^(1/3)"));
        QVERIFY(form_->Scene().Current());
        const std::vector<TPlanePoint::TOtherValue>& others = form_->Scene().Current()->otherValues;
        QCOMPARE(others.size(), std::size_t{2});
        const auto minusTwo = std::find_if(others.begin(), others.end(), [](const auto& other) {
            return std::abs(other.re + 2.0L) < 1e-15L && std::abs(other.im) < 1e-15L;
        });
        QVERIFY(minusTwo != others.end());
        // Its ring is drawn in the result's colour around its pixel.
        TPlanePoint at;
        at.re = minusTwo->re;
        at.im = minusTwo->im;
        const QPointF pixel = PixelOf(at);
        const QImage shot = Box()->grab().toImage();
        int red = 0;
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy)
                red += IsResultRed(
                    shot.pixel(static_cast<int>(pixel.x()) + dx, static_cast<int>(pixel.y()) + dy));
        QVERIFY2(red >= 8, qPrintable(QString::number(red)));

        Evaluate(QStringLiteral("1"));
        QVERIFY(form_->Scene().Current()->otherValues.empty());
        QVERIFY(form_->Scene().Earlier().back().otherValues.empty());
    }

    void earlierPointsShowExpressionAndValue() {
        ShowForm();
        Evaluate(QStringLiteral("1"));
        Evaluate(QStringLiteral("-i"));
        Evaluate(QStringLiteral("2i/2"));
        QCOMPARE(form_->Scene().Earlier().size(), std::size_t{2});
        // 1 and -i keep their places: the scale still fits one unit.
        QCOMPARE(Box()->ToolTipAt(QPoint(343, 213)), QStringLiteral("1 = 1 + 0i"));
        QCOMPARE(Box()->ToolTipAt(QPoint(215, 340)), QStringLiteral("-i = 0 - 1i"));
        QCOMPARE(Box()->ToolTipAt(QPoint(213, 83)), QStringLiteral("2i/2 = 0 + 1i"));
        QCOMPARE(Box()->ToolTipAt(QPoint(300, 300)), QString());

        // Through the tooltip event, as the mouse would ask.
        QHelpEvent help(QEvent::ToolTip, QPoint(343, 213), Box()->mapToGlobal(QPoint(343, 213)));
        QApplication::sendEvent(Box(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("1 = 1 + 0i"));
        QToolTip::hideText();
    }

    // The labels of the current point (value, modulus, argument) stay inside the
    // picture and off each other, and no tick label or axis caption is drawn
    // under them. Where the picture has room, they leave the tick labels alone:
    // a small argument's label goes below the tick labels of the real axis, not
    // over them. keptReLabels: tick labels of the real axis that must stay.
    void pointLabelsKeepClearOfAxisTexts_data() {
        QTest::addColumn<QStringList>("session");
        QTest::addColumn<QStringList>("keptReLabels");
        QTest::newRow("small argument, huge values")
            << QStringList{"1E300", "-2E300i", "3E300+1E300i"} << QStringList{"1", "2", "3"};
        QTest::newRow("small argument") << QStringList{"10+0.5i"} << QStringList{"5", "10", "15"};
        QTest::newRow("third quadrant")
            << QStringList{"1", "i", "-1-i", "2-0.5i", "sqrt(i)", "3+4i", "sin(3i+4)/4"}
            << QStringList{"-6", "-4", "-2", "2", "4", "6"};
        QTest::newRow("tiny, fourth quadrant")
            << QStringList{"2.5E-7-1E-7i"} << QStringList{"-1", "1", "2"};
        QTest::newRow("negative real axis") << QStringList{"0.001i", "-5"} << QStringList{"2", "4"};
        QTest::newRow("on the origin") << QStringList{"0"} << QStringList{"-1", "1"};
    }
    void pointLabelsKeepClearOfAxisTexts() {
        QFETCH(QStringList, session);
        QFETCH(QStringList, keptReLabels);
        Box()->setFixedSize(520, 420);
        for (const QString& expression : session) Evaluate(expression);
        const QRectF bounds(Box()->rect());
        const std::vector<TPlaneText> texts = LayOutPlaneTexts(
            form_->Scene(), LayOutPlane(form_->Scene(), bounds), bounds, Box()->font());
        std::vector<TPlaneText> tickLabels;
        std::size_t labels = 0;
        for (const TPlaneText& label : texts) {
            if (label.role == TPlaneText::Role::TickLabel) tickLabels.push_back(label);
            if (label.IsAxisText()) continue;
            ++labels;
            QVERIFY2(bounds.contains(label.box), qPrintable(label.text));
            for (const TPlaneText& other : texts) {
                if (&other == &label) continue;
                QVERIFY2(!label.box.intersects(other.box),
                         qPrintable(label.text + QStringLiteral(" covers ") + other.text));
            }
        }
        // The value alone when the point is the origin: then there is no arrow.
        const TPlanePoint& current = *form_->Scene().Current();
        QCOMPARE(labels, std::size_t{current.re == 0.0L && current.im == 0.0L ? 1u : 3u});
        // The real axis's labels stand in one row with the origin's "0".
        const auto zero = std::find_if(tickLabels.begin(), tickLabels.end(),
                                       [](const TPlaneText& tick) { return tick.text == "0"; });
        QVERIFY(zero != tickLabels.end());
        QStringList reLabels;
        for (const TPlaneText& tick : tickLabels)
            if (tick.box.top() == zero->box.top()) reLabels << tick.text;
        for (const QString& tick : keptReLabels)
            QVERIFY2(reLabels.contains(tick), qPrintable(reLabels.join(QLatin1Char(' '))));
    }

    void textsUseTheDecimalSeparatorAndUnitLetter() {
        SetDecimalSeparator(",");
        ImagUnitChar = 'j';
        Evaluate(QStringLiteral("1,5-2,25j"));
        SetDecimalSeparator(".");
        ImagUnitChar = 'i';
        QCOMPARE(form_->StatusText(), QStringLiteral("1,5-2,25j = 1,5 - 2,25j"));
        QCOMPARE(form_->Scene().Current()->modulusText, QStringLiteral("2,70416345659799"));
        QCOMPARE(form_->Scene().Current()->degreesText,
                 QString::fromUtf8("-56,3099324740202\u00B0"));
    }

    void onlyTheLastTwentyEarlierResultsStay() {
        for (int n = 1; n <= 23; ++n) Evaluate(QString::number(n));
        const auto& earlier = form_->Scene().Earlier();
        QCOMPARE(earlier.size(), std::size_t{20});
        QCOMPARE(earlier.front().expression, QStringLiteral("3"));
        QCOMPARE(earlier.back().expression, QStringLiteral("22"));
        QCOMPARE(form_->Scene().Current()->expression, QStringLiteral("23"));
    }

    // The scale follows the current result, not the largest one ever shown: an
    // earlier point far outside is marked on the picture's edge in its
    // direction. After a failure no point is current; the last result stays,
    // faint, and sets the scale.
    void scaleFollowsTheCurrentResult_data() {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<double>("halfExtent");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<QPointF>("pixel");  // of the current point, else of the newest earlier one
        QTest::addColumn<int>("markers");    // earlier points marked on the edge
        QTest::newRow("1e6 then 1+i")
            << QStringList{"1e6", "1+i"} << 0 << 1.5 << true << QPointF(343, 83) << 1;
        // sin(3i+4) = -7.619... - 6.548...i: ten units to each side, 19.5 pixels a unit.
        QTest::newRow("1e4400 then sin(3i+4)")
            << QStringList{"1e400*1e4000", "sin(3i+4)"} << 0 << 10.0 << true
            << QPointF(213 - 7.61923172032141 * 19.5, 213 + 6.548120040911 * 19.5) << 1;
        QTest::newRow("2+i then 1/0")
            << QStringList{"2+i", "1/0"} << 0 << 3.0 << false << QPointF(343, 148) << 0;
        QTest::newRow("1/0 first")
            << QStringList{"1/0"} << 0 << 1.5 << false << QPointF(-1, -1) << 0;
        // Within three decades the earlier point still shares the scale.
        QTest::newRow("500 then 1")
            << QStringList{"500", "1"} << 0 << 600.0 << true << QPointF(213.325, 213) << 0;
        QTest::newRow("1e-300 after 1")
            << QStringList{"1", "1e-300"} << -300 << 1.5 << true << QPointF(343, 213) << 1;
    }
    void scaleFollowsTheCurrentResult() {
        QFETCH(QStringList, sequence);
        QFETCH(int, exponent);
        QFETCH(double, halfExtent);
        QFETCH(bool, hasCurrent);
        QFETCH(QPointF, pixel);
        QFETCH(int, markers);
        ShowForm();
        for (const QString& expression : sequence) Evaluate(expression);
        const TPlaneScene& scene = form_->Scene();
        const TPlaneScale scale = scene.Scale();
        QCOMPARE(scale.exponent, exponent);
        QVERIFY2(qFuzzyCompare(scale.halfExtent, halfExtent),
                 qPrintable(QString::number(scale.halfExtent)));
        QCOMPARE(scene.Current().has_value(), hasCurrent);
        const TPlaneLayout layout = LayOutPlane(scene, QRectF(Box()->rect()));
        int marked = 0;
        for (const TPlanePoint& point : scene.Earlier()) {
            const std::optional<QPointF> marker = OffAreaMarker(layout, point);
            if (!marker) continue;
            ++marked;
            // On the area's edge, in the point's direction: here every far point
            // lies on the positive real axis.
            QCOMPARE(*marker, QPointF(406, 213));
        }
        QCOMPARE(marked, markers);
        const QImage shot = Box()->grab().toImage();
        if (pixel.x() < 0) return;
        const TPlanePoint& shown = hasCurrent ? *scene.Current() : scene.Earlier().back();
        const QPointF at = PixelOf(shown);
        QVERIFY2(std::abs(at.x() - pixel.x()) < 0.01 && std::abs(at.y() - pixel.y()) < 0.01,
                 qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        // Drawn red only while it is the current point.
        QCOMPARE(IsResultRed(shot.pixel(at.toPoint())), hasCurrent);
        QVERIFY(shot.pixel(at.toPoint()) != qRgb(255, 255, 255));
    }

    void failureLeavesNoCurrentPointAndSaysWhy_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::newRow("parentheses") << "(1"
                                     << "Wrong parentheses";
        QTest::newRow("division by zero") << "1/0"
                                          << "Overflow | Division by zero";
        QTest::newRow("empty") << ""
                               << "Syntax Error: Invalid expression";
    }
    void failureLeavesNoCurrentPointAndSaysWhy() {
        QFETCH(QString, expression);
        QFETCH(QString, message);
        ShowForm();
        Evaluate(QStringLiteral("3+4i"));
        QCOMPARE(form_->StatusText(), QStringLiteral("3+4i = 3 + 4i"));
        Evaluate(expression);
        QCOMPARE(form_->StatusText(), message);
        QVERIFY(!form_->Scene().Current());
        QCOMPARE(form_->Scene().Earlier().size(), std::size_t{1});
        QCOMPARE(form_->Scene().Earlier().back().expression, QStringLiteral("3+4i"));
        // A second failure changes nothing more.
        Evaluate(expression);
        QCOMPARE(form_->Scene().Earlier().size(), std::size_t{1});
    }

    void clearPointsEmptiesThePicture() {
        ShowForm();
        Evaluate(QStringLiteral("3+4i"));
        Evaluate(QStringLiteral("1e9"));
        bool offered = false;
        QTimer::singleShot(0, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* action : menu->actions()) {
                if (action->text() != QStringLiteral("C&lear Points")) continue;
                offered = true;
                action->trigger();
            }
            menu->close();
        });
        form_->ShowPictureMenu(QPoint(10, 10));
        QVERIFY(offered);
        QVERIFY(!form_->Scene().Current());
        QVERIFY(form_->Scene().Earlier().empty());
        QCOMPARE(form_->StatusText(), QString());
    }

    void savesPngAndSvgWhereTold() {
        ShowForm();
        Evaluate(QStringLiteral("sin(3i+4)"));
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("plane.png"));
        const QString svg = folder.filePath(QStringLiteral("plane.svg"));
        QVERIFY(form_->SavePicture(png, TPictureFormat::Png));
        QVERIFY(form_->SavePicture(svg, TPictureFormat::Svg));
        const QImage image(png);
        QCOMPARE(image.size(), Box()->size() * Box()->devicePixelRatioF());
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("Complex Plane"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);

        // A folder that does not exist: nothing is written, the status line says so.
        const QString nowhere = folder.filePath(QStringLiteral("missing/plane.png"));
        QVERIFY(!form_->SavePicture(nowhere, TPictureFormat::Png));
        QCOMPARE(form_->StatusText(), QStringLiteral("Could not save ") + nowhere);
        QVERIFY(!QFile::exists(nowhere));
    }

    void saveDialogWritesOnlyTheChosenFile_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("files");
        QTest::newRow("accepted") << true << 1;
        QTest::newRow("cancelled") << false << 0;
    }
    void saveDialogWritesOnlyTheChosenFile() {
        QFETCH(bool, accept);
        QFETCH(int, files);
        ShowForm();
        Evaluate(QStringLiteral("3+4i"));
        QTemporaryDir folder;
        // Typed without its suffix: the dialog adds ".svg".
        const QString chosen = folder.filePath(QStringLiteral("picture"));
        uitest::WhenModalOpens([chosen, accept](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->directory().absolutePath(), QDir::home().absolutePath());
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its own
        });
        form_->SaveAs(TPictureFormat::Svg);
        const QStringList written = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(written.size(), files);
        if (!accept) return;
        QCOMPARE(written.first(), QStringLiteral("picture.svg"));
        // The next dialog opens in the folder just used.
        uitest::WhenModalOpens([&folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
            dialog->reject();
        });
        form_->SaveAs(TPictureFormat::Png);
    }

    void saveDialogOffersThePictureSize() {
        ShowForm();
        Evaluate(QStringLiteral("3+4i"));
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("large.png"));
        uitest::WhenModalOpens([chosen](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            auto* sizes = uitest::Child<QComboBox>(dialog, "SizeBox1");
            QCOMPARE(sizes->currentText(), QStringLiteral("As shown (426 x 426)"));
            sizes->setCurrentText(QStringLiteral("1600 x 1200"));
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        form_->SaveAs(TPictureFormat::Png);
        QCOMPARE(QImage(chosen).size(), QSize(1600, 1200));
    }

    void copyPutsThePictureOnTheClipboard() {
        ShowForm();
        Evaluate(QStringLiteral("3+4i"));
        form_->CopyPicture();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), Box()->size() * Box()->devicePixelRatioF());
    }

    void pushpinTogglesStayOnTop() {
        ShowForm();
        auto* pin = uitest::Child<QToolButton>(form_.get(), "SpeedButton1");
        const QRect place = form_->geometry();
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(pin->isChecked());
        QVERIFY(form_->isVisible());
        QTest::mouseClick(pin, Qt::LeftButton);
        QVERIFY(!form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!pin->isChecked());
        QCOMPARE(form_->geometry(), place);
    }

    void saveDialogOpensAboveThePinnedWindow() {
        ShowForm();
        auto* pin = uitest::Child<QToolButton>(form_.get(), "SpeedButton1");
        for (const bool pinned : {true, false}) {
            QTest::mouseClick(pin, Qt::LeftButton);
            QCOMPARE(form_->windowFlags().testFlag(Qt::WindowStaysOnTopHint), pinned);
            bool onTop = !pinned;
            uitest::WhenModalOpens([&onTop](QWidget* modal) {
                onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                qobject_cast<QDialog*>(modal)->reject();
            });
            form_->SaveAs(TPictureFormat::Png);
            QCOMPARE(onTop, pinned);
        }
    }

    void mainWindowOpensItWithF2AndFeedsIt() {
        // The program holds one parser component, the main window's.
        form_.reset();
        parser_.reset();
        CreateForms();
        QVERIFY(FormPlane != nullptr);
        QVERIFY(!FormPlane->isVisible());
        // The default expression, evaluated while the main window was made.
        QCOMPARE(FormPlane->Scene().Current()->expression, QStringLiteral("sin(3i+4)"));

        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_F2);
        QVERIFY(FormPlane->isVisible());

        auto* edit = uitest::Child<QLineEdit>(Form1, "Edit1");
        edit->setText(QStringLiteral("3+4i"));
        Form1->BitBtn1Click();
        QCOMPARE(FormPlane->Scene().Current()->expression, QStringLiteral("3+4i"));
        edit->setText(QStringLiteral("(1"));
        Form1->BitBtn1Click();
        QCOMPARE(FormPlane->StatusText(), QStringLiteral("Wrong parentheses"));
        edit->setText(QStringLiteral("3+4i"));
        Form1->BitBtn1Click();

        // The close box only hides it; the menu shows it again with its picture.
        FormPlane->close();
        QVERIFY(!FormPlane->isVisible());
        Form1->findChild<QAction*>(QStringLiteral("Plane1"))->trigger();
        QVERIFY(FormPlane->isVisible());
        QCOMPARE(FormPlane->Scene().Current()->expression, QStringLiteral("3+4i"));
        QCOMPARE(FormPlane->Scene().Earlier().size(), std::size_t{2});
        DestroyForms();
        QCOMPARE(FormPlane, nullptr);
    }

    // Two runs of the program: the window left open at a place of the user's
    // opens there again; closed, it stays closed in the next run.
    void placeAndOpenStateAreKeptAcrossRuns() {
        form_.reset();
        parser_.reset();
        const auto run = [](const std::function<void()>& inTheRun) {
            CreateForms();
            Form1->show();
            ReopenWindows();
            inTheRun();
            Form1->close();  // saves the places of the windows still showing
            DestroyForms();
        };
        run([] {
            Form1->findChild<QAction*>(QStringLiteral("Plane1"))->trigger();
            FormPlane->move(120, 90);
            FormPlane->resize(400, 300);
        });
        run([] {
            QVERIFY(FormPlane->isVisible());
            QCOMPARE(FormPlane->pos(), QPoint(120, 90));
            QCOMPARE(FormPlane->size(), QSize(400, 300));
            FormPlane->close();
        });
        run([] { QVERIFY(!FormPlane->isVisible()); });
    }
};

QTEST_MAIN(TFormPlaneTest)
#include "TFormPlaneTest.moc"
