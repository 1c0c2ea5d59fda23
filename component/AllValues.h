#pragma once

#include <string>
#include <vector>

#include "complex/TComplex.h"
#include "parser/CodeArray.h"

// One of the values of a multivalued operation, with the branch it lies on:
// "k=1" for the value 2 pi k i away (or the k-th root), "k=1-" for the second
// family of arccos and arcosh.
struct TLabelledValue {
    std::string label;
    TComplex value;
};

// The values of the outermost operation of a run, when that is multivalued:
// the principal value first (k=0), then the others.
//   - z^w with w = 1/n for an integer n from 2 to 64 (as typed or computed, to
//     the last bit), and sqrt: the n roots, k = 0 .. n-1, each the principal
//     root times e^(2 pi i k / n), refined to the true n-th root of z (k=0
//     may differ from z^(1/n rounded) in its last bits where |ln z| is large);
//   - ln: ln z + 2 pi i k, k = -2 .. 2;
//   - the inverse functions, k = -2 .. 2: arcsin (-1)^k w + k pi, arccos
//     +-w + 2 k pi, arctan and arccot w + k pi, arsinh (-1)^k w + k pi i,
//     arcosh +-w + 2 k pi i, artanh and arcoth w + k pi i, w the principal
//     value.
// Empty when the outermost operation is not one of these or the run fails.
// For explanations after a run: allocates the list, never throws.
std::vector<TLabelledValue> AllValues(const TCodeArray& Code, int slots) noexcept;
