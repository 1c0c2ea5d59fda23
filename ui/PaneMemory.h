#pragma once

#include <QString>

class QWidget;

// Whether a pane of the main window was showing and its size, kept in the
// settings file under "Panes/<name>/".

// Resizes the pane to its saved size; returns whether it was showing.
bool RestorePane(QWidget* pane, const QString& name);
void RememberPaneVisible(const QString& name, bool visible);
void RememberPaneSize(const QWidget* pane, const QString& name);
