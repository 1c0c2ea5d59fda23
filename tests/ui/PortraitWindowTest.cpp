// The complex-plane window's function mode: the phase portrait drawn over the
// view with the results on top, a refused function, panning and zooming by
// mouse and keyboard, the value under the mouse, a replaced function's work
// dropped, and the exports.

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "UiTestSupport.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "ui/EngineText.h"
#include "ui/plane/PortraitBox.h"
#include "ui/plane/TFormPlane.h"

namespace {

// The Home view of a 400 x 300 picture has 50 pixels per unit with 0 at
// (200, 150): pixel (x, y) shows z = (x - 200)/50 + i (150 - y)/50.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The bounds leave room for shading. In the portraits below, red stands for values near the
// positive real axis and cyan for values near the negative one.
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }
bool IsCyan(QRgb pixel) { return qRed(pixel) < 80 && qGreen(pixel) > 200 && qBlue(pixel) > 200; }

}  // namespace

// Drives the plane window in function mode as a user would and judges it by the pixels, texts and
// view it ends up with. Each test starts with a new parser and a new form; ShowFunction then
// brings the picture to a known size and view and waits for the renderer, so that the fixed pixel
// positions hold. Results are read from a grab of the box, from the status bar, from the box's
// view or from exported files.
class PortraitWindowTest : public QObject {
    Q_OBJECT
public:
    // QTest calls initMain before the application object exists, so the private folder is in place
    // before a form is built.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TFreeOstrelin> parser_;
    std::unique_ptr<TFormPlane> form_;

    TPortraitBox* Box() const { return form_->PortraitBox(); }

    // The order matters: the size is fixed before Home, because the view of 50 pixels per unit
    // depends on it, and the function is set last so that the wait covers its rendering. A failed
    // QVERIFY here leaves only this helper, not the test that called it.
    void ShowFunction(const QString& text) {
        form_->SetFunctionMode(true);
        Box()->setFixedSize(kWidth, kHeight);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        Box()->Home();
        QVERIFY(form_->SetFunction(text));
        QTRY_VERIFY(Box()->Renderer().Finished());
    }

    // Valid only for the Home view at 400 x 300. For example, 2.5 - 0.1i is pixel (325, 155).
    QRgb PixelOf(const QImage& picture, double re, double im) const {
        return picture.pixel(static_cast<int>(200 + re * 50), static_cast<int>(150 - im * 50));
    }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }
    void init() {
        parser_ = std::make_unique<TFreeOstrelin>();
        form_ = std::make_unique<TFormPlane>();
        form_->SetComponent(parser_.get());
    }
    // The form holds a plain pointer to the parser, so it must be destroyed first.
    void cleanup() {
        form_.reset();
        parser_.reset();
    }

    void drawsThePortraitWithTheResultsOnTop() {
        // g has to be defined in the parser before the form is given g(z), since the form resolves
        // the name through this parser.
        parser_->SetExpression("g(w) = sin(w)/(w^2+1)");
        parser_->GetValue();
        form_->ShowEvaluation(QStringLiteral("2"), EvaluateForDisplay(*parser_, "2"));
        ShowFunction(QStringLiteral("g(z)"));
        const QImage picture = Box()->grab().toImage();
        QCOMPARE(picture.size(), QSize(kWidth, kHeight));
        // Just below the real axis: f is nearly real, positive at pi/2 and
        // negative at -pi/2.
        QVERIFY(IsRed(PixelOf(picture, 1.5708, -0.06)));
        QVERIFY(IsCyan(PixelOf(picture, -1.5708, -0.06)));
        // The main window's result 2 is a black dot on top.
        const QRgb dot = PixelOf(picture, 2, 0);
        QVERIFY(qRed(dot) < 60 && qGreen(dot) < 60 && qBlue(dot) < 60);
        QCOMPARE(uitest::Child<QLabel>(form_.get(), "StatusBar1")->text(),
                 QStringLiteral("f(z) = g(z)"));
    }

    void refusedFunctionSaysWhy() {
        ShowFunction(QStringLiteral("z"));
        // The earlier function z was accepted, so this also covers a refusal while a portrait is
        // already showing.
        QVERIFY(!form_->SetFunction(QStringLiteral("sin(z")));
        QVERIFY(uitest::Child<QLabel>(form_.get(), "StatusBar1")
                    ->text()
                    .startsWith(QStringLiteral("f(z) = sin(z: ")));
        QVERIFY(!form_->SetFunction(QStringLiteral("z+unknown")));
    }

    void dragAndKeysPanWheelZoomsAroundTheMouse() {
        ShowFunction(QStringLiteral("z"));
        const TPortraitView home = Box()->View();
        QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(Box(), QPoint(150, 80));
        QTest::mouseRelease(Box(), Qt::LeftButton, {}, QPoint(150, 80));
        // The picture follows the mouse, so the centre moves the other way: 50 pixels right is
        // -50/50 = -1, and 20 pixels up is -20/50 = -0.4.
        QCOMPARE(static_cast<double>(Box()->View().centreRe), -1.0);
        QCOMPARE(static_cast<double>(Box()->View().centreIm), -0.4);

        // Taken after the drag, so the fixed point is tested in a view that is no longer centred
        // on 0.
        const TComplex before = ViewPoint(Box()->View(), 300, 60, kWidth, kHeight);
        // An angle delta of 240 is two wheel notches of 120. Each divides the units per pixel by
        // 1.25, so 0.02 becomes 0.0128.
        QWheelEvent wheel(QPointF(300, 60), Box()->mapToGlobal(QPointF(300, 60)), QPoint(),
                          QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Box(), &wheel);
        const TComplex after = ViewPoint(Box()->View(), 300, 60, kWidth, kHeight);
        QVERIFY(std::fabs(static_cast<double>(after.Re - before.Re)) < 1e-12);
        QVERIFY(std::fabs(static_cast<double>(after.Im - before.Im)) < 1e-12);
        QCOMPARE(static_cast<double>(Box()->View().unitsPerPixel),
                 static_cast<double>(home.unitsPerPixel / (1.25L * 1.25L)));

        Box()->setFocus();
        QTest::keyClick(Box(), Qt::Key_Home);
        QCOMPARE(static_cast<double>(Box()->View().centreRe), 0.0);
        QTest::keyClick(Box(), Qt::Key_Right);
        QCOMPARE(static_cast<double>(Box()->View().centreRe), 0.8);  // a tenth of 8 units
        QTest::keyClick(Box(), Qt::Key_Minus);
        // Home has also undone the wheel zoom, so one step out starts from the home scale again:
        // 0.02 x 1.25 = 0.025.
        QCOMPARE(static_cast<double>(Box()->View().unitsPerPixel),
                 static_cast<double>(home.unitsPerPixel * 1.25L));
    }

    void hoverShowsThePointAndTheValue() {
        ShowFunction(QStringLiteral("1/z"));
        QCOMPARE(Box()->HoverText(QPoint(300, 150)), QStringLiteral("z = 2    f(z) = 0.5"));
        // Pixel (200, 150) is the pole of 1/z. The text must still name the point, and must not
        // repeat the 0.5 of the hover before.
        QVERIFY(Box()->HoverText(QPoint(200, 150)).startsWith(QStringLiteral("z = 0    f(z) = ")));
        QVERIFY(!Box()->HoverText(QPoint(200, 150)).contains(QStringLiteral("0.5")));
    }

    void aReplacedFunctionIsNeverShown() {
        ShowFunction(QStringLiteral("z"));
        // The work for z^2 is cancelled by -z before any of it is shown.
        QVERIFY(form_->SetFunction(QStringLiteral("z^2")));
        // No events are processed between the two calls, so nothing of z^2 can reach the screen in
        // between.
        QVERIFY(form_->SetFunction(QStringLiteral("-z")));
        QTRY_VERIFY(Box()->Renderer().Finished());
        // Delivers whatever is still queued before the grab, so that a late result of an older
        // function would show up in the picture.
        QCoreApplication::processEvents();
        const QImage picture = Box()->grab().toImage();
        // At 2.5 - 0.1i both z and z^2 are red and only -z is cyan, so this pixel rules out both
        // earlier functions.
        QVERIFY(IsCyan(PixelOf(picture, 2.5, -0.1)));
        QVERIFY(IsRed(PixelOf(picture, -2.5, 0.1)));
    }

    void exportsPngAtASizeAndSvgWithVectors() {
        ShowFunction(QStringLiteral("z"));
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("p.png"));
        QVERIFY(form_->SavePicture(png, TPictureFormat::Png, QSize(800, 600)));
        const QImage saved(png);
        QCOMPARE(saved.size(), QSize(800, 600));
        // Twice the resolution over the same view: 100 pixels per unit.
        QVERIFY(IsRed(saved.pixel(400 + 150, 300 + 30)));
        QVERIFY(IsCyan(saved.pixel(400 - 150, 300 + 30)));

        const QString svg = folder.filePath(QStringLiteral("p.svg"));
        QVERIFY(form_->SavePicture(svg, TPictureFormat::Svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The portrait goes into the SVG as an embedded picture, while the lines and tick labels
        // over it stay vectors and text.
        QVERIFY(text.contains("<image"));
        QVERIFY(text.contains("<polyline") || text.contains("<path"));
        QVERIFY(text.contains(">-2<") || text.contains(">2<"));  // a tick label as text
    }
};

QTEST_MAIN(PortraitWindowTest)
#include "PortraitWindowTest.moc"
