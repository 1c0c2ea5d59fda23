#pragma once

#include <QString>
#include <string>

// The engine works on 8-bit Latin-1 texts: one char per character, 128-255
// included. These convert at the window's edge.

// The minus sign U+2212 becomes "-", the angle sign U+2220 and the double bar
// U+2016 the engine's marks for them (the engine reads the Latin-1 multiplication,
// middle-dot and division signs itself). Every other character above U+00FF
// becomes '?', which is no part of the expression language, so such a text gets
// an error status instead of being silently changed into another one. Each
// UTF-16 unit gives one char, so offsets in the result are offsets in text.
std::string ToEngineText(const QString& text);
QString FromEngineText(const std::string& text);

// The first character of text that ToEngineText turns into '?': its offset and
// length in UTF-16 units (2 for a surrogate pair), and a hint that names it as
// typed with its code point. length is 0 when there is none.
struct TUnreadableCharacter {
    qsizetype start = 0;
    qsizetype length = 0;
    QString hint;
};
TUnreadableCharacter FirstUnreadableCharacter(const QString& text);

// A hint of the engine as the window shows it: without the bracketed advice
// for the command-line program ("(brevanto-cli: --unit j)"), which the window
// has no use for.
QString HintForTheWindow(const std::string& hint);

// The first character of a locale's decimal symbol as the engine takes it
// (SetDecimalSeparator): empty when the symbol is empty or does not start with a
// Latin-1 character, so that the engine falls back to '.'.
std::string DecimalSymbolForEngine(const QString& decimalPoint);
