#pragma once

#include <cstdint>
#include <string_view>

#include "brevanto/Export.h"

// The status codes that every stage of compiling and evaluating reports; 0 is
// success. The windows and the command line show the message of a code.
enum TStatusCode : std::int32_t {
    errNone = 0,
    errParentheses = 1,   // "(1+2" or ")("
    errSyntax = 2,        // "", "+", "3+", "SIN()"
    errUnknownIdent = 3,  // "1+X", "2(3)", "3I4"
    errOperands = 5,      // "(3)(4)", "()+1", too long for the code array
    errNotParsed = 6,     // nothing parsed yet
    errOverflow = 7,      // "1/0", "exp(12000)"
    errDefinition = 8,    // "pi = 3", "sin = 2", "a(1) = 2": a definition refused
    errRecursion = 9,     // "f(z) = f(z)+1": a function that would call itself
    errBadFunction = 30,  // a function item that names no operation
};

// The message the main window shows for a status: "" for errNone, and
// "Unexpected Error" for every code without a message of its own.
BREVANTO_API std::string_view StatusMessage(int status) noexcept;
