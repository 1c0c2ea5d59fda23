#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevanto/Export.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"
#include "component/AllValues.h"
#include "component/DefinitionTable.h"
#include "component/ErrorReport.h"
#include "parser/CodeArray.h"
#include "parser/OperandStack.h"
#include "parser/SourceMap.h"

// Shows the about box modally and returns true when it was closed with its OK
// button. The desktop program installs one before it creates the component; the
// engine itself knows no windows.
using TAboutBoxPresenter = bool (*)();
BREVANTO_API void SetAboutBoxPresenter(TAboutBoxPresenter presenter) noexcept;

// The parser component: the one object through which the front ends compile and
// evaluate expressions. It owns the code array, the operand stack and the
// process-wide shared complex values, so only one exists at a time (creating a
// second is a programming error and asserts). Nothing throws out of it: every
// failure is a status code (parser/StatusCodes.h).
//
// Exhausted memory while compiling (a copy of a very long text, the digits of a
// long number) keeps the status contract: Status and ParseStatus are 2
// (errSyntax), as for every failure raised inside the compilation, and
// OutOfMemory() tells it apart from a real syntax error. A run allocates
// nothing, so evaluating never reports it. A cleaned text longer than the
// compiler can count (MaxExpressionLength, parser/Compiler.h) is refused with 5
// (errOperands), like a text too long for the code array.
//
// Texts are 8-bit: each char is one character, codes 128-255 included.
//
// Definitions. A text "name = expression" defines a variable and "f(z) =
// expression" a function of one argument (names as DefinitionNames.h allows);
// SetExpression compiles the right side (ParseStatus as for an expression, or 8,
// errDefinition, or 9, errRecursion, for a refused definition, with an
// ErrorHint), and GetValue makes the definition: a variable takes the value
// computed (which GetValue returns), a function keeps its compiled body (and
// GetValue returns 0 + 0i). Names resolve when a text is compiled; "ans" is the
// value kept by the last KeepAnswer. A caller that defines nothing sees every
// text that compiled before compile and evaluate exactly as before: names only
// give meaning to texts that failed. When a definition changes what a name
// means, the next GetValue compiles the current text again first.
class BREVANTO_API TFreeOstrelin {
public:
    enum class TStatementKind : std::uint8_t { Expression, Variable, Function };

    // Sets up the shared complex values, NumberChars and ImagUnitChar = 'i', shows
    // the about box (ShowInfo; its result is ignored), then creates the 500-item
    // code array and a one-slot stack. ParseStatus is 6 (errNotParsed), Status 0.
    TFreeOstrelin();
    virtual ~TFreeOstrelin();
    TFreeOstrelin(const TFreeOstrelin&) = delete;
    TFreeOstrelin& operator=(const TFreeOstrelin&) = delete;

    // Expression := text, then Status := Parse(). Always parses.
    void SetExpression(const std::string& text);
    // Status := Evaluate(), then the result: slot 0 of the stack, owned by the
    // component and overwritten by the next run; meaningful only when Status is 0.
    // Before the first run it is still slot 0 (0 + 0i).
    const TComplex& GetValue();
    // Shows the about box through the installed presenter; false without one.
    bool ShowInfo();

    // What the last SetExpression text is, and for a definition the name it
    // defines (as typed).
    TStatementKind StatementKind() const noexcept { return statementKind_; }
    const std::string& DefinedName() const noexcept { return definedName_; }
    // Makes the last result "ans" when Status is 0 and the text was not a
    // function definition; otherwise leaves "ans" alone. GetValue never changes
    // "ans" itself, so a second GetValue gives the same value.
    void KeepAnswer() noexcept;
    // Out of line, so that programs linking the shared library need nothing of
    // the definitions table.
    const TComplex& Answer() const noexcept;

    // The definitions table. Each operation returns 0 or a status (8 or 9, or
    // that of the body's compilation) with DefinitionHint saying why; none
    // throws. Names are case-insensitive.
    std::uint8_t DefineVariable(std::string_view name, const TComplex& value);
    // Compiles `body` once; refuses a function that would call itself.
    std::uint8_t DefineFunction(std::string_view name, std::string_view parameter,
                                std::string_view body);
    // Sets a defined variable's value; what uses it is not compiled again.
    std::uint8_t SetVariable(std::string_view name, const TComplex& value);
    // Refuses to remove what a function uses (the hint names the functions).
    std::uint8_t RemoveDefinition(std::string_view name);
    void ClearDefinitions() noexcept;
    std::vector<TDefinitionTable::TView> Definitions() const;
    // The handle of the defined function `name` for CallFunction, or -1. A
    // handle stays the name's: after the function is redefined it calls the
    // new body, after it is removed CallFunction fails with 30.
    int FunctionHandle(std::string_view name) const noexcept;
    // Replaces `value` with the function applied to it and returns 0, or
    // returns the status of the failed run (`value` then undefined): the body
    // compiled at definition runs with no text work, allocating nothing.
    // Leaves Status, the current text and its result alone.
    std::uint8_t CallFunction(int handle, TComplex& value) noexcept;
    // "ans" and every defined name, one a line (for completion and hints).
    std::string DefinedNames() const;
    const std::string& DefinitionHint() const noexcept { return definitionHint_; }

    std::uint8_t Status() const noexcept { return status_; }
    // True when the last SetExpression failed for want of memory (Status 2);
    // stays so until the next SetExpression, since no run follows a failed parse.
    bool OutOfMemory() const noexcept { return outOfMemory_; }
    std::uint8_t ParseStatus() const noexcept { return parseStatus_; }
    // The cleaned text after a Parse.
    const std::string& Expression() const noexcept { return expression_; }
    std::uint16_t StackSize() const noexcept { return stack_->Size(); }

    // Where the failure that Status reports lies in the text last given to
    // SetExpression, as typed: the first offending character, counted from 0,
    // and the number of characters from there (at least 1, except for an empty
    // text, where the range covers whatever blanks were typed). ErrorHint is a
    // short English text on what is wrong and what to type instead. All three
    // are 0 and "" while Status is 0. They are worked out on the first query
    // after a failure, not while parsing or running, and never throw.
    int ErrorStart() const noexcept { return Report().start; }
    int ErrorLength() const noexcept { return Report().length; }
    const std::string& ErrorHint() const noexcept { return Report().hint; }

    // After a run with Status 0: one line saying that a value of the run was
    // taken on a branch cut, which side and why, and the other side's value
    // (component/BranchCutNote.h); "" when none was, and while Status is not 0.
    // Worked out on the first query after the run, not while running; never
    // throws.
    const std::string& BranchCutNote() const noexcept;

    // After a run with Status 0: the values of the run's outermost operation
    // when it is multivalued, principal value first (component/AllValues.h);
    // empty otherwise. Worked out on each call; never throws.
    std::vector<TLabelledValue> AllValues() const noexcept;

protected:
    // Compiles Expression; sets ParseStatus and returns it. Does not write Status.
    virtual std::uint8_t Parse();
    // Runs the code when ParseStatus is 0 (writing Status); otherwise returns
    // ParseStatus and changes nothing.
    virtual std::uint8_t Evaluate();

private:
    const TErrorReport& Report() const noexcept;
    std::uint8_t CompileCleaned();
    std::uint8_t ParseDefinition(std::size_t equals);
    std::uint8_t Refuse(std::uint8_t status, std::string hint, int start, int length);
    std::string CheckRedefinition(std::string_view name, TDefinitionTable::TKind kind) const;
    std::string UnknownNameSuggestion(const std::string& hint) const;
    std::uint8_t CompileFunction(std::string_view name, std::string_view parameter,
                                 std::string_view body);

    // Aborts when a second component is created while one is alive: the shared
    // values and the process-wide state exist once.
    struct TAliveFlag {
        TAliveFlag();
        ~TAliveFlag();
        TAliveFlag(const TAliveFlag&) = delete;
        TAliveFlag& operator=(const TAliveFlag&) = delete;
    };

    // Torn down in reverse declaration order: the code array, then the stack,
    // then the shared values. The shared values, the code array and the stack
    // are created in the constructor's body, in their own order around ShowInfo.
    TAliveFlag alive_;
    std::uint8_t parseStatus_;
    std::uint8_t status_ = 0;
    bool outOfMemory_ = false;
    std::string expression_;
    // What error reports need: the text as typed, the unit letter and separator
    // it was parsed with, and once a report is asked for, the map from the
    // cleaned text to the typed one and the report itself.
    std::string typed_;
    mutable TPositionMap typedAt_;
    char unitLetter_ = 'i';
    char decimalSeparator_ = '.';
    mutable std::optional<TErrorReport> report_;
    // Definitions: the whole text given to SetExpression, what it is, and where
    // the compiled right side starts in it (reports count from there).
    std::string statement_;
    TStatementKind statementKind_ = TStatementKind::Expression;
    std::string definedName_;
    std::string definedParameter_;
    std::string definedBody_;
    int reportOffset_ = 0;
    std::optional<TErrorReport> refusal_;
    std::uint64_t parsedGeneration_ = 0;
    std::string definitionHint_;
    std::vector<TValueBinding> bindings_;
    std::unique_ptr<TDefinitionTable> definitions_;
    mutable std::optional<std::string> cutNote_;
    std::optional<SharedComplexValuesOwner> sharedValues_;
    std::unique_ptr<TOperandStack> stack_;
    std::unique_ptr<TCodeArray> code_;
    std::unique_ptr<TSourceMap> sources_;
};
