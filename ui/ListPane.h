#pragma once

#include <QString>
#include <QWidget>

class QListWidget;

// A pane of the main window in a window of its own: one list, shown and hidden
// from the main window's View menu, its visibility and size remembered across
// runs (PaneMemory.h). Closing it hides it.
class TListPane : public QWidget {
    Q_OBJECT
public:
    // `name` is the pane's objectName and its key in the settings.
    TListPane(const QString& name, const QString& title, QWidget* mainWindow);

    // Whether it was showing when the program last ended.
    bool WasShowing() const { return wasShowing_; }
    QListWidget* List() const { return list_; }
    // Shows or hides it, and remembers which.
    void SetShowing(bool showing);

signals:
    void ShowingChanged(bool showing);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString name_;
    QListWidget* list_ = nullptr;
    bool wasShowing_ = false;
};
