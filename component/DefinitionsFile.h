#pragma once

#include <string>
#include <string_view>

#include "brevanto/Export.h"
#include "component/DefinitionTable.h"

class TFreeOstrelin;

// The definitions file: plain text, one definition a line.
//   # a comment; blank lines are skipped too
//   a = 0xcp-2 0x8p-1        a variable: its real and imaginary parts in the
//                            "%La" hex form, which reloads bit for bit
//   b = 3+4i                 a variable written by hand: any expression
//   f(z) = z^2+1             a function of one argument
// Lines end in LF (a CR before it is dropped).

// A function's definition as one line of text: "f(z) = z^2+1" (body trimmed).
BREVANTO_API std::string FunctionDefinitionText(const TDefinitionTable::TView& function);

// Every definition of the component in the file's form, variables in hex.
BREVANTO_API std::string FormatDefinitions(const TFreeOstrelin& parser);

// Reads `text` into the component, line by line, in order, each line a
// definition; the lines that are not (damaged, refused, or plain expressions)
// are skipped. Returns "" when every line loaded, otherwise one sentence on
// what was skipped: how many lines and the first one's number and reason.
// Leaves "ans" alone; the component's current text is the last one it read.
BREVANTO_API std::string LoadDefinitions(TFreeOstrelin& parser, std::string_view text);

// Reads "[-]0x<hex>[.<hex>]p<+|-><decimal>" as written by THexFloatFormatter,
// exactly; false for any other text.
BREVANTO_API bool ReadHexFloat(std::string_view text, long double& value) noexcept;
