// Start-up under a locale whose decimal symbol is ",": the window shows its
// numbers with "," and reads operands with it.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"

using uitest::Child;

class DecimalCommaTest : public QObject {
    Q_OBJECT
public:
    static void initMain() {
        uitest::UsePrivateConfigFolder();
        // Read by QLocale::system(); Qt carries its own locale data, so the
        // system need not have this locale installed.
        qputenv("LC_ALL", "de_DE.UTF-8");
    }

private slots:
    void resultLinesUseTheLocalesSymbol() {
        SetAboutBoxPresenter(&uitest::QuietAboutBox);
        TForm1 form;
        QCOMPARE(Child<QLabel>(&form, "Label10")->text(), QStringLiteral("-7,61923172032141"));
        QCOMPARE(Child<QLabel>(&form, "Label13")->text(),
                 QStringLiteral("-2,43165515805077 = -139,323577787526\u00B0"));
        Child<QLineEdit>(&form, "Edit1")->setText(QStringLiteral("2,5*2"));
        form.BitBtn1Click();
        QCOMPARE(Child<QLabel>(&form, "Label10")->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(DecimalCommaTest)
#include "DecimalCommaTest.moc"
