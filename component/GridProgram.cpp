#include "component/GridProgram.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "parser/Compiler.h"
#include "parser/Preparation.h"
#include "parser/SourceMap.h"
#include "parser/StatusCodes.h"

namespace {

constexpr std::uint16_t kPointSlot = 0xFFFE;
constexpr std::uint16_t kArgumentSlot = 0xFFFF;

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The names a grid program compiles with: the point "Z" in the expression, the
// parameter inside a function body, and the user's definitions by slot.
class TGridNames final : public TNameResolver {
public:
    explicit TGridNames(const std::vector<TDefinitionTable::TView>& definitions) {
        for (const TDefinitionTable::TView& view : definitions) {
            keys_.push_back(UpperCased(view.name));
            kinds_.push_back(view.kind);
            values_.push_back(view.value);
        }
    }

    // Inside a function body its parameter stands for the argument and the
    // point means nothing; in the expression "Z" is the point.
    void EnterBody(std::string_view parameter) { parameter_ = UpperCased(parameter); }
    void EnterExpression() { parameter_.clear(); }

    TResolvedName Resolve(std::string_view name) const noexcept override {
        if (!parameter_.empty()) {
            if (name == parameter_) return {TResolvedName::Value, kArgumentSlot};
        } else if (name == "Z") {
            return {TResolvedName::Value, kPointSlot};
        }
        for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
            if (keys_[slot] != name) continue;
            if (kinds_[slot] == TDefinitionTable::TKind::Function)
                return {TResolvedName::Function, static_cast<std::uint16_t>(slot)};
            return {TResolvedName::Value, static_cast<std::uint16_t>(slot)};
        }
        return {};
    }

    const TComplex& ValueOf(std::uint16_t slot) const noexcept override {
        return slot < values_.size() ? values_[slot] : zero_;
    }

private:
    std::vector<std::string> keys_;
    std::vector<TDefinitionTable::TKind> kinds_;
    std::vector<TComplex> values_;
    std::string parameter_;
    TComplex zero_;
};

// Compiles `text` as the parser component compiles an expression (cleaning,
// parentheses, the compiler, and the same rule for a text without operands);
// the items bound to `variableSlot` go into `compiled.pointItems`.
std::uint8_t CompileCode(std::string text, const TGridNames& names, std::uint16_t variableSlot,
                         TGridProgram::TCode& compiled) {
    const bool balanced = CleanExpressionCheckingParentheses(text);
    if (text.empty()) return errSyntax;
    if (!ExpressionLengthFits(text.size())) return errOperands;
    if (!balanced) return errParentheses;
    TSourceMap sources;
    std::vector<TValueBinding> bindings;
    std::uint16_t count = 0;
    auto status = static_cast<std::uint8_t>(
        CompileExpression(text, compiled.code, count, &sources, &names, &bindings));
    if (count == 0 && sources.fault.cause != TFaultCause::TooDeep) status = errSyntax;
    if (status != errNone) return status;
    compiled.operands = count;
    compiled.pointItems.clear();
    for (const TValueBinding& binding : bindings)
        if (binding.slot == variableSlot) compiled.pointItems.push_back(binding.item);
    return errNone;
}

}  // namespace

std::uint8_t TGridProgram::Compile(const std::string& text,
                                   const std::vector<TDefinitionTable::TView>& definitions) {
    compiled_ = false;
    if (text.find('=') != std::string::npos) return errDefinition;
    TGridNames names(definitions);
    functions_.assign(definitions.size(), TCode{});
    for (std::size_t slot = 0; slot < definitions.size(); ++slot) {
        const TDefinitionTable::TView& view = definitions[slot];
        if (view.kind != TDefinitionTable::TKind::Function) continue;
        names.EnterBody(view.parameter);
        if (CompileCode(view.body, names, kArgumentSlot, functions_[slot]) != errNone)
            functions_[slot].operands = 0;
    }
    names.EnterExpression();
    const std::uint8_t status = CompileCode(text, names, kPointSlot, expression_);
    compiled_ = status == errNone;
    return status;
}
