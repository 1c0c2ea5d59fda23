#pragma once

#include <string>

#include "cli/TextCodec.h"
#include "component/ErrorReport.h"
#include "component/HexFloat.h"
#include "component/ResultDisplay.h"

// The two output forms of brevanto-cli; both append to out in the locale's
// encoding, each line ending in "\n".

// What the window shows: the four lines "Re = <re>", "Im = <im>", "r = <r>",
// "phi = <rad> = <deg>°", or the message line alone.
void AppendDisplayLines(std::string& out, const TResultDisplay& display, const TTextCodec& codec);

// After the message line of a failure: the expression as typed, a line of "^"
// under the offending characters (one "^" where the range is empty), and the
// hint; each line indented by two blanks. A tab before the range stays a tab in
// the caret line, so the carets stand under their characters.
void AppendErrorLines(std::string& out, std::string_view typed, const TErrorReport& report,
                      const TTextCodec& codec);

// One tab-separated line: "0", re, im, r, phi in radians, phi in degrees (the
// window's number texts, the degrees without "°", written here from the
// display's numbers, so that EvaluateWithoutTexts suffices), then re and im in
// "%La" form; or the status number and the message.
void AppendTsvLine(std::string& out, const TResultDisplay& display, const TTextCodec& codec,
                   const THexFloatFormatter& hex);
