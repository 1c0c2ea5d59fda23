#include "component/TFreeOstrelin.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "component/BranchCutNote.h"
#include "parser/Compiler.h"
#include "parser/Evaluator.h"
#include "parser/FaultLocator.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

TAboutBoxPresenter aboutBoxPresenter = nullptr;
bool componentAlive = false;

}  // namespace

void SetAboutBoxPresenter(TAboutBoxPresenter presenter) noexcept { aboutBoxPresenter = presenter; }

// Checked in every build type: a second component would free the shared values
// under the first one's feet.
TFreeOstrelin::TAliveFlag::TAliveFlag() {
    if (componentAlive) {
        std::fputs("TFreeOstrelin: a second parser component was created while one exists\n",
                   stderr);
        std::abort();
    }
    componentAlive = true;
}

TFreeOstrelin::TAliveFlag::~TAliveFlag() { componentAlive = false; }

TFreeOstrelin::TFreeOstrelin() : parseStatus_(errNotParsed) {
    NumberChars = DigitsAndPoint();
    sharedValues_.emplace();
    ImagUnitChar = 'i';
    // The about box is the first window the user sees; the code array and the
    // stack are created only after it has been closed.
    ShowInfo();
    code_ = std::make_unique<TCodeArray>();
    stack_ = std::make_unique<TOperandStack>();
    sources_ = std::make_unique<TSourceMap>();
}

// The members go in reverse order: code array, stack, shared values.
TFreeOstrelin::~TFreeOstrelin() = default;

void TFreeOstrelin::SetExpression(const std::string& text) {
    outOfMemory_ = false;
    report_.reset();
    cutNote_.reset();
    try {
        expression_ = text;
        status_ = Parse();
    } catch (const std::bad_alloc&) {
        // The copy of a very long text found no memory.
        outOfMemory_ = true;
        parseStatus_ = errSyntax;
        status_ = errSyntax;
    } catch (...) {
        // Only an overriding Parse gets here.
        parseStatus_ = errSyntax;
        status_ = errSyntax;
    }
}

const TComplex& TFreeOstrelin::GetValue() {
    report_.reset();
    cutNote_.reset();
    try {
        status_ = Evaluate();
    } catch (...) {
        status_ = errOverflow;
    }
    // The result lives in slot 0, which no resize ever replaces.
    return stack_->Slot(0);
}

bool TFreeOstrelin::ShowInfo() {
    if (aboutBoxPresenter == nullptr) return false;
    try {
        return aboutBoxPresenter();
    } catch (...) {
        return false;
    }
}

std::uint8_t TFreeOstrelin::Parse() {
    parseStatus_ = errNone;
    try {
        typed_ = expression_;
        unitLetter_ = ImagUnitChar;
        decimalSeparator_ = DecimalSeparator;
        sources_->fault.Clear();
        const bool balanced = CleanExpressionCheckingParentheses(expression_);
        if (expression_.empty()) {
            parseStatus_ = errSyntax;
            return parseStatus_;
        }
        // A text too long for the compiler's positions is refused as too long,
        // not turned into 2 by the rule for a compilation without operands.
        if (!ExpressionLengthFits(expression_.size())) {
            parseStatus_ = errOperands;
            return parseStatus_;
        }
        ExprValid = balanced;
        if (!balanced) {
            parseStatus_ = errParentheses;
            return parseStatus_;
        }
        std::uint16_t count = 0;
        parseStatus_ = static_cast<std::uint8_t>(
            CompileExpression(expression_, *code_, count, sources_.get()));
        if (count == 0) {
            // Nothing to run, whatever the compiler reported: every error of the
            // preparation (which comes before any operand) ends here as 2. Only
            // nesting too deep for the priorities keeps its 5, as it does after
            // an operand.
            if (sources_->fault.cause != TFaultCause::TooDeep) parseStatus_ = errSyntax;
        } else {
            // The compiler's status stands also when it wrote operands before
            // failing ('1+X' is 3): the stack then fits that count.
            stack_->Resize(count);
        }
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
        parseStatus_ = errSyntax;
    } catch (...) {
        parseStatus_ = errSyntax;
    }
    return parseStatus_;
}

std::uint8_t TFreeOstrelin::Evaluate() {
    // A failed parse may have left a partly overwritten program: never run it.
    if (parseStatus_ != errNone) return parseStatus_;
    int status = errNone;
    try {
        RunCode(*code_, status, *stack_);
    } catch (...) {
        status = errOverflow;
    }
    status_ = static_cast<std::uint8_t>(status);
    return status_;
}

std::vector<TLabelledValue> TFreeOstrelin::AllValues() const noexcept {
    if (status_ != errNone || parseStatus_ != errNone) return {};
    return ::AllValues(*code_, stack_->Size());
}

const std::string& TFreeOstrelin::BranchCutNote() const noexcept {
    static const std::string none;
    if (status_ != errNone || parseStatus_ != errNone) return none;
    if (cutNote_) return *cutNote_;
    try {
        cutNote_ = ::BranchCutNote(*code_, stack_->Size(), unitLetter_, decimalSeparator_);
    } catch (...) {
        return none;
    }
    return *cutNote_;
}

const TErrorReport& TFreeOstrelin::Report() const noexcept {
    static const TErrorReport none;
    if (status_ == errNone) return none;
    if (report_) return *report_;
    try {
        // The map from the cleaned text back to the typed one is made here, not
        // on every parse: cleaning the typed text again gives the same text.
        std::string cleaned = typed_;
        CleanExpression(cleaned, typedAt_);
        const TFailedExpression failed{typed_, expression_, typedAt_, unitLetter_,
                                       decimalSeparator_};
        if (parseStatus_ == errNotParsed) {
            report_ = TErrorReport{0, 0, "nothing has been entered yet: type an expression"};
        } else if (outOfMemory_ || !ExpressionLengthFits(expression_.size())) {
            report_ = TErrorReport{0, static_cast<int>(typed_.size()),
                                   outOfMemory_ ? "there is not enough memory for this expression"
                                                : "the expression is too long"};
        } else if (parseStatus_ != errNone) {
            report_ = ExplainParseFailure(parseStatus_, failed, sources_->fault);
        } else {
            const TRunFault fault = LocateRunFault(*code_, stack_->Size(), *sources_);
            report_ = ExplainRunFailure(status_, failed, *code_, *sources_, fault);
        }
        return *report_;
    } catch (...) {
        return none;
    }
}
