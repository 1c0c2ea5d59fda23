// Renders the main window, the options dialog and the about box into PNG files
// in the build folder (Form1.png, Form3.png, AboutBox.png, AboutPicture.png), so
// that their looks can be reviewed by eye.

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"
#include "ui/TForm3.h"
#include "ui/Tzorvinfo_c_free.h"

namespace {

void Save(QWidget& window, const char* name) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPixmap shot = window.grab();
    QVERIFY(!shot.isNull());
    const QString file = QDir::current().filePath(QString::fromLatin1(name) + ".png");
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

    void mainWindowWithMessage() {
        TForm1 form;
        form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("(1"));
        form.BitBtn1Click();
        Save(form, "Form1Message");
    }

    void optionsDialog() {
        TForm3 dialog;
        Save(dialog, "Form3");
    }

    void aboutBox() {
        Tzorvinfo_c_free box;
        Save(box, "AboutBox");
        QVERIFY(AboutPicture().save(QDir::current().filePath("AboutPicture.png")));
    }
};

QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
