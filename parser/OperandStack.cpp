#include "parser/OperandStack.h"

#include <algorithm>
#include <stdexcept>

#include "parser/CodeArray.h"

TOperandStack::TOperandStack() : slots_(std::make_unique<TComplex[]>(MaxCode)) {}

void TOperandStack::Resize(std::uint16_t count) {
    const std::uint16_t wanted = std::max<std::uint16_t>(count, 1);
    if (wanted > MaxCode) throw std::length_error("operand stack above MaxCode slots");
    // A slot that joins the stack starts as 0 + 0i, as a newly created one would.
    for (std::uint16_t index = size_; index < wanted; ++index) slots_[index].CopyFrom(kComplexZero);
    size_ = wanted;
}
