#pragma once

#include <string_view>

// Reads a whole text as a non-negative real number:
//   digits, optionally `separator` and digits, optionally "E", an optional "-"
//   and digits,
// with at least one digit or the separator before the exponent. A lone
// separator is 0, and "E" without digits is the exponent 0 ('2E' is 2). The
// exponent's digits are taken only while the exponent read so far is below 500;
// a digit after that is left over and makes the text invalid ('1E4931' is read,
// '1E49310' is not a number).
//
// The value is the nearest extended number (ties to even), whatever the
// process's C locale. Returns false, leaving `value` alone, when the text does
// not follow the syntax or the value is beyond the extended range; a value too
// small for the range becomes a denormal or 0 and is accepted.
// Allocates only for a text with more than a couple of hundred significant
// digits; when that memory is not there it throws std::bad_alloc (exhausted
// memory says nothing about the text, so it is never reported as "not a
// number"). Throws nothing else.
bool ReadNumber(std::string_view text, char separator, long double& value);
