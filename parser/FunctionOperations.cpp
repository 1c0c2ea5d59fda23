/*
 * Maps a function code to an operation on a complex number through a constant table of function
 * pointers, indexed by code minus 1. The check and the call share that table, so a null entry is
 * what marks a code as having no operation. Callers must ask NamesOperation first, since
 * ApplyFunction does no checking itself.
 */
#include "parser/FunctionOperations.h"

#include <array>

#include "parser/FunctionTable.h"

namespace {

using TFunctionOperation = void (*)(TComplex&);

// In the order of FunctionNames; ABS, ARG, RE and IM give a real result with a
// +0 imaginary part.
constexpr std::array<TFunctionOperation, FunctionCount> Operations = {
    [](TComplex& z) { z.SetValue(z.Absolute(), 0); },  // 1 ABS
    [](TComplex& z) { z.SetValue(z.Argument(), 0); },  // 2 ARG
    [](TComplex& z) { z.NaturalLog(); },               // 3 LN
    [](TComplex& z) { z.Exponential(); },              // 4 EXP
    [](TComplex& z) { z.ArcSin(); },                   // 5
    [](TComplex& z) { z.ArcCos(); },                   // 6
    [](TComplex& z) { z.ArcTan(); },                   // 7
    [](TComplex& z) { z.ArTanh(); },                   // 8
    [](TComplex& z) { z.SetValue(z.Re, 0); },          // 9 RE
    [](TComplex& z) { z.SetValue(z.Im, 0); },          // 10 IM
    [](TComplex& z) { z.ArSinh(); },                   // 11
    [](TComplex& z) { z.ArCosh(); },                   // 12
    [](TComplex& z) { z.Sinh(); },                     // 13
    [](TComplex& z) { z.Cosh(); },                     // 14
    [](TComplex& z) { z.Tanh(); },                     // 15
    [](TComplex& z) { z.Tan(); },                      // 16
    [](TComplex& z) { z.Sin(); },                      // 17
    [](TComplex& z) { z.Cos(); },                      // 18
    [](TComplex& z) { z.ArcCot(); },                   // 19
    [](TComplex& z) { z.ArCoth(); },                   // 20
    [](TComplex& z) { z.Coth(); },                     // 21
    [](TComplex& z) { z.Cot(); },                      // 22
    nullptr,                                           // 23 the blank: no operation
    [](TComplex& z) { z.Conjugate(); },                // 24 CC
    [](TComplex& z) { z.SquareRoot(); },               // 25 SQRT
    [](TComplex& z) { z.Square(); },                   // 26 SQR
    [](TComplex& z) { z.Reciprocal(); },               // 27 REZ
};

}  // namespace

// The range test has to come first: code 0 would otherwise turn into a huge unsigned index. Code
// 23 passes the range test and is turned down by its null entry.
bool NamesOperation(int code) noexcept {
    return code >= 1 && code <= FunctionCount &&
           Operations[static_cast<std::size_t>(code - 1)] != nullptr;
}

// Code 17 picks entry 16, the sine. A code outside the table would read past it, and 23 would call
// a null pointer. Not noexcept, because an operation may throw; the evaluator and the fault
// locator both call it inside a try block.
void ApplyFunction(int code, TComplex& z) { Operations[static_cast<std::size_t>(code - 1)](z); }
