#pragma once

#include <string>

#include "cli/TextCodec.h"
#include "component/CopyFormats.h"
#include "component/ErrorReport.h"
#include "component/HexFloat.h"
#include "component/ResultDisplay.h"

// The two output forms of brevanto-cli; both append to out in the locale's
// encoding, each line ending in "\n".

// Escape sequences that set off a failure's message line and caret line at a
// terminal that shows colour; each marked text is followed by reset. All empty
// (the default): plain text.
struct TErrorMarkup {
    std::string_view message;
    std::string_view caret;
    std::string_view reset;
};

// Bold red for the message, red for the carets.
inline constexpr TErrorMarkup kTerminalErrorMarkup{"\x1b[1;31m", "\x1b[31m", "\x1b[0m"};

// What the window shows: the four lines "Re = <re>", "Im = <im>", "r = <r>",
// "phi = <rad> = <deg>°", or the message line alone (marked up as markup says).
void AppendDisplayLines(std::string& out, const TResultDisplay& display, const TTextCodec& codec,
                        const TErrorMarkup& markup = {});

// After the message line of a failure: the expression as typed, a line of "^"
// under the offending characters (one "^" where the range is empty), and the
// hint; each line indented by two blanks. A tab before the range stays a tab in
// the caret line, so the carets stand under their characters. The carets are
// marked up as markup says.
void AppendErrorLines(std::string& out, std::string_view typed, const TErrorReport& report,
                      const TTextCodec& codec, const TErrorMarkup& markup = {});

// The same for a UTF-8 line with a character that cannot be read in an
// expression: the line as typed (a byte that is no UTF-8 as "?"), a "^" under
// that character and a hint that
// names it with its code point, such as "'€' (U+20AC) cannot be read in an
// expression: remove it".
void AppendUnreadableLines(std::string& out, std::string_view typed,
                           const TTextCodec::TUnreadable& unreadable, const TErrorMarkup& markup);

// The result as one line in a copy format (component/CopyFormats.h), the angle
// mark written as the angle sign U+2220 under UTF-8 and as "@" otherwise.
void AppendCopyLine(std::string& out, const TResultDisplay& display, TCopyFormat format,
                    const TTextCodec& codec);

// One tab-separated line: "0", re, im, r, phi in radians, phi in degrees (the
// window's number texts, the degrees without "°", written here from the
// display's numbers, so that EvaluateWithoutTexts suffices), then re and im in
// "%La" form; or the status number and the message.
void AppendTsvLine(std::string& out, const TResultDisplay& display, const TTextCodec& codec,
                   const THexFloatFormatter& hex);
