#include "ui/TForm2.h"
#include "ui/AccessibleTexts.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/AppIcon.h"
#include "ui/FocusFrame.h"
#include "ui/SideWindow.h"
#include "ui/WindowPlacement.h"

namespace {

// The help text is plain ASCII stored as UTF-8 (ui/help/help.txt).
const QString kHelpTextResource = QStringLiteral(":/help/help.txt");
const QString kInitialCaption = QStringLiteral("ZORV Brevanto -------- Help ");
const QString kTerminator = QStringLiteral("[\\]");

constexpr int kButtonSize = 33;
constexpr int kTreeWidth = 233;

struct TopicGroup {
    QString root;
    QStringList leaves;
};

// The topic tree; every leaf has a section of the same name (case ignored).
const QList<TopicGroup>& TopicTree() {
    static const QList<TopicGroup> tree{
        {QStringLiteral("About ZORV Brevanto"),
         {QStringLiteral("Information"), QStringLiteral("Features"),
          QStringLiteral("The Legal Disclaimer")}},
        {QStringLiteral("Introduction"), {}},
        {QStringLiteral("Keys"), {}},
        {QStringLiteral("Functions"), {}},
        {QStringLiteral("Variables and Functions"), {}},
        {QStringLiteral("Engineering Notation"),
         {QStringLiteral("Degrees"), QStringLiteral("Phasors"), QStringLiteral("Parallel"),
          QStringLiteral("Notation"), QStringLiteral("Copying")}},
        {QStringLiteral("Arithmetic Operations"),
         {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
          QStringLiteral("Multiplication"), QStringLiteral("Division")}},
        {QStringLiteral("Powers and Inverses"),
         {QStringLiteral("Power"), QStringLiteral("Exponential"), QStringLiteral("Nat. Logarithm"),
          QStringLiteral("Square"), QStringLiteral("Squareroot")}},
        {QStringLiteral("Trigonometric Functions and Inverses"),
         {QStringLiteral("Sine"), QStringLiteral("Cosine"), QStringLiteral("Tangent"),
          QStringLiteral("Cotangent")}},
        {QStringLiteral("Hyperbolic Functions and Inverses"),
         {QStringLiteral("Hyperbolic Sine"), QStringLiteral("Hyperbolic Cosine"),
          QStringLiteral("Hyperbolic Tangent"), QStringLiteral("Hyperbolic Cotangent")}},
        {QStringLiteral("Properties of Complex Numbers"),
         {QStringLiteral("Real Part"), QStringLiteral("Imaginary Part"), QStringLiteral("Absolute"),
          QStringLiteral("Argument (Phase)"), QStringLiteral("Complex Conjugate")}},
        {QStringLiteral("Mathematical Constants"),
         {QStringLiteral("Imaginary Unit"), QStringLiteral("Circumference/Diameter of Circle"),
          QStringLiteral("Base of Natural Logarithms"), QStringLiteral("Euler's Constant")}},
    };
    return tree;
}

// Arial at an 11-pixel character height, through its metric-compatible stand-in.
QFont HelpWindowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(kInitialCaption);
    setFont(HelpWindowFont());
    BuildControls();
    FillTopicTree();
    ShowButtonFocus(this);
    SetAccessibleTexts(this);
    FormCreate();
    // The pane starts with the whole help text; FormShow takes it from there.
    Memo1->setPlainText(StoredHelpText().join(QLatin1Char('\n')));
}

TForm2::~TForm2() { FormDestroy(); }

QStringList TForm2::StoredHelpText() {
    QFile file(kHelpTextResource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // The line break that ends the last line does not begin another, empty line.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void TForm2::BuildControls() {
    resize(652, 492);
    setMinimumSize(300, 200);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kButtonSize);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedSize(kButtonSize, kButtonSize);
    SetUpPushpin(SpeedButton1);

    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setFixedSize(kButtonSize, kButtonSize);
    // Image2 lets the mouse through to this button, so the tooltip lives here too.
    SpeedButton2->setToolTip(QStringLiteral("Hide this Window"));

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kButtonSize, 31);
    Image1->setAlignment(Qt::AlignCenter);

    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(SpeedButton1);
    panelLayout->addSpacing(40 - kButtonSize);
    panelLayout->addWidget(SpeedButton2);
    panelLayout->addStretch(1);
    panelLayout->addWidget(Image1);

    // The icon in front of SpeedButton2, outside the layout at the button's place;
    // clicks pass through it to the button.
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(40, 0, kButtonSize, kButtonSize);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image2->setToolTip(QStringLiteral("Hide this Window"));
    Image2->raise();

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setColumnCount(1);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops every eight average characters, which lines up the formulas.
    Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(8);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(TreeView1);
    Splitter1->addWidget(Memo1);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({kTreeWidth, width() - kTreeWidth - Splitter1->handleWidth()});

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(Panel1);
    formLayout->addWidget(Splitter1, 1);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this] { TreeView1Click(); });
    // Keyboard moves of the selection are deliberately not watched: a click,
    // Enter or Space on a node, an expansion or a collapse shows a topic, so
    // stepping through the tree with the arrows does not redraw the pane each time.
    TreeView1->installEventFilter(this);
    connect(TreeView1, &QTreeWidget::itemExpanded, this, &TForm2::TreeView1Expanding);
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, &TForm2::TreeView1Expanding);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
}

void TForm2::FillTopicTree() {
    for (const TopicGroup& group : TopicTree()) {
        auto* root = new QTreeWidgetItem(TreeView1, QStringList{group.root});
        for (const QString& leaf : group.leaves) new QTreeWidgetItem(root, QStringList{leaf});
    }
}

void TForm2::FormCreate() {
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Image2->setPixmap(ApplicationPixmap(32));
    setWindowIcon(ApplicationIcon());
    HelpLines.clear();
}

void TForm2::showEvent(QShowEvent* event) {
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        if (!TWindowPlacement::Restore(this, QString::fromLatin1(kPlacementName)))
            PlaceBesideMainWindow(this, mainWindow_);
    }
    FormShow();
    QWidget::showEvent(event);
}

void TForm2::hideEvent(QHideEvent* event) {
    // A spontaneous hide is the window manager minimizing the window.
    if (!event->spontaneous()) SavePlacement();
    QWidget::hideEvent(event);
}

void TForm2::SavePlacement() const {
    TWindowPlacement::Save(this, QString::fromLatin1(kPlacementName));
}

bool TForm2::StaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TForm2::FormShow() {
    // Runs before the window becomes visible, so the whole text is never seen: the
    // first showing presents the introduction.
    if (!HelpLines.isEmpty()) return;
    HelpLines = Memo1->toPlainText().split(QLatin1Char('\n'));
    Memo1->clear();
    const QList<QTreeWidgetItem*> introduction =
        TreeView1->findItems(QStringLiteral("Introduction"), Qt::MatchExactly);
    if (introduction.isEmpty()) return;
    TreeView1->setCurrentItem(introduction.first());
    TreeView1Click();
}

void TForm2::FormDestroy() { HelpLines = QStringList(); }

void TForm2::TreeView1Click() {
    const QTreeWidgetItem* node = TreeView1->currentItem();
    if (node == nullptr) return;
    // A group node has no text of its own: it shows its first topic.
    if (node->childCount() > 0) node = node->child(0);
    const QString topic = node->text(0);
    setWindowTitle(topic);
    Memo1->clear();

    const QString header = QLatin1Char('[') + topic + QLatin1Char(']');
    qsizetype line = 0;
    while (line < HelpLines.size() && HelpLines[line].compare(header, Qt::CaseInsensitive) != 0)
        ++line;
    if (line == HelpLines.size()) return;  // no section: an empty pane

    // The heading keeps the letter case of the node, not of the header line.
    QStringList shown{topic, QString(topic.size(), QLatin1Char('=')), QString()};
    // The first body line is taken before any test for the terminator; every
    // section has at least one. The end of the list stops a broken text.
    ++line;
    while (line < HelpLines.size()) {
        shown.append(HelpLines[line]);
        ++line;
        if (line < HelpLines.size() && HelpLines[line] == kTerminator) break;
    }
    Memo1->setPlainText(shown.join(QLatin1Char('\n')));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The tree goes on with the key (Space also searches node texts).
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) TreeView1Click();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::TreeView1Expanding(QTreeWidgetItem* item) {
    TreeView1->setCurrentItem(item);
    TreeView1Click();
}

void TForm2::SpeedButton1Click() { TogglePinned(this, SpeedButton1); }

void TForm2::SpeedButton2Click() {
    hide();
    if (mainWindow_ == nullptr) return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}
