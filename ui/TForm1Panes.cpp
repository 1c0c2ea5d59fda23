// The main window's part in the Variables and History panes and in saving the
// definitions.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "component/DefinitionsFile.h"
#include "component/TFreeOstrelin.h"
#include "component/ValueText.h"
#include "parser/ProcessState.h"
#include "ui/DefinitionsStore.h"
#include "ui/EngineText.h"
#include "ui/TForm1.h"
#include "ui/TFormHistory.h"
#include "ui/TFormVariables.h"

void TForm1::CreatePanes(const QString& skippedDefinitions) {
    variablesPane_ = new TFormVariables(*Parser, this);
    historyPane_ = new TFormHistory(this);
    connect(variablesPane_, &TFormVariables::NameChosen, this, [this](const QString& name) {
        Edit1->insert(name);
        Edit1->setFocus();
    });
    connect(variablesPane_, &TFormVariables::DefinitionsChanged, this,
            &TForm1::SaveChangedDefinitions);
    connect(historyPane_, &TFormHistory::ExpressionChosen, this, &TForm1::PutBackExpression);
    connect(historyPane_, &TFormHistory::ValueChosen, this, &TForm1::InsertValue);
    connect(variablesPane_, &TListPane::ShowingChanged, variables1_, &QAction::setChecked);
    connect(historyPane_, &TListPane::ShowingChanged, history1_, &QAction::setChecked);
    // What could not be loaded is said once, at the top of the Variables pane.
    if (!skippedDefinitions.isEmpty()) variablesPane_->ShowNote(skippedDefinitions);
    variablesPane_->SetShowing(variablesPane_->WasShowing() || !skippedDefinitions.isEmpty());
    historyPane_->SetShowing(historyPane_->WasShowing());
    variables1_->setChecked(variablesPane_->isVisible());
    history1_->setChecked(historyPane_->isVisible());
}

void TForm1::Variables1Click(bool showing) {
    if (variablesPane_ != nullptr) variablesPane_->SetShowing(showing);
}

void TForm1::History1Click(bool showing) {
    if (historyPane_ != nullptr) historyPane_->SetShowing(showing);
}

void TForm1::AfterEvaluation() {
    // The next evaluation's "ans"; a failure leaves it as it was.
    if (display_.hasResult) Parser->KeepAnswer();
    const bool defined = display_.status == 0 &&
                         Parser->StatementKind() != TFreeOstrelin::TStatementKind::Expression;
    const bool function =
        defined && Parser->StatementKind() == TFreeOstrelin::TStatementKind::Function;
    GroupBox1->setTitle(defined && !function
                            ? QStringLiteral("Result: ") + FromEngineText(Parser->DefinedName()) +
                                  QStringLiteral(" =")
                            : QStringLiteral("Result:"));
    QString definition;
    if (function) {
        // A function has no value: its definition stands in the message line.
        for (const TDefinitionTable::TView& view : Parser->Definitions())
            if (view.name == Parser->DefinedName())
                definition = FromEngineText(FunctionDefinitionText(view));
        GroupBox1->hide();
        Label14->setText(definition);
    }
    if (defined) SaveChangedDefinitions();
    if (historyPane_ == nullptr) return;
    if (function) {
        historyPane_->AddEntry(evaluatedText_, QStringLiteral("defined"), QString());
    } else if (display_.hasResult) {
        historyPane_->AddEntry(
            evaluatedText_,
            FromEngineText(ShortValueText(display_.value, ImagUnitChar, DecimalSeparator)),
            FromEngineText(ExactValueText(display_.value, ImagUnitChar, DecimalSeparator)));
    } else {
        historyPane_->AddEntry(evaluatedText_, FromEngineText(display_.message), QString());
    }
}

void TForm1::SaveChangedDefinitions() {
    // A failed save keeps the definitions of this session; the next change
    // tries again.
    (void)SaveDefinitions(*Parser);
    if (variablesPane_ != nullptr) variablesPane_->Refresh();
}

void TForm1::PutBackExpression(const QString& expression) {
    textBeforePutBack_ = Edit1->text();
    cursorBeforePutBack_ = Edit1->cursorPosition();
    Edit1->setText(expression);
    Edit1->setFocus();
}

void TForm1::InsertValue(const QString& exactValue) {
    // The double-click's first click put an expression back: undone first.
    Edit1->setText(textBeforePutBack_);
    Edit1->setCursorPosition(cursorBeforePutBack_);
    Edit1->insert(exactValue);
    Edit1->setFocus();
}
