#pragma once

#include "complex/TComplex.h"
#include "parser/CodeArray.h"
#include "parser/NameBinding.h"
#include "parser/OperandStack.h"

// Runs compiled code on `Stack` and returns slot 0, the result (the slot itself,
// not a copy). Items are applied from item 1 until the first end item: an operand
// pushes a copy of its value; an operator combines the two top values into the
// lower one (left operand lower, right operand upper), or negates or conjugates
// the top value; a function replaces the top value; a call item (ckCall) hands
// the top value to `Calls` and takes its status (30, errBadFunction, without a
// handler).
//
// `Status` receives 0 on success, or
//   7 (errOverflow) when an operation faults (the fault flags) or anything is
//     thrown; the first failing item decides the status, as if the run had
//     stopped there;
//   30 (errBadFunction) for a function code 23 or outside 1..27;
//   5 (errOperands) when an item finds fewer values than it needs, when a push
//     finds no free slot, when the end item leaves other than exactly one value,
//     or when the MaxCode-th item has been applied without meeting an end item
//     (this replaces any status that item set).
// Whenever the status is not 0, slot 0 holds 0 + 0i. Sets ExprValid true at the
// start and false on failure. Reads only Kind, OpCode and Operand of the items,
// never writes the array, touches only slots 0..Stack.Size()-1, allocates nothing
// and never throws.
TComplex& RunCode(const TCodeArray& Code, int& Status, TOperandStack& Stack,
                  TCallHandler* Calls = nullptr) noexcept;
