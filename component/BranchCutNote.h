#pragma once

#include <string>

#include "parser/CodeArray.h"

// Whether a run took a value on a branch cut, and which side. Multivalued
// functions (ln, sqrt, a power with an exponent that is not a real integer, and
// the eight inverse functions) are discontinuous across their cuts; on the cut
// itself the implementation picks one side, often by the sign of a zero part
// (ln(-1 - 0i) is -pi i, ln(-1 + 0i) is +pi i). A user who typed -1 rarely
// knows that it is -1 - 0i.
//
// BranchCutNote runs `Code` again on a stack of its own (as the evaluator does
// with `slots` slots) and, at the first function or power whose argument lies
// exactly on its cut, compares the value taken with the values just above and
// just below the cut (or left and right of it). Where the two differ it returns
// one line: the argument, the function and its cut, the side taken and why, and
// the other side's value with how to type it; "" where no value was taken on a
// cut (next to a cut, on a cut where both sides agree, or after a failed run).
// Numbers are written with `decimalSeparator` and the unit letter `unitLetter`.
// Used only to explain a result, after the run; allocates only the returned
// text and never throws.
std::string BranchCutNote(const TCodeArray& Code, int slots, char unitLetter,
                          char decimalSeparator) noexcept;
