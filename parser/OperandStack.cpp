#include "parser/OperandStack.h"

#include <algorithm>

#include "parser/CodeArray.h"

TOperandStack::TOperandStack() {
    slots_.reserve(MaxCode);
    slots_.push_back(std::make_unique<TComplex>(0, 0));
}

void TOperandStack::Resize(std::uint16_t count) {
    const std::size_t wanted = std::max<std::size_t>(count, 1);
    if (wanted > slots_.capacity()) slots_.reserve(wanted);
    // Shrinking frees the slot objects at the end; slot 0 always stays.
    while (slots_.size() > wanted) slots_.pop_back();
    while (slots_.size() < wanted) slots_.push_back(std::make_unique<TComplex>(0, 0));
}
