#pragma once

#include <string>
#include <string_view>

// The rules for the names a user may define, shared by the component's
// statements, its API and the definitions file.

// The name upper-cased: names are case-insensitive, as the whole language is.
std::string NameKey(std::string_view name);

// Empty when `name` may name a variable (or, with `function`, a function of one
// argument); otherwise why not, as a hint for the user. A name is a letter
// followed by letters, digits and "_", and may not be "ans", a constant (PI, E,
// C), a unit letter (i, j), a built-in function's name, or anything else that
// already reads as a number ("i3"). A function's name may not end in a built-in
// function's name either ("asin(" reads as "a" and "sin("), and no name may hold
// a digit followed by "e" (read as an exponent: "x1e-3").
std::string NameRefusal(std::string_view name, bool function);

// The known name closest to `unknown` when it is at most two edits away (the
// name as known, not upper-cased), else "". `known` lists names separated by
// '\n'.
std::string CloseName(std::string_view unknown, std::string_view known);
