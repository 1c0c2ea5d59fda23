#pragma once

#include "complex/TComplex.h"

// self := exp(Z * ln self), the general method of TComplex::Power, which takes
// it for every base and exponent except the integral powers of positive reals
// (complex/IntegerPower.h). Contract and faults as TComplex::Power. Declared
// apart so that the two methods can be compared on the powers they share.
void PowerByLogarithm(TComplex& self, const TComplex& z);
