#pragma once

#include <array>

#include "complex/FpFault.h"
#include "complex/TComplex.h"
#include "parser/CodeArray.h"
#include "parser/FunctionOperations.h"
#include "parser/OperatorOperations.h"

// The step code that ReplayRun passes for a power, and for every other
// operator; functions pass their function code (1 and up, in the order of
// FunctionNames), those of the multivalued ones named here.
inline constexpr int kReplayPower = 0;
inline constexpr int kReplayOtherOperator = -1;
inline constexpr int kFunctionLn = 3, kFunctionArcSin = 5, kFunctionArcCos = 6, kFunctionArcTan = 7,
                     kFunctionArTanh = 8, kFunctionArSinh = 11, kFunctionArCosh = 12,
                     kFunctionArcCot = 19, kFunctionArCoth = 20, kFunctionSqrt = 25;

// Runs `Code` again as the evaluator does with `slots` stack slots, on a stack
// of its own, and calls step(code, argument, exponent) before each function
// and binary operator: the function's argument, or the operator's left operand
// and right operand (the base and the exponent of a power). A step that
// returns true ends the replay. Returns false where the run fails (a fault, a
// missing operand) or calls a user's function, true otherwise. For explanations after a run only:
// it never throws and leaves the fault flags clear.
template <typename Step>
bool ReplayRun(const TCodeArray& Code, int slots, Step step) noexcept {
    try {
        std::array<TComplex, MaxCode> stack;
        int top = -1;
        for (int position = 1; position <= MaxCode; ++position) {
            const TCodeItem& item = Code.Item(position);
            if (item.Kind == ckEnd) return true;
            if (item.Kind == ckOperand) {
                if (top + 1 >= slots || top + 1 >= MaxCode) return false;
                stack[static_cast<std::size_t>(++top)].CopyFrom(item.Operand);
            } else if (item.Kind == ckOperator) {
                const int needed = OperandsOf(item.OpCode);
                if (top + 1 < needed) return false;
                if (needed == 0) continue;
                TComplex& upper = stack[static_cast<std::size_t>(top)];
                if (needed == 1) {
                    ApplyUnary(item.OpCode, upper);
                    continue;
                }
                TComplex& lower = stack[static_cast<std::size_t>(top - 1)];
                if (step(item.OpCode == opPow ? kReplayPower : kReplayOtherOperator,
                         static_cast<const TComplex&>(lower), static_cast<const TComplex&>(upper)))
                    return true;
                ApplyOperator(item.OpCode, lower, upper);
                --top;
            } else if (item.Kind == ckFunction) {
                if (!NamesOperation(item.OpCode) || top < 0) return false;
                TComplex& upper = stack[static_cast<std::size_t>(top)];
                if (step(static_cast<int>(item.OpCode), static_cast<const TComplex&>(upper),
                         static_cast<const TComplex&>(upper)))
                    return true;
                ApplyFunction(item.OpCode, upper);
            } else {
                // A call of a user's function runs a body this replay cannot
                // see; an explanation built without it would describe another
                // value, so none is given.
                return false;
            }
        }
        return false;
    } catch (...) {
        fpfault::Clear();
        return false;
    }
}
