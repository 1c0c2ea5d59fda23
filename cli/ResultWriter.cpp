#include "cli/ResultWriter.h"

#include <algorithm>
#include <charconv>

namespace {

void AppendStatus(std::string& out, int status) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, status);
    out.append(digits, result.ptr);
}

void AppendHex(std::string& out, long double value, const THexFloatFormatter& hex) {
    char text[THexFloatFormatter::kCapacity];
    out.append(text, hex.Format(value, text));
}

}  // namespace

void AppendDisplayLines(std::string& out, const TResultDisplay& display, const TTextCodec& codec) {
    if (!display.hasResult) {
        codec.AppendEncoded(out, display.message);
        out.push_back('\n');
        return;
    }
    out.append("Re = ");
    codec.AppendEncoded(out, display.re);
    out.append("\nIm = ");
    codec.AppendEncoded(out, display.im);
    out.append("\nr = ");
    codec.AppendEncoded(out, display.modulus);
    out.append("\nphi = ");
    codec.AppendEncoded(out, display.argumentRad);
    out.append(" = ");
    codec.AppendEncoded(out, display.argumentDeg);
    codec.AppendEncoded(out, "\xB0\n");
}

void AppendErrorLines(std::string& out, std::string_view typed, const TErrorReport& report,
                      const TTextCodec& codec) {
    const auto start = static_cast<std::size_t>(std::max(report.start, 0));
    out.append("  ");
    codec.AppendEncoded(out, typed);
    out.append("\n  ");
    for (std::size_t at = 0; at < start && at < typed.size(); ++at)
        out.push_back(typed[at] == '\t' ? '\t' : ' ');
    if (start > typed.size()) out.append(start - typed.size(), ' ');
    out.append(static_cast<std::size_t>(std::max(report.length, 1)), '^');
    out.append("\n  ");
    codec.AppendEncoded(out, report.hint);
    out.push_back('\n');
}

void AppendTsvLine(std::string& out, const TResultDisplay& display, const TTextCodec& codec,
                   const THexFloatFormatter& hex) {
    AppendStatus(out, display.status);
    out.push_back('\t');
    if (!display.hasResult) {
        codec.AppendEncoded(out, display.message);
        out.push_back('\n');
        return;
    }
    for (const std::string* text :
         {&display.re, &display.im, &display.modulus, &display.argumentRad, &display.argumentDeg}) {
        codec.AppendEncoded(out, *text);
        out.push_back('\t');
    }
    AppendHex(out, display.value.Re, hex);
    out.push_back('\t');
    AppendHex(out, display.value.Im, hex);
    out.push_back('\n');
}
