#include "ui/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "complex/TComplex.h"
#include "component/DisplayOptions.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "ui/AccessibleTexts.h"
#include "ui/AppIcon.h"
#include "ui/ButtonGlyphs.h"
#include "ui/DefinitionsStore.h"
#include "ui/DialogLayer.h"
#include "ui/EngineText.h"
#include "ui/ExpressionHistory.h"
#include "ui/FocusFrame.h"
#include "ui/Forms.h"
#include "ui/SettingsStore.h"
#include "ui/TForm2.h"
#include "ui/TForm3.h"
#include "ui/TFormDisplay.h"
#include "ui/WindowFonts.h"
#include "ui/WindowPlacement.h"
#include "ui/plane/TFormPlane.h"
#include "version/VersionInfo.h"

namespace {

// The client area is at least 509 x 263; it grows wider when the value font
// needs more room for the widest value line at the digits in force (ClientWidth).
constexpr int kMinClientWidth = 509;
constexpr int kMargin = 16;       // left of the field and the box
constexpr int kRightMargin = 12;  // right of the button and the box
constexpr int kButtonWidth = 97;
constexpr int kButtonGap = 23;     // between the field and the button
constexpr int kValueLeft = 160;    // of the value lines, in the result box
constexpr int kValueRoom = 10;     // kept free between the values and the box's right edge
constexpr int kEqualsRight = 150;  // where the "a + bi =" and "r∠ϕ° =" captions end
constexpr int kFirstLineTop = 24;  // of the result lines, in the result box
constexpr int kLineSpacing = 24;
// Re, Im, r, phi, then the result as "a + bi" and as "r∠φ°".
constexpr int kResultLines = 6;
constexpr int kRectLineTop = kFirstLineTop + 4 * kLineSpacing;
constexpr int kPhasorLineTop = kFirstLineTop + 5 * kLineSpacing;
constexpr int kBoxTop = 72;
constexpr int kBoxHeight = kPhasorLineTop + 33;
constexpr int kClientHeight = kBoxTop + kBoxHeight + 14;
// The hint line: under the message line, as wide as the result box, down to
// the bottom of the client area.
constexpr int kHintLeft = 16;
constexpr int kHintTop = 96;
constexpr int kHintWidth = 481;
constexpr int kHintHeight = kClientHeight - 8 - kHintTop;

const QString kCaptionText = QStringLiteral("ZORV Complex Calculator 1999");
const QString kVersionSeparator = QStringLiteral("   V ");
const QString kInitialValueText = QStringLiteral("   ");
const QString kPlacementName = QStringLiteral("Main");

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLabel* AddValueLabel(QWidget* parent, const char* name, int top) {
    QLabel* label = AddLabel(parent, name, kInitialValueText, kValueLeft, top);
    label->setFont(CourierFont(13));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Right clicks go on to the result box, whose menu copies whole lines.
    label->setContextMenuPolicy(Qt::NoContextMenu);
    label->adjustSize();
    return label;
}

// A number as wide as the number format writes one with `digits` significant
// digits: negative, with a four-digit exponent.
QString WidestNumber(QChar separator, int digits) {
    return QStringLiteral("-8") + separator + QString(digits - 1, u'8') + QStringLiteral("E-4888");
}

// The width of the widest value line at `digits`, with "." or ",": the argument
// line and the "a + bi" line hold two such numbers, the phasor line a modulus
// (never negative) and an angle. Each of the other lines holds one number.
int WidestValueLine(const QFont& valueFont, int digits) {
    const QFontMetrics metrics(valueFont);
    int widest = 0;
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        const QString number = WidestNumber(separator, digits);
        const QString lines[] = {
            number + QStringLiteral(" = ") + number + QChar(0xB0),
            number + QStringLiteral(" - ") + number + QLatin1Char('i'),
            number + QStringLiteral(" - ") + number + QLatin1Char('j'),
            number.mid(1) + QChar(0x2220) + number + QChar(0xB0),
        };
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The client width at which every value line fits into the result box.
int ClientWidth(const QFont& valueFont, int digits) {
    const int boxWidth = kValueLeft + WidestValueLine(valueFont, digits) + kValueRoom;
    return std::max(kMinClientWidth, kMargin + boxWidth + kRightMargin);
}

// How far a one-line label of `text` must be lifted to stand on the baseline of
// a plain line of its font: a character from a fallback font with a taller
// ascent (the phi, the angle sign) makes the line taller and moves its baseline
// down by the difference.
int FallbackLift(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000.0);
    const int lift = qRound(line.ascent() - QFontMetricsF(font).ascent());
    layout.endLayout();
    return std::max(lift, 0);
}

// A caption that ends at kEqualsRight, on the baseline of its row.
QLabel* AddEqualsLabel(QWidget* parent, const char* name, const QString& text, int top) {
    QLabel* label = AddLabel(parent, name, text, 0, top);
    label->move(kEqualsRight - label->width(), top - FallbackLift(text, label->font()));
    return label;
}

bool IsNumberChar(QChar c) {
    return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+' || c == u'E';
}

// The number of a value line at character index: the run of number characters
// around it, so that a double-click takes "-1.5E-20" whole instead of stopping
// at the point, the comma or a sign. The start and length; length 0 when the
// index is on no number (the " = " or the degree sign).
std::pair<qsizetype, qsizetype> NumberAt(const QString& text, qsizetype index) {
    if (index < 0 || index >= text.size() || !IsNumberChar(text[index])) return {index, 0};
    qsizetype start = index;
    while (start > 0 && IsNumberChar(text[start - 1])) --start;
    qsizetype end = index + 1;
    while (end < text.size() && IsNumberChar(text[end])) ++end;
    return {start, end - start};
}

// The index of the character under x in a left-aligned label's text.
qsizetype CharacterAt(const QLabel* label, int x) {
    const QFontMetrics metrics(label->font());
    const QString& text = label->text();
    const int left = label->contentsRect().left() + label->margin();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (left + metrics.horizontalAdvance(text.left(i + 1)) > x) return i;
    return text.size();
}

void SetValueText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace

TForm1::TForm1(std::string versionFile) : versionFile_(std::move(versionFile)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(ArialFont(13));
    CreateControls();
    CreateMenu();
    SetAccessibleTexts(this);
    ShowButtonFocus(this);
    // Fixed size: the menu bar above the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ApplyDecimalSeparator(QLocale::system());
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::CreateControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The width for the fewest digits; FitClientWidth follows the digits in force.
    fittedDigits_ = kFewestDigits;
    const int clientWidth = ClientWidth(CourierFont(13), fittedDigits_);
    client->setFixedSize(clientWidth, kClientHeight);
    const int buttonLeft = clientWidth - kRightMargin - kButtonWidth;
    setCentralWidget(client);

    AddLabel(client, "Label1", QStringLiteral("Expression:"), 16, 8);

    Edit1 = new QLineEdit(QStringLiteral("sin(3i+4)"), client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(kMargin, 32, buttonLeft - kButtonGap - kMargin, 24);
    Edit1->setToolTip(QStringLiteral("Type in the expression you want to evaluate"));
    Edit1->installEventFilter(this);
    // The engine takes texts of any length, but the field lays out its whole
    // text on every paint: about 20 ms at 100,000 characters, a quarter of a
    // second at 1,000,000 (bench/EditPasteBench.cpp). Far above any real
    // expression, yet every key stays prompt; brevanto-cli has no such bound.
    Edit1->setMaxLength(100000);

    BitBtn1 = new QPushButton(OkGlyph(), QStringLiteral("OK"), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(buttonLeft, 32, kButtonWidth, 25);
    // Enter on the focused button clicks it; Enter in the edit field goes
    // through Edit1KeyDown, so no path evaluates twice.
    BitBtn1->setDefault(true);

    GroupBox1 = new QGroupBox(QStringLiteral("Result:"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kMargin, kBoxTop, clientWidth - kMargin - kRightMargin, kBoxHeight);
    GroupBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    GroupBox1->hide();

    AddLabel(GroupBox1, "Label2", QStringLiteral("Real Part:"), 16, 24);
    AddLabel(GroupBox1, "Label3", QStringLiteral("Imaginary Part:"), 16, 48);
    AddLabel(GroupBox1, "Label4", QStringLiteral("Absolute:"), 16, 72);
    AddLabel(GroupBox1, "Label5", QStringLiteral("Argument | Phase:"), 16, 96);
    AddLabel(GroupBox1, "Label6", QStringLiteral("Re ="), 122, 24);
    AddLabel(GroupBox1, "Label7", QStringLiteral("Im ="), 126, 48);
    AddLabel(GroupBox1, "Label8", QStringLiteral("r ="), 136, 72);
    // The phi symbol (U+03D5) followed by " =".
    QLabel* phi =
        AddLabel(GroupBox1, "Label9", QString(QChar(0x03D5)) + QStringLiteral(" ="), 132, 96);
    // The phi comes from a fallback font with a taller ascent, which makes the
    // line taller and would set its baseline below the row's: lifted by the
    // difference, it stands on the baseline of "Argument | Phase:".
    phi->move(phi->x(), phi->y() - FallbackLift(phi->text(), phi->font()));
    Label10 = AddValueLabel(GroupBox1, "Label10", 24);
    Label11 = AddValueLabel(GroupBox1, "Label11", 48);
    Label12 = AddValueLabel(GroupBox1, "Label12", 72);
    Label13 = AddValueLabel(GroupBox1, "Label13", 96);
    for (QLabel* line : {Label10, Label11, Label12, Label13}) line->installEventFilter(this);
    CreatePasteLines();

    // The message line stands where the result box stands.
    Label14 = AddLabel(client, "Label14", QString(), 16, 72);
    Label14->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label14->hide();
    // The hint under it, wrapped within the result box's width and height.
    Label15 = AddLabel(client, "Label15", QString(), kHintLeft, kHintTop);
    Label15->setFixedSize(kHintWidth, kHintHeight);
    Label15->setWordWrap(true);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label15->hide();
    CreateValuesBox();

    // Tab goes from the button to the two lines that paste back, while they show.
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, RectLine1);
    setTabOrder(RectLine1, PhasorLine1);
    Edit1->setFocus();

    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(GroupBox1, &QWidget::customContextMenuRequested, this, &TForm1::ShowResultMenu);
}

void TForm1::CreatePasteLines() {
    AddLabel(GroupBox1, "Label16", QStringLiteral("Rectangular:"), 16, kRectLineTop);
    rectEquals_ = AddEqualsLabel(GroupBox1, "Label17", RectEqualsText(), kRectLineTop);
    AddLabel(GroupBox1, "Label18", QStringLiteral("Phasor:"), 16, kPhasorLineTop);
    const QString phasorEquals =
        QStringLiteral("r") + QChar(0x2220) + QChar(0x03D5) + QChar(0xB0) + QStringLiteral(" =");
    AddEqualsLabel(GroupBox1, "Label19", phasorEquals, kPhasorLineTop);
    RectLine1 = AddValueLabel(GroupBox1, "RectLine1", kRectLineTop);
    PhasorLine1 = AddValueLabel(GroupBox1, "PhasorLine1", kPhasorLineTop);
    // The angle sign comes from a fallback font, as the phi does.
    PhasorLine1->move(kValueLeft,
                      kPhasorLineTop - FallbackLift(QString(QChar(0x2220)), PhasorLine1->font()));
    // Selectable from the keyboard as well; a label takes the focus only by click
    // for that, so Tab is allowed explicitly.
    for (QLabel* line : {RectLine1, PhasorLine1}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        line->setFocusPolicy(Qt::StrongFocus);
        line->installEventFilter(this);
    }
}

void TForm1::FitClientWidth() {
    if (DisplayOptions.digits == fittedDigits_) return;
    fittedDigits_ = DisplayOptions.digits;
    QWidget* client = centralWidget();
    const int clientWidth = ClientWidth(Label10->font(), fittedDigits_);
    client->setFixedSize(clientWidth, client->height());
    const int buttonLeft = clientWidth - kRightMargin - kButtonWidth;
    Edit1->resize(buttonLeft - kButtonGap - kMargin, Edit1->height());
    BitBtn1->move(buttonLeft, BitBtn1->y());
    GroupBox1->resize(clientWidth - kMargin - kRightMargin, GroupBox1->height());
    // The window's fixed size follows at once, not at the next layout pass.
    layout()->activate();
}

void TForm1::CreateMenu() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QAction* Options1 = MainMenu1->addAction(QStringLiteral("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    connect(Options1, &QAction::triggered, this, &TForm1::Options1Click);
    QAction* Display1 = MainMenu1->addAction(QStringLiteral("&Display"));
    Display1->setObjectName(QStringLiteral("Display1"));
    connect(Display1, &QAction::triggered, this, &TForm1::Display1Click);

    QMenu* Edit2 = MainMenu1->addMenu(QStringLiteral("&Edit"));
    Edit2->setObjectName(QStringLiteral("EditMenu1"));
    AddCopyAsMenu(Edit2);
    // The status bar shows the "copied" notice; made now so that the window
    // does not grow at the first copy.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // A notice announced by name (AnnounceNotice) is not read out again once gone.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->setAccessibleName(QString());
    });

    QMenu* View1 = MainMenu1->addMenu(QStringLiteral("&View"));
    View1->setObjectName(QStringLiteral("View1"));
    QAction* Plane1 = View1->addAction(QStringLiteral("Complex &Plane"));
    Plane1->setObjectName(QStringLiteral("Plane1"));
    Plane1->setShortcut(QKeySequence(Qt::Key_F2));
    connect(Plane1, &QAction::triggered, this, &TForm1::Plane1Click);
    variables1_ = View1->addAction(QStringLiteral("&Variables"));
    variables1_->setObjectName(QStringLiteral("Variables1"));
    variables1_->setShortcut(QKeySequence(Qt::Key_F3));
    variables1_->setCheckable(true);
    connect(variables1_, &QAction::triggered, this, &TForm1::Variables1Click);
    history1_ = View1->addAction(QStringLiteral("&History"));
    history1_->setObjectName(QStringLiteral("History1"));
    history1_->setShortcut(QKeySequence(Qt::Key_F4));
    history1_->setCheckable(true);
    connect(history1_, &QAction::triggered, this, &TForm1::History1Click);

    QMenu* N1 = MainMenu1->addMenu(QStringLiteral("&?"));
    N1->setObjectName(QStringLiteral("N1"));
    QAction* Help1 = N1->addAction(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    // F1 and F2 work from the side windows too.
    for (QAction* action : {Help1, Plane1}) action->setShortcutContext(Qt::ApplicationShortcut);
    QAction* Info1 = N1->addAction(QStringLiteral("&About"));
    Info1->setObjectName(QStringLiteral("Info1"));
    connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);

    // Ctrl+Shift+C does what "Copy all" of the result box's menu does.
    auto* copyAll = new QAction(this);
    copyAll->setObjectName(QStringLiteral("CopyAll1"));
    copyAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyAll->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAll);
    connect(copyAll, &QAction::triggered, this, &TForm1::CopyAllResultValues);

    QAction* Quit1 = MainMenu1->addAction(QStringLiteral("&Quit"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    connect(Quit1, &QAction::triggered, this, &TForm1::Quit1Click);
}

void TForm1::FormCreate() {
    const std::string version = ReadVersionValue(versionFile_, kProductVersionKey).value_or("");
    setWindowTitle(kCaptionText + kVersionSeparator + FromEngineText(version));
    // Shows the about box modally before it returns.
    Parser = std::make_unique<TFreeOstrelin>();
    const QString skippedDefinitions = LoadSavedDefinitions(*Parser);
    SettingsRegistry = std::make_unique<TSettingsStore>();
    if (SettingsRegistry->KeyExists(QString::fromLatin1(kSavedImagUnitJKey))) {
        ImagUnitChar = 'j';
        Edit1->setText(QStringLiteral("sin(3j+4)"));
    }
    RestoreDisplayOptions();
    setWindowIcon(ApplicationIcon());
    ResultValue = std::make_unique<TComplex>(0.0L, 0.0L);
    BitBtn1Click();
    history_ = std::make_unique<TExpressionHistory>(TExpressionHistory::DefaultPath());
    history_->Load();
    CreatePanes(skippedDefinitions);
}

void TForm1::FormDestroy() {
    Parser.reset();
    ResultValue.reset();
    SettingsRegistry.reset();
    history_.reset();
}

void TForm1::BitBtn1Click() {
    // EvaluateForDisplay also turns an overflowing modulus of a huge result
    // (1E4932+1E4932i) into a message, so the box is either filled completely or
    // hidden, never half updated.
    evaluatedText_ = Edit1->text();
    if (history_ != nullptr) history_->Add(evaluatedText_);
    EvaluateForDisplay(*Parser, ToEngineText(evaluatedText_), display_);
    const TResultDisplay& display = display_;
    if (display.hasResult) {
        // Wider at more digits, before the lines take their texts.
        FitClientWidth();
        ResultValue->CopyFrom(display.value);
        shownValues_ = {FromEngineText(display.re), FromEngineText(display.im),
                        FromEngineText(display.modulus), FromEngineText(display.argumentRad),
                        FromEngineText(display.argumentDeg) + QChar(0xB0)};
        SetValueText(Label10, shownValues_[0]);
        SetValueText(Label11, shownValues_[1]);
        SetValueText(Label12, shownValues_[2]);
        SetValueText(Label13, FromEngineText(display.ArgumentLine()));
        // Screen readers read the lines as "Real part -7.61923172032141".
        SetAccessibleValue(Label10, shownValues_[0]);
        SetAccessibleValue(Label11, shownValues_[1]);
        SetAccessibleValue(Label12, shownValues_[2]);
        SetAccessibleValue(Label13, Label13->text());
        ShowPasteLines();
    }
    ShowNoteAndValues();
    GroupBox1->setVisible(display.hasResult);
    // Announced once visible: events of hidden widgets do not reach screen readers.
    if (display.hasResult)
        AnnounceResult(GroupBox1, {Label10, Label11, Label12, Label13, RectLine1, PhasorLine1});
    SetValueText(Label14, FromEngineText(display.message));
    Label14->show();
    if (!display.hasResult) ShowWhereItFailed();
    AfterEvaluation();
    emit Evaluated();
}

void TForm1::ShowWhereItFailed() {
    const TErrorReport report = ErrorReportFor(*Parser, display_, ToEngineText(evaluatedText_));
    // The engine sees a character it cannot take as '?'; the hint names the
    // character as typed instead.
    const TUnreadableCharacter unreadable = FirstUnreadableCharacter(evaluatedText_);
    const QString fullHint =
        unreadable.length > 0 ? unreadable.hint : HintForTheWindow(report.hint);
    Edit1->setFocus();
    if (unreadable.length > 0)
        Edit1->setSelection(static_cast<int>(unreadable.start),
                            static_cast<int>(unreadable.length));
    else
        Edit1->setSelection(report.start, report.length);
    // A hint too long for the wrapped box (a long name quoted in it) is cut in
    // its middle to one line; the whole of it stays in the tooltip.
    QString hint = fullHint;
    const QFontMetrics metrics(Label15->font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, kHintWidth, 100000),
                                               Qt::TextWordWrap | Qt::AlignLeft, hint);
    if (wrapped.width() > kHintWidth || wrapped.height() > kHintHeight)
        hint = metrics.elidedText(hint, Qt::ElideMiddle, kHintWidth);
    Label15->setText(hint);
    Label15->setToolTip(fullHint);
    Label15->show();
    AnnounceFailure(Label14, fullHint);
}

void TForm1::Edit1Change() {
    GroupBox1->hide();
    Label14->hide();
    Label15->hide();
    HideNoteAndValues();
}

void TForm1::Edit1KeyDown(int& key, Qt::KeyboardModifiers /*shift: not looked at*/) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) BitBtn1->click();
}

bool TForm1::StepHistory(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    if (history_ == nullptr) return true;
    const std::optional<QString> text =
        key == Qt::Key_Up ? history_->Older(Edit1->text()) : history_->Newer();
    if (text.has_value()) Edit1->setText(*text);
    return true;
}

void TForm1::Options1Click() {
    if (Form3 == nullptr) return;
    // Centred on the main window's client area, the same way at every opening:
    // the dialog's own centring guesses a frame before it has one, and the
    // first opening stood higher than the later ones.
    QRect place(QPoint(), Form3->size());
    place.moveCenter(geometry().center());
    Form3->setGeometry(place);
    KeepAbovePinnedWindows(Form3);
    if (Form3->exec() != QDialog::Accepted) return;
    ImagUnitChar = static_cast<char>('i' + Form3->ItemIndex());
    if (Form3->SaveChecked()) {
        const QString key = QString::fromLatin1(kSavedImagUnitJKey);
        if (ImagUnitChar == 'i') {
            SettingsRegistry->DeleteKey(key);
        } else {
            SettingsRegistry->OpenKey(key, true);
        }
    }
    SettingsRegistry->CloseKey();
    // The box would otherwise show a result of the old letter, or nothing until
    // the next Enter: evaluate the same text with the letter now in use.
    BitBtn1Click();
}

void TForm1::Display1Click() {
    TFormDisplay dialog(this);
    KeepAbovePinnedWindows(&dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    dialog.ApplyOptions();
    RememberDisplayOptions();
    // The result lines follow the new options at once.
    BitBtn1Click();
}

void TForm1::Help1Click() { ShowSideWindow(Form2); }

void TForm1::Plane1Click() { ShowSideWindow(FormPlane); }

void TForm1::ShowSideWindow(QWidget* window) {
    if (window == nullptr) return;
    // The keyboard stays where it was: typing after F1 or F2 goes on into the
    // expression field, not into a window that has nothing to type into.
    QWidget* const active = QApplication::activeWindow();
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
    if (active != nullptr && QApplication::activeWindow() != active) active->activateWindow();
}

void TForm1::Info1Click() { Parser->ShowInfo(); }

void TForm1::Quit1Click() { close(); }

QString TForm1::ResultLineAt(const QPoint& pos) const {
    // Each line owns a band of kLineSpacing pixels around its text.
    const QLabel* const lines[kResultLines] = {Label10, Label11,   Label12,
                                               Label13, RectLine1, PhasorLine1};
    for (int line = 0; line < kResultLines; ++line) {
        const int top = kFirstLineTop + line * kLineSpacing - 4;
        if (pos.y() >= top && pos.y() < top + kLineSpacing) return lines[line]->text();
    }
    return {};
}

QString TForm1::AllResultValues() const { return shownValues_.join(u'\t'); }

void TForm1::ShowResultMenu(const QPoint& pos) {
    const QString line = ResultLineAt(pos);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ResultMenu"));
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    copy->setEnabled(!line.isEmpty());
    connect(copy, &QAction::triggered, this,
            [line] { QGuiApplication::clipboard()->setText(line); });
    QAction* copyAll = menu.addAction(QStringLiteral("Copy all"));
    copyAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyAll, &QAction::triggered, this, &TForm1::CopyAllResultValues);
    AddCopyAsMenu(&menu);
    menu.exec(GroupBox1->mapToGlobal(pos));
}

void TForm1::CopyAllResultValues() {
    // Only a result on show can be copied, as with the result box's menu.
    if (GroupBox1->isHidden()) return;
    QGuiApplication::clipboard()->setText(AllResultValues());
}

void TForm1::SelectNumberAt(QLabel* line, const QPoint& pos) {
    const auto [start, length] = NumberAt(line->text(), CharacterAt(line, pos.x()));
    if (length == 0) {
        line->setSelection(0, 0);
        return;
    }
    line->setSelection(static_cast<int>(start), static_cast<int>(length));
    // As a selection made by dragging does on X11: a middle click pastes it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(line->selectedText(), QClipboard::Selection);
}

void TForm1::ApplyDecimalSeparator(const QLocale& locale) {
    SetDecimalSeparator(DecimalSymbolForEngine(locale.decimalPoint()));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // The field has one line, so Up and Down have nothing else to do there.
        if (StepHistory(key) || CopyWithoutSelection(event)) return true;
        Edit1KeyDown(key, static_cast<QKeyEvent*>(event)->modifiers());
    }
    if (watched == RectLine1 || watched == PhasorLine1) SelectWholeLineOnTab(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == Label10 || watched == Label11 || watched == Label12 || watched == Label13 ||
         watched == RectLine1 || watched == PhasorLine1)) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            // The label's own word selection stops at "." "," and "-".
            SelectNumberAt(static_cast<QLabel*>(watched), click->position().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ApplyDecimalSeparator(QLocale::system());
    QMainWindow::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        // Where the user left it in the last run, else in the middle of the screen.
        const QScreen* screen = this->screen();
        if (!TWindowPlacement::Restore(this, kPlacementName) && screen != nullptr) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The main window is the application: closing it ends the event loop, and
    // main() then destroys every window. The places of the windows still showing
    // are saved first; a hidden help window saved its own when it was hidden.
    TWindowPlacement::Save(this, kPlacementName);
    if (Form2 != nullptr && Form2->isVisible()) Form2->SavePlacement();
    if (FormPlane != nullptr && FormPlane->isVisible()) FormPlane->SavePlacement();
    event->accept();
    QCoreApplication::exit(0);
}
