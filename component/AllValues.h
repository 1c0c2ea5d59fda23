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
//   - z^w with w = p/q for a q from 2 to 64 and |p| <= 2^20, in lowest terms
//     (as typed or computed, within two ulps: 1/3, 0.3, -2.5), and sqrt
//     (1/2): the q values exp((p/q)(ln z + 2 pi i k)), k = 0 .. q-1, each the
//     principal value turned by e^(2 pi i p k / q) and refined to a solution
//     of v^q = z^p (k=0 may differ from z^w in its last bits where |ln z| is
//     large);
//   - ln: ln z + 2 pi i k, k = -2 .. 2;
//   - the inverse functions, k = -2 .. 2: arcsin (-1)^k w + k pi, arccos
//     +-w + 2 k pi, arctan and arccot w + k pi, arsinh (-1)^k w + k pi i,
//     arcosh +-w + 2 k pi i, artanh and arcoth w + k pi i, w the principal
//     value.
// Empty when the outermost operation is not one of these or the run fails.
// For explanations after a run: allocates the list, never throws.
std::vector<TLabelledValue> AllValues(const TCodeArray& Code, int slots) noexcept;
