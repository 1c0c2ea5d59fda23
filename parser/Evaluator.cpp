#include "parser/Evaluator.h"

#include "complex/FpFault.h"
#include "parser/FunctionOperations.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// The number of values an operator takes from the stack; 0 for a code that
// names no operator (such an item does nothing).
int OperandsOf(std::uint8_t opCode) noexcept {
    switch (opCode) {
        case opSub:
        case opAdd:
        case opMul:
        case opDiv:
        case opPow:
            return 2;
        case opNeg:
        case opConj:
            return 1;
        default:
            return 0;
    }
}

// Applies an operator whose operands are on the stack: `upper` is the top slot,
// `lower` the one below it (the left operand). Faults pass on.
void ApplyOperator(std::uint8_t opCode, TComplex& lower, TComplex& upper) {
    switch (opCode) {
        case opSub:
            lower.Subtract(upper);
            break;
        case opAdd:
            lower.Add(upper);
            break;
        case opMul:
            lower.Multiply(upper);
            break;
        case opDiv:
            lower.Divide(upper);
            break;
        case opPow:
            lower.Power(upper);
            break;
        case opNeg:
            // Both parts change sign, zeros included: -2 is -2 - 0i, whose
            // argument is -pi.
            upper.SetValue(-upper.Re, -upper.Im);
            break;
        case opConj:
            upper.Conjugate();
            break;
        default:
            break;
    }
}

}  // namespace

TComplex& RunCode(const TCodeArray& Code, int& Status, TOperandStack& Stack) noexcept {
    // Faults of the arithmetic are found through the x87 fault flags, cleared
    // once when the run starts. Testing them stalls the floating-point pipeline,
    // so they are tested only where the run's status is decided: before any
    // other failure is reported, before the last item of the array, and at the
    // end. A faulting item therefore decides the status exactly as if the flags
    // were tested after every item; the items after it merely run on the
    // infinities and NaNs it left, whose values are discarded with slot 0 := 0.
    const fpfault::DeferredTests faultTests;
    const auto fail = [&Status](int code) {
        ExprValid = false;
        Status = code;
    };
    const auto faultedEarlier = [&fail] {
        if (fpfault::Raised() == 0) return false;
        fpfault::Clear();
        fail(errOverflow);
        return true;
    };
    const auto failUnlessFaulted = [&](int code) {
        if (!faultedEarlier()) fail(code);
    };
    ExprValid = true;
    Status = errNone;
    const int slots = Stack.Size();
    int position = 1;
    int top = -1;  // the empty stack

    while (Code.Item(position).Kind != ckEnd && ExprValid) {
        const TCodeItem& item = Code.Item(position);
        // After the last item of the array no end item can follow: it fails the
        // run whatever it does itself, unless an earlier item faulted.
        const bool lastItem = position >= MaxCode;
        if (lastItem && faultedEarlier()) break;
        const auto slot = [&Stack](int index) -> TComplex& {
            return Stack.Slot(static_cast<std::uint16_t>(index));
        };
        switch (item.Kind) {
            case ckOperand:
                if (top + 1 >= slots) {
                    failUnlessFaulted(errOperands);
                    break;
                }
                ++top;
                slot(top).CopyFrom(item.Operand);
                break;
            case ckOperator: {
                const int needed = OperandsOf(item.OpCode);
                if (top + 1 < needed) {
                    failUnlessFaulted(errOperands);
                    break;
                }
                if (needed == 0) break;
                try {
                    TComplex& upper = slot(top);
                    ApplyOperator(item.OpCode, needed == 2 ? slot(top - 1) : upper, upper);
                    if (needed == 2) --top;  // the right operand's slot is free again
                } catch (...) {
                    fail(errOverflow);
                }
                break;
            }
            case ckFunction:
                // A code that names no operation fails before the stack is looked at.
                if (!NamesOperation(item.OpCode)) {
                    failUnlessFaulted(errBadFunction);
                    break;
                }
                if (top < 0) {
                    failUnlessFaulted(errOperands);
                    break;
                }
                try {
                    ApplyFunction(item.OpCode, slot(top));
                } catch (...) {
                    fail(errOverflow);
                }
                break;
            default:
                break;
        }
        if (lastItem) {
            fpfault::Clear();
            fail(errOperands);
        } else {
            ++position;
        }
    }

    if (ExprValid && !faultedEarlier() && top != 0) {
        // Exactly one value must be left: more means operands without an
        // operator ('(3)(4)'), none means operators that consumed what was not there.
        fail(errOperands);
    }
    if (!ExprValid) Stack.Slot(0).SetValue(0, 0);
    return Stack.Slot(0);
}
