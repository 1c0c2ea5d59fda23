#pragma once

#include <string>

#include "brevanto/Export.h"
#include "complex/TComplex.h"
#include "component/ErrorReport.h"

class TFreeOstrelin;

// What the front ends show after an evaluation: the four value lines of the
// result box, or one message line. Both the window and brevanto-cli use it, so
// they show the same texts. Texts are 8-bit Latin-1 (the degree sign is 0xB0).
struct BREVANTO_API TResultDisplay {
    int status = 0;            // the final status (parser/StatusCodes.h)
    std::string message;       // StatusMessage(status), or kOutOfMemoryMessage; "" on success
    bool outOfMemory = false;  // the parse failed for want of memory (status 2)
    bool hasResult = false;    // true exactly when status is 0: show the result box
    TComplex value;            // copy of the result once GetValue ran (0 + 0i before)
    std::string re;            // number texts of the result's parts,
    std::string im;            // its modulus,
    std::string modulus;
    std::string argumentRad;  // its argument in radians, in DisplayOptions' range
    std::string argumentDeg;  // and in degrees, (argument * 180) / pi, without "°"
    // The five texts are empty when hasResult is false.
    long double modulusValue = 0;   // the numbers behind the last three texts
    long double argumentValue = 0;  // (0 when hasResult is false)
    long double degreesValue = 0;

    // "<rad> = <deg>°", the text of the argument line.
    std::string ArgumentLine() const;
};

// The message shown instead of the status's own when the parse ran out of memory.
inline constexpr const char* kOutOfMemoryMessage = "Out of memory";

// Runs one request as the OK button does: SetExpression, and GetValue when the
// parse succeeded, then formats the result with DecimalSeparator. When the
// modulus of a valid result faults (beyond the extended range, e.g. that of
// 1E4932+1E4932i), the display shows status 7 and its message and no result lines,
// never a half-updated result. Nothing throws but exhausted memory.
BREVANTO_API TResultDisplay EvaluateForDisplay(TFreeOstrelin& parser, const std::string& text);

// The same into an existing display, whose strings keep their capacity (no
// allocation per request once they have grown).
BREVANTO_API void EvaluateForDisplay(TFreeOstrelin& parser, const std::string& text,
                                     TResultDisplay& display);

// The same without the five number texts, which keep what they held: for a
// caller that writes the numbers itself (brevanto-cli --tsv builds its line
// from them without the copies through the display's strings).
BREVANTO_API void EvaluateWithoutTexts(TFreeOstrelin& parser, const std::string& text,
                                       TResultDisplay& display);

// Where and why the request that `display` shows failed, in the text given to
// EvaluateForDisplay (see TFreeOstrelin::ErrorStart): the component's report,
// or for a result whose modulus overflowed, the whole text and a hint of its
// own. Empty (0, 0, "") when the display shows a result.
BREVANTO_API TErrorReport ErrorReportFor(const TFreeOstrelin& parser, const TResultDisplay& display,
                                         const std::string& text);
