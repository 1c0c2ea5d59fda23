/*
 * Replays compiled code item by item on local arrays to find which item made a run fail. Next to
 * the value stack runs an array of text extents with the same indices, so each stack value knows
 * the stretch of source it came from. Faults are tested after each item rather than at the end,
 * which ties a raised flag to one position. One result record is filled along the way and returned
 * at the first failure, or after the loop once the number of values left is judged.
 */
#include "parser/FaultLocator.h"

#include <algorithm>
#include <array>

#include "complex/FpFault.h"
#include "parser/FunctionOperations.h"
#include "parser/OperatorOperations.h"

namespace {

// The stretch of text that made one stack value, and where the operand that
// began the value stands.
struct TExtent {
    int start;
    int end;
    // Set when the operand is pushed and left alone by widening, so a function applied later can
    // move `start` but not this.
    int operandStart;
};

}  // namespace

TRunFault LocateRunFault(const TCodeArray& Code, int slots, const TSourceMap& Sites) noexcept {
    const fpfault::DeferredTests faultTests;
    // A flag left over from earlier code would otherwise be blamed on item 1.
    fpfault::Clear();
    std::array<TComplex, MaxCode> stack;
    std::array<TExtent, MaxCode> extents;
    TRunFault fault;
    const auto failAt = [&fault](TRunFaultKind kind, int item) {
        fault.kind = kind;
        fault.item = item;
        return fault;
    };
    // The local arrays hold MaxCode entries, so a larger slot count must not let a push index past
    // them.
    slots = std::min(slots, MaxCode);
    int top = -1;
    for (int position = 1; position <= MaxCode; ++position) {
        const TCodeItem& item = Code.Item(position);
        if (item.Kind == ckEnd) break;
        const TItemSite site = Sites.items[static_cast<std::size_t>(position - 1)];
        // `end` is exclusive: a site with start 5 and length 2 gives 5 to 7.
        const TExtent own{site.start, site.start + site.length, site.start};
        const auto widen = [&](int slot) {
            TExtent& extent = extents[static_cast<std::size_t>(slot)];
            extent.start = std::min(extent.start, own.start);
            extent.end = std::max(extent.end, own.end);
        };
        try {
            switch (item.Kind) {
                case ckOperand:
                    if (top + 1 >= slots) return failAt(TRunFaultKind::NoSlot, position);
                    ++top;
                    stack[static_cast<std::size_t>(top)].CopyFrom(item.Operand);
                    extents[static_cast<std::size_t>(top)] = own;
                    break;
                case ckOperator: {
                    const int needed = OperandsOf(item.OpCode);
                    if (top + 1 < needed) return failAt(TRunFaultKind::MissingOperand, position);
                    if (needed == 0) break;
                    TComplex& upper = stack[static_cast<std::size_t>(top)];
                    TComplex& lower =
                        needed == 2 ? stack[static_cast<std::size_t>(top - 1)] : upper;
                    // Operations overwrite their operands in place, so the copies must be taken
                    // first. With one operand both copies hold the same value.
                    fault.lower.CopyFrom(lower);
                    fault.upper.CopyFrom(upper);
                    if (needed == 2)
                        ApplyOperator(item.OpCode, lower, upper);
                    else
                        ApplyUnary(item.OpCode, upper);
                    // For '1+2' with sites at 0, 1 and 2, the left extent 0..1 widens over the
                    // operator to 0..2, then takes the right operand's end and becomes 0..3.
                    if (needed == 2) {
                        const TExtent right = extents[static_cast<std::size_t>(top)];
                        --top;
                        widen(top);
                        extents[static_cast<std::size_t>(top)].end =
                            std::max(extents[static_cast<std::size_t>(top)].end, right.end);
                    } else {
                        widen(top);
                    }
                    break;
                }
                case ckFunction:
                    if (!NamesOperation(item.OpCode))
                        return failAt(TRunFaultKind::BadFunction, position);
                    if (top < 0) return failAt(TRunFaultKind::MissingOperand, position);
                    fault.upper.CopyFrom(stack[static_cast<std::size_t>(top)]);
                    if (item.Slot == DegreesSlot)
                        ApplyFunctionInDegrees(item.OpCode, stack[static_cast<std::size_t>(top)]);
                    else
                        ApplyFunction(item.OpCode, stack[static_cast<std::size_t>(top)]);
                    widen(top);
                    break;
                default:
                    break;
            }
        } catch (...) {
            // Zero flags tell a thrown fault from a raised one.
            fault.flags = 0;
            fpfault::Clear();
            return failAt(TRunFaultKind::ArithmeticFault, position);
        }
        if (const std::uint16_t raised = fpfault::Raised(); raised != 0) {
            fpfault::Clear();
            fault.flags = raised;
            return failAt(TRunFaultKind::ArithmeticFault, position);
        }
        if (position == MaxCode) return failAt(TRunFaultKind::NoEnd, position);
    }
    // For '(3)(4)' top is 1 here: the gap to report lies between the end of value 0 and the
    // operand that began value 1.
    if (top > 0) {
        fault.kind = TRunFaultKind::LeftValues;
        fault.firstEnd = extents[0].end;
        fault.secondStart = extents[1].operandStart;
    } else if (top < 0) {
        // Nothing left: the run ended without a value.
        fault.kind = TRunFaultKind::MissingOperand;
    }
    return fault;
}
