// Renders the main window (also with the widest result texts), the options dialog, the about box
// and the complex-plane window into PNG files in the build folder (Form1.png, Form3.png,
// AboutBox.png, AboutPicture.png, FormPlane*.png), so that their looks can be
// reviewed by eye.

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "ui/EngineText.h"
#include "ui/TForm1.h"
#include "ui/TForm3.h"
#include "ui/Tzorvinfo_c_free.h"
#include "ui/plane/PlanePicture.h"
#include "ui/plane/TFormPlane.h"

namespace {

void Save(QWidget& window, const char* name) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPixmap shot = window.grab();
    QVERIFY(!shot.isNull());
    const QString file =
        QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QString::fromLatin1(name) + ".png");
    QVERIFY2(shot.save(file), qPrintable(file));
    qInfo("%s", qPrintable(file));
}

}  // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void mainWindow() {
        TForm1 form;
        Save(form, "Form1");
    }

    // The OK button with the keyboard focus, after Tab.
    void mainWindowWithFocusOnOk() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->setFocus(Qt::TabFocusReason);
        Save(form, "Form1Focus");
    }

    void mainWindowWithMessage() {
        TForm1 form;
        form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("(1"));
        form.BitBtn1Click();
        Save(form, "Form1Message");
    }

    // The widest result lines the number format gives, with either decimal symbol.
    void mainWindowWithWidestResult_data() {
        QTest::addColumn<bool>("comma");
        QTest::newRow("point") << false;
        QTest::newRow("comma") << true;
    }
    void mainWindowWithWidestResult() {
        QFETCH(bool, comma);
        TForm1 form;
        TForm1::ApplyDecimalSeparator(comma ? QLocale(QLocale::German, QLocale::Germany)
                                            : QLocale::c());
        form.findChild<QLineEdit*>(QStringLiteral("Edit1"))
            ->setText(
                QStringLiteral("1-1.23456789012345E-4931i").replace(u'.', comma ? u',' : u'.'));
        form.BitBtn1Click();
        Save(form, comma ? "Form1WidestComma" : "Form1Widest");
        TForm1::ApplyDecimalSeparator(QLocale::c());
    }

    void optionsDialog() {
        TForm3 dialog;
        Save(dialog, "Form3");
    }

    // The plane after a short session, also drawn at 150 % for a look at how it
    // scales; and a session of huge values on power-of-ten axes.
    void planeWindow_data() {
        QTest::addColumn<QStringList>("session");
        QTest::addColumn<QString>("name");
        QTest::newRow("session") << QStringList{"1",       "i",    "-1-i",       "2-0.5i",
                                                "sqrt(i)", "3+4i", "sin(3i+4)/4"}
                                 << "FormPlane";
        QTest::newRow("huge") << QStringList{"1E300", "-2E300i", "3E300+1E300i"} << "FormPlaneHuge";
        QTest::newRow("tiny") << QStringList{"1E-300", "(1+2i)*1E-300"} << "FormPlaneTiny";
    }
    void planeWindow() {
        QFETCH(QStringList, session);
        QFETCH(QString, name);
        TFreeOstrelin parser;
        TFormPlane form;
        for (const QString& expression : session)
            form.ShowEvaluation(expression, EvaluateForDisplay(parser, ToEngineText(expression)));
        Save(form, qPrintable(name));
        const QImage scaled = PlaneImage(form.Scene(), QSize(520, 420), 1.5, form.font());
        QVERIFY(scaled.save(QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                                .filePath(name + QStringLiteral("@1.5.png"))));
    }

    void aboutBox() {
        Tzorvinfo_c_free box;
        Save(box, "AboutBox");
        QVERIFY(AboutPicture().save(
            QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath("AboutPicture.png")));
    }
};

QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
