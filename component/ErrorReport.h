#pragma once

#include <string>
#include <string_view>

#include "parser/CodeArray.h"
#include "parser/FaultLocator.h"
#include "parser/SourceMap.h"

// Where a failed expression goes wrong, in the text as the user typed it, and a
// short hint in English on what to do about it.
struct TErrorReport {
    int start = 0;   // offset of the first offending character, counted from 0
    int length = 0;  // characters from there; 0 only for an empty text
    std::string hint;
};

// The expression a failure belongs to: as typed, as cleaned (blanks removed,
// letters raised), the map from the cleaned to the typed offsets, and the unit
// letter and decimal separator it was read with.
struct TFailedExpression {
    std::string_view typed;
    std::string_view cleaned;
    const TPositionMap& typedAt;
    char unitLetter;  // lower case, 'i' or 'j'
    char decimalSeparator;
};

// A failed parse: `status` is the parse status (1, 2, 3 or 5), `fault` what the
// compiler found (its cause None for an empty or unbalanced text).
TErrorReport ExplainParseFailure(int status, const TFailedExpression& expression,
                                 const TParseFault& fault);

// A failed run (status 5, 7 or 30) of the code compiled from `expression`.
TErrorReport ExplainRunFailure(int status, const TFailedExpression& expression,
                               const TCodeArray& code, const TSourceMap& sources,
                               const TRunFault& fault);
