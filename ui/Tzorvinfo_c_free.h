#pragma once

#include <QDialog>
#include <QPixmap>

class QKeyEvent;

// The about box: the parser component's name on a yellow-on-black band, the
// copyright line, a short freeware note and a drawn picture; one "Ok" button.
// Modal, on top of all other windows, without border icons. Enter or Ok closes
// it with Accepted; Escape does not close it. A new box is made for each showing
// (ShowAboutBox).
class Tzorvinfo_c_free : public QDialog {
    Q_OBJECT
public:
    explicit Tzorvinfo_c_free(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The picture of the box: two interlocking curved areas, cyan and magenta, on
// white, drawn at 100 x 100 pixels.
QPixmap AboutPicture();

// Shows a new about box modally and frees it after it has closed; true when it
// was closed with its Ok button (or Enter). Never throws. The program installs
// it with SetAboutBoxPresenter before the parser component is created.
bool ShowAboutBox() noexcept;
