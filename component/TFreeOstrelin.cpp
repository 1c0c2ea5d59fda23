#include "component/TFreeOstrelin.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "component/BranchCutNote.h"
#include "component/DefinitionNames.h"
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
    definitions_ = std::make_unique<TDefinitionTable>();
}

// The members go in reverse order: code array, stack, shared values.
TFreeOstrelin::~TFreeOstrelin() = default;

const TComplex& TFreeOstrelin::Answer() const noexcept { return definitions_->Answer(); }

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
    statement_ = expression_;
    statementKind_ = TStatementKind::Expression;
    definedName_.clear();
    reportOffset_ = 0;
    refusal_.reset();
    parsedGeneration_ = definitions_->Generation();
    try {
        unitLetter_ = ImagUnitChar;
        decimalSeparator_ = DecimalSeparator;
        // "=" is no character of an expression: a text with one is a definition.
        if (const std::size_t equals = statement_.find('='); equals != std::string::npos)
            return ParseDefinition(equals);
        typed_ = expression_;
        return CompileCleaned();
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
        parseStatus_ = errSyntax;
    } catch (...) {
        parseStatus_ = errSyntax;
    }
    // A function's parameter must not outlive a compilation cut short.
    definitions_->SetParameter(std::string());
    return parseStatus_;
}

// Compiles typed_ (a copy of which is in expression_) as an expression. Runs
// inside Parse, which maps what it throws to a status.
std::uint8_t TFreeOstrelin::CompileCleaned() {
    parseStatus_ = errNone;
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
    parseStatus_ = static_cast<std::uint8_t>(CompileExpression(
        expression_, *code_, count, sources_.get(), definitions_.get(), &bindings_));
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
    return parseStatus_;
}

std::uint8_t TFreeOstrelin::Evaluate() {
    // A definition changed what a name means: the text is compiled again with
    // today's names.
    if (parsedGeneration_ != definitions_->Generation()) {
        expression_ = statement_;
        report_.reset();
        Parse();
    }
    // A failed parse may have left a partly overwritten program: never run it.
    if (parseStatus_ != errNone) return parseStatus_;
    int status = errNone;
    try {
        if (statementKind_ == TStatementKind::Function) {
            definitions_->DefineFunction(definedName_, definedParameter_, definedBody_, *code_,
                                         stack_->Size(), bindings_);
            stack_->Slot(0).SetValue(0, 0);
            status_ = errNone;
            return status_;
        }
        // The current values of the names go into the items that use them.
        for (const TValueBinding& binding : bindings_)
            code_->Item(binding.item).Operand.CopyFrom(definitions_->ValueOf(binding.slot));
        definitions_->ResetFailedCall();
        RunCode(*code_, status, *stack_, definitions_.get());
        if (status == errNone && statementKind_ == TStatementKind::Variable)
            definitions_->DefineVariable(definedName_, stack_->Slot(0));
    } catch (...) {
        status = errOverflow;
        stack_->Slot(0).SetValue(0, 0);
    }
    status_ = static_cast<std::uint8_t>(status);
    return status_;
}

void TFreeOstrelin::KeepAnswer() noexcept {
    if (status_ == errNone && parseStatus_ == errNone && statementKind_ != TStatementKind::Function)
        definitions_->SetAnswer(stack_->Slot(0));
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
    if (parseStatus_ != errNone && refusal_) return *refusal_;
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
            report_->hint += UnknownNameSuggestion(report_->hint);
        } else if (const TDefinitionTable::TView* call = definitions_->FailedCall()) {
            // The failure lies in a function's body, which has no place in this
            // text: the whole text is marked and the function named.
            report_ = TErrorReport{0, static_cast<int>(typed_.size()),
                                   "in " + call->name + "(" + call->parameter + ") =" + call->body +
                                       ": " + std::string(StatusMessage(status_))};
        } else {
            const TRunFault fault = LocateRunFault(*code_, stack_->Size(), *sources_);
            report_ = ExplainRunFailure(status_, failed, *code_, *sources_, fault);
        }
        report_->start += reportOffset_;
        return *report_;
    } catch (...) {
        return none;
    }
}

namespace {

bool IsBlank(char c) { return c >= 1 && c <= 32; }

// The left side of a definition: "name" or "name(parameter)", blanks allowed
// around each part. Offsets count in the typed text.
struct TLeftSide {
    bool valid = false;
    std::size_t nameStart = 0, nameLength = 0;
    bool function = false;
    std::size_t parameterStart = 0, parameterLength = 0;
};

TLeftSide ReadLeftSide(std::string_view text) {
    TLeftSide side;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) ++at;
    };
    const auto word = [&](std::size_t& start, std::size_t& length) {
        skipBlanks();
        start = at;
        while (at < text.size() && !IsBlank(text[at]) && text[at] != '(' && text[at] != ')') ++at;
        length = at - start;
        skipBlanks();
        return length > 0;
    };
    if (!word(side.nameStart, side.nameLength) ||
        !IsNameText(text.substr(side.nameStart, side.nameLength)))
        return side;
    if (at == text.size()) {
        side.valid = true;
        return side;
    }
    if (text[at] != '(') return side;
    ++at;
    if (!word(side.parameterStart, side.parameterLength)) return side;
    if (at == text.size() || text[at] != ')') return side;
    ++at;
    skipBlanks();
    side.function = true;
    side.valid = at == text.size();
    return side;
}

}  // namespace

std::uint8_t TFreeOstrelin::Refuse(std::uint8_t status, std::string hint, int start, int length) {
    parseStatus_ = status;
    refusal_ = TErrorReport{start, length, std::move(hint)};
    return parseStatus_;
}

// Why a name may not take this kind of definition now: it names the other
// kind and a function uses it.
std::string TFreeOstrelin::CheckRedefinition(std::string_view name,
                                             TDefinitionTable::TKind kind) const {
    const std::string key = NameKey(name);
    const TDefinitionTable::TKind other = kind == TDefinitionTable::TKind::Variable
                                              ? TDefinitionTable::TKind::Function
                                              : TDefinitionTable::TKind::Variable;
    if (definitions_->Find(key, other) < 0) return "";
    const std::string users = definitions_->UsersOf(key);
    if (users.empty()) return "";
    return "'" + std::string(name) + "' is used by " + users + "; remove " +
           (users.find(',') == std::string::npos ? "it" : "them") + " first";
}

std::uint8_t TFreeOstrelin::ParseDefinition(std::size_t equals) {
    const std::string_view text(statement_);
    const TLeftSide side = ReadLeftSide(text.substr(0, equals));
    const int equalsAt = static_cast<int>(equals);
    // A left side that is no name and no "name(parameter)" makes no definition:
    // the text fails as an expression, as it always has ('1+2=').
    if (!side.valid) {
        typed_ = expression_;
        return CompileCleaned();
    }
    const std::string_view name = text.substr(side.nameStart, side.nameLength);
    const int nameAt = static_cast<int>(side.nameStart);
    const int nameLength = static_cast<int>(side.nameLength);
    if (std::string why = NameRefusal(name, side.function); !why.empty())
        return Refuse(errDefinition, why, nameAt, nameLength);
    const auto kind =
        side.function ? TDefinitionTable::TKind::Function : TDefinitionTable::TKind::Variable;
    if (std::string why = CheckRedefinition(name, kind); !why.empty())
        return Refuse(errDefinition, why, nameAt, nameLength);
    std::string parameterKey;
    if (side.function) {
        const std::string_view parameter = text.substr(side.parameterStart, side.parameterLength);
        if (std::string why = NameRefusal(parameter, false); !why.empty())
            return Refuse(errDefinition, "the parameter: " + why,
                          static_cast<int>(side.parameterStart),
                          static_cast<int>(side.parameterLength));
        definedParameter_ = parameter;
        parameterKey = NameKey(parameter);
    }
    definedName_ = name;
    definedBody_ = text.substr(equals + 1);
    statementKind_ = side.function ? TStatementKind::Function : TStatementKind::Variable;

    // The right side compiles as an expression of its own; reports count from
    // where it starts.
    reportOffset_ = equalsAt + 1;
    typed_ = definedBody_;
    expression_ = definedBody_;
    definitions_->SetParameter(parameterKey);
    const std::uint8_t status = CompileCleaned();
    definitions_->SetParameter("");
    if (!side.function) return status;

    const std::string key = NameKey(name);
    // A new function that names itself in its body: that text is unknown, but
    // the user needs to hear why.
    const bool namesItself = expression_.find(key + "(") != std::string::npos;
    if ((status != errNone && namesItself && definitions_->Find(key, kind) < 0) ||
        (status == errNone && definitions_->Reaches(*code_, key))) {
        reportOffset_ = 0;
        return Refuse(errRecursion, "a function may not call itself, directly or through another",
                      nameAt, nameLength);
    }
    return status;
}

std::uint8_t TFreeOstrelin::CompileFunction(std::string_view name, std::string_view parameter,
                                            std::string_view body) {
    const std::string statement =
        std::string(name) + "(" + std::string(parameter) + ")=" + std::string(body);
    SetExpression(statement);
    if (status_ == errNone && statementKind_ == TStatementKind::Function) GetValue();
    return status_;
}

std::uint8_t TFreeOstrelin::DefineVariable(std::string_view name, const TComplex& value) {
    definitionHint_ = NameRefusal(name, false);
    if (definitionHint_.empty())
        definitionHint_ = CheckRedefinition(name, TDefinitionTable::TKind::Variable);
    if (!definitionHint_.empty()) return errDefinition;
    try {
        definitions_->DefineVariable(name, value);
    } catch (...) {
        definitionHint_ = "there is not enough memory for this definition";
        return errDefinition;
    }
    return errNone;
}

std::uint8_t TFreeOstrelin::DefineFunction(std::string_view name, std::string_view parameter,
                                           std::string_view body) {
    // Compiled as the statement "name(parameter)=body" over the current code;
    // the current text is compiled again before its next run.
    const std::string kept = statement_;
    const bool nothingParsed = parseStatus_ == errNotParsed;
    std::uint8_t status = errSyntax;
    if (name.find_first_of("()=") != std::string_view::npos ||
        parameter.find_first_of("()=") != std::string_view::npos) {
        definitionHint_ = "a name is a letter followed by letters, digits and _";
        status = errDefinition;
    } else {
        status = CompileFunction(name, parameter, body);
        definitionHint_ = status == errNone ? "" : ErrorHint();
    }
    SetExpression(kept);
    if (nothingParsed) {
        parseStatus_ = errNotParsed;
        status_ = errNone;
    }
    return status;
}

std::uint8_t TFreeOstrelin::SetVariable(std::string_view name, const TComplex& value) {
    definitionHint_.clear();
    if (definitions_->SetValue(NameKey(name), value)) return errNone;
    definitionHint_ = "unknown variable '" + std::string(name) + "'";
    return errUnknownIdent;
}

std::uint8_t TFreeOstrelin::RemoveDefinition(std::string_view name) {
    definitionHint_.clear();
    try {
        const std::string key = NameKey(name);
        if (const std::string users = definitions_->UsersOf(key); !users.empty()) {
            definitionHint_ = "'" + std::string(name) + "' is used by " + users;
            return errDefinition;
        }
        if (definitions_->Remove(key)) return errNone;
        definitionHint_ = "unknown name '" + std::string(name) + "'";
    } catch (...) {
        definitionHint_ = "there is not enough memory";
    }
    return errUnknownIdent;
}

void TFreeOstrelin::ClearDefinitions() noexcept { definitions_->Clear(); }

std::vector<TDefinitionTable::TView> TFreeOstrelin::Definitions() const {
    return definitions_->List();
}

std::string TFreeOstrelin::DefinedNames() const { return definitions_->Names(); }

int TFreeOstrelin::FunctionHandle(std::string_view name) const noexcept {
    try {
        return definitions_->Find(NameKey(name), TDefinitionTable::TKind::Function);
    } catch (...) {
        return -1;
    }
}

std::uint8_t TFreeOstrelin::CallFunction(int handle, TComplex& value) noexcept {
    if (handle < 0 || handle > 0xFFFF) return errBadFunction;
    return static_cast<std::uint8_t>(definitions_->Call(static_cast<std::uint16_t>(handle), value));
}

// " (did you mean 'x'?)" when the hint is about an unknown name close to a
// defined one.
std::string TFreeOstrelin::UnknownNameSuggestion(const std::string& hint) const {
    static constexpr std::string_view kUnknown = "unknown name '";
    if (hint.rfind(kUnknown, 0) != 0) return "";
    const std::size_t end = hint.find('\'', kUnknown.size());
    if (end == std::string::npos) return "";
    const std::string close =
        CloseName(std::string_view(hint).substr(kUnknown.size(), end - kUnknown.size()),
                  definitions_->Names());
    return close.empty() ? "" : " (did you mean '" + close + "'?)";
}
