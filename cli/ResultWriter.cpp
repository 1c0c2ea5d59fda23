/*
 * Formats results and failure reports by appending to out, which is never cleared here. Display
 * and TSV output first look at hasResult to choose between numbers and a message. Texts in the
 * program's own character set go through the codec, while plain ASCII labels, tabs and escape
 * sequences are appended as they are. AppendErrorLines and AppendUnreadableLines add the lines
 * that follow a failure's message, with blanks counted so that the carets stand under the right
 * character.
 */
#include "cli/ResultWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "component/NumberText.h"
#include "parser/CodeArray.h"
#include "parser/ProcessState.h"

namespace {

// The longest 32-bit number, "-2147483648", takes 11 characters, so the buffer suffices and the
// conversion's error code is not looked at.
void AppendStatus(std::string& out, int status) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, status);
    out.append(digits, result.ptr);
}

}  // namespace

void AppendDisplayLines(std::string& out, const TResultDisplay& display, const TTextCodec& codec,
                        const TErrorMarkup& markup) {
    if (!display.hasResult) {
        out.append(markup.message);
        codec.AppendEncoded(out, display.message);
        if (!markup.message.empty()) out.append(markup.reset);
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
    // The degree sign is one byte in the program's character set, so it needs the codec, unlike
    // the ASCII labels above.
    codec.AppendEncoded(out, "\xB0\n");
}

void AppendErrorLines(std::string& out, std::string_view typed, const TErrorReport& report,
                      const TTextCodec& codec, const TErrorMarkup& markup) {
    // A negative start counts as 0; converted to size_t unclamped, it would become a huge number
    // of blanks.
    const auto start = static_cast<std::size_t>(std::max(report.start, 0));
    out.append("  ");
    codec.AppendEncoded(out, typed);
    out.append("\n  ");
    for (std::size_t at = 0; at < start && at < typed.size(); ++at)
        out.push_back(typed[at] == '\t' ? '\t' : ' ');
    // The loop stops at the end of the text. For a range that starts at 5 after 3 typed
    // characters, this adds the missing 2 blanks.
    if (start > typed.size()) out.append(start - typed.size(), ' ');
    out.append(markup.caret);
    out.append(static_cast<std::size_t>(std::max(report.length, 1)), '^');
    if (!markup.caret.empty()) out.append(markup.reset);
    out.append("\n  ");
    codec.AppendEncoded(out, report.hint);
    out.push_back('\n');
}

void AppendUnreadableLines(std::string& out, std::string_view typed,
                           const TTextCodec::TUnreadable& unreadable, const TErrorMarkup& markup) {
    out.append("  ");
    // The typed line is still UTF-8 here, not decoded text, so it does not go through a codec.
    TTextCodec::AppendWellFormed(out, typed);
    out.append("\n  ");
    // One blank per character before it (the decoded offset), a tab kept.
    std::size_t characters = 0;
    // The index at counts bytes while unreadable.at counts characters, hence the separate counter.
    for (std::size_t at = 0; at < typed.size() && characters < unreadable.at; ++at) {
        const auto byte = static_cast<unsigned char>(typed[at]);
        // Continuation bytes have the form 10xxxxxx and take no column of their own: "é", the
        // bytes C3 A9, gets one blank for C3 and none for A9.
        if ((byte & 0xC0U) == 0x80U) continue;
        out.push_back(byte == '\t' ? '\t' : ' ');
        ++characters;
    }
    out.append(markup.caret);
    out.push_back('^');
    if (!markup.caret.empty()) out.append(markup.reset);
    char code[16];
    // The longest forms, "byte 0xFF" and "U+10FFFF", fit the 16 characters with room to spare.
    std::snprintf(code, sizeof code, unreadable.invalid ? "byte 0x%02X" : "U+%04X",
                  static_cast<unsigned>(unreadable.codePoint));
    out.append("\n  ");
    // A byte that is no UTF-8 is named by its number alone; quoting it would put the invalid byte
    // into the output.
    if (unreadable.invalid) {
        out.append("the ");
        out.append(code);
        out.append(" is no UTF-8 character and cannot be read in an expression: remove it\n");
        return;
    }
    out.push_back('\'');
    out.append(unreadable.typed);
    out.append("' (");
    out.append(code);
    out.append(") cannot be read in an expression: remove it\n");
}

void AppendTsvLine(std::string& out, const TResultDisplay& display, const TTextCodec& codec,
                   const THexFloatFormatter& hex) {
    if (!display.hasResult) {
        AppendStatus(out, display.status);
        out.push_back('\t');
        codec.AppendEncoded(out, display.message);
        out.push_back('\n');
        return;
    }
    // The line is written into one buffer from the numbers and encoded once:
    // five number texts, two hex forms, the status "0" and the tabs.
    char line[5 * (kNumberTextCapacity + 1) + 2 * THexFloatFormatter::kCapacity + 4];
    // Each number text has room for the tab after it. The four extra characters are the status,
    // its tab, the tab between the hex forms and the newline.
    char* end = line;
    *end++ = '0';
    *end++ = '\t';
    const char separator = DecimalSeparator;
    // The order of this list is the order of the columns.
    for (const long double* number : {&display.value.Re, &display.value.Im, &display.modulusValue,
                                      &display.argumentValue, &display.degreesValue}) {
        // FormatNumberText writes at end and returns the length, so the next text starts right
        // behind it.
        end += FormatNumberText(*number, separator, end);
        *end++ = '\t';
    }
    end += hex.Format(display.value.Re, end);
    *end++ = '\t';
    end += hex.Format(display.value.Im, end);
    *end++ = '\n';
    codec.AppendEncoded(out, std::string_view(line, static_cast<std::size_t>(end - line)));
}

void AppendCopyLine(std::string& out, const TResultDisplay& display, TCopyFormat format,
                    const TTextCodec& codec) {
    const std::string text = CopyText(display, format, ImagUnitChar, DecimalSeparator);
    // Under UTF-8 the angle mark needs a sign of its own, so the text is split around it;
    // otherwise the codec gets the text whole.
    const std::size_t angle = text.find(AngleChar);
    if (angle == std::string::npos || !codec.IsUtf8()) {
        codec.AppendEncoded(out, text);
    } else {
        codec.AppendEncoded(out, std::string_view(text).substr(0, angle));
        // These bytes are already the UTF-8 form of U+2220 and bypass the codec.
        out.append("\xE2\x88\xA0");
        codec.AppendEncoded(out, std::string_view(text).substr(angle + 1));
    }
    out.push_back('\n');
}
