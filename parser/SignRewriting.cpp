#include "parser/CharSet.h"
#include "parser/CodeArray.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

constexpr TCharSet BadFirstChars(")*/^");
constexpr TCharSet PairLeadChars("*+-/^~");
constexpr TCharSet PairFollowChars(")*+-/^~");
constexpr TCharSet BadLastChars("(*+-/^~");

// Rewrites the sign that stands at index `at`, if any: "-" becomes `minusBecomes`,
// "+" is deleted. Only this one character is looked at.
void RewriteSignAt(std::string& text, std::size_t at, char minusBecomes) {
    if (at >= text.size()) return;
    if (text[at] == '-') {
        text[at] = minusBecomes;
    } else if (text[at] == '+') {
        text.erase(at, 1);
    }
}

}  // namespace

void RewriteSigns(std::string& text, int& status) {
    const auto fail = [&status](int code) {
        status = code;
        ExprValid = false;
    };
    if (text.empty()) {
        fail(errSyntax);
        return;
    }
    if (text.front() == '-') text.front() = UnaryMinusChar;
    // One "+" only: '++1' keeps a "+", and in '+-1' the "-" that moves to the
    // front stays a subtraction.
    if (text.front() == '+') {
        text.erase(0, 1);
        if (text.empty()) {
            fail(errSyntax);
            return;
        }
    }
    if (BadFirstChars.Contains(text.front())) {
        fail(errOperands);
        return;
    }

    // The text shrinks while it is scanned; the bound is re-read every time.
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '(') {
            // Step on by one only, so a further "(" behind this one is treated too.
            RewriteSignAt(text, at + 1, UnaryMinusChar);
            at += 1;
        } else if (at >= 1 && c == 'E' && NumberChars[static_cast<unsigned char>(text[at - 1])]) {
            // An exponent: its "-" is carried as "." until the operand is read.
            // The character behind the "E" is skipped, so in '1E+-3' only the "+"
            // goes and the "-" is left as a subtraction.
            RewriteSignAt(text, at + 1, '.');
            at += 2;
        } else {
            // The first character is never the lead of a pair: "~" and a "-"
            // left by '+-1' may start the text.
            if (at >= 1 && PairLeadChars.Contains(c) && at + 1 < text.size() &&
                PairFollowChars.Contains(text[at + 1])) {
                fail(errOperands);
            }
            at += 1;
        }
    }

    if (!text.empty() && BadLastChars.Contains(text.back())) fail(errOperands);
}
