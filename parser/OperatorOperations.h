#pragma once

// The operators of the code array as operations on stack values, shared by the
// evaluator and the replay that locates a fault, so both apply them alike.

#include <cstdint>

#include "complex/ComplexIntegerPower.h"
#include "complex/ExtendedBits.h"
#include "complex/FpFault.h"
#include "complex/QuotientKernels.h"
#include "complex/TComplex.h"
#include "parser/CodeArray.h"
#include "parser/NotationOperations.h"

// The number of values an operator takes from the stack; 0 for a code that
// names no operator (such an item does nothing).
inline int OperandsOf(std::uint8_t opCode) noexcept {
    switch (opCode) {
        case opSub:
        case opAdd:
        case opMul:
        case opDiv:
        case opPow:
        case opAngle:
        case opAngleDeg:
        case opParallel:
        case opPair:
            return 2;
        case opNeg:
        case opConj:
        case opDegrees:
            return 1;
        default:
            return 0;
    }
}

// Whether ApplyToParts takes the operator: those whose steps are written out
// inline, so that a value made of several of them never leaves the registers.
inline bool AppliesToParts(std::uint8_t opCode) noexcept {
    return opCode == opSub || opCode == opAdd || opCode == opMul || opCode == opDiv;
}

// The operator on values given by their parts. Sum, difference and product are
// written out here instead of calling TComplex::Add, Subtract and Multiply, and
// the quotient is Divide's own kernel: the same steps in the same order, so the
// same bits and the same fault flags, but the parts stay in registers rather
// than going through an out-of-line call and being stored and loaded again.
// Callers test the fault flags themselves (they run inside a
// fpfault::DeferredTests scope, where the TComplex operations leave the flags
// alone too). Only for AppliesToParts operators.
[[gnu::always_inline]] inline void ApplyToParts(std::uint8_t opCode, long double leftRe,
                                                long double leftIm, long double rightRe,
                                                long double rightIm, long double& re,
                                                long double& im) noexcept {
    switch (opCode) {
        case opSub:
            re = leftRe - rightRe;
            im = leftIm - rightIm;
            break;
        case opAdd:
            re = leftRe + rightRe;
            im = leftIm + rightIm;
            break;
        case opMul:
            re = leftRe * rightRe - leftIm * rightIm;
            im = leftRe * rightIm + leftIm * rightRe;
            break;
        default:
            QuotientParts(leftRe, leftIm, rightRe, rightIm, re, im);
            break;
    }
}

// result := left operator right for an AppliesToParts operator. Both parts of
// `left` and `right` are read before `result` is written, so `result` may be
// either operand.
inline void CombineParts(std::uint8_t opCode, TComplex& result, const TComplex& left,
                         const TComplex& right) noexcept {
    long double re, im;
    ApplyToParts(opCode, left.Re, left.Im, right.Re, right.Im, re, im);
    result.SetValue(re, im);
}

// base^exponent into re and im where TComplex::Power takes the square's short
// form (ComplexSquareByExactSteps): the exponent is 2 + 0i, its zero positive,
// and the base is off the real axis. The same bits, without Power's dispatch,
// whose sign test of the exponent's zero waits for every x87 step before it;
// here the exponent is read as bytes (a constant of the code, stored long
// before). Returns false elsewhere, leaving re and im meaningless. Raises no
// fault flag.
inline bool SquareToParts(const TComplex& base, const TComplex& exponent, long double& re,
                          long double& im) noexcept {
    const TExtendedBits a = BitsOf(exponent.Re);
    const TExtendedBits b = BitsOf(exponent.Im);
    return a.signAndExponent == 0x4000 && a.mantissa == 0x8000000000000000u &&
           b.signAndExponent == 0 && b.mantissa == 0 && base.Im != 0 &&
           ComplexSquareByExactSteps(base.Re, base.Im, re, im);
}

// Applies an operator with two operands: `lower` is the left operand and
// receives the result, `upper` the right one. Faults pass on.
inline void ApplyOperator(std::uint8_t opCode, TComplex& lower, const TComplex& upper) {
    long double re, im;
    if (AppliesToParts(opCode)) {
        CombineParts(opCode, lower, lower, upper);
    } else if (opCode == opPow && SquareToParts(lower, upper, re, im)) {
        // As Power's short form: clear flags left by code outside a run.
        fpfault::Begin();
        lower.SetValue(re, im);
    } else if (opCode == opPow) {
        lower.Power(upper);
    } else if (opCode == opAngle || opCode == opAngleDeg) {
        ApplyAngle(lower, upper, opCode == opAngleDeg);
    } else if (opCode == opParallel) {
        ApplyParallel(lower, upper);
    } else if (opCode == opPair) {
        ApplyPair(lower, upper);
    }
}

// The same with the operands elsewhere: `result` := `left` operator `right`.
// `result` must not be `right`.
inline void ApplyOperatorTo(std::uint8_t opCode, TComplex& result, const TComplex& left,
                            const TComplex& right) {
    if (AppliesToParts(opCode)) {
        CombineParts(opCode, result, left, right);
        return;
    }
    result.CopyFrom(left);
    ApplyOperator(opCode, result, right);
}

// Applies an operator with one operand to the top value. Never faults.
inline void ApplyUnary(std::uint8_t opCode, TComplex& top) noexcept {
    if (opCode == opNeg)
        // Both parts change sign, zeros included: -2 is -2 - 0i, whose
        // argument is -pi.
        top.SetValue(-top.Re, -top.Im);
    else if (opCode == opDegrees)
        ToRadians(top);
    else
        top.Conjugate();
}
