#pragma once

#include <cstdint>
#include <memory>

#include "complex/TComplex.h"

// The evaluator's operand stack: Size() slots, each its own TComplex, slot 0 at
// the bottom. The slots live in one block of MaxCode objects created with the
// stack (no compiled program has more operands than code items), so a resize
// never creates, frees or moves a slot object and a reference to a slot, above
// all to slot 0 where the result of a run lives, stays valid for the stack's
// whole life.
class TOperandStack {
public:
    // One slot, 0 + 0i. Allocates the block of MaxCode slots.
    TOperandStack();

    // Brings the stack to `count` slots (at least 1). Slots that join the stack
    // hold 0 + 0i; slots below both sizes keep their values; slots that leave it
    // are kept for later. Allocates and frees nothing. Throws std::length_error
    // for a count above MaxCode, leaving the stack as it was.
    void Resize(std::uint16_t count);

    std::uint16_t Size() const noexcept { return size_; }
    TComplex& Slot(std::uint16_t index) noexcept { return slots_[index]; }
    const TComplex& Slot(std::uint16_t index) const noexcept { return slots_[index]; }

private:
    std::unique_ptr<TComplex[]> slots_;
    std::uint16_t size_ = 1;
};
