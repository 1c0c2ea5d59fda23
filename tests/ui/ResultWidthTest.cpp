// The result lines, "a + bi" and "r∠φ°" included, keep all of their text inside
// the result box for the widest texts the number format produces, with "." and
// "," as decimal symbol, at the fewest and the most digits. ctest runs this
// program at scale factor 1 and again at 1.5 (QT_SCALE_FACTOR).

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "component/DisplayOptions.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/TForm1.h"

using uitest::Child;

class ResultWidthTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    std::unique_ptr<TForm1> form_;

private slots:
    void initTestCase() {
        SetAboutBoxPresenter(&uitest::QuietAboutBox);
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        qInfo("scale factor %s, client area %dx%d", qgetenv("QT_SCALE_FACTOR").constData(),
              form_->centralWidget()->width(), form_->centralWidget()->height());
    }
    void cleanupTestCase() {
        form_.reset();
        SetDecimalSeparator(".");
        DisplayOptions = TDisplayOptions{};
        ImagUnitChar = 'i';
    }

    void everyLineFits_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("widestLine");  // a text the case must show
        // Written with "."; the comma rows use "," throughout.
        QTest::newRow("both arguments scientific")
            << "1-1.23456789012345E-4931i"
            << "-1.23456789012345E-4931 = -7.07355296264444E-4930\u00B0";
        QTest::newRow("negative parts, four-digit exponents")
            << "-1.23456789012345E-4931-1.23456789012345E-4000i"
            << "-1.23456789012345E-4000";
        QTest::newRow("huge parts") << "-9.87654321098765E2400+1.23456789012345E2401i"
                                    << "-9.87654321098765E2400";
        QTest::newRow("fifteen digits before the point") << "-123456789012345-0.000123456789012345i"
                                                         << "-0.000123456789012345";
        QTest::newRow("a tiny argument") << "1+1E-19i"
                                         << "= 5.72957795130823E-18\u00B0";
        QTest::newRow("both parts negative, four-digit exponents")
            << "-1.23456789012345E-4000-1.23456789012345E-4001i"
            << "-1.23456789012345E-4000 - 1.23456789012345E-4001i";
        QTest::newRow("a tiny negative angle in degrees")
            << "1E4000-1E-931i"
            << "1E4000\u2220-5.72957795130823E-4930\u00B0";
    }
    void everyLineFits() {
        QFETCH(QString, expression);
        QFETCH(QString, widestLine);
        // At 21 digits the window widens: the lines hold longer numbers then.
        for (const int digits : {kFewestDigits, kMostDigits})
            for (const bool comma : {false, true}) {
                DisplayOptions.digits = digits;
                const QString separator = comma ? QStringLiteral(",") : QStringLiteral(".");
                TForm1::ApplyDecimalSeparator(comma ? QLocale(QLocale::German, QLocale::Germany)
                                                    : QLocale::c());
                Child<QLineEdit>(form_.get(), "Edit1")
                    ->setText(QString(expression).replace(u'.', separator));
                form_->BitBtn1Click();

                const auto* box = Child<QGroupBox>(form_.get(), "GroupBox1");
                QVERIFY(!box->isHidden());
                // The box lies inside the client area, which the window shows whole.
                QVERIFY(form_->centralWidget()->rect().contains(box->geometry()));
                // Right of each value, the box's frame line and a little air.
                const int frame =
                    box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
                QString allLines;
                for (const char* name :
                     {"Label10", "Label11", "Label12", "Label13", "RectLine1", "PhasorLine1"}) {
                    const auto* line = Child<QLabel>(box, name);
                    const int textWidth =
                        QFontMetrics(line->font()).horizontalAdvance(line->text());
                    const int room = box->width() - frame - 2 - line->x();
                    QVERIFY2(textWidth <= room,
                             qPrintable(QStringLiteral("%1 \"%2\": %3 pixels, room %4")
                                            .arg(QString::fromLatin1(name), line->text())
                                            .arg(textWidth)
                                            .arg(room)));
                    // The label itself is as wide as its text, so nothing is clipped.
                    QVERIFY2(line->width() >= textWidth, name);
                    allLines += line->text() + u'\n';
                }
                if (digits == kFewestDigits)
                    QVERIFY2(allLines.contains(QString(widestLine).replace(u'.', separator)),
                             qPrintable(allLines));
            }
        DisplayOptions.digits = kFewestDigits;
    }

    void fieldAndButtonFollowTheWidth() {
        const QWidget* client = form_->centralWidget();
        QVERIFY(client->width() >= 509);
        QCOMPARE(client->height(), 263);
        const auto* edit = Child<QLineEdit>(form_.get(), "Edit1");
        const auto* button = Child<QPushButton>(form_.get(), "BitBtn1");
        const auto* box = Child<QGroupBox>(form_.get(), "GroupBox1");
        QCOMPARE(button->geometry().right(), box->geometry().right());
        QCOMPARE(edit->geometry().right() + 24, button->x());
        QCOMPARE(client->width() - box->geometry().right() - 1, 12);
    }
};

QTEST_MAIN(ResultWidthTest)
#include "ResultWidthTest.moc"
