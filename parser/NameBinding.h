#pragma once

#include <cstdint>
#include <string_view>

#include "complex/TComplex.h"

// Names that the caller defines (variables, the parameter of a function being
// compiled, functions of one argument) and how compiled code refers to them.
// The compiler asks a resolver about an operand text it cannot read as a number
// and about text in front of "("; names resolve once, at compile time.

// What a name stands for, and the caller's slot number for it.
struct TResolvedName {
    enum TKind : std::uint8_t { None, Value, Function };
    TKind kind = None;
    std::uint16_t slot = 0;
};

class TNameResolver {
public:
    // `name` is upper-cased operand text: a letter followed by letters, digits
    // and "_". Must not throw.
    virtual TResolvedName Resolve(std::string_view name) const noexcept = 0;
    // The current value of a Value slot; the compiler copies it into the item.
    virtual const TComplex& ValueOf(std::uint16_t slot) const noexcept = 0;

protected:
    ~TNameResolver() = default;
};

// An operand item whose value is a Value slot's: the caller copies the slot's
// current value into Item(item).Operand before each run, so a value can change
// without recompiling.
struct TValueBinding {
    int item;
    std::uint16_t slot;
};

// Applies the caller's functions for ckCall items.
class TCallHandler {
public:
    // Replaces `value` with function `slot` applied to it and returns 0, or
    // returns the status of the failed run (then `value` is undefined). Must not
    // throw and must not allocate.
    virtual int Call(std::uint16_t slot, TComplex& value) noexcept = 0;

protected:
    ~TCallHandler() = default;
};

// True when `text` is a letter followed by letters, digits and "_" (in either case).
constexpr bool IsNameText(std::string_view text) noexcept {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (text.empty() || !letter(text.front())) return false;
    for (const char c : text)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}
