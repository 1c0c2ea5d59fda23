#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names that Tab completes at the prompt of the terminal session, in lower
// case and in alphabetical order: every function with its opening parenthesis
// ("arctan("), the constants ("pi", "e", "c"), the letter of the imaginary
// unit in force and the names the session has learnt (userNames: "ans", the
// variables, the user's functions with their opening parenthesis).
std::vector<std::string> CompletionNames(char unitLetter,
                                         const std::vector<std::string>& userNames = {});

// The names that begin with prefix, compared without regard to case, in the
// order of names. They are given in upper case when prefix has letters and all
// of them are upper case, so completing "ARCT" gives "ARCTAN(" and "arct" gives
// "arctan(". An empty prefix matches every name.
std::vector<std::string> MatchCompletions(std::string_view prefix,
                                          const std::vector<std::string>& names);
