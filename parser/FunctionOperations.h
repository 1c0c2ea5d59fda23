#pragma once

#include "complex/TComplex.h"

// True for the codes 1..27 except 23: the codes that name an operation.
bool NamesOperation(int code) noexcept;

// Applies function `code` (its position in FunctionNames) to z in place; the code
// must name an operation. Faults of the operations pass on as EMathFault.
void ApplyFunction(int code, TComplex& z);
