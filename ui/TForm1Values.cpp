// The main window's lines under the result box: the branch-cut note in the hint
// line and the Values box listing every value of a multivalued result. The
// client area grows by what they need and shrinks back when they go.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <algorithm>
#include <vector>

#include "component/TFreeOstrelin.h"
#include "component/ValueText.h"
#include "parser/ProcessState.h"
#include "ui/EngineText.h"
#include "ui/TForm1.h"
#include "ui/WindowFonts.h"

namespace {

constexpr int kGap = 6;            // between the box, the note and the values
constexpr int kBottomRoom = 14;    // under the lowest of them, as under the result box
constexpr int kVisibleValues = 5;  // rows of the list before it scrolls
constexpr int kListInset = 12;     // of the list in the Values box

}  // namespace

void TForm1::CreateValuesBox() {
    hintGeometry_ = Label15->geometry();
    baseClientHeight_ = centralWidget()->height();
    GroupBox2 = new QGroupBox(QStringLiteral("Values:"), centralWidget());
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->hide();
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(CourierFont(13));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TForm1::FitClientHeight(int height) {
    QWidget* client = centralWidget();
    client->setFixedSize(client->width(), std::max(baseClientHeight_, height));
    // The window's fixed size follows at once, not at the next layout pass.
    layout()->activate();
}

void TForm1::HideNoteAndValues() {
    GroupBox2->hide();
    ListBox1->clear();
    Label15->setFixedSize(hintGeometry_.size());
    Label15->move(hintGeometry_.topLeft());
    Label15->setToolTip(QString());
    FitClientHeight(baseClientHeight_);
}

void TForm1::ShowNoteAndValues() {
    HideNoteAndValues();
    Label15->hide();
    if (!display_.hasResult) return;
    const QRect box = GroupBox1->geometry();
    int top = box.bottom() + 1 + kGap;
    // A value taken on a branch cut: the hint line under the result box says
    // which side and how to get the other, whole, however many lines it takes.
    const QString note = FromEngineText(Parser->BranchCutNote());
    if (!note.isEmpty()) {
        const QFontMetrics metrics(Label15->font());
        const int height = metrics
                               .boundingRect(QRect(0, 0, box.width(), 100000),
                                             Qt::TextWordWrap | Qt::AlignLeft, note)
                               .height();
        Label15->setText(note);
        Label15->setToolTip(note);
        Label15->setFixedSize(box.width(), height);
        Label15->move(box.left(), top);
        Label15->show();
        top += height + kGap;
    }
    // A multivalued outermost operation: its values, principal one first.
    const std::vector<TLabelledValue> values = Parser->AllValues();
    if (values.size() > 1) {
        for (const TLabelledValue& value : values) {
            const QString text =
                FromEngineText(ShortValueText(value.value, ImagUnitChar, DecimalSeparator));
            const QString label = FromEngineText(value.label);
            auto* item = new QListWidgetItem(label + QStringLiteral(": ") + text, ListBox1);
            // Read out as the result lines are: "Value k=1 -2".
            item->setData(Qt::AccessibleTextRole,
                          QStringLiteral("Value ") + label + QLatin1Char(' ') + text);
        }
        const int rows = std::min(static_cast<int>(values.size()), kVisibleValues);
        const int listHeight = ListBox1->sizeHintForRow(0) * rows + 2 * ListBox1->frameWidth();
        const int listTop = GroupBox2->fontMetrics().height() + 4;
        ListBox1->setGeometry(kListInset, listTop, box.width() - 2 * kListInset, listHeight);
        GroupBox2->setGeometry(box.left(), top, box.width(), listTop + listHeight + kListInset);
        GroupBox2->show();
        top += GroupBox2->height() + kGap;
    }
    FitClientHeight(top - kGap + kBottomRoom);
}
