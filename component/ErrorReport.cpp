/*
 * Turns a failed parse or a failed run into a hint for the user and the range of typed text to
 * mark. Faults are given as positions in the cleaned text; TExplainer maps them back to what was
 * typed, and both entry points build one for the expression at hand. Characters that upset the
 * whole reading are looked for before most other causes. After that the kind of fault picks the
 * hint, and the tests within a kind run from specific to general, so their order matters.
 */
#include "component/ErrorReport.h"

#include <algorithm>
#include <vector>

#include "complex/FpFault.h"
#include "component/NumberPrefix.h"
#include "parser/FunctionTable.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// Shared by the parse and the run report, so both limits read the same to the user.
constexpr std::string_view kTooLongHint =
    "the expression is too long for one calculation: split it up";

// The cleaned text has its names in capitals; hints show them in small letters, as they are
// usually typed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsLetter(char c) {
    // Bytes above 127 count as letters. The cast is needed because char may be signed, which would
    // make them negative.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) > 127;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// "U+00A4": a character's code point as Unicode charts write it.
std::string CodePoint(unsigned char c) {
    // One byte is two hex digits: 0xB4 gives 11 and 4, so "U+00B4".
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("U+00") + kDigits[c >> 4] + kDigits[c & 0x0F];
}

// Reports about one expression; offsets given to it are in the cleaned text.
class TExplainer {
public:
    // Keeps a reference, so the expression must outlive the explainer.
    explicit TExplainer(const TFailedExpression& expression) : e_(expression) {}

    // The typed range of cleaned characters [start, start + length).
    TErrorReport At(int start, int length, std::string hint) const {
        const int cleanedSize = static_cast<int>(e_.cleaned.size());
        TErrorReport report;
        report.hint = std::move(hint);
        // Past the end the report points behind the last typed character; an empty range inside
        // the text gives just its starting point.
        if (start >= cleanedSize || length <= 0) {
            report.start = start >= cleanedSize ? static_cast<int>(e_.typed.size()) : Typed(start);
            return report;
        }
        const int last = std::min(start + length, cleanedSize) - 1;
        report.start = Typed(start);
        // Measured between the typed places of the first and last character, so blanks dropped in
        // cleaning are covered. For "2 + x", cleaned to "2+X", the last two characters stand at 2
        // and 4, which gives length 3.
        report.length = Typed(last) - report.start + 1;
        return report;
    }

    // Where an operation stands, in the user's own text: " after '<what comes
    // before it>'", the last kContext typed characters before it without the
    // blanks at its ends (cut ones marked "..."); empty at the start.
    std::string After(int cleanedAt) const {
        constexpr int kContext = 10;
        const int typedAt = At(cleanedAt, 1, {}).start;
        // In "100+200+300/0" the "/" stands at 11, so the text starts at 1 and the result is "
        // after '...00+200+300'".
        const int from = std::max(0, typedAt - kContext);
        std::string_view before = e_.typed.substr(static_cast<std::size_t>(from),
                                                  static_cast<std::size_t>(typedAt - from));
        while (!before.empty() && (before.front() == ' ' || before.front() == '\t'))
            before.remove_prefix(1);
        while (!before.empty() && (before.back() == ' ' || before.back() == '\t'))
            before.remove_suffix(1);
        if (before.empty()) return {};
        return " after '" + std::string(from > 0 ? "..." : "") + std::string(before) + "'";
    }

    // The typed text of cleaned characters [start, start + length).
    std::string_view TypedText(int start, int length) const {
        const TErrorReport range = At(start, length, {});
        return e_.typed.substr(static_cast<std::size_t>(range.start),
                               static_cast<std::size_t>(range.length));
    }

    // Gives '\0' outside the text, so callers can look at a neighbour without checking for the
    // ends.
    char CleanedChar(int at) const {
        return at >= 0 && at < static_cast<int>(e_.cleaned.size())
                   ? e_.cleaned[static_cast<std::size_t>(at)]
                   : '\0';
    }

    // A character that the preparation uses for itself, typed by the user: it
    // upsets everything around it, so it is named before anything else.
    bool InternalCharacter(TErrorReport& report) const {
        // "||" is the parallel operator; a "|" on its own is internal.
        std::size_t at = e_.cleaned.find_first_of("\"|\\");
        // Steps over whole pairs: in "3|||6" the first two are skipped and the search goes on at
        // the third, which stands alone and is reported.
        while (at != std::string_view::npos && e_.cleaned[at] == '|' &&
               at + 1 < e_.cleaned.size() && e_.cleaned[at + 1] == '|')
            at = e_.cleaned.find_first_of("\"|\\", at + 2);
        if (at == std::string_view::npos) return false;
        const char c = e_.cleaned[at];
        report = At(static_cast<int>(at), 1,
                    Quoted(std::string(1, c)) +
                        (c == '\\' ? " cannot be typed: write '-' for a minus sign"
                                   : " cannot be typed in an expression: remove it"));
        return true;
    }

    // A character above 127 that is not the decimal separator: no name, number
    // or operator of the language contains one, so it is named, with its code
    // point in case it looks like something else ("\xB4" like "'").
    bool UnreadableCharacter(TErrorReport& report) const {
        for (std::size_t at = 0; at < e_.cleaned.size(); ++at) {
            const auto c = static_cast<unsigned char>(e_.cleaned[at]);
            // The degree and parallel characters are above 127 too but have a meaning, so they are
            // let through along with the separator.
            if (c <= 127 || e_.cleaned[at] == e_.decimalSeparator || e_.cleaned[at] == DegreeChar ||
                e_.cleaned[at] == ParallelChar)
                continue;
            report = At(static_cast<int>(at), 1,
                        Quoted(std::string(1, e_.cleaned[at])) + " (" + CodePoint(c) +
                            ") cannot be read in an expression: remove it");
            return true;
        }
        return false;
    }

    TErrorReport Parentheses() const {
        // A stack of the open brackets' positions. A ")" that finds it empty is reported at once,
        // as nothing after it can supply the missing "(".
        std::vector<int> open;
        for (int at = 0; at < static_cast<int>(e_.cleaned.size()); ++at) {
            const char c = CleanedChar(at);
            if (c == '(') {
                open.push_back(at);
            } else if (c == ')') {
                if (open.empty()) return At(at, 1, "')' without a matching '('");
                open.pop_back();
            }
        }
        if (open.empty()) return At(0, 0, "wrong parentheses");
        // The bracket opened last among those still open: in "(1+(2" both are left and the one at
        // 3 is marked, in "((1+2)" only the one at 0 is left.
        return At(open.back(), 1, "'(' is never closed: add ')'");
    }

    TErrorReport Operand(const TParseFault& fault) const;
    TErrorReport Leftover(const TParseFault& fault) const;
    TErrorReport OperatorPair(int at) const {
        const char second = CleanedChar(at + 1);
        if (second == '-' || second == '+' || second == '~')
            return At(at, 2, "two operators in a row: put brackets round the second, as in 2*(-3)");
        return At(at, 2,
                  "an operand is missing between " + Quoted(TypedText(at, 1)) + " and " +
                      Quoted(TypedText(at + 1, 1)));
    }

    const TFailedExpression& e_;

private:
    // No bounds check here: the caller must pass a position inside the cleaned text, as At does
    // after clamping.
    int Typed(int cleanedAt) const { return e_.typedAt[static_cast<std::size_t>(cleanedAt)]; }
};

std::string Replaced(std::string_view text, char from, char to) {
    std::string replaced(text);
    for (char& c : replaced)
        if (c == from) c = to;
    return replaced;
}

// The function whose name, without its "(", begins `text`; the longest wins.
std::string_view FunctionNameAtStart(std::string_view text) {
    std::string_view found;
    for (const std::string_view name : FunctionNames) {
        // A shorter entry would leave an empty name, which every text starts with.
        if (name.size() < 2) continue;
        const std::string_view letters = name.substr(0, name.size() - 1);
        if (text.starts_with(letters) && letters.size() > found.size()) found = letters;
    }
    return found;
}

// Tries likely slips in turn and returns the first that explains the text. A repair is offered for
// the unit letter or the separator only if the changed text really reads as an operand.
TErrorReport TExplainer::Operand(const TParseFault& fault) const {
    const std::string_view text = fault.text;
    const std::string_view typed = TypedText(fault.start, fault.length);
    const char unit = Upper(e_.unitLetter);
    const char otherUnit = unit == 'I' ? 'J' : 'I';
    const char otherLower = static_cast<char>(otherUnit - 'A' + 'a');
    const auto whole = [&](std::string hint) {
        return At(fault.start, fault.length, std::move(hint));
    };

    // With i as the unit, "3J" becomes "3I", which reads, so the hint proposes "3i".
    if (text.find(otherUnit) != std::string_view::npos &&
        ReadsAsOperand(Replaced(text, otherUnit, unit))) {
        return whole("the unit letter is " + std::string(1, e_.unitLetter) + ": write " +
                     Lower(Replaced(text, otherUnit, unit)) + ", or switch to " +
                     std::string(1, otherLower) + " under Options (brevanto-cli: --unit " +
                     std::string(1, otherLower) + ")");
    }
    const char separator = e_.decimalSeparator;
    const char otherSeparator = separator == ',' ? '.' : ',';
    // With "." in force, "3,5" is tried as "3.5".
    if (text.find(otherSeparator) != std::string_view::npos &&
        ReadsAsOperand(Replaced(text, otherSeparator, separator))) {
        return whole("the decimal separator is '" + std::string(1, separator) + "': write " +
                     Lower(Replaced(text, otherSeparator, separator)));
    }
    // "SIN3" splits into the name and the rest "3", giving "write sin(3)"; with nothing behind the
    // name, dots stand for the argument.
    if (const std::string_view name = FunctionNameAtStart(text); !name.empty()) {
        const std::string rest = Lower(text.substr(name.size()));
        return whole(Quoted(Lower(name)) + " is a function: write " + Lower(name) + "(" +
                     (rest.empty() ? "..." : rest) + ")");
    }
    if (HasNumberSyntax(text, separator) && !ReadsAsOperand(text)) {
        // Written as a number, so nothing but its size can be wrong.
        const std::size_t exponentAt = text.find('E');
        // A "-" right after the E means the number is too small, not too large: "1E-5000" gets the
        // text on exponents, "1E5000" the one on size.
        const bool tiny = exponentAt != std::string_view::npos && exponentAt + 1 < text.size() &&
                          text[exponentAt + 1] == '-';
        return whole(Quoted(typed) +
                     (tiny ? " has an exponent beyond the range of extended numbers (about "
                             "3.65E-4951 to 1.19E4932)"
                           : " is beyond the range of extended numbers (about 1.19E4932)"));
    }
    // From here on the text is split into the number it begins with and the rest; a result of 0 or
    // of the full length leaves nothing to split.
    const std::size_t number = NumberPrefix(text, separator);
    if (number > 0 && number < text.size()) {
        const std::string_view rest = text.substr(number);
        // "2PI" leaves the rest "PI", and the hint is "write 2*pi".
        if (rest == "PI" || rest == "E" || rest == "C" || (rest.size() == 1 && rest[0] == unit)) {
            return whole("a number and a name side by side: write " +
                         Lower(text.substr(0, number)) + "*" + Lower(rest));
        }
        const std::size_t unitAt = text.find(unit);
        // The unit letter is neither first nor last, as in "3I4", where it has digits on both
        // sides.
        if (unitAt != std::string_view::npos && unitAt > 0 && unitAt + 1 < text.size()) {
            return whole("the unit letter " + std::string(1, e_.unitLetter) +
                         " goes before or after a number, as in 3" + std::string(1, e_.unitLetter) +
                         " or " + std::string(1, e_.unitLetter) + "3");
        }
        // A rest that starts with a letter, or holds more digits or a separator, is left to the
        // general hints below, which quote the operand as a whole.
        if (rest.find_first_of("0123456789") == std::string_view::npos &&
            rest.find(separator) == std::string_view::npos && !IsLetter(rest[0])) {
            // A number with something behind it that no operator joins.
            const int restStart = fault.start + static_cast<int>(number);
            const int restLength = fault.length - static_cast<int>(number);
            return At(restStart, restLength,
                      Quoted(TypedText(restStart, restLength)) + " is left over after " +
                          Quoted(TypedText(fault.start, static_cast<int>(number))) +
                          ": remove it or join it with an operator");
        }
    }
    // One letter anywhere makes it an unknown name; without any, it must be a badly written number
    // such as "1.2.3".
    for (const char c : text)
        if (IsLetter(c)) return whole("unknown name " + Quoted(typed));
    return whole(Quoted(typed) + " is not a number");
}

TErrorReport TExplainer::Leftover(const TParseFault& fault) const {
    const std::string_view typed = TypedText(fault.start, fault.length);
    // What follows: a "(" or a function name; letters in front of either make an
    // unknown function ('LOG(2)', 'ASIN(1)').
    int nameEnd = fault.start + fault.length;
    while (CleanedChar(nameEnd) >= 'A' && CleanedChar(nameEnd) <= 'Z') ++nameEnd;
    const std::string_view cleaned = e_.cleaned.substr(static_cast<std::size_t>(fault.start),
                                                       static_cast<std::size_t>(fault.length));
    bool letters = true;
    // Only the faulty part is tested, since the scan above accepted nothing but capitals.
    for (const char c : cleaned) letters = letters && IsLetter(c);
    if (letters && CleanedChar(nameEnd) == '(') {
        const int length = nameEnd - fault.start;
        return At(fault.start, length,
                  "unknown function " + Quoted(Lower(TypedText(fault.start, length))));
    }
    // In "2(3)" the "2" is a good operand by itself, so what is missing is the operator before the
    // bracket.
    if (ReadsAsOperand(cleaned)) {
        return At(fault.start, fault.length,
                  Quoted(typed) + " stands right before a bracket: put an operator between, " +
                      "as in 2*(3)");
    }
    return At(fault.start, fault.length,
              Quoted(typed) + " is left over: remove it or join it with an operator");
}

// How the operation of an item is named in a hint.
std::string OperationName(const TCodeItem& item) {
    if (item.Kind == ckFunction) {
        // The code is checked before the lookup, because an item with a code outside the table can
        // be named here too; it becomes "a function".
        if (item.OpCode >= 1 && item.OpCode <= FunctionCount) {
            const std::string_view name = FunctionName(item.OpCode);
            // The table's names end in "(", which is cut off so that callers can add their own
            // brackets.
            return Lower(name.substr(0, name.size() - 1));
        }
        return "a function";
    }
    switch (item.OpCode) {
        case opSub:
        case opNeg:
            return "'-'";
        case opAdd:
            return "'+'";
        case opMul:
            return "'*'";
        case opDiv:
            return "'/'";
        case opPow:
            return "'^'";
        case opConj:
            return "'~'";
        case opAngle:
        case opAngleDeg:
            return "the angle";
        case opParallel:
            return "the parallel operator";
        case opDegrees:
            return "the degree sign";
        default:
            return "an operator";
    }
}

// True for -0 as well, since it compares equal to 0; a NaN in either part gives false.
bool IsZero(const TComplex& z) { return z.Re == 0 && z.Im == 0; }

// What a mark with no value in front of it needs, by the mark as cleaned.
std::string MarkWithoutValueHint(const TExplainer& explain, const TParseFault& fault) {
    const char mark = explain.CleanedChar(fault.start);
    // The sign may stand in the cleaned text as its own character or as a word beginning with D,
    // so both get this hint.
    if (mark == DegreeChar || mark == 'D')
        return "the degree sign goes right after a number or a closing bracket, as in 30\xB0 "
               "or 30deg";
    if (mark == '|' || mark == ParallelChar)
        return "the parallel operator needs an operand on each side, as in 3||6";
    return "the angle needs a magnitude before it, as in 10@30deg";
}

}  // namespace

TErrorReport ExplainParseFailure(int status, const TFailedExpression& expression,
                                 const TParseFault& fault) {
    const TExplainer explain(expression);
    // Handled first, because the steps below mark characters of the cleaned text and here there
    // are none. The whole typed text is marked, which may be blanks.
    if (expression.cleaned.empty())
        return {0, static_cast<int>(expression.typed.size()),
                "the expression is empty: type a formula, such as sin(3" +
                    std::string(1, expression.unitLetter) + "+4)"};
    TErrorReport report;
    // These two come before the status, since such a character can be the real reason for whatever
    // fault was found after it.
    if (explain.InternalCharacter(report) || explain.UnreadableCharacter(report)) return report;
    // The brackets are searched afresh here, without using `fault`.
    if (status == errParentheses) return explain.Parentheses();
    const std::string op = Quoted(explain.TypedText(fault.start, 1));
    switch (fault.cause) {
        case TFaultCause::OperatorAtStart:
            return explain.At(fault.start, fault.length,
                              op + " at the start needs an operand before it");
        case TFaultCause::OperatorAtEnd:
            return explain.At(fault.start, fault.length, op + " needs an operand after it");
        case TFaultCause::OperatorPair:
            return explain.OperatorPair(fault.start);
        case TFaultCause::BadOperand:
            return explain.Operand(fault);
        case TFaultCause::Leftover:
            return explain.Leftover(fault);
        case TFaultCause::TooLong:
            return explain.At(fault.start, fault.length, std::string(kTooLongHint));
        case TFaultCause::TooDeep:
            return explain.At(fault.start, fault.length, "nested too deeply");
        case TFaultCause::EmptyGroup:
            // "SIN()" has length 5; less the two brackets that leaves the three letters of the
            // name. A length of 2 is a bare "()".
            if (fault.length > 2) {
                const std::string_view name = explain.TypedText(fault.start, fault.length - 2);
                return explain.At(fault.start, fault.length,
                                  Lower(name) + "() needs an argument between its brackets");
            }
            return explain.At(fault.start, fault.length,
                              "empty brackets: put an expression between them");
        case TFaultCause::NoOperand:
            return explain.At(fault.start, fault.length, op + " has no operand to work on");
        case TFaultCause::MarkWithoutValue:
            return explain.At(fault.start, fault.length, MarkWithoutValueHint(explain, fault));
        case TFaultCause::None:
            break;
    }
    // For a failure without a cause the whole expression is marked.
    return explain.At(0, static_cast<int>(expression.cleaned.size()),
                      "the expression cannot be read");
}

TErrorReport ExplainRunFailure(int status, const TFailedExpression& expression,
                               const TCodeArray& code, const TSourceMap& sources,
                               const TRunFault& fault) {
    const TExplainer explain(expression);
    TErrorReport report;
    // On an overflow the expression was read and calculated, so the arithmetic is what needs
    // explaining, not its characters.
    if (status != errOverflow && explain.InternalCharacter(report)) return report;
    // Items are numbered from 1 and the sites from 0; item 0 means that none is known and gets an
    // empty site.
    const TItemSite site =
        fault.item >= 1 ? sources.items[static_cast<std::size_t>(fault.item - 1)] : TItemSite{};
    switch (fault.kind) {
        case TRunFaultKind::MissingOperand: {
            // Without an item there is no operation to name, so the general hint at the end is
            // used.
            if (fault.item == 0) break;
            const TCodeItem& item = code.Item(fault.item);
            if (item.Kind == ckFunction)
                return explain.At(
                    site.start, site.length,
                    OperationName(item) + "() needs an argument between its brackets");
            const auto isOperator = [](char c) {
                return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '~';
            };
            if (isOperator(explain.CleanedChar(site.start + 1)))
                return explain.OperatorPair(site.start);
            if (site.start > 0 && isOperator(explain.CleanedChar(site.start - 1)))
                return explain.OperatorPair(site.start - 1);
            // These two take only the operand that follows them; the other operators are told that
            // both sides are needed.
            const bool unary = item.OpCode == opNeg || item.OpCode == opConj;
            return explain.At(site.start, site.length,
                              OperationName(item) + (unary ? " needs an operand after it"
                                                           : " needs an operand on each side"));
        }
        case TRunFaultKind::LeftValues: {
            // Marks what lies between the two operands. In "(3)(4)" the first ends where the
            // second starts, so the length is 0 and the first character of the second operand is
            // marked instead.
            int start = fault.firstEnd;
            int length = fault.secondStart - fault.firstEnd;
            if (length <= 0) {
                start = fault.secondStart;
                length = 1;
            }
            return explain.At(start, length,
                              "two operands side by side: put an operator between them, as in "
                              "(3)*(4)");
        }
        case TRunFaultKind::ArithmeticFault: {
            const TCodeItem& item = code.Item(fault.item);
            const std::string name = OperationName(item);
            // Empty when the operation opens the expression; for "1/0" it is " after '1'", giving
            // "division by zero in '/' after '1'".
            const std::string place = explain.After(site.start);
            std::string hint;
            // The function codes written as numbers here and below must match the function table's
            // numbering, the same that OperationName uses for its lookup.
            const bool reciprocal = item.Kind == ckFunction && item.OpCode == 27;
            // Must come before the general zero-divide case, which would not say where the zero
            // comes from: in 3||-3 neither operand is zero, but their sum is.
            if (item.Kind == ckOperator && item.OpCode == opParallel &&
                (fault.flags & fpfault::kZeroDivide) != 0) {
                // `fault.upper` is the divisor of a division and the argument of a function.
                hint = "parallel of opposite values: the sum is 0" + place;
            } else if ((item.Kind == ckOperator && item.OpCode == opDiv && IsZero(fault.upper)) ||
                       (reciprocal && IsZero(fault.upper))) {
                hint = "division by zero in " + name + place;
            } else if (item.Kind == ckFunction && item.OpCode == 3 && IsZero(fault.upper)) {
                hint = "ln of zero" + place + ": the logarithm of 0 is infinite";
            } else if (item.Kind == ckFunction && item.OpCode == 4 &&
                       (fault.flags & fpfault::kOverflow) != 0) {
                hint = "exp overflows" + place + ": argument above about 11356.5";
            } else if ((fault.flags & fpfault::kOverflow) != 0) {
                hint = name + " overflows" + place;
            } else if ((fault.flags & fpfault::kZeroDivide) != 0) {
                hint = "division by zero in " + name + place;
            } else if ((fault.flags & fpfault::kInvalid) != 0) {
                hint = name + " has no defined value here" + place;
            } else {
                hint = name + " failed" + place;
            }
            return explain.At(site.start, site.length, std::move(hint));
        }
        case TRunFaultKind::BadFunction:
            return explain.At(site.start, site.length, "not a function this calculator knows");
        // Both faults get the same advice as an expression that is too long to parse.
        case TRunFaultKind::NoSlot:
        case TRunFaultKind::NoEnd:
            return explain.At(site.start, site.length, std::string(kTooLongHint));
        case TRunFaultKind::None:
            break;
    }
    // With no better explanation the whole expression is marked, and the status alone tells an
    // arithmetic failure from the rest.
    return explain.At(0, static_cast<int>(expression.cleaned.size()),
                      status == errOverflow ? "overflow or division by zero"
                                            : "the expression cannot be calculated");
}
