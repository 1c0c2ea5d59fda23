#pragma once

#include "complex/TComplex.h"

// The five process-wide complex values of the arithmetic: the constants 1, 0.5,
// i and -i, which are only ever read, and ComplexScratch, the one complex
// temporary of the inverse functions. They exist between
// CreateSharedComplexValues and FreeSharedComplexValues; the parser component
// calls both, so one component exists at a time.
extern TComplex* ComplexOne;
extern TComplex* ComplexHalf;
extern TComplex* ComplexI;
extern TComplex* ComplexMinusI;
extern TComplex* ComplexScratch;

// Creates the five values in the order One, Half, I, MinusI, Scratch.
BREVANTO_API void CreateSharedComplexValues();
// Frees them in the same order; a second call does nothing.
BREVANTO_API void FreeSharedComplexValues() noexcept;

// Owns the shared values for its lifetime (for code that runs the arithmetic
// without a parser component, such as tests and benchmarks).
class SharedComplexValuesOwner {
public:
    SharedComplexValuesOwner() { CreateSharedComplexValues(); }
    ~SharedComplexValuesOwner() { FreeSharedComplexValues(); }
    SharedComplexValuesOwner(const SharedComplexValuesOwner&) = delete;
    SharedComplexValuesOwner& operator=(const SharedComplexValuesOwner&) = delete;
};
