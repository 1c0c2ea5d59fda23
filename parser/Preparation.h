#pragma once

#include <string>

#include "parser/SourceMap.h"

// The preparation of an expression text before the postfix translator scans it.
// Afterwards every operator is one character, every function is a two-character
// token and no sign is ambiguous. Texts are 8-bit: every char is one character,
// codes 128-255 included, and each of them survives every step.
//
// The parser component runs CleanExpression and ParenthesesBalanced (in one pass,
// CleanExpressionCheckingParentheses); the compiler runs RewriteSigns and
// EncodeFunctions on its own working copy.

// Upper-cases "a" to "z", writes the multiplication sign (0xD7) and the middle
// dot (0xB7) as "*" and the division sign (0xF7) as "/", and drops every
// character with code 1 to 32 (control characters and the blank); all other
// characters, code 0 and letters above 127 included, stay as they are. Does not
// allocate.
void CleanExpression(std::string& text);
// The same, and `typedAt` receives the offset in the given text of each kept
// character (its buffer is reused; allocates only when the text is longer than
// any before).
void CleanExpression(std::string& text, TPositionMap& typedAt);

// True when every ")" closes an earlier "(" and none stays open. Sets ExprValid
// to true first, then to the result.
bool ParenthesesBalanced(const std::string& text) noexcept;

// CleanExpression, and returns what ParenthesesBalanced would return for the
// cleaned text, without setting ExprValid: one pass over the text for both.
bool CleanExpressionCheckingParentheses(std::string& text);

// Turns a leading "-" and a "-" directly behind "(" into UnaryMinusChar, removes
// one "+" at the start and one directly behind "(", turns the "-" directly behind
// an exponent "E" into "." (so that the translator does not take it for an
// operator) and removes a "+" there; a "-" directly behind the angle mark
// (AngleChar, '10@-30') becomes UnaryMinusChar and a "+" there goes too. An "E"
// is an exponent when it follows a character of NumberChars.
// Errors (status set, ExprValid cleared): 2 when the text becomes empty; 5 when
// it begins with ")" "*" "/" "^" (then nothing else is tested), when an operator
// (the angle and parallel marks included) is followed by another operator or ")"
// (the scan goes on), or when it ends with "(" or an operator. Expects a
// cleaned, non-empty text.
// `positions`, when given, holds one entry per character and one for the end of
// the text, or is empty for the identity; it loses the entries of the deleted
// characters, written out first if it was empty. `fault`, when given,
// receives the cause and the place of the first error, as offsets taken from
// `positions` (or into the text itself without them).
void RewriteSigns(std::string& text, int& status, TPositionMap* positions = nullptr,
                  TParseFault* fault = nullptr);

// Rewrites the typed spellings of the notation marks (parser/CodeArray.h): each
// "||" becomes ParallelChar, and "DEG" becomes DegreeChar where it stands behind
// a number or ")" and no letter or digit follows it ('30DEG', '(PI/6)DEG'; not
// 'X1DEG'). Both spellings fail to compile without this step, so no text that
// compiled before changes. `positions`, when given, holds one entry per
// character and one for the end, or is empty for the identity; the mark keeps
// the entry of the spelling's first character, written out first if it was
// empty. Does nothing to a text without the spellings; cannot fail.
void RewriteTypedMarks(std::string& text, TPositionMap* positions = nullptr);

// Replaces each function name with its token, FunctionCodeBase + code followed by
// FunctionMarkChar, names in table order, and appends TextEndChar. shadowText,
// of the same length as text, loses the same characters and gets blanks where
// the token stands; it does not get the end character. Cannot fail.
//
// Every name is letters followed by "(", and neither a token's characters nor a
// "(" is a letter, so the names that end at different "(" never overlap and
// encoding one leaves the others as they were: at each "(" the first table entry
// that ends there wins. One pass over the text therefore gives what replacing
// the names entry by entry would give.
//
// `positions`, when given, holds one entry per character and one for the end of
// the text, or is empty for the identity; afterwards it has one per character
// of the encoded text, the end character taking the end entry, or stays empty
// when no name was encoded. A token's code character keeps the entry of
// the name's first letter, its marker that of the "(".
void EncodeFunctions(std::string& text, std::string& shadowText, TPositionMap* positions = nullptr);
// The same without a shadow text; returns the number of tokens written.
int EncodeFunctions(std::string& text, TPositionMap* positions);
