#include "component/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "parser/ProcessState.h"

namespace {

constexpr int kExpandedDigits = 18;
constexpr int kShownDigits = 15;

// A positive finite value as 0.d[0]d[1]...d[17] x 10^exponent, each d a digit
// value 0-9, d[0] non-zero.
struct TDecimalExpansion {
    char digits[kExpandedDigits];
    int exponent;
};

// The expansion comes from the C library's correctly rounded "%.17Le" (one
// digit before the point, 17 after). Only the digits and the exponent are
// taken: the point between them is the locale's and may be any character, or
// several bytes.
TDecimalExpansion Expand(long double magnitude) noexcept {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    TDecimalExpansion expansion{};
    const char* p = text;
    int count = 0;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kExpandedDigits)
            expansion.digits[count++] = static_cast<char>(*p - '0');
    }
    int exponent = 0;
    bool negative = false;
    if (*p == 'e') ++p;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    for (; *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
    // d.ddd x 10^e is 0.dddd x 10^(e+1).
    expansion.exponent = (negative ? -exponent : exponent) + 1;
    return expansion;
}

char* WriteDigits(char* out, const char* digits, int count) noexcept {
    for (int i = 0; i < count; ++i) *out++ = static_cast<char>('0' + digits[i]);
    return out;
}

char* WriteExponent(char* out, int exponent) noexcept {
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (count > 0) *out++ = reversed[--count];
    return out;
}

std::size_t WriteWord(const char* word, char* buffer) noexcept {
    const std::size_t length = std::strlen(word);
    std::memcpy(buffer, word, length);
    return length;
}

}  // namespace

std::size_t FormatNumberText(long double value, char decimalSeparator, char* buffer) noexcept {
    switch (std::fpclassify(value)) {
        case FP_ZERO:
        case FP_SUBNORMAL:
            // A denormal has no normal exponent and shows as zero, like -0: unsigned.
            buffer[0] = '0';
            return 1;
        case FP_NAN:
            return WriteWord("NAN", buffer);
        case FP_INFINITE:
            return WriteWord(std::signbit(value) ? "-INF" : "INF", buffer);
        default:
            break;
    }

    char* out = buffer;
    if (std::signbit(value)) *out++ = '-';
    TDecimalExpansion x = Expand(std::fabs(value));

    // Rounding twice is intended: first to 18 digits, then half up at the 16th
    // digit of that expansion. A value just below a half at the 16th digit can
    // thereby round up; correct rounding to 15 digits would not do that.
    if (x.digits[kShownDigits] >= 5) {
        int i = kShownDigits - 1;
        while (i >= 0 && x.digits[i] == 9) x.digits[i--] = 0;
        if (i >= 0) {
            ++x.digits[i];
        } else {
            // 999...9|5 carries into a new leading digit: 0.1 x 10^(E+1).
            x.digits[0] = 1;
            ++x.exponent;
        }
    }
    int count = kShownDigits;
    while (count > 1 && x.digits[count - 1] == 0) --count;

    const int e = x.exponent;
    if (e > 15 || e < -3) {
        out = WriteDigits(out, x.digits, 1);
        if (count > 1) {
            *out++ = decimalSeparator;
            out = WriteDigits(out, x.digits + 1, count - 1);
        }
        *out++ = 'E';
        out = WriteExponent(out, e - 1);
    } else if (e <= 0) {
        *out++ = '0';
        *out++ = decimalSeparator;
        for (int i = 0; i < -e; ++i) *out++ = '0';
        out = WriteDigits(out, x.digits, count);
    } else {
        // 1 <= e <= 15: the integer part has e digits, padded with zeros.
        for (int i = 0; i < e; ++i) *out++ = i < count ? static_cast<char>('0' + x.digits[i]) : '0';
        if (count > e) {
            *out++ = decimalSeparator;
            out = WriteDigits(out, x.digits + e, count - e);
        }
    }
    return static_cast<std::size_t>(out - buffer);
}

std::string NumberText(long double value, char decimalSeparator) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, FormatNumberText(value, decimalSeparator, buffer));
}

std::string NumberText(long double value) { return NumberText(value, DecimalSeparator); }

void AssignNumberText(std::string& text, long double value, char decimalSeparator) {
    char buffer[kNumberTextCapacity];
    text.assign(buffer, FormatNumberText(value, decimalSeparator, buffer));
}
