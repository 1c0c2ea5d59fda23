#pragma once

#include "ui/ListPane.h"

class TFreeOstrelin;

// The Variables pane: each definition of the parser, a variable with its value
// ("a = 3+4i"), a function with its body ("f(z) = z^2+1"). A click on an entry
// asks for its name to be inserted into the expression field; Delete, or
// "Delete" in the context menu, removes it (refused, with the reason, while a
// function uses it).
class TFormVariables : public TListPane {
    Q_OBJECT
public:
    TFormVariables(TFreeOstrelin& parser, QWidget* mainWindow);

    // Lists the parser's definitions again, under the note if there is one.
    void Refresh();
    // A line of text above the definitions (what could not be loaded).
    void ShowNote(const QString& note);
    // Removes the definition of row `row`; false (and the reason in the
    // tooltip) when the parser refuses.
    bool DeleteRow(int row);

signals:
    void NameChosen(const QString& name);
    // After a definition was removed.
    void DefinitionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(const QPoint& pos);

    TFreeOstrelin& parser_;
    QString note_;
};
