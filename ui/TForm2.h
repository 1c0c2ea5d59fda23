#pragma once

#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The help window: a tree of topics beside a read-only pane that shows the topic
// last clicked, expanded or collapsed, or chosen with Enter or Space. The whole help text is the
// pane's initial content; the first showing moves it into HelpLines and shows the
// Introduction, and from then on the pane holds one topic at a time (a group node
// shows its first topic). A pushpin button keeps the window on top; an icon
// button hides it and brings the main window forward.
//
// Help text format: sections of a header line "[" + topic + "]", at least one body
// line and the terminator line "[\]". A topic is found by comparing
// "[" + node text + "]" with whole lines, case ignored, first match.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The window that SpeedButton2Click brings to the front (the main window).
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    // The stored help text, one entry per line, as the pane holds it at creation
    // (empty if the text resource is missing).
    static QStringList StoredHelpText();

    // The name of the help window's saved place (TWindowPlacement).
    static constexpr const char* kPlacementName = "Help";
    // Saves the window's place, size and whether it is showing.
    void SavePlacement() const;
    // Whether the pushpin keeps the window on top of the others.
    bool StaysOnTop() const;

protected:
    // The first showing puts the window at its saved place, or beside the main
    // window where the screen has room, else where it covers the least of it.
    void showEvent(QShowEvent* event) override;
    // Saves the place, so that the next run opens the window there.
    void hideEvent(QHideEvent* event) override;
    // Enter and Space on a node of the tree show its topic, as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void TreeView1Click();
    void TreeView1Expanding(QTreeWidgetItem* item);
    void SpeedButton1Click();
    void SpeedButton2Click();

    void BuildControls();
    void FillTopicTree();

    // Controls, each with its name as objectName.
    QFrame* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // All lines of the help text, loaded from the pane at the first showing.
    QStringList HelpLines;
    QWidget* mainWindow_ = nullptr;
    bool placed_ = false;
};
