#include "ui/TForm3.h"
#include "ui/AccessibleTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "parser/ProcessState.h"
#include "ui/ButtonGlyphs.h"
#include "ui/FocusFrame.h"
#include "ui/WindowFonts.h"

// Only the title and a close box (which cancels): without any button hint the
// window manager is told that every function, minimizing and maximizing
// included, is allowed, and a minimized modal dialog would lock the program.
TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Options"));
    setFont(ArialFont(11));
    setFixedSize(213, 168);

    RadioGroup1 = new QGroupBox(QStringLiteral("&Charakter for the imaginary unit"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(16, 8, 185, 49);
    // Two columns, one item each.
    itemI_ = new QRadioButton(QStringLiteral("i"), RadioGroup1);
    itemI_->setObjectName(QStringLiteral("RadioGroup1Item0"));
    itemI_->setGeometry(8, 20, 80, 20);
    itemJ_ = new QRadioButton(QStringLiteral("j"), RadioGroup1);
    itemJ_->setObjectName(QStringLiteral("RadioGroup1Item1"));
    itemJ_->setGeometry(96, 20, 80, 20);
    itemI_->setChecked(true);

    CheckBox1 = new QCheckBox(QStringLiteral("Save this option"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(24, 96, 177, 17);

    BitBtn1 = new QPushButton(OkGlyph(), QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(24, 136, 73, 25);
    BitBtn1->setDefault(true);

    BitBtn2 = new QPushButton(CancelGlyph(), QStringLiteral("&Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(120, 136, 73, 25);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, itemI_);
    setTabOrder(itemI_, itemJ_);
    setTabOrder(itemJ_, CheckBox1);
    // The OK button holds the focus at the first showing; later showings keep
    // the control that had it last.
    BitBtn1->setFocus();

    ShowButtonFocus(this);
    SetAccessibleTexts(this);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm3::FormActivate() { SetItemIndex(ImagUnitChar - 'i'); }

int TForm3::ItemIndex() const { return itemJ_->isChecked() ? 1 : 0; }

void TForm3::SetItemIndex(int index) { (index == 1 ? itemJ_ : itemI_)->setChecked(true); }

bool TForm3::SaveChecked() const { return CheckBox1->isChecked(); }

void TForm3::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormActivate();
    QDialog::showEvent(event);
}
