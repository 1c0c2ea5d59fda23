/*
 * Keeps each evaluated expression as a list item that carries the expression and its exact value
 * as hidden data, so clicks emit those and never parse the displayed line.
 */
#include "ui/TFormHistory.h"

#include <QListWidget>

namespace {

constexpr int kExpressionRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;
// Entries beyond this many drop off the top.
constexpr int kMaxEntries = 1000;

}  // namespace

TFormHistory::TFormHistory(QWidget* mainWindow)
    : TListPane(QStringLiteral("History"), QStringLiteral("History"), mainWindow) {
    List()->setToolTip(
        QStringLiteral("Click to put the expression back; double-click to insert its value"));
    // The first click of a double-click also arrives here, so ExpressionChosen goes out before
    // ValueChosen.
    connect(List(), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        emit ExpressionChosen(item->data(kExpressionRole).toString());
    });
    connect(List(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QString value = item->data(kValueRole).toString();
        if (!value.isEmpty()) emit ValueChosen(value);
    });
}

void TFormHistory::AddEntry(const QString& expression, const QString& result,
                            const QString& exactValue) {
    // Passing the list as parent appends the item and makes the list its owner; takeItem below
    // hands ownership back, hence the delete.
    auto* item = new QListWidgetItem(expression + QStringLiteral("  \u2192  ") + result, List());
    item->setData(kExpressionRole, expression);
    item->setData(kValueRole, exactValue);
    if (!exactValue.isEmpty()) item->setToolTip(exactValue);
    while (List()->count() > kMaxEntries) delete List()->takeItem(0);
    List()->scrollToBottom();
}
