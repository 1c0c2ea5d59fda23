#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "parser/OperandStack.h"

namespace {

std::vector<const TComplex*> Slots(const TOperandStack& stack) {
    std::vector<const TComplex*> slots;
    for (std::uint16_t index = 0; index < stack.Size(); ++index)
        slots.push_back(&stack.Slot(index));
    return slots;
}

// Resizing keeps every slot object below both sizes; slot 0 is never replaced.
TEST(OperandStack, ResizeKeepsTheSlotsBelowBothSizes) {
    TOperandStack stack;
    ASSERT_EQ(stack.Size(), 1);
    const TComplex* slotZero = &stack.Slot(0);

    stack.Resize(4);
    const std::vector<const TComplex*> four = Slots(stack);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], slotZero);
    EXPECT_TRUE(stack.Slot(3).Re == 0 && stack.Slot(3).Im == 0);

    stack.Resize(4);
    EXPECT_EQ(Slots(stack), four);

    stack.Resize(2);
    EXPECT_EQ(Slots(stack), std::vector<const TComplex*>(four.begin(), four.begin() + 2));

    stack.Resize(0);  // never below one slot
    EXPECT_EQ(Slots(stack), std::vector<const TComplex*>{slotZero});

    stack.Resize(499);
    EXPECT_EQ(stack.Size(), 499);
    EXPECT_EQ(&stack.Slot(0), slotZero);
}

// A slot that leaves the stack is kept: when it joins again it is the same
// object, and it starts as 0 + 0i as a new one would.
TEST(OperandStack, SlotsThatRejoinAreTheSameObjectsAndStartAtZero) {
    TOperandStack stack;
    stack.Resize(4);
    const std::vector<const TComplex*> four = Slots(stack);
    stack.Slot(1).SetValue(5, 6);
    stack.Slot(3).SetValue(7, -8);

    stack.Resize(2);
    stack.Resize(4);
    EXPECT_EQ(Slots(stack), four);
    EXPECT_TRUE(stack.Slot(1).Re == 5 && stack.Slot(1).Im == 6);  // below both sizes
    EXPECT_TRUE(stack.Slot(3).Re == 0 && stack.Slot(3).Im == 0);

    EXPECT_THROW(stack.Resize(501), std::length_error);
    EXPECT_EQ(Slots(stack), four);
}

}  // namespace
