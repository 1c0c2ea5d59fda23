/*
 * Wraps a list in a tool window whose size and visibility are saved as they change. Closing goes
 * through SetShowing as well, so the saved state and the signal's listeners stay in step with it.
 */
#include "ui/ListPane.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/PaneMemory.h"

TListPane::TListPane(const QString& name, const QString& title, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), name_(name) {
    setObjectName(name);
    setWindowTitle(title);
    list_ = new QListWidget(this);
    list_->setObjectName(name + QStringLiteral("List"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    resize(320, 240);
    // Comes after the default resize, so that a valid saved size wins.
    wasShowing_ = RestorePane(this, name_);
}

void TListPane::SetShowing(bool showing) {
    if (showing == isVisible()) return;
    setVisible(showing);
    RememberPaneVisible(name_, showing);
    emit ShowingChanged(showing);
}

void TListPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Hidden panes are skipped, so the constructor's sizing is not saved as the user's.
    if (isVisible()) RememberPaneSize(this, name_);
}

void TListPane::closeEvent(QCloseEvent* event) {
    // Closing the pane is hiding it; the main window's menu shows it again.
    event->ignore();
    SetShowing(false);
}
