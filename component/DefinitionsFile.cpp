/*
 * Turns the component's definitions into text and reads such text back. FormatDefinitions writes
 * variables as two hex floats and functions as their source text. LoadDefinitions first tries each
 * line as that hex form, which goes straight to DefineVariable, and hands other lines with an "="
 * to the parser as statements. Lines take effect in order, so a later one can use what an earlier
 * one defined, and a bad line does not stop the rest.
 */
#include "component/DefinitionsFile.h"

#include <cmath>
#include <cstdint>

#include "component/HexFloat.h"
#include "component/TFreeOstrelin.h"

namespace {

// The \r is dropped only at the end, where a CR LF line leaves it once the text is cut at \n.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "name = re im" with both parts in hex: the exact form this file writes.
bool ReadHexVariable(std::string_view line, std::string_view& name, TComplex& value) {
    // A false result is no error, since the caller then tries the line as a statement. "b = 3+4i"
    // has no blank after the "=" and fails at that test; "b = 3 + 4i" fails because "3" is not a
    // hex float.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    name = Trimmed(line.substr(0, equals));
    const std::string_view parts = Trimmed(line.substr(equals + 1));
    const std::size_t blank = parts.find(' ');
    if (blank == std::string_view::npos) return false;
    long double re = 0, im = 0;
    if (!ReadHexFloat(parts.substr(0, blank), re) ||
        !ReadHexFloat(Trimmed(parts.substr(blank + 1)), im))
        return false;
    value.SetValue(re, im);
    return true;
}

}  // namespace

bool ReadHexFloat(std::string_view text, long double& value) noexcept {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // The shortest number has five characters, such as "0x1p0".
    if (text.size() < 5 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return false;
    text.remove_prefix(2);
    std::uint64_t mantissa = 0;
    int digits = 0, fractionDigits = 0;
    bool point = false;
    while (!text.empty() && text.front() != 'p' && text.front() != 'P') {
        const char c = text.front();
        text.remove_prefix(1);
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        const int digit = HexValue(c);
        // Sixteen hex digits fill the 64 bits of the mantissa; one more would push the top digit
        // out. Leading zeros count as well, and a second point fails here because it is no digit.
        if (digit < 0 || digits == 16) return false;
        mantissa = mantissa << 4 | static_cast<std::uint64_t>(digit);
        ++digits;
        if (point) ++fractionDigits;
    }
    // The loop stopped at the end or at the p. At least one character must follow the p, or
    // front() below would read an empty view.
    if (digits == 0 || text.size() < 2) return false;
    text.remove_prefix(1);
    bool negativeExponent = false;
    if (text.front() == '+' || text.front() == '-') {
        negativeExponent = text.front() == '-';
        text.remove_prefix(1);
    }
    // Five digits keep the exponent at 99999 or less, far from overflowing an int.
    if (text.empty() || text.size() > 5) return false;
    int exponent = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent) exponent = -exponent;
    // At most 64 significant bits: the conversion and the scaling are exact.
    long double magnitude =
        std::ldexp(static_cast<long double>(mantissa), exponent - 4 * fractionDigits);
    if (!std::isfinite(magnitude)) return false;
    // Negating the finished value keeps the sign of a zero: "-0x0p+0" gives -0.
    value = negative ? -magnitude : magnitude;
    return true;
}

std::string FunctionDefinitionText(const TDefinitionTable::TView& function) {
    return function.name + "(" + function.parameter + ") = " + std::string(Trimmed(function.body));
}

std::string FormatDefinitions(const TFreeOstrelin& parser) {
    std::string text =
        "# Definitions, one a line: a variable's value as its real and imaginary\n"
        "# parts in hex (exact), or any expression; a function as f(z) = expression.\n";
    const THexFloatFormatter hex;
    char buffer[THexFloatFormatter::kCapacity];
    for (const TDefinitionTable::TView& view : parser.Definitions()) {
        if (view.kind == TDefinitionTable::TKind::Function) {
            text += FunctionDefinitionText(view) + "\n";
            continue;
        }
        text += view.name + " = ";
        // Format's return value is used as the number of characters to take from the buffer.
        text.append(buffer, hex.Format(view.value.Re, buffer));
        text += ' ';
        text.append(buffer, hex.Format(view.value.Im, buffer));
        text += '\n';
    }
    return text;
}

std::string LoadDefinitions(TFreeOstrelin& parser, std::string_view text) {
    int skipped = 0;
    std::string first;
    int number = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(from, end - from));
        from = end + 1;
        // Counted before blank lines and comments are skipped, so the number matches the line in
        // the user's text.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::string why;
        std::string_view name;
        TComplex value;
        if (ReadHexVariable(line, name, value)) {
            if (parser.DefineVariable(name, value) != 0) why = parser.DefinitionHint();
        } else if (line.find('=') == std::string_view::npos) {
            why = "not a definition";
        } else {
            parser.SetExpression(std::string(line));
            // Evaluated only after the line was accepted, and the status is then read again to
            // catch a failure in the calculation.
            if (parser.Status() == 0) parser.GetValue();
            if (parser.Status() != 0 ||
                parser.StatementKind() == TFreeOstrelin::TStatementKind::Expression)
                why = parser.Status() != 0 ? parser.ErrorHint() : "not a definition";
        }
        if (why.empty()) continue;
        if (++skipped == 1) first = "line " + std::to_string(number) + ": " + why;
    }
    if (skipped == 0) return "";
    return "skipped " + std::to_string(skipped) + (skipped == 1 ? " line" : " lines") +
           " that could not be loaded (" + first + ")";
}
