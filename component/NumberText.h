#pragma once

#include <string>

// A number in the general format with 15 significant digits: the value expanded
// to 18 significant digits, rounded half up at the 16th, trailing zeros removed;
// "0" for zero and denormals (never "-0"); scientific notation for decimal
// exponents above 15 or below -3 ("1E15", "9E-5", "-2.5E-10"), fixed otherwise
// ("0.0001", "123456789012345"). The separator defaults to DecimalSeparator.
std::string NumberText(long double value, char decimalSeparator);
std::string NumberText(long double value);
