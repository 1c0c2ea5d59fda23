#include "parser/CharSet.h"
#include "parser/CodeArray.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

constexpr TCharSet BadFirstChars(")*/^");
// The angle and parallel marks (AngleChar "@", ParallelChar 0xA6) lead pairs
// and may not end the text, as the other operators; a missing value in front
// of them is the compiler's to report.
constexpr TCharSet PairLeadChars(std::string_view("*+-/^~@\xA6\x1F"));
constexpr TCharSet PairFollowChars(")*+-/^~");
constexpr TCharSet BadLastChars(std::string_view("(*+-/^~@\xA6\x1F"));
// The characters the scan below acts on: "(", the exponent letter and the
// leads of operator pairs.
constexpr TCharSet ActiveChars(std::string_view("(E*+-/^~@\xA6\x1F"));

// Deletes the character at index `at`, and its entry in `positions`.
void EraseAt(std::string& text, TPositionMap* positions, std::size_t at) {
    if (positions != nullptr) {
        WriteOutIdentity(*positions, text.size());
        positions->erase(positions->begin() + static_cast<std::ptrdiff_t>(at));
    }
    text.erase(at, 1);
}

// Rewrites the sign that stands at index `at`, if any: "-" becomes `minusBecomes`,
// "+" is deleted. Only this one character is looked at.
void RewriteSignAt(std::string& text, TPositionMap* positions, std::size_t at, char minusBecomes) {
    if (at >= text.size()) return;
    if (text[at] == '-') {
        text[at] = minusBecomes;
    } else if (text[at] == '+') {
        EraseAt(text, positions, at);
    }
}

}  // namespace

void RewriteSigns(std::string& text, int& status, TPositionMap* positions, TParseFault* fault) {
    const auto offset = [positions](std::size_t at) {
        return positions != nullptr ? PositionAt(*positions, at) : static_cast<int>(at);
    };
    // The first error decides the place; the status is set by every one.
    const auto fail = [&](int code, TFaultCause cause, std::size_t at, std::size_t count) {
        if (ExprValid && fault != nullptr) {
            fault->cause = cause;
            fault->start = offset(at);
            fault->length = offset(at + count - 1) - fault->start + 1;
        }
        status = code;
        ExprValid = false;
    };
    if (text.empty()) {
        status = errSyntax;
        ExprValid = false;
        return;
    }
    if (text.front() == '-') text.front() = UnaryMinusChar;
    // One "+" only: '++1' keeps a "+", and in '+-1' the "-" that moves to the
    // front stays a subtraction.
    if (text.front() == '+') {
        if (text.size() == 1) {
            fail(errSyntax, TFaultCause::OperatorAtEnd, 0, 1);
            EraseAt(text, positions, 0);
            return;
        }
        EraseAt(text, positions, 0);
    }
    if (BadFirstChars.Contains(text.front())) {
        fail(errOperands, TFaultCause::OperatorAtStart, 0, 1);
        return;
    }

    // The text shrinks while it is scanned; the bound is re-read every time.
    std::size_t at = 0;
    while (at < text.size()) {
        // Digits, letters and most other characters need nothing: one look-up
        // each passes them, in a loop of its own.
        const char* const chars = text.data();
        const std::size_t size = text.size();
        while (at < size && !ActiveChars.Contains(chars[at])) ++at;
        if (at == size) break;
        const char c = chars[at];
        if ((c == AngleChar || c == PairChar) && at >= 1) {
            // A signed angle ('10@-30°'): the "-" is a unary minus, as behind "(".
            RewriteSignAt(text, positions, at + 1, UnaryMinusChar);
        }
        if (c == '(') {
            // Step on by one only, so a further "(" behind this one is treated too.
            RewriteSignAt(text, positions, at + 1, UnaryMinusChar);
            at += 1;
        } else if (at >= 1 && c == 'E' && NumberChars[static_cast<unsigned char>(text[at - 1])]) {
            // An exponent: its "-" is carried as "." until the operand is read.
            // The character behind the "E" is skipped, so in '1E+-3' only the "+"
            // goes and the "-" is left as a subtraction.
            RewriteSignAt(text, positions, at + 1, '.');
            at += 2;
        } else {
            // The first character is never the lead of a pair: "~" and a "-"
            // left by '+-1' may start the text.
            if (at >= 1 && PairLeadChars.Contains(c) && at + 1 < text.size() &&
                PairFollowChars.Contains(text[at + 1])) {
                if (text[at + 1] == ')')
                    fail(errOperands, TFaultCause::OperatorAtEnd, at, 1);
                else
                    fail(errOperands, TFaultCause::OperatorPair, at, 2);
            }
            at += 1;
        }
    }

    if (!text.empty() && BadLastChars.Contains(text.back()))
        fail(errOperands, TFaultCause::OperatorAtEnd, text.size() - 1, 1);
}
