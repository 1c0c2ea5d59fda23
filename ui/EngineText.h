#pragma once

#include <QString>
#include <string>

// The engine works on 8-bit Latin-1 texts: one char per character, 128-255
// included. These convert at the window's edge.

// Characters above U+00FF become '?', which is no part of the expression language, so such a
// text gets an error status instead of being silently changed into another one.
std::string ToEngineText(const QString& text);
QString FromEngineText(const std::string& text);

// The first character of a locale's decimal symbol as the engine takes it
// (SetDecimalSeparator): empty when the symbol is empty or does not start with a
// Latin-1 character, so that the engine falls back to '.'.
std::string DecimalSymbolForEngine(const QString& decimalPoint);
