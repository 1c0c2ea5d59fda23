#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "complex/TComplex.h"
#include "parser/CodeArray.h"
#include "parser/NameBinding.h"
#include "parser/OperandStack.h"

// What the user has defined: variables (a value), functions of one argument (a
// body compiled once) and "ans", the last result. Compiled code refers to an
// entry by its slot number, which stays the name's for the table's whole life
// (removing a name only marks its entry unused), so a value can change and a
// function be redefined without recompiling what uses them.
//
// Resolves names for the compiler (TNameResolver) and runs the functions for
// the evaluator (TCallHandler): a call copies the argument and the current
// values into the body's bound items and runs the body on the function's own
// stack, allocating nothing. No function calls itself, directly or through
// others (refused when it is defined), so no function runs twice at once.
class TDefinitionTable final : public TNameResolver, public TCallHandler {
public:
    enum class TKind : std::uint8_t { Variable, Function };

    // One definition as the user sees it.
    struct TView {
        std::string name;  // as typed when it was last defined
        TKind kind;
        TComplex value;         // a variable's value
        std::string parameter;  // a function's parameter, as typed
        std::string body;       // a function's body, as typed
    };

    // The slot that stands for a function's parameter while its body compiles.
    static constexpr std::uint16_t kParameterSlot = 0xFFFF;

    TDefinitionTable();

    TResolvedName Resolve(std::string_view name) const noexcept override;
    const TComplex& ValueOf(std::uint16_t slot) const noexcept override;
    int Call(std::uint16_t slot, TComplex& value) noexcept override;

    // While set (upper-cased, "" for none), the name resolves to kParameterSlot.
    void SetParameter(std::string key) { parameter_ = std::move(key); }

    const TComplex& Answer() const noexcept { return ValueOf(kAnswerSlot); }
    void SetAnswer(const TComplex& value) noexcept;

    // The slot of a defined name (key upper-cased), or -1.
    int Find(std::string_view key, TKind kind) const noexcept;
    // Defines or redefines a variable. The name must have passed NameRefusal.
    // Returns true when the name's meaning changed (it was unknown or a
    // function), false when only its value did.
    bool DefineVariable(std::string_view name, const TComplex& value);
    // Sets a defined variable's value; false when there is no such variable.
    bool SetValue(std::string_view key, const TComplex& value) noexcept;
    // Defines or redefines a function from compiled code: items up to the end
    // item, `operands` values at most on its stack, `bindings` its bound items.
    // Returns true when the name's meaning changed.
    bool DefineFunction(std::string_view name, std::string_view parameter, std::string_view body,
                        const TCodeArray& code, std::uint16_t operands,
                        const std::vector<TValueBinding>& bindings);
    // Removes a definition; false when the name is not defined.
    bool Remove(std::string_view key) noexcept;
    void Clear() noexcept;

    // The functions whose bodies use the defined name `key`, names as typed,
    // joined by ", "; "" when none does.
    std::string UsersOf(std::string_view key) const;
    // True when the function `key` is `code` itself or is called by it,
    // directly or through other functions.
    bool Reaches(const TCodeArray& code, std::string_view key) const;

    // Every definition in the order they were first made ("ans" is not one).
    std::vector<TView> List() const;
    // The defined names, and "ans", separated by '\n'.
    std::string Names() const;
    // The first function whose run failed since ResetFailedCall: its view, or
    // nullptr when none did.
    void ResetFailedCall() noexcept { failedCall_ = -1; }
    const TView* FailedCall() const;

    // Counts every change of what a name means (not of a value).
    std::uint64_t Generation() const noexcept { return generation_; }

private:
    static constexpr std::uint16_t kAnswerSlot = 0;

    struct TEntry {
        std::string key;
        std::string name;
        bool defined = false;
        TKind kind = TKind::Variable;
        TComplex value;
        std::string parameter;
        std::string body;
        std::unique_ptr<TCodeArray> code;
        std::unique_ptr<TOperandStack> stack;
        std::vector<TValueBinding> bindings;
    };

    TEntry& EntryFor(std::string_view name);
    bool UsesSlot(const TEntry& user, std::uint16_t slot) const noexcept;

    std::vector<std::unique_ptr<TEntry>> entries_;
    std::string parameter_;
    TComplex callArgument_;
    std::uint64_t generation_ = 0;
    int failedCall_ = -1;
    mutable TView failedView_;
};
