#include "parser/Evaluator.h"

#include "complex/FpFault.h"
#include "parser/FunctionOperations.h"
#include "parser/OperatorOperations.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// Whether the two items after `at` are an operand and an operator that
// ApplyToParts takes, both before `last`, the array's last item, which is never
// taken in: it fails the run whatever it is.
bool OperandAndPartsOperatorFollow(const TCodeItem* at, const TCodeItem* last) noexcept {
    return last - at > 2 && at[1].Kind == ckOperand && at[2].Kind == ckOperator &&
           AppliesToParts(at[2].OpCode);
}

// Values that need no stack slot: one operand, or two operands and an operator
// that ApplyToParts takes ('1+2i'). Returns the number of items of the value
// whose first item, an operand, is `first`: 3 or 1.
int ItemsOfPartsValue(const TCodeItem* first, const TCodeItem* last) noexcept {
    return OperandAndPartsOperatorFollow(first, last) ? 3 : 1;
}

// The value of the items that ItemsOfPartsValue counted, in registers.
[[gnu::always_inline]] inline void PartsValue(const TCodeItem* first, int items, long double& re,
                                              long double& im) noexcept {
    const TComplex& left = first[0].Operand;
    if (items == 1) {
        re = left.Re;
        im = left.Im;
        return;
    }
    const TComplex& right = first[1].Operand;
    ApplyToParts(first[2].OpCode, left.Re, left.Im, right.Re, right.Im, re, im);
}

// Applies to a value in registers, made by the items up to `made`, each operand
// that follows together with the operator behind it, while
// OperandAndPartsOperatorFollow holds: '1+2+3+4' keeps its sum in registers.
// Returns the last item applied. The plain steps would push each operand onto
// the value and take it off again at once.
[[gnu::always_inline]] inline const TCodeItem* ApplyFollowingOperands(const TCodeItem* made,
                                                                      const TCodeItem* last,
                                                                      long double& re,
                                                                      long double& im) noexcept {
    while (OperandAndPartsOperatorFollow(made, last)) {
        const TComplex& operand = made[1].Operand;
        ApplyToParts(made[2].OpCode, re, im, operand.Re, operand.Im, re, im);
        made += 2;
    }
    return made;
}

// One run of the items from item 1 on; returns the status. The fault flags
// are tested only where the run's status is decided: before any other failure
// is reported, before the last item of the array, and at the end (testing them
// stalls the floating-point pipeline). A faulting item therefore decides the
// status exactly as if the flags were tested after every item; the items after
// it merely run on the infinities and NaNs it left, whose values are discarded
// with slot 0 := 0. Flags already raised when the run starts read as a fault of
// the run: they can only turn its status into 7, never hide a fault.
int Run(const TCodeArray& Code, TOperandStack& Stack, TCallHandler* Calls) noexcept {
    // The status lives in a local until the run ends: the operations are opaque
    // calls, so a status or flag in memory would be reloaded after each of them.
    int status = errNone;
    const auto faultedEarlier = [] {
        if (fpfault::Raised() == 0) return false;
        fpfault::Clear();
        return true;
    };
    const auto failUnlessFaulted = [&](int code) {
        status = faultedEarlier() ? errOverflow : code;
    };
    const int slots = Stack.Size();
    // The items are visited through a pointer; `last` is the array's last item.
    const TCodeItem* current = &Code.Item(1);
    const TCodeItem* const last = &Code.Item(MaxCode);
    int top = -1;  // the empty stack
    const auto slot = [&Stack](int index) -> TComplex& {
        return Stack.Slot(static_cast<std::uint16_t>(index));
    };

    while (status == errNone) {
        const TCodeItem& item = *current;
        if (item.Kind == ckEnd) break;
        // After the last item of the array no end item can follow: it fails the
        // run whatever it does itself, unless an earlier item faulted.
        const bool lastItem = current == last;
        if (lastItem && faultedEarlier()) {
            status = errOverflow;
            break;
        }
        switch (item.Kind) {
            case ckOperand: {
                if (top + 1 >= slots) {
                    failUnlessFaulted(errOperands);
                    break;
                }
                // An operand followed by an operator with two operands (the
                // right operand of '1+2') goes straight into the operation with
                // the value below it, without the copy into the slot above; the
                // result is the same, and nothing reads a slot above the top.
                // With an operator that ApplyToParts takes, the value stays in
                // registers for the operands and operators that follow
                // ('(1+2)*3-4', '1+2+...+249') and is stored once.
                if (top >= 0 && last - current > 1) {
                    const TCodeItem& next = current[1];
                    if (next.Kind == ckOperator && AppliesToParts(next.OpCode)) {
                        TComplex& value = slot(top);
                        long double re, im;
                        ApplyToParts(next.OpCode, value.Re, value.Im, item.Operand.Re,
                                     item.Operand.Im, re, im);
                        current = ApplyFollowingOperands(current + 1, last, re, im);
                        value.SetValue(re, im);
                        break;
                    }
                    if (next.Kind == ckOperator && OperandsOf(next.OpCode) == 2) {
                        ++current;
                        try {
                            ApplyOperator(next.OpCode, slot(top), item.Operand);
                        } catch (...) {
                            status = errOverflow;
                        }
                        break;
                    }
                }
                // A value that needs no slot (ItemsOfPartsValue), another one and
                // an operator that ApplyToParts takes, as in '(1+2i)/(3-4i)' or
                // '2*(3+4i)', are computed in registers and only the result is
                // stored: a value stored by the x87 unit and loaded back at once
                // waits until its store has completed, behind every step before
                // it. The plain steps would push at most three values and reach
                // no last item, so they could not fail.
                if (top + 3 < slots) {
                    const int leftItems = ItemsOfPartsValue(&item, last);
                    const TCodeItem* const right = &item + leftItems;
                    if (last - right > 0 && right->Kind == ckOperand) {
                        const int rightItems = ItemsOfPartsValue(right, last);
                        const TCodeItem* const combining = right + rightItems;
                        if (last - combining > 0 && combining->Kind == ckOperator &&
                            AppliesToParts(combining->OpCode)) {
                            long double leftRe, leftIm, rightRe, rightIm, re, im;
                            PartsValue(&item, leftItems, leftRe, leftIm);
                            PartsValue(right, rightItems, rightRe, rightIm);
                            ApplyToParts(combining->OpCode, leftRe, leftIm, rightRe, rightIm, re,
                                         im);
                            ++top;
                            slot(top).SetValue(re, im);
                            current = combining;
                            break;
                        }
                    }
                }
                // Two operands and an operator with two operands ('1+2') make
                // their value in the new slot from both items at once, where the
                // plain steps would copy the left one in and load it back. The
                // conditions are those under which the plain steps would push the
                // left operand and take the right one into the operation: room
                // for both pushes, and none of the three is the array's last item.
                if (last - current > 2 && top + 2 < slots) {
                    const TCodeItem& next = current[1];
                    const TCodeItem& after = current[2];
                    if (next.Kind == ckOperand && after.Kind == ckOperator &&
                        OperandsOf(after.OpCode) == 2) {
                        // An operand squared ('z^2' in a portrait) is made in
                        // registers, with the operands and operators that
                        // follow ('z^2+1'), and goes straight into an operator
                        // that ApplyToParts takes with the value below it
                        // ('sin(z)/(z^2+1)'): the plain steps would store it
                        // and load it back at once for each of them.
                        long double re, im;
                        if (after.OpCode == opPow &&
                            SquareToParts(item.Operand, next.Operand, re, im)) {
                            current = ApplyFollowingOperands(current + 2, last, re, im);
                            if (top >= 0 && last - current > 1 && current[1].Kind == ckOperator &&
                                AppliesToParts(current[1].OpCode)) {
                                ++current;
                                TComplex& value = slot(top);
                                long double resultRe, resultIm;
                                ApplyToParts(current->OpCode, value.Re, value.Im, re, im, resultRe,
                                             resultIm);
                                value.SetValue(resultRe, resultIm);
                            } else {
                                ++top;
                                slot(top).SetValue(re, im);
                            }
                            break;
                        }
                        current += 2;
                        ++top;
                        try {
                            ApplyOperatorTo(after.OpCode, slot(top), item.Operand, next.Operand);
                        } catch (...) {
                            status = errOverflow;
                        }
                        break;
                    }
                }
                ++top;
                slot(top).CopyFrom(item.Operand);
                break;
            }
            case ckOperator: {
                const int needed = OperandsOf(item.OpCode);
                if (top + 1 < needed) {
                    failUnlessFaulted(errOperands);
                    break;
                }
                if (needed == 0) break;
                try {
                    if (needed == 2) {
                        ApplyOperator(item.OpCode, slot(top - 1), slot(top));
                        --top;  // the right operand's slot is free again
                    } else {
                        ApplyUnary(item.OpCode, slot(top));
                    }
                } catch (...) {
                    status = errOverflow;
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
                    if (item.Slot == DegreesSlot)
                        ApplyFunctionInDegrees(item.OpCode, slot(top));
                    else
                        ApplyFunction(item.OpCode, slot(top));
                } catch (...) {
                    status = errOverflow;
                }
                break;
            case ckCall:
                if (top < 0) {
                    failUnlessFaulted(errOperands);
                    break;
                }
                // A fault of an earlier item is this run's; the called run
                // starts from clear flags and reports only its own.
                if (faultedEarlier()) {
                    status = errOverflow;
                    break;
                }
                status = Calls != nullptr ? Calls->Call(item.Slot, slot(top)) : errBadFunction;
                break;
            default:
                break;
        }
        if (lastItem) {
            fpfault::Clear();
            status = errOperands;
            break;
        }
        ++current;
    }

    if (status == errNone) {
        if (faultedEarlier())
            status = errOverflow;
        else if (top != 0)
            // Exactly one value must be left: more means operands without an
            // operator ('(3)(4)'), none means operators that consumed what was not
            // there.
            status = errOperands;
    }
    return status;
}

}  // namespace

TComplex& RunCode(const TCodeArray& Code, int& Status, TOperandStack& Stack,
                  TCallHandler* Calls) noexcept {
    // The flags are not tested before the run: reading the x87 status word costs
    // about as much as a whole short run. Flags left raised by code before it can
    // only make the run end with 7; then the flags are cleared and the run is
    // repeated, which writes the same values and now decides the status from
    // clear flags. A run that faults on its own therefore runs twice.
    ExprValid = true;
    int status;
    {
        const fpfault::DeferredTests faultTests(fpfault::kStartUntested);
        status = Run(Code, Stack, Calls);
        if (status == errOverflow) {
            fpfault::Clear();
            status = Run(Code, Stack, Calls);
            fpfault::Clear();
        }
    }
    Status = status;
    ExprValid = status == errNone;
    if (status != errNone) Stack.Slot(0).SetValue(0, 0);
    return Stack.Slot(0);
}
