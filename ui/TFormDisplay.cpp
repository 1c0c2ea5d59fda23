/*
 * Carries the notation, digit count and argument range between the global DisplayOptions, the
 * dialog's controls and the settings file. RestoreDisplayOptions fills the global from the file,
 * ShowOptions copies the global into the controls, ApplyOptions copies the controls back, and
 * RememberDisplayOptions writes the global out. OK only closes the dialog as accepted, so the
 * caller has to apply first and remember second: remembering reads the global, not the controls.
 */
#include "ui/TFormDisplay.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include "component/DisplayOptions.h"
#include "ui/ButtonGlyphs.h"
#include "ui/FocusFrame.h"
#include "ui/SettingsStore.h"
#include "ui/WindowFonts.h"

namespace {

// Restoring and remembering share these keys; changing one makes the value already saved under it
// unreachable.
constexpr const char* kNotationKey = "Display/notation";
constexpr const char* kDigitsKey = "Display/digits";
constexpr const char* kRangeKey = "Display/argumentRange";

}  // namespace

TFormDisplay::TFormDisplay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormDisplay"));
    setWindowTitle(QStringLiteral("Display"));
    setFont(ArialFont(11));

    NotationBox = new QComboBox(this);
    NotationBox->setObjectName(QStringLiteral("NotationBox"));
    // The item order has to follow the values of TNotation, because ShowOptions and ApplyOptions
    // cast between index and enumerator. The samples are one number written three ways.
    NotationBox->addItems({QStringLiteral("Standard (0.000338983050847458)"),
                           QStringLiteral("Engineering (338.983050847458E-6)"),
                           QStringLiteral("Scientific (3.38983050847458E-4)")});
    NotationBox->setAccessibleName(QStringLiteral("Notation"));
    DigitsBox = new QSpinBox(this);
    DigitsBox->setObjectName(QStringLiteral("DigitsBox"));
    // The accessible description below spells these limits out as 15 and 21, so it has to change
    // together with the constants.
    DigitsBox->setRange(kFewestDigits, kMostDigits);
    DigitsBox->setAccessibleName(QStringLiteral("Significant digits"));
    DigitsBox->setAccessibleDescription(
        QStringLiteral("15 to 21; with 21 every number reads back with all its bits"));
    RangeBox = new QComboBox(this);
    RangeBox->setObjectName(QStringLiteral("RangeBox"));
    // As with the notation, the item's index is cast straight to and from TArgumentRange.
    RangeBox->addItems(
        {QStringLiteral("-180\u00B0 to 180\u00B0"), QStringLiteral("0\u00B0 to 360\u00B0")});
    RangeBox->setAccessibleName(QStringLiteral("Argument range"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setIcon(OkGlyph());
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setIcon(CancelGlyph());

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("&Notation:"), NotationBox);
    layout->addRow(QStringLiteral("Significant &digits:"), DigitsBox);
    layout->addRow(QStringLiteral("&Argument:"), RangeBox);
    layout->addRow(buttons);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowButtonFocus(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowOptions();
}

// Cancelling leaves edited values in the controls, so this has to run again before a later showing
// for them to match the global.
void TFormDisplay::ShowOptions() {
    NotationBox->setCurrentIndex(static_cast<int>(DisplayOptions.notation));
    DigitsBox->setValue(DisplayOptions.digits);
    RangeBox->setCurrentIndex(static_cast<int>(DisplayOptions.argumentRange));
}

// Can be const because it changes only the global, not the dialog.
void TFormDisplay::ApplyOptions() const {
    DisplayOptions.notation = static_cast<TNotation>(NotationBox->currentIndex());
    DisplayOptions.digits = DigitsBox->value();
    DisplayOptions.argumentRange = static_cast<TArgumentRange>(RangeBox->currentIndex());
}

void RestoreDisplayOptions() {
    const QSettings settings = ProgramSettings();
    TNotation notation = TNotation::Standard;
    // Parsed into a local, so a name that is refused leaves the option as it was.
    if (NotationFromName(settings.value(QLatin1String(kNotationKey)).toString().toStdString(),
                         notation))
        DisplayOptions.notation = notation;
    int digits = kFewestDigits;
    if (DigitsFromText(settings.value(QLatin1String(kDigitsKey)).toString().toStdString(), digits))
        DisplayOptions.digits = digits;
    // Unlike the two options above, this one is always assigned: a missing key or any text other
    // than "0-360" gives Signed.
    const QString range = settings.value(QLatin1String(kRangeKey)).toString();
    DisplayOptions.argumentRange =
        range == QLatin1String("0-360") ? TArgumentRange::Positive : TArgumentRange::Signed;
}

void RememberDisplayOptions() {
    QSettings settings = ProgramSettings();
    // The length is passed along with the data, so the name need not end in a null character.
    settings.setValue(
        QLatin1String(kNotationKey),
        QString::fromLatin1(NotationName(DisplayOptions.notation).data(),
                            static_cast<qsizetype>(NotationName(DisplayOptions.notation).size())));
    settings.setValue(QLatin1String(kDigitsKey), QString::number(DisplayOptions.digits));
    // Only "0-360" is compared when reading; "-180-180" gives Signed simply by being different.
    settings.setValue(QLatin1String(kRangeKey),
                      DisplayOptions.argumentRange == TArgumentRange::Positive
                          ? QStringLiteral("0-360")
                          : QStringLiteral("-180-180"));
}
