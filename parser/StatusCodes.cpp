/*
 * Maps a status number to a fixed English message; each returned view refers to a string literal,
 * so it stays valid for the whole run.
 */
#include "parser/StatusCodes.h"

std::string_view StatusMessage(int status) noexcept {
    switch (status) {
        case errNone:
            return "";
        case errParentheses:
            return "Wrong parentheses";
        case errSyntax:
            return "Syntax Error: Invalid expression";
        case errUnknownIdent:
            return "Unknown Identifier";
        case errOperands:
            return "Wrong number of operands";
        case errOverflow:
            return "Overflow | Division by zero";
        case errDefinition:
            return "Invalid definition";
        case errRecursion:
            return "Recursive definition";
        // errNotParsed (6) and errBadFunction (30) also end here.
        default:
            return "Unexpected Error";
    }
}
