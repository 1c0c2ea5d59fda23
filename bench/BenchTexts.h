#pragma once

#include <string>

// The expressions the compiler and component benchmarks share.
namespace benchtexts {

// The default expression of the main window.
inline const std::string kShort = "sin(3i+4)";

// Six functions and eleven operators at three nesting levels.
inline const std::string kMedium = "sin(3i+4)*cos(2-i)/(1+exp(i*pi/4))^2-ln(abs(3+4i))+sqrt(2)";

// "1+2+...+terms"; with 249 terms, 249 operands and 248 operators fill 497 of
// the 500 code items.
inline std::string LongSum(int terms = 249) {
    std::string text = "1";
    for (int term = 2; term <= terms; ++term) {
        text += '+';
        text += std::to_string(term);
    }
    return text;
}
inline const std::string kLong = LongSum();

}  // namespace benchtexts
