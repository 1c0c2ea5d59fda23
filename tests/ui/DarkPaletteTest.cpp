// Every text of the windows stays readable with a dark palette (the Fusion
// style with dark colours, as a dark desktop theme gives) and keeps the light
// look on a light one: each label, button, field and box title is checked for
// the contrast between its text colour and the colour behind it. Screenshots of
// the main window and the about box at both palettes go into the build folder
// (Form1-light.png, Form1-dark.png, AboutBox-light.png, AboutBox-dark.png).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"
#include "ui/Tzorvinfo_c_free.h"

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// The contrast ratio of two colours as WCAG defines it: 1 (none) to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour of a widget and the colour behind it, as its palette
// resolves them: the window's for labels and box titles, the field's base for
// fields, the button's for buttons.
void CheckReadable(QWidget* window) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        QPalette::ColorRole text = QPalette::NoRole;
        QPalette::ColorRole ground = QPalette::NoRole;
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) {
            text = widget->foregroundRole();
            ground = widget->autoFillBackground() ? widget->backgroundRole() : QPalette::Window;
        } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                   qobject_cast<QTreeWidget*>(widget)) {
            text = QPalette::Text;
            ground = QPalette::Base;
        } else if (qobject_cast<QAbstractButton*>(widget)) {
            text = QPalette::ButtonText;
            ground = QPalette::Button;
        } else {
            continue;
        }
        // A label without its own background stands on its parent's window colour.
        const QWidget* holder = ground == QPalette::Window && !widget->autoFillBackground() &&
                                        widget->parentWidget() != nullptr
                                    ? widget->parentWidget()
                                    : widget;
        const QColor fore = widget->palette().color(text);
        const QColor back = holder->palette().color(ground);
        const double contrast = Contrast(fore, back);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 in %2: %3 on %4, contrast %5")
                                                 .arg(widget->objectName(), window->objectName(),
                                                      fore.name(), back.name())
                                                 .arg(contrast)));
    }
}

void Shoot(QWidget* window, const QString& name) {
    const QString file = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(name + ".png");
    QVERIFY2(window->grab().save(file), qPrintable(file));
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }

    void everyTextIsReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void everyTextIsReadable() {
        QFETCH(bool, dark);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");

        TForm1 main;
        main.show();
        CheckReadable(&main);
        Shoot(&main, QStringLiteral("Form1") + suffix);
        Tzorvinfo_c_free about;
        about.show();
        CheckReadable(&about);
        Shoot(&about, QStringLiteral("AboutBox") + suffix);
        TForm2 help;
        CheckReadable(&help);
        TForm3 options;
        CheckReadable(&options);
        // The light look is the one it always was: black text.
        if (!dark) {
            QCOMPARE(uitest::Child<QLabel>(&about, "Label2")->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
