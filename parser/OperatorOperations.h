#pragma once

// The operators of the code array as operations on stack values, shared by the
// evaluator and the replay that locates a fault, so both apply them alike.

#include <cstdint>

#include "complex/TComplex.h"
#include "parser/CodeArray.h"

// The number of values an operator takes from the stack; 0 for a code that
// names no operator (such an item does nothing).
inline int OperandsOf(std::uint8_t opCode) noexcept {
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

// Applies an operator with two operands: `lower` is the left operand and
// receives the result, `upper` the right one. Faults pass on.
inline void ApplyOperator(std::uint8_t opCode, TComplex& lower, const TComplex& upper) {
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
        default:
            break;
    }
}

// Applies an operator with one operand to the top value. Never faults.
inline void ApplyUnary(std::uint8_t opCode, TComplex& top) noexcept {
    if (opCode == opNeg)
        // Both parts change sign, zeros included: -2 is -2 - 0i, whose
        // argument is -pi.
        top.SetValue(-top.Re, -top.Im);
    else
        top.Conjugate();
}
