#pragma once

#include <QString>

#include "ui/ListPane.h"

// The History pane: the expressions evaluated in this session with their
// results ("sin(3i+4) = -7.61923172032141-6.548120040911i"), newest at the
// bottom. A click on an entry asks for its expression to be put back into the
// field, a double-click for its value to be inserted as exact text. The
// entries live in memory for the session; the expressions alone are also in
// the saved expression history that Up and Down walk through.
class TFormHistory : public TListPane {
    Q_OBJECT
public:
    explicit TFormHistory(QWidget* mainWindow);

    // Adds an entry at the bottom and scrolls to it. `exactValue` is empty for
    // an entry without a value (a failure or a function's definition).
    void AddEntry(const QString& expression, const QString& result, const QString& exactValue);

signals:
    void ExpressionChosen(const QString& expression);
    void ValueChosen(const QString& exactValue);
};
