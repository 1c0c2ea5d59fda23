#pragma once

#include <cstdint>

#include "complex/TComplex.h"
#include "parser/CodeArray.h"
#include "parser/SourceMap.h"

// Why a run of compiled code failed, found after the fact. The evaluator tests
// the fault flags only where it decides its status, so it does not know which
// item faulted; LocateRunFault runs the code again on a stack of its own and
// tests after every item. Used only to explain a failure, never on the way to a
// result.
enum class TRunFaultKind : std::uint8_t {
    None,             // the run succeeds
    MissingOperand,   // an operator or function found fewer values than it needs
    NoSlot,           // a push found no free slot
    BadFunction,      // a function code that names no operation
    ArithmeticFault,  // an operation raised a fault or threw
    LeftValues,       // the end item left more than one value ('(3)(4)')
    NoEnd,            // the last item of the array was applied without an end item
};

struct TRunFault {
    TRunFaultKind kind = TRunFaultKind::None;
    int item = 0;             // the failing item, counted from 1; 0 for LeftValues
    std::uint16_t flags = 0;  // ArithmeticFault: the fault flags (0 when it threw)
    TComplex lower;           // ArithmeticFault: the operands before the operation;
    TComplex upper;           //   a function's argument is `upper`
    // LeftValues: where the text of the value at the bottom ends (the end of the
    // last site of an item that made it) and where the first operand of the
    // value above it stands.
    int firstEnd = 0;
    int secondStart = 0;
};

// Runs `Code` as the evaluator does with `slots` stack slots, and reports the
// first failure with the status the evaluator gives it. `Sites` is the source
// map of the compilation (for LeftValues). Allocates nothing, never throws and
// leaves the fault flags clear.
TRunFault LocateRunFault(const TCodeArray& Code, int slots, const TSourceMap& Sites) noexcept;
