/*
 * Stores the user's variables and functions in numbered entries, answers name lookups with slot
 * numbers and runs function bodies when compiled code calls them. EntryFor hands out the slots and
 * no entry is erased, so a slot held in compiled code still belongs to the same name after a
 * removal. Slot 0 is taken by "ans", so loops that must leave it out start at 1. Lookup keys must
 * already be upper-cased, except in EntryFor, which does that itself.
 */
#include "component/DefinitionTable.h"

#include "component/DefinitionNames.h"
#include "parser/Evaluator.h"
#include "parser/StatusCodes.h"

TDefinitionTable::TDefinitionTable() {
    // "ans" owns slot 0 from the start, 0 + 0i until a result is kept.
    TEntry& answer = EntryFor("ans");
    answer.defined = true;
}

TDefinitionTable::TEntry& TDefinitionTable::EntryFor(std::string_view name) {
    const std::string key = NameKey(name);
    // Unused entries are searched too, so a name that was removed and is defined again gets its
    // old slot back.
    for (const auto& entry : entries_)
        if (entry->key == key) return *entry;
    // Entries are held by pointer, so a reference to one stays valid when the vector grows.
    entries_.push_back(std::make_unique<TEntry>());
    TEntry& entry = *entries_.back();
    entry.key = key;
    entry.name = name;
    return entry;
}

TResolvedName TDefinitionTable::Resolve(std::string_view name) const noexcept {
    // Checked first, so a parameter hides a definition of the same name while the body compiles.
    if (!parameter_.empty() && name == parameter_) return {TResolvedName::Value, kParameterSlot};
    for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
        const TEntry& entry = *entries_[slot];
        if (!entry.defined || entry.key != name) continue;
        return {entry.kind == TKind::Function ? TResolvedName::Function : TResolvedName::Value,
                static_cast<std::uint16_t>(slot)};
    }
    return {};
}

const TComplex& TDefinitionTable::ValueOf(std::uint16_t slot) const noexcept {
    // kParameterSlot lies past the entries and ends here, so there is still an object to refer to.
    if (slot >= entries_.size()) return callArgument_;
    return entries_[slot]->value;
}

int TDefinitionTable::Call(std::uint16_t slot, TComplex& value) noexcept {
    if (slot >= entries_.size()) return errBadFunction;
    TEntry& entry = *entries_[slot];
    if (!entry.defined || entry.kind != TKind::Function) return errBadFunction;
    // The bound items must be filled before the run. `value` is still the argument at this point
    // and is overwritten only on success, so a failed call leaves it as it was.
    for (const TValueBinding& binding : entry.bindings)
        entry.code->Item(binding.item)
            .Operand.CopyFrom(binding.slot == kParameterSlot ? value
                                                             : entries_[binding.slot]->value);
    int status = errNone;
    const TComplex& result = RunCode(*entry.code, status, *entry.stack, this);
    if (status == errNone)
        value.CopyFrom(result);
    else if (failedCall_ < 0)
        failedCall_ = slot;
    return status;
}

void TDefinitionTable::SetAnswer(const TComplex& value) noexcept {
    entries_[kAnswerSlot]->value.CopyFrom(value);
}

int TDefinitionTable::Find(std::string_view key, TKind kind) const noexcept {
    for (std::size_t slot = 1; slot < entries_.size(); ++slot) {
        const TEntry& entry = *entries_[slot];
        if (entry.defined && entry.kind == kind && entry.key == key) return static_cast<int>(slot);
    }
    return -1;
}

bool TDefinitionTable::DefineVariable(std::string_view name, const TComplex& value) {
    TEntry& entry = EntryFor(name);
    // Must be worked out before the fields below are overwritten. A new value for an existing
    // variable keeps its slot and kind, so the generation stays.
    const bool changed = !entry.defined || entry.kind != TKind::Variable;
    entry.name = name;
    entry.defined = true;
    entry.kind = TKind::Variable;
    entry.value.CopyFrom(value);
    entry.parameter.clear();
    entry.body.clear();
    // The code and stack are kept, and DefineFunction takes them up again if the name becomes a
    // function.
    entry.bindings.clear();
    if (changed) ++generation_;
    return changed;
}

bool TDefinitionTable::SetValue(std::string_view key, const TComplex& value) noexcept {
    const int slot = Find(key, TKind::Variable);
    if (slot < 0) return false;
    entries_[static_cast<std::size_t>(slot)]->value.CopyFrom(value);
    return true;
}

bool TDefinitionTable::DefineFunction(std::string_view name, std::string_view parameter,
                                      std::string_view body, const TCodeArray& code,
                                      std::uint16_t operands,
                                      const std::vector<TValueBinding>& bindings) {
    TEntry& entry = EntryFor(name);
    const bool changed = !entry.defined || entry.kind != TKind::Function;
    if (!entry.code) entry.code = std::make_unique<TCodeArray>();
    if (!entry.stack) entry.stack = std::make_unique<TOperandStack>();
    *entry.code = code;
    // At least one place is requested, even when `operands` is 0.
    entry.stack->Resize(operands == 0 ? 1 : operands);
    entry.bindings = bindings;
    entry.name = name;
    entry.parameter = parameter;
    entry.body = body;
    entry.defined = true;
    entry.kind = TKind::Function;
    if (changed) ++generation_;
    return changed;
}

bool TDefinitionTable::Remove(std::string_view key) noexcept {
    for (std::size_t slot = 1; slot < entries_.size(); ++slot) {
        TEntry& entry = *entries_[slot];
        if (!entry.defined || entry.key != key) continue;
        // Only the flag changes: erasing the entry would shift the later slots that compiled code
        // refers to.
        entry.defined = false;
        ++generation_;
        return true;
    }
    return false;
}

void TDefinitionTable::Clear() noexcept {
    for (std::size_t slot = 1; slot < entries_.size(); ++slot) entries_[slot]->defined = false;
    ++generation_;
}

bool TDefinitionTable::UsesSlot(const TEntry& user, std::uint16_t slot) const noexcept {
    // This test has to come first, because an entry that was never a function has no code to look
    // at.
    if (!user.defined || user.kind != TKind::Function) return false;
    // Values used by a body show up in its bindings, calls to other functions as ckCall items, so
    // both are searched.
    for (const TValueBinding& binding : user.bindings)
        if (binding.slot == slot) return true;
    for (int n = 1; n <= MaxCode && user.code->Item(n).Kind != ckEnd; ++n)
        if (user.code->Item(n).Kind == ckCall && user.code->Item(n).Slot == slot) return true;
    return false;
}

std::string TDefinitionTable::UsersOf(std::string_view key) const {
    std::string users;
    for (std::size_t slot = 1; slot < entries_.size(); ++slot) {
        if (!entries_[slot]->defined || entries_[slot]->key != key) continue;
        for (const auto& user : entries_)
            if (UsesSlot(*user, static_cast<std::uint16_t>(slot)))
                users += (users.empty() ? "" : ", ") + user->name;
    }
    return users;
}

bool TDefinitionTable::Reaches(const TCodeArray& code, std::string_view key) const {
    // A name that is not a function at present has no slot to look for, and the answer is false.
    const int target = Find(key, TKind::Function);
    if (target < 0) return false;
    // Walks the call graph with a list of bodies still to scan. `seen` lets each callee in once,
    // so a function called from several places is not scanned again.
    std::vector<bool> seen(entries_.size(), false);
    std::vector<const TCodeArray*> pending{&code};
    while (!pending.empty()) {
        const TCodeArray& next = *pending.back();
        pending.pop_back();
        for (int n = 1; n <= MaxCode && next.Item(n).Kind != ckEnd; ++n) {
            if (next.Item(n).Kind != ckCall) continue;
            const std::uint16_t slot = next.Item(n).Slot;
            if (slot == target) return true;
            if (slot >= entries_.size() || seen[slot]) continue;
            seen[slot] = true;
            const TEntry& callee = *entries_[slot];
            if (callee.defined && callee.kind == TKind::Function)
                pending.push_back(callee.code.get());
        }
    }
    return false;
}

std::vector<TDefinitionTable::TView> TDefinitionTable::List() const {
    std::vector<TView> views;
    for (std::size_t slot = 1; slot < entries_.size(); ++slot) {
        const TEntry& entry = *entries_[slot];
        if (!entry.defined) continue;
        TView view{entry.name, entry.kind, TComplex(0, 0), entry.parameter, entry.body};
        view.value.CopyFrom(entry.value);
        views.push_back(std::move(view));
    }
    return views;
}

const TDefinitionTable::TView* TDefinitionTable::FailedCall() const {
    if (failedCall_ < 0) return nullptr;
    const TEntry& entry = *entries_[static_cast<std::size_t>(failedCall_)];
    // The view lives in the table, so the pointer returned shows the new function after the next
    // FailedCall that finds one. Its value stays 0.
    failedView_ = TView{entry.name, entry.kind, TComplex(0, 0), entry.parameter, entry.body};
    return &failedView_;
}

std::string TDefinitionTable::Names() const {
    std::string names;
    // Starts at slot 0, so "ans" comes first and CloseName can suggest it too.
    for (const auto& entry : entries_)
        if (entry->defined) names += (names.empty() ? "" : "\n") + entry->name;
    return names;
}
