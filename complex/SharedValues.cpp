/*
 * Keeps the shared complex values on the heap, a null pointer marking each one that does not
 * exist.
 */
#include "complex/SharedValues.h"

#include <cassert>
#include <initializer_list>

TComplex* ComplexOne = nullptr;
TComplex* ComplexHalf = nullptr;
TComplex* ComplexI = nullptr;
TComplex* ComplexMinusI = nullptr;
TComplex* ComplexScratch = nullptr;

void CreateSharedComplexValues() {
    // ComplexOne is assigned first, so it alone is tested.
    assert(ComplexOne == nullptr && "the shared complex values exist already");
    ComplexOne = new TComplex(1, 0);
    ComplexHalf = new TComplex(0.5L, 0);
    ComplexI = new TComplex(0, 1);
    ComplexMinusI = new TComplex(0, -1);
    ComplexScratch = new TComplex(0, 0);
}

void FreeSharedComplexValues() noexcept {
    // Iterates over the pointers' addresses, so that the reset reaches the globals, not copies.
    for (TComplex** value :
         {&ComplexOne, &ComplexHalf, &ComplexI, &ComplexMinusI, &ComplexScratch}) {
        delete *value;
        *value = nullptr;
    }
}
