#pragma once

#include <QWidget>

// The help window (placeholder interface until the real window lands).
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    // The window that SpeedButton2Click brings to the front.
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

private:
    QWidget* mainWindow_ = nullptr;
};
