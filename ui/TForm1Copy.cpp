// The result's copy formats in the main window: the result box's "a + bi" and
// "r∠φ°" lines, the "Copy as" menu (Edit menu and the result box's context
// menu), Ctrl+C in the expression field without a selection, and the "copied"
// notice in the status bar, which screen readers hear too.

#include <QAction>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

#include "parser/CodeArray.h"
#include "parser/ProcessState.h"
#include "ui/AccessibleTexts.h"
#include "ui/EngineText.h"
#include "ui/TForm1.h"

namespace {

// How long the "copied" notice stays in the status bar.
constexpr int kCopiedNoticeMs = 4000;

struct TCopyEntry {
    TCopyFormat format;
    const char* name;  // objectName of the action
    const char* label;
};

// Labels in UTF-8; "∠" and "φ" as the result lines write them.
constexpr TCopyEntry kCopyEntries[] = {
    {TCopyFormat::Rect, "CopyRect1", "a + bi"},
    {TCopyFormat::Phasor, "CopyPhasor1", "r\u2220\u03c6\u00b0 (degrees)"},
    {TCopyFormat::PhasorRad, "CopyPhasorRad1", "r\u2220\u03c6 (radians)"},
    {TCopyFormat::Python, "CopyPython1", "Python complex(a, b)"},
    {TCopyFormat::Octave, "CopyOctave1", "Octave/Matlab complex(a, b)"},
    {TCopyFormat::Tsv, "CopyTsv1", "Tab-separated parts"},
};

}  // namespace

QString TForm1::ResultCopyText(TCopyFormat format) const {
    if (!display_.hasResult) return {};
    QString text = FromEngineText(CopyText(display_, format, ImagUnitChar, DecimalSeparator));
    // The engine's angle mark, shown as the angle sign (which reads back too).
    text.replace(QLatin1Char(AngleChar), QChar(0x2220));
    return text;
}

void TForm1::CopyResultAs(TCopyFormat format) {
    // Only a result on show can be copied, as with the result box's menu.
    if (GroupBox1->isHidden() || !display_.hasResult) return;
    const QString text = ResultCopyText(format);
    QGuiApplication::clipboard()->setText(text);
    const QString notice = QStringLiteral("Copied: ") + text;
    statusBar()->showMessage(notice, kCopiedNoticeMs);
    // The keyboard stays where it was, so the notice is announced instead.
    AnnounceNotice(statusBar(), notice);
}

QString TForm1::RectEqualsText() const {
    return QStringLiteral("a + b") + QLatin1Char(ImagUnitChar) + QStringLiteral(" =");
}

void TForm1::ShowPasteLines() {
    // The same texts as "Copy as": what is selected here pastes back as a copy does.
    const QString lines[] = {ResultCopyText(TCopyFormat::Rect),
                             ResultCopyText(TCopyFormat::Phasor)};
    QLabel* const labels[] = {RectLine1, PhasorLine1};
    for (int k = 0; k < 2; ++k) {
        labels[k]->setText(lines[k]);
        labels[k]->adjustSize();
        SetAccessibleValue(labels[k], lines[k]);
    }
    // "a + bi =" or "a + bj =", still ending where it ended.
    const int right = rectEquals_->geometry().right();
    rectEquals_->setText(RectEqualsText());
    rectEquals_->adjustSize();
    rectEquals_->move(right + 1 - rectEquals_->width(), rectEquals_->y());
}

void TForm1::SelectWholeLineOnTab(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
    auto* line = static_cast<QLabel*>(watched);
    line->setSelection(0, static_cast<int>(line->text().size()));
}

QMenu* TForm1::AddCopyAsMenu(QMenu* menu) {
    QMenu* copyAs = menu->addMenu(QStringLiteral("Copy &as"));
    copyAs->setObjectName(QStringLiteral("CopyAs1"));
    for (const TCopyEntry& entry : kCopyEntries) {
        QAction* action = copyAs->addAction(QString::fromUtf8(entry.label));
        action->setObjectName(QString::fromLatin1(entry.name));
        const TCopyFormat format = entry.format;
        connect(action, &QAction::triggered, this, [this, format] { CopyResultAs(format); });
    }
    // Enabled while a result is on show.
    connect(copyAs, &QMenu::aboutToShow, this, [this, copyAs] {
        for (QAction* action : copyAs->actions()) action->setEnabled(!GroupBox1->isHidden());
    });
    return copyAs;
}

bool TForm1::CopyWithoutSelection(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Copy) || Edit1->hasSelectedText()) return false;
    if (GroupBox1->isHidden()) return false;
    CopyResultAs(TCopyFormat::Rect);
    return true;
}
