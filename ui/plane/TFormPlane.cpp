/*
 * Builds the plane window and switches it between two pictures that take turns in one layout: the
 * recorded results and the phase portrait of a typed function. Evaluations go into scene_, from
 * which both picture boxes are constructed, and end in a posted repaint; a typed function reaches
 * the portrait box once it has compiled. The checked state of FunctionButton is the mode, and the
 * painter, size and pixel ratio of a copied or saved picture follow from it. SetMainWindow has to
 * come before the first showing, which is when the window is placed.
 */
#include "ui/plane/TFormPlane.h"
#include "ui/AccessibleTexts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "component/GridProgram.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/StatusCodes.h"
#include "ui/AppIcon.h"
#include "ui/DialogLayer.h"
#include "ui/EngineText.h"
#include "ui/SideWindow.h"
#include "ui/WindowFonts.h"
#include "ui/WindowPlacement.h"
#include "ui/plane/PlanePaintBox.h"
#include "ui/plane/PlanePainter.h"
#include "ui/plane/PortraitBox.h"
#include "ui/plane/PortraitPainter.h"

namespace {

const QString kCaption = QStringLiteral("Complex Plane");
constexpr int kButtonSize = 33;

}  // namespace

TFormPlane::TFormPlane(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormPlane"));
    setWindowTitle(kCaption);
    setWindowIcon(ApplicationIcon());
    // Set before the controls are built, because BuildControls ends by sizing the window from size
    // hints, which depend on the font.
    setFont(ArialFont(12));
    BuildControls();
    SetAccessibleTexts(this);
}

TFormPlane::~TFormPlane() = default;

void TFormPlane::BuildControls() {
    setMinimumSize(260, 220);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kButtonSize);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedSize(kButtonSize, kButtonSize);
    SetUpPushpin(SpeedButton1);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(SpeedButton1);
    FunctionButton = new QToolButton(Panel1);
    FunctionButton->setObjectName(QStringLiteral("FunctionButton"));
    FunctionButton->setText(QStringLiteral("f(z)"));
    // Checkable because the button's state is the one record of the mode: FunctionMode reads it,
    // and its toggled signal drives SetFunctionMode.
    FunctionButton->setCheckable(true);
    FunctionButton->setFixedHeight(kButtonSize);
    FunctionButton->setToolTip(QStringLiteral("Function mode: the phase portrait of f(z)"));
    panelLayout->addWidget(FunctionButton);
    panelLayout->addStretch(1);

    PaintBox1 = new TPlanePaintBox(scene_, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Has to run before the layout below is filled: it creates FunctionBar and PortraitBox1, which
    // are null until then.
    BuildFunctionBar();

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setContentsMargins(6, 3, 6, 3);
    StatusBar1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(Panel1);
    formLayout->addWidget(FunctionBar);
    // Both picture boxes get stretch 1, but one of them is hidden at a time and a hidden widget
    // takes no room, so the visible one fills the space between the bars.
    formLayout->addWidget(PaintBox1, 1);
    formLayout->addWidget(PortraitBox1, 1);
    formLayout->addWidget(StatusBar1);
    resize(sizeHint());

    connect(SpeedButton1, &QToolButton::clicked, this, &TFormPlane::SpeedButton1Click);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this, &TFormPlane::ShowPictureMenu);
    connect(PortraitBox1, &QWidget::customContextMenuRequested, this, &TFormPlane::ShowPictureMenu);
    connect(FunctionButton, &QToolButton::toggled, this, &TFormPlane::SetFunctionMode);
}

void TFormPlane::BuildFunctionBar() {
    FunctionBar = new QWidget(this);
    FunctionBar->setObjectName(QStringLiteral("FunctionBar"));
    auto* caption = new QLabel(QStringLiteral("&f(z) ="), FunctionBar);
    FunctionEdit = new QLineEdit(FunctionBar);
    FunctionEdit->setObjectName(QStringLiteral("FunctionEdit"));
    FunctionEdit->setPlaceholderText(QStringLiteral("sin(z)/(z^2+1)"));
    caption->setBuddy(FunctionEdit);
    ContoursBox = new QCheckBox(QStringLiteral("&Contours"), FunctionBar);
    ContoursBox->setObjectName(QStringLiteral("ContoursBox"));
    PhaseLinesBox = new QCheckBox(QStringLiteral("&Phase lines"), FunctionBar);
    PhaseLinesBox->setObjectName(QStringLiteral("PhaseLinesBox"));
    HomeButton = new QToolButton(FunctionBar);
    HomeButton->setObjectName(QStringLiteral("HomeButton"));
    HomeButton->setText(QStringLiteral("&Home"));
    auto* layout = new QHBoxLayout(FunctionBar);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(caption);
    layout->addWidget(FunctionEdit, 1);
    layout->addWidget(ContoursBox);
    layout->addWidget(PhaseLinesBox);
    layout->addWidget(HomeButton);
    // Hidden explicitly, as is PortraitBox1 below; otherwise showing the window would show them
    // too, although it starts in the mode of the results.
    FunctionBar->hide();

    PortraitBox1 = new TPortraitBox(scene_, this);
    PortraitBox1->setObjectName(QStringLiteral("PortraitBox1"));
    PortraitBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    PortraitBox1->hide();

    connect(FunctionEdit, &QLineEdit::returnPressed, this,
            [this] { SetFunction(FunctionEdit->text()); });
    connect(ContoursBox, &QCheckBox::toggled, this, &TFormPlane::ApplyStyle);
    connect(PhaseLinesBox, &QCheckBox::toggled, this, &TFormPlane::ApplyStyle);
    connect(HomeButton, &QToolButton::clicked, PortraitBox1, &TPortraitBox::Home);
    // An empty text brings back the line of the function drawn. StatusBar1 does not exist yet at
    // this point; the lambda reads the member when the signal arrives, not now.
    connect(PortraitBox1, &TPortraitBox::Hovered, this, [this](const QString& text) {
        StatusBar1->setText(text.isEmpty() ? functionStatus_ : text);
    });
}

void TFormPlane::SetFunctionMode(bool on) {
    // When called from code, setChecked emits toggled, which runs this method once in full before
    // the outer call goes on. The steps below therefore run twice and must stay repeatable; the
    // comparison ends the recursion.
    if (FunctionButton->isChecked() != on) FunctionButton->setChecked(on);
    FunctionBar->setVisible(on);
    PortraitBox1->setVisible(on);
    PaintBox1->setVisible(!on);
    if (on) {
        // Each entry into function mode starts from the home view, so an earlier pan or zoom is
        // not kept.
        PortraitBox1->Home();
        FunctionEdit->setFocus();
        // Not empty when SetFunction was called before the mode was switched on.
        if (!functionStatus_.isEmpty()) StatusBar1->setText(functionStatus_);
    } else {
        // Leaving the mode gives up the function but not the text in FunctionEdit, so after coming
        // back Enter draws it again.
        PortraitBox1->SetProgram(nullptr);
        functionStatus_.clear();
    }
}

bool TFormPlane::FunctionMode() const { return FunctionButton->isChecked(); }

bool TFormPlane::SetFunction(const QString& text) {
    // Skipped when the text is the same, as it is after Enter: setText would move the cursor to
    // the end and clear the undo history.
    if (FunctionEdit->text() != text) FunctionEdit->setText(text);
    // A new program for each call, so that a text that does not compile leaves the one in use
    // untouched.
    auto program = std::make_shared<TGridProgram>();
    std::vector<TDefinitionTable::TView> definitions;
    // Without a component the function is compiled with no definitions and no "ans". With one, the
    // last answer is added as a variable, with the value it has now; a later answer does not
    // change a function already compiled.
    if (component_ != nullptr) {
        definitions = component_->Definitions();
        definitions.push_back(
            {"ans", TDefinitionTable::TKind::Variable, component_->Answer(), {}, {}});
    }
    // Running out of memory while compiling is reported like a syntax error, not passed on to the
    // event loop.
    std::uint8_t status = errSyntax;
    try {
        status = program->Compile(ToEngineText(text), definitions);
    } catch (const std::bad_alloc&) {
        status = errSyntax;
    }
    // functionStatus_ and the portrait keep the last good function here, so the message gives way
    // to that function's line at the next empty hover text. Both arguments go into one arg call,
    // which replaces them in a single pass: with chained calls a "%2" typed in the text would be
    // filled in as well.
    if (status != errNone) {
        StatusBar1->setText(QStringLiteral("f(z) = %1: %2")
                                .arg(text, FromEngineText(std::string(StatusMessage(status)))));
        return false;
    }
    functionStatus_ = QStringLiteral("f(z) = ") + text;
    StatusBar1->setText(functionStatus_);
    PortraitBox1->SetProgram(std::move(program));
    return true;
}

void TFormPlane::ApplyStyle() {
    // Either check box sends both settings, so the box never has to merge a partial style.
    PortraitBox1->SetStyle({ContoursBox->isChecked(), PhaseLinesBox->isChecked()});
}

// The mode is chosen when this is called, the scene is read when the painter runs. The functions
// returned capture this, so they must not outlive the window.
TPicturePainter TFormPlane::PicturePainter() const {
    if (FunctionMode())
        return [this](QPainter& painter, const QRectF& bounds) {
            // Takes the ratio of the device being painted, which for a saved picture can differ
            // from that of the screen.
            PortraitBox1->PaintPicture(painter, bounds, painter.device()->devicePixelRatioF());
        };
    return [this](QPainter& painter, const QRectF& bounds) {
        PaintPlane(painter, bounds, scene_, PaintBox1->font());
    };
}

void TFormPlane::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. placed_ limits the placing to the first showing, so later ones do not undo a move
    // by the user.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        if (!TWindowPlacement::Restore(this, QString::fromLatin1(kPlacementName)))
            PlaceBesideMainWindow(this, mainWindow_);
    }
    QWidget::showEvent(event);
}

void TFormPlane::hideEvent(QHideEvent* event) {
    // A spontaneous hide is the window manager minimizing the window.
    if (!event->spontaneous()) SavePlacement();
    QWidget::hideEvent(event);
}

void TFormPlane::SavePlacement() const {
    TWindowPlacement::Save(this, QString::fromLatin1(kPlacementName));
}

// Must be called while the component still holds this evaluation, since the other values are read
// from it and not from display.
void TFormPlane::ShowEvaluation(const QString& expression, const TResultDisplay& display) {
    if (!display.hasResult) {
        // The last result stays in view, faint, as no longer the current one.
        scene_.DropCurrent();
        StatusBar1->setText(FromEngineText(display.message));
        PaintBox1->update();
        return;
    }
    TPlanePoint point = PointFromDisplay(expression, display);
    // The component still holds this run: a multivalued result brings its
    // other values (the first listed is the principal one, the point itself).
    if (component_ != nullptr) {
        const std::vector<TLabelledValue> values = component_->AllValues();
        // Starts at 1 to leave out the principal value: three values listed add two, while one or
        // none adds nothing.
        for (std::size_t k = 1; k < values.size(); ++k)
            point.otherValues.push_back({values[k].value.Re, values[k].value.Im});
    }
    scene_.Add(std::move(point));
    // Reads the text back from the scene because point has been moved from.
    StatusBar1->setText(scene_.Current()->expression + QStringLiteral(" = ") +
                        scene_.Current()->valueText);
    // Posts a repaint; a hidden window paints nothing until it is shown.
    PaintBox1->update();
}

void TFormPlane::ClearPoints() {
    scene_.Clear();
    StatusBar1->clear();
    PaintBox1->update();
}

QString TFormPlane::StatusText() const { return StatusBar1->text(); }

QImage TFormPlane::Picture() const {
    // The size must come from the same box that PicturePainter draws. The cast gives both branches
    // a common type, which two sibling widget classes lack.
    const QWidget* shown = FunctionMode() ? static_cast<const QWidget*>(PortraitBox1) : PaintBox1;
    return PictureImage(PicturePainter(), shown->size(), shown->devicePixelRatioF());
}

void TFormPlane::CopyPicture() { QGuiApplication::clipboard()->setImage(Picture()); }

void TFormPlane::SaveAs(TPictureFormat format) {
    const bool png = format == TPictureFormat::Png;
    QFileDialog dialog(this, QStringLiteral("Save Picture"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(png ? QStringLiteral("PNG image (*.png)")
                             : QStringLiteral("SVG drawing (*.svg)"));
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("svg"));
    // In the folder of the last picture saved, at first the home folder.
    dialog.setDirectory(saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_);
    dialog.selectFile(png ? QStringLiteral("complex-plane.png")
                          : QStringLiteral("complex-plane.svg"));
    // The picture's size, offered below the file name: the dialog of the
    // desktop has no room for it, so the toolkit's own is used.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* sizes = new QComboBox(&dialog);
    sizes->setObjectName(QStringLiteral("SizeBox1"));
    const QSize shown = (FunctionMode() ? static_cast<QWidget*>(PortraitBox1) : PaintBox1)->size();
    // This entry carries an invalid size, which SavePicture takes to mean as shown. It comes first
    // and so is the default.
    sizes->addItem(QStringLiteral("As shown (%1 x %2)").arg(shown.width()).arg(shown.height()),
                   QSize());
    for (const QSize size : {QSize(800, 600), QSize(1600, 1200), QSize(3200, 2400)})
        sizes->addItem(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()), size);
    // The toolkit's own dialog lays out its controls in a grid; the cast guards against another
    // layout, in which case no row is added.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* caption = new QLabel(QStringLiteral("Picture &size:"), &dialog);
        caption->setBuddy(sizes);
        // Read once before adding, since the caption itself makes the grid grow and the box would
        // otherwise land a row lower.
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(sizes, row, 1);
    }
    KeepAbovePinnedWindows(&dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return;
    // The folder is remembered after a successful write; a failed one has already been reported by
    // SavePicture.
    if (SavePicture(chosen.first(), format, sizes->currentData().toSize()))
        saveFolder_ = QFileInfo(chosen.first()).absolutePath();
}

// A size of 0 x 0 counts as valid in Qt, so it is taken as a chosen size and not as "as shown".
bool TFormPlane::SavePicture(const QString& path, TPictureFormat format, QSize size) {
    // The size as shown keeps the window's sharpness; a chosen one is in pixels.
    const bool asShown = !size.isValid();
    const QWidget* shown = FunctionMode() ? static_cast<const QWidget*>(PortraitBox1) : PaintBox1;
    // The leading :: is needed to reach the free function, which this method's name hides. A
    // chosen 1600 x 1200 goes with ratio 1, so its units are pixels; as shown, the logical size
    // goes with the window's ratio.
    const bool saved = ::SavePicture(path, format, PicturePainter(), asShown ? shown->size() : size,
                                     asShown ? shown->devicePixelRatioF() : 1.0);
    if (!saved) StatusBar1->setText(QStringLiteral("Could not save ") + path);
    return saved;
}

void TFormPlane::ShowPictureMenu(const QPoint& pos) {
    // The menu can live on the stack because exec blocks until it closes; its actions and their
    // connections go with it.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenu1"));
    connect(menu.addAction(QStringLiteral("&Copy Picture")), &QAction::triggered, this,
            &TFormPlane::CopyPicture);
    connect(menu.addAction(QStringLiteral("Save as &PNG...")), &QAction::triggered, this,
            [this] { SaveAs(TPictureFormat::Png); });
    connect(menu.addAction(QStringLiteral("Save as &SVG...")), &QAction::triggered, this,
            [this] { SaveAs(TPictureFormat::Svg); });
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("C&lear Points")), &QAction::triggered, this,
            &TFormPlane::ClearPoints);
    menu.exec(PaintBox1->mapToGlobal(pos));
}

void TFormPlane::SpeedButton1Click() { TogglePinned(this, SpeedButton1); }
