#include "component/ResultDisplay.h"

#include "complex/FpFault.h"
#include "component/DisplayOptions.h"
#include "component/NumberText.h"
#include "component/TFreeOstrelin.h"
#include "parser/OperandReader.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// (argument * 180) / pi, each step rounded to extended, multiplication first,
// with pi rounded to extended (the constant PI of expressions): this order gives
// exactly 180 for the argument pi of -1. Do not fold it into one factor 180 / pi.
long double Degrees(long double radians) noexcept {
    const long double scaled = radians * 180.0L;
    return scaled / PiConstant();
}

}  // namespace

std::string TResultDisplay::ArgumentLine() const {
    std::string line;
    line.reserve(argumentRad.size() + argumentDeg.size() + 4);
    line.append(argumentRad).append(" = ").append(argumentDeg).push_back('\xB0');
    return line;
}

TResultDisplay EvaluateForDisplay(TFreeOstrelin& parser, const std::string& text) {
    TResultDisplay display;
    EvaluateForDisplay(parser, text, display);
    return display;
}

void EvaluateForDisplay(TFreeOstrelin& parser, const std::string& text, TResultDisplay& display) {
    EvaluateWithoutTexts(parser, text, display);
    if (!display.hasResult) {
        display.re.clear();
        display.im.clear();
        display.modulus.clear();
        display.argumentRad.clear();
        display.argumentDeg.clear();
        return;
    }
    const char separator = DecimalSeparator;
    AssignNumberText(display.re, display.value.Re, separator);
    AssignNumberText(display.im, display.value.Im, separator);
    AssignNumberText(display.modulus, display.modulusValue, separator);
    AssignNumberText(display.argumentRad, display.argumentValue, separator);
    AssignNumberText(display.argumentDeg, display.degreesValue, separator);
}

void EvaluateWithoutTexts(TFreeOstrelin& parser, const std::string& text, TResultDisplay& display) {
    display.value.CopyFrom(kComplexZero);
    parser.SetExpression(text);
    int status = parser.Status();
    if (status == errNone) {
        display.value.CopyFrom(parser.GetValue());
        status = parser.Status();
    }

    long double modulus = 0;
    long double argument = 0;
    if (status == errNone) {
        // A valid result can still have a modulus beyond the extended range
        // (1E4932+1E4932i); it is reported like an evaluation fault, before any text
        // is written, so no result is ever shown half.
        try {
            modulus = display.value.Absolute();
            argument = display.value.Argument();
        } catch (const EMathFault&) {
            status = errOverflow;
        }
    }

    display.status = status;
    // Exhausted memory is reported as such, never as a syntax error.
    display.outOfMemory = status != errNone && parser.OutOfMemory();
    if (display.outOfMemory)
        display.message.assign(kOutOfMemoryMessage);
    else
        display.message.assign(StatusMessage(status));
    display.hasResult = status == errNone;
    // Both stay 0 unless the result has its modulus, and Degrees(0) is 0.
    display.modulusValue = modulus;
    display.argumentValue = argument;
    display.degreesValue = Degrees(argument);
    // The range [0°, 360°): a negative argument goes once round. In degrees by
    // adding 360 to the degrees, so that -90° shows as 270° exactly.
    if (DisplayOptions.argumentRange == TArgumentRange::Positive && argument < 0.0L) {
        display.argumentValue = argument + 2.0L * PiConstant();
        display.degreesValue += 360.0L;
    }
}

TErrorReport ErrorReportFor(const TFreeOstrelin& parser, const TResultDisplay& display,
                            const std::string& text) {
    if (display.hasResult) return {};
    if (parser.Status() == errNone) {
        return {0, static_cast<int>(text.size()),
                "the result is too large to show: its absolute value overflows"};
    }
    return {parser.ErrorStart(), parser.ErrorLength(), parser.ErrorHint()};
}
