#pragma once

#include <QString>
#include <QWidget>

#include "ui/plane/PlanePicture.h"
#include "ui/plane/PlaneScene.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TFreeOstrelin;
class TPlanePaintBox;
class TPortraitBox;
struct TResultDisplay;

// The "Complex Plane" window: draws every result of the main window as a point
// with its arrow from the origin, its modulus, its argument and its value, and
// the last earlier results as faint points. It lives hidden from start-up to the
// end and is only shown and hidden; its close box hides it. A pushpin button
// keeps it on top of other windows. Its context menu copies the picture, saves
// it as PNG or SVG, or clears the points.
//
// Function mode ("FunctionButton") shows instead the phase portrait of a
// function of z typed in "FunctionEdit" (Enter draws it), with the results on
// top; "ContoursBox" and "PhaseLinesBox" add modulus and phase lines, and
// "HomeButton" goes back to [-4, 4] x [-3, 3]. The portrait ("PortraitBox1")
// pans by dragging and zooms with the wheel; the status line shows z and f(z)
// under the mouse. Copying and saving take the picture of the mode shown.
//
// Controls carry their names as objectName: "Panel1" (the button bar),
// "SpeedButton1" (the pushpin), "PaintBox1" (the picture), "StatusBar1" (the
// status line), "PopupMenu1" (the context menu, while open), and those of
// function mode above ("FunctionBar" holds its controls).
class TFormPlane : public QWidget {
    Q_OBJECT
public:
    explicit TFormPlane(QWidget* parent = nullptr);
    ~TFormPlane() override;

    // Takes one evaluation of the main window. A result becomes the current
    // point and the previous one an earlier point; the status line shows the
    // expression. A failure turns the current point into an earlier one, so that
    // no stale result looks current, and the status line shows its message. Only records and asks
    // for a repaint: the drawing itself happens later in the event loop, and not at all while
    // hidden.
    void ShowEvaluation(const QString& expression, const TResultDisplay& display);

    const TPlaneScene& Scene() const { return scene_; }

    // The component whose definitions a function may use (the main window's);
    // must outlive the window.
    void SetComponent(const TFreeOstrelin* component) { component_ = component; }
    // Shows the phase portrait (true) or the results alone.
    void SetFunctionMode(bool on);
    bool FunctionMode() const;
    // Draws the portrait of text, an expression in z, and returns true; or
    // leaves the picture and shows why not in the status line.
    bool SetFunction(const QString& text);
    TPortraitBox* PortraitBox() const { return PortraitBox1; }
    // Forgets every point: the "Clear Points" of the context menu.
    void ClearPoints();
    QString StatusText() const;

    // The picture as the window shows it now, at its device pixel ratio.
    QImage Picture() const;
    // Puts Picture() on the clipboard.
    void CopyPicture();
    // Asks for a file name with a save dialog, opened in the folder of the last
    // picture saved (at first the home folder) with a choice of picture sizes
    // ("SizeBox1"), and writes the picture there;
    // nothing is written when the dialog is cancelled. A failed write is
    // reported in the status line.
    void SaveAs(TPictureFormat format);
    // Writes the picture to path, at size pixels, or as shown when size is
    // invalid; false (and a note in the status line) when the file cannot be
    // written.
    bool SavePicture(const QString& path, TPictureFormat format, QSize size = QSize());

    // The context menu of the picture, opened at pos (PaintBox1 coordinates).
    void ShowPictureMenu(const QPoint& pos);

    // The window that the first showing puts this one beside (the main window).
    void SetMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
    // The name of the window's saved place (TWindowPlacement).
    static constexpr const char* kPlacementName = "Plane";
    // Saves the window's place, size and whether it is showing.
    void SavePlacement() const;

protected:
    // The first showing puts the window at its saved place, or beside the main
    // window.
    void showEvent(QShowEvent* event) override;
    // Saves the place and that the window is closed.
    void hideEvent(QHideEvent* event) override;

private:
    void SpeedButton1Click();
    void BuildControls();
    void BuildFunctionBar();
    void ApplyStyle();
    // The picture of the mode shown, as SavePicture paints it.
    TPicturePainter PicturePainter() const;

    TPlaneScene scene_;
    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    TPlanePaintBox* PaintBox1 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QToolButton* FunctionButton = nullptr;
    QWidget* FunctionBar = nullptr;
    QLineEdit* FunctionEdit = nullptr;
    QCheckBox* ContoursBox = nullptr;
    QCheckBox* PhaseLinesBox = nullptr;
    QToolButton* HomeButton = nullptr;
    TPortraitBox* PortraitBox1 = nullptr;
    const TFreeOstrelin* component_ = nullptr;
    QString functionStatus_;
    QWidget* mainWindow_ = nullptr;
    bool placed_ = false;
    QString saveFolder_;
};
