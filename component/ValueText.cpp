/*
 * Builds expression text from a complex value, part by part: the short form goes through
 * NumberText and drops what a reader doesn't need, the exact form goes through ExactNumber and
 * keeps every digit.
 */
#include "component/ValueText.h"

#include <cmath>
#include <cstdio>

#include "component/NumberText.h"

namespace {

// "%.21Lg" with the given separator and an upper-case "E" without "+".
std::string ExactNumber(long double value, char decimalSeparator) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    std::string text;
    for (int k = 0; k < length; ++k) {
        const char c = buffer[k];
        if (c == 'e') {
            text += 'E';
        } else if (c == '+') {
            continue;
        } else if (c == '.' || c == ',') {
            // The C library writes the locale's symbol.
            text += decimalSeparator;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string ShortValueText(const TComplex& value, char unitLetter, char decimalSeparator) {
    const bool hasIm = value.Im != 0.0L;
    if (!hasIm) return NumberText(value.Re, decimalSeparator);
    std::string im = NumberText(value.Im, decimalSeparator);
    // Compares the text, not the value, so a part that merely rounds to 1 also loses its digit:
    // 3-1i becomes "3-i".
    if (im == "1") im.clear();
    if (im == "-1") im = "-";
    im += unitLetter;
    if (value.Re == 0.0L) return im;
    return NumberText(value.Re, decimalSeparator) + (im[0] == '-' ? "" : "+") + im;
}

std::string ExactValueText(const TComplex& value, char unitLetter, char decimalSeparator) {
    const std::string re = ExactNumber(value.Re, decimalSeparator);
    // Negative zero also compares equal to zero, so its sign is dropped here.
    if (value.Im == 0.0L) return re;
    const std::string im = ExactNumber(value.Im, decimalSeparator);
    // The brackets keep both parts together when an operator is put next to the text, as in
    // 2*(3+4i).
    return "(" + re + (im[0] == '-' ? "" : "+") + im + unitLetter + ")";
}
