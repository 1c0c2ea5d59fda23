#pragma once

// The expressions that the side-by-side benchmarks evaluate: each in the
// calculator's syntax, in the peer parser's syntax where it has one, in Python's
// syntax, and as a bare inline formula (BareComplex.h).

#include <string>
#include <vector>

#include "BareComplex.h"
#include "BenchTexts.h"

struct CorpusEntry {
    std::string name;
    std::string text;        // the calculator's syntax
    std::string peerText;    // the peer parser's syntax; empty for complex entries
    std::string pythonText;  // Python's syntax, with the names of its cmath module
    bare::Z (*bareValue)();
};

std::string NestedFunctions(int depth);           // "sin(cos(sin(...(1)...)))"
const std::vector<CorpusEntry>& RealCorpus();     // about 20 real-valued expressions
const std::vector<CorpusEntry>& ComplexCorpus();  // complex-valued expressions
