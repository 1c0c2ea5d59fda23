#include "parser/CodeArray.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"

namespace {

bool IsDigitOrPoint(char c) noexcept { return (c >= '0' && c <= '9') || c == '.'; }

bool IsLetterOrDigit(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Whether "DEG" at `at` stands behind a number or a ")": the run of letters,
// digits and separators in front of it begins with a digit or a separator, so
// that a name such as X1DEG stays a name.
bool DegreesFollowValue(const std::string& text, std::size_t at) noexcept {
    if (at == 0) return false;
    const char before = text[at - 1];
    if (before == ')') return true;
    if (!IsDigitOrPoint(before) && before != DecimalSeparator) return false;
    std::size_t start = at - 1;
    while (start > 0 && (IsLetterOrDigit(text[start - 1]) || text[start - 1] == '.' ||
                         text[start - 1] == DecimalSeparator || text[start - 1] == '_'))
        --start;
    return IsDigitOrPoint(text[start]) || text[start] == DecimalSeparator;
}

// Replaces `count` characters from `at` with `mark`, keeping the entry of the
// first in `positions`.
void ReplaceWithMark(std::string& text, TPositionMap* positions, std::size_t at, std::size_t count,
                     char mark) {
    if (positions != nullptr) {
        WriteOutIdentity(*positions, text.size());
        const auto first = positions->begin() + static_cast<std::ptrdiff_t>(at) + 1;
        positions->erase(first, first + static_cast<std::ptrdiff_t>(count - 1));
    }
    text.replace(at, count, 1, mark);
}

// At "COMPLEX(" (not the end of a longer name): the position of the one
// separator of its arguments at the group's own level, "," or, where the
// decimal separator is ",", ";". Zero when there is none or more than one, or
// the group is not closed.
std::size_t PairSeparatorAt(const std::string& text, std::size_t at) noexcept {
    constexpr std::string_view kName = "COMPLEX(";
    if (text.compare(at, kName.size(), kName) != 0) return 0;
    if (at > 0 && (IsLetterOrDigit(text[at - 1]) || text[at - 1] == '_')) return 0;
    const char separator = DecimalSeparator == ',' ? ';' : ',';
    std::size_t found = 0;
    int depth = 0;
    for (std::size_t k = at + kName.size(); k < text.size(); ++k) {
        const char c = text[k];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth-- == 0) return found;
        } else if (c == separator && depth == 0) {
            if (found != 0) return 0;
            found = k;
        }
    }
    return 0;
}

}  // namespace

void RewriteTypedMarks(std::string& text, TPositionMap* positions) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '|' && at + 1 < text.size() && text[at + 1] == '|') {
            ReplaceWithMark(text, positions, at, 2, ParallelChar);
        } else if (c == 'D' && text.compare(at, 3, "DEG") == 0 &&
                   (at + 3 == text.size() || !IsLetterOrDigit(text[at + 3])) &&
                   DegreesFollowValue(text, at)) {
            ReplaceWithMark(text, positions, at, 3, DegreeChar);
        } else if (c == 'C') {
            // complex(re, im) becomes (re PairChar im); the name goes, its
            // parenthesis stays.
            const std::size_t separator = PairSeparatorAt(text, at);
            if (separator == 0) continue;
            ReplaceWithMark(text, positions, separator, 1, PairChar);
            ReplaceWithMark(text, positions, at, 8, '(');
        }
    }
}
