// Arbitrary bytes through the parser component, its error report and the
// result display. The first byte picks the unit letter (bit 0: 'j') and the
// decimal separator (bit 1: ','); the rest is the expression, or with bit 2 a
// recipe for a long one: pairs (byte, count), each the byte repeated
// (count + 1) * 64 times, up to 250,000 characters (long runs of digits,
// separators and letters, whose explanation must take linear time; one that
// takes quadratic time runs into the fuzzer's timeout). Checks: the status is
// one of the system's codes, a failed evaluation leaves +0 + 0i and its error
// range lies inside the text with a hint, a success reports no error, a second
// GetValue and a fresh component give the same value and status bit for bit,
// and the display agrees with the component. Definitions made by one input are
// cleared before the next.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

struct Outcome {
    int status;
    TComplex value;
};

bool IsSystemStatus(int status) {
    switch (status) {
        case errNone:
        case errParentheses:
        case errSyntax:
        case errUnknownIdent:
        case errOperands:
        case errOverflow:
        case errBadFunction:
        case errDefinition:
        case errRecursion:
            return true;
        default:
            return false;
    }
}

bool SameBits(const TComplex& a, const TComplex& b) {
    return std::memcmp(&a.Re, &b.Re, 10) == 0 && std::memcmp(&a.Im, &b.Im, 10) == 0;
}

void Require(bool condition, const char* what) {
    if (!condition) {
        __builtin_trap();
        (void)what;
    }
}

constexpr std::size_t kLongestRecipe = 250000;

std::string FromRecipe(const std::uint8_t* data, std::size_t size) {
    std::string text;
    for (std::size_t at = 0; at + 1 < size; at += 2) {
        const std::size_t count = (static_cast<std::size_t>(data[at + 1]) + 1) * 64;
        if (text.size() + count > kLongestRecipe) break;
        text.append(count, static_cast<char>(data[at]));
    }
    return text;
}

void CheckReport(const TFreeOstrelin& parser, const std::string& text, int status) {
    const int start = parser.ErrorStart();
    const int length = parser.ErrorLength();
    if (status == errNone) {
        Require(start == 0 && length == 0 && parser.ErrorHint().empty(), "no error, no report");
        return;
    }
    Require(start >= 0 && length >= 0 &&
                static_cast<std::size_t>(start) + static_cast<std::size_t>(length) <= text.size(),
            "the error range lies inside the text");
    Require(!parser.ErrorHint().empty(), "a failure has a hint");
}

void ApplySettings(std::uint8_t mode) {
    ImagUnitChar = (mode & 1) != 0 ? 'j' : 'i';
    SetDecimalSeparator((mode & 2) != 0 ? "," : ".");
}

Outcome Run(TFreeOstrelin& parser, const std::string& text) {
    parser.SetExpression(text);
    Outcome outcome{parser.Status(), TComplex(0, 0)};
    Require(IsSystemStatus(outcome.status), "parse status is a system code");
    if (outcome.status != errNone) {
        CheckReport(parser, text, outcome.status);
        return outcome;
    }
    outcome.value.CopyFrom(parser.GetValue());
    outcome.status = parser.Status();
    Require(IsSystemStatus(outcome.status), "run status is a system code");
    CheckReport(parser, text, outcome.status);
    if (outcome.status != errNone) {
        Require(SameBits(outcome.value, TComplex(0, 0)), "a failed run leaves +0 + 0i");
    }
    const TComplex& again = parser.GetValue();
    Require(parser.Status() == outcome.status && SameBits(again, outcome.value),
            "a second GetValue repeats the first");
    return outcome;
}

TFreeOstrelin* parser = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text = (data[0] & 4) != 0
                                 ? FromRecipe(data + 1, size - 1)
                                 : std::string(reinterpret_cast<const char*>(data + 1), size - 1);

    if (parser == nullptr) parser = new TFreeOstrelin();
    // What an earlier input defined would make this one differ from a fresh
    // component.
    parser->ClearDefinitions();
    ApplySettings(data[0]);
    const Outcome reused = Run(*parser, text);

    TResultDisplay display = EvaluateForDisplay(*parser, text);
    Require(display.hasResult == (display.status == errNone), "result box iff success");
    Require(display.status == reused.status ||
                (reused.status == errNone && display.status == errOverflow),
            "display status follows the component");

    // A fresh component must compute the same; its constructor resets the unit.
    delete parser;
    parser = new TFreeOstrelin();
    ApplySettings(data[0]);
    const Outcome fresh = Run(*parser, text);
    Require(fresh.status == reused.status && SameBits(fresh.value, reused.value),
            "a fresh component computes the same");
    return 0;
}
