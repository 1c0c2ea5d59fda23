#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "component/NumberText.h"

namespace {

// The significant digits of a positive finite value, as characters, and the
// exponent E of 0.d1d2... x 10^E.
struct TShownDigits {
    char digits[kMostDigits];
    int count;
    int exponent;
};

// Up to 17 digits as the standard texts round them: the 18-digit expansion,
// rounded half up at the next digit. From 18 digits on, correctly rounded by the
// C library (whose digits do not depend on the locale; only its point does).
TShownDigits ShownDigits(long double magnitude, int wanted) noexcept {
    TShownDigits shown{};
    shown.count = wanted;
    if (wanted <= 17) {
        const TDecimalExpansion x = ExpandTo18Digits(magnitude);
        shown.exponent = x.exponent;
        bool carry = x.digits[wanted] >= 5;
        for (int i = wanted - 1; i >= 0; --i) {
            int digit = x.digits[i] + (carry ? 1 : 0);
            carry = digit == 10;
            if (carry) digit = 0;
            shown.digits[i] = static_cast<char>('0' + digit);
        }
        if (carry) {
            // 999...9|5 carries into a new leading digit.
            shown.digits[0] = '1';
            for (int i = 1; i < wanted; ++i) shown.digits[i] = '0';
            ++shown.exponent;
        }
        return shown;
    }
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*Le", wanted - 1, magnitude);
    int count = 0;
    int at = 0;
    for (; at < length && text[at] != 'e'; ++at)
        if (text[at] >= '0' && text[at] <= '9' && count < wanted) shown.digits[count++] = text[at];
    shown.exponent = (at < length ? std::atoi(text + at + 1) : 0) + 1;
    return shown;
}

char* WriteExponentText(char* out, int exponent) noexcept {
    *out++ = 'E';
    return out + std::snprintf(out, 8, "%d", exponent);
}

}  // namespace

std::size_t FormatNumberTextAs(const long double& value, char decimalSeparator, char* buffer,
                               TNotation notation, int digits) noexcept {
    char* out = buffer;
    if (std::signbit(value)) *out++ = '-';
    const TShownDigits shown = ShownDigits(std::fabs(value), digits);
    int count = shown.count;
    while (count > 1 && shown.digits[count - 1] == '0') --count;
    const int e = shown.exponent;
    // The digits from `from` on, behind the separator, if there are any.
    const auto fraction = [&](int from) {
        if (count <= from) return;
        *out++ = decimalSeparator;
        for (int i = from; i < count; ++i) *out++ = shown.digits[i];
    };
    if (notation == TNotation::Engineering) {
        // d1 stands for 10^(e-1); the exponent shown is that rounded down to a
        // multiple of 3, leaving one to three digits in front of the separator.
        const int power = e - 1;
        const int shownPower = power >= 0 ? power / 3 * 3 : -((-power + 2) / 3 * 3);
        const int whole = power - shownPower + 1;
        for (int i = 0; i < whole; ++i) *out++ = i < count ? shown.digits[i] : '0';
        fraction(whole);
        if (shownPower != 0) out = WriteExponentText(out, shownPower);
    } else if (notation == TNotation::Scientific || e > digits || e < -3) {
        *out++ = shown.digits[0];
        fraction(1);
        out = WriteExponentText(out, e - 1);
    } else if (e <= 0) {
        *out++ = '0';
        *out++ = decimalSeparator;
        for (int i = 0; i < -e; ++i) *out++ = '0';
        for (int i = 0; i < count; ++i) *out++ = shown.digits[i];
    } else {
        for (int i = 0; i < e; ++i) *out++ = i < count ? shown.digits[i] : '0';
        fraction(e);
    }
    return static_cast<std::size_t>(out - buffer);
}
