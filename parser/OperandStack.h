#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "complex/TComplex.h"

// The evaluator's operand stack: Size() slots, each its own TComplex, slot 0 at
// the bottom. There is always at least slot 0, and it is never replaced: the
// result of a run lives there, so a reference to it stays valid for the stack's
// whole life.
class TOperandStack {
public:
    // One slot, 0 + 0i. Room for MaxCode slot pointers is reserved here, once,
    // so that no resize ever moves them.
    TOperandStack();

    // Brings the stack to `count` slots (at least 1): when it shrinks, the slots
    // from `count` up are freed; when it grows, the new slots are created as
    // 0 + 0i; slots below both sizes keep their objects. An unchanged count
    // neither creates nor frees anything. Throws std::bad_alloc when a new slot
    // cannot be created; the slots created so far then stay.
    void Resize(std::uint16_t count);

    std::uint16_t Size() const noexcept { return static_cast<std::uint16_t>(slots_.size()); }
    TComplex& Slot(std::uint16_t index) noexcept { return *slots_[index]; }
    const TComplex& Slot(std::uint16_t index) const noexcept { return *slots_[index]; }

private:
    std::vector<std::unique_ptr<TComplex>> slots_;
};
