#include "ui/Tzorvinfo_c_free.h"

#include <QColor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "ui/ButtonGlyphs.h"
#include "ui/FocusFrame.h"
#include "ui/Forms.h"
#include "ui/TForm1.h"
#include "ui/WindowFonts.h"

namespace {

const QString kCopyrightNotice = QStringLiteral("Copyright (C) 1999-2026 ZORV");

// Five lines; the last one is empty.
const QString kMemoLines = QStringLiteral(
    "ZORV Complex Calculator is freeware.\n"
    "Written by the ZORV team.\n"
    "Copy it and pass it on freely, but do not sell it.\n"
    "Contact: see Help, topic \"Information\".\n"
    "");

QFrame* AddBevel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(left, top, width, height);
    return bevel;
}

// A thick ring: the area between two circles around one centre.
QPainterPath Ring(QPointF centre, qreal outer, qreal inner) {
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    ring.setFillRule(Qt::OddEvenFill);
    return ring;
}

}  // namespace

QPixmap AboutPicture() {
    QPixmap picture(100, 100);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QPainterPath cyan = Ring(QPointF(37, 50), 31, 17);
    const QPainterPath magenta = Ring(QPointF(63, 50), 31, 17);
    painter.setBrush(QColor(0, 200, 230));
    painter.drawPath(cyan);
    painter.setBrush(QColor(225, 0, 160));
    painter.drawPath(magenta);
    // Lay the cyan ring over the magenta one in the upper crossing only, so
    // the two pass over and under each other like links of a chain.
    painter.setClipRect(QRectF(0, 0, 100, 50));
    painter.setBrush(QColor(0, 200, 230));
    painter.drawPath(cyan.intersected(magenta));
    return picture;
}

Tzorvinfo_c_free::Tzorvinfo_c_free(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("zorvinfo_c_free"));
    setWindowTitle(QStringLiteral("ZORV Complex Calculator"));
    setFixedSize(503, 188);
    setFont(ArialFont(14, true));

    auto* Label2 = new QLabel(QStringLiteral("This Program uses"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(ArialFont(13));
    // Black on a light window as it always was; a dark palette keeps its own
    // light text, which black would vanish into.
    if (palette().color(QPalette::Window).lightness() >= 128) {
        QPalette black = Label2->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        Label2->setPalette(black);
    }
    Label2->move(58, 13);
    Label2->adjustSize();

    AddBevel(this, "Bevel3", 8, 32, 321, 42);

    auto* Tffasf = new QLabel(QStringLiteral("TOstrelin 3.0 Demo"), this);
    Tffasf->setObjectName(QStringLiteral("Tffasf"));
    Tffasf->setFont(ArialFont(24, true));
    Tffasf->setAutoFillBackground(true);
    QPalette band = Tffasf->palette();
    band.setColor(QPalette::Window, Qt::black);
    band.setColor(QPalette::WindowText, Qt::yellow);
    Tffasf->setPalette(band);
    Tffasf->setGeometry(15, 40, 302, 29);

    auto* Label1 = new QLabel(kCopyrightNotice, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(58, 80);
    Label1->adjustSize();

    auto* Memo1 = new QPlainTextEdit(kMemoLines, this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setFont(ArialFont(12));
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->document()->setDocumentMargin(0);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo1->setPalette(memo);
    Memo1->setGeometry(16, 104, 313, 81);

    AddBevel(this, "Bevel1", 368, 13, 128, 128);
    AddBevel(this, "Bevel4", 384, 28, 97, 97);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(AboutPicture());
    Image1->setScaledContents(true);
    Image1->setGeometry(392, 36, 80, 80);

    auto* BitBtn1 = new QPushButton(OkGlyph(), QStringLiteral("Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(368, 155, 129, 27);
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
    ShowButtonFocus(this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tzorvinfo_c_free::keyPressEvent(QKeyEvent* event) {
    // The box has no Cancel button, so Escape does nothing (QDialog would
    // reject).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ShowAboutBox() noexcept {
    try {
        // Once the main window is up, the box belongs to it, so the window
        // manager keeps the two together; at start-up it stands alone.
        QWidget* owner = Form1 != nullptr && Form1->isVisible() ? Form1 : nullptr;
        const auto box = std::make_unique<Tzorvinfo_c_free>(owner);
        return box->exec() == QDialog::Accepted;
    } catch (...) {
        return false;
    }
}
