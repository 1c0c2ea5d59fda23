/*
 * Mirrors the parser's definitions in a list that is rebuilt from scratch on every change instead
 * of being edited in place. The Delete key and the context menu both end in DeleteRow, which asks
 * the parser to remove the name and, on success, refreshes the list and then emits
 * DefinitionsChanged.
 */
#include "ui/TFormVariables.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>

#include "component/DefinitionsFile.h"
#include "component/TFreeOstrelin.h"
#include "component/ValueText.h"
#include "parser/ProcessState.h"
#include "ui/EngineText.h"

namespace {

constexpr int kNameRole = Qt::UserRole;

}  // namespace

TFormVariables::TFormVariables(TFreeOstrelin& parser, QWidget* mainWindow)
    : TListPane(QStringLiteral("Variables"), QStringLiteral("Variables"), mainWindow),
      parser_(parser) {
    List()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses go to the list, not to this pane, so Delete has to be caught by a filter.
    List()->installEventFilter(this);
    List()->setToolTip(QStringLiteral("Click a name to insert it; Delete removes it"));
    connect(List(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit NameChosen(item->data(kNameRole).toString()); });
    connect(List(), &QWidget::customContextMenuRequested, this, &TFormVariables::ShowMenu);
    Refresh();
}

void TFormVariables::ShowNote(const QString& note) {
    note_ = note;
    Refresh();
}

void TFormVariables::Refresh() {
    List()->clear();
    if (!note_.isEmpty()) {
        auto* item = new QListWidgetItem(note_, List());
        // Without flags the note can be neither selected nor clicked; it also has no name stored,
        // which DeleteRow and ShowMenu test for.
        item->setFlags(Qt::NoItemFlags);
        item->setToolTip(note_);
    }
    for (const TDefinitionTable::TView& view : parser_.Definitions()) {
        const std::string text =
            view.kind == TDefinitionTable::TKind::Function
                ? FunctionDefinitionText(view)
                : view.name + " = " + ShortValueText(view.value, ImagUnitChar, DecimalSeparator);
        auto* item = new QListWidgetItem(FromEngineText(text), List());
        // A note shifts the definitions down one row, so the name is read from the item and not
        // worked out from the row number.
        item->setData(kNameRole, FromEngineText(view.name));
    }
}

bool TFormVariables::DeleteRow(int row) {
    // With no current row the index is -1 and item() returns null.
    QListWidgetItem* item = List()->item(row);
    if (item == nullptr || item->data(kNameRole).toString().isEmpty()) return false;
    // A nonzero result is a refusal. The list is not rebuilt then, as that would discard the item
    // holding the tooltip.
    if (parser_.RemoveDefinition(ToEngineText(item->data(kNameRole).toString())) != 0) {
        item->setToolTip(FromEngineText(parser_.DefinitionHint()));
        return false;
    }
    // This deletes every item, so the pointer above must not be used afterwards.
    Refresh();
    emit DefinitionsChanged();
    return true;
}

bool TFormVariables::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteRow(List()->currentRow());
        // The key is consumed even when nothing was removed.
        return true;
    }
    return TListPane::eventFilter(watched, event);
}

void TFormVariables::ShowMenu(const QPoint& pos) {
    QListWidgetItem* item = List()->itemAt(pos);
    if (item == nullptr || item->data(kNameRole).toString().isEmpty()) return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("VariablesMenu"));
    QAction* remove = menu.addAction(QStringLiteral("&Delete"));
    remove->setObjectName(QStringLiteral("DeleteVariable"));
    // The row is captured instead of the item, and DeleteRow looks the item up again.
    const int row = List()->row(item);
    connect(remove, &QAction::triggered, this, [this, row] { DeleteRow(row); });
    menu.exec(List()->viewport()->mapToGlobal(pos));
}
