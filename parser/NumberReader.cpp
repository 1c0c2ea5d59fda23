#include "parser/NumberReader.h"

#include <locale.h>
#include <stdlib.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "complex/ExtendedBits.h"
#include "parser/PowersOfTen.h"

namespace {

constexpr int ExponentDigitLimit = 500;

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr int ExactPowerLimit = 27;
constexpr std::array<long double, ExactPowerLimit + 1> ExactPowersOfTen = [] {
    std::array<long double, ExactPowerLimit + 1> powers{};
    long double power = 1;
    for (long double& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// value := the integer n (not 0), written as the bytes of the extended format:
// the mantissa with its explicit leading bit, then the biased exponent. Exact,
// as the conversion of any integer below 2^64 is, and it spares the x87 load of
// the integer and the store of the result.
void StoreInteger(std::uint64_t n, long double& value) noexcept {
    const int shift = std::countl_zero(n);
    StoreBits(value, static_cast<std::uint16_t>(16383 + 63 - shift), n << shift);
}

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The "C" locale for the conversion, created once: the digits handed to it are
// always written with ".", so the process's own locale must not matter.
locale_t ConversionLocale() noexcept {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return locale;
}

// Converts "<digits>E<exponent>" written into `text`, which is null-terminated.
bool Convert(const char* text, long double& value) noexcept {
    const locale_t locale = ConversionLocale();
    if (locale == nullptr) return false;
    char* end = nullptr;
    const long double converted = strtold_l(text, &end, locale);
    // Beyond the extended range the conversion gives infinity; below it, a
    // denormal or 0, which is a valid number.
    if (end == text || *end != '\0' || std::isinf(converted)) return false;
    value = converted;
    return true;
}

}  // namespace

bool ReadNumber(std::string_view text, char separator, long double& value) {
    // Syntax first: integer digits, fraction digits, exponent.
    std::size_t at = 0;
    std::uint64_t integerValue = 0;
    while (at < text.size() && IsDigit(text[at])) {
        integerValue = integerValue * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
    }
    // Digits alone, the most common operand: with at most 19 of them the value
    // is below 2^64 and exact, whatever leading or trailing zeros it has.
    if (at == text.size() && at != 0 && at <= 19) {
        if (integerValue == 0)
            StoreZero(value);
        else
            StoreInteger(integerValue, value);
        return true;
    }
    const std::string_view integerDigits = text.substr(0, at);
    std::string_view fractionDigits;
    bool hasSeparator = false;
    if (at < text.size() && text[at] == separator) {
        hasSeparator = true;
        const std::size_t start = ++at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        fractionDigits = text.substr(start, at - start);
    }
    if (integerDigits.empty() && fractionDigits.empty() && !hasSeparator) return false;

    int exponent = 0;
    if (at < text.size() && text[at] == 'E') {
        ++at;
        const bool negative = at < text.size() && text[at] == '-';
        if (negative) ++at;
        while (at < text.size() && IsDigit(text[at]) && exponent < ExponentDigitLimit) {
            exponent = exponent * 10 + (text[at] - '0');
            ++at;
        }
        if (negative) exponent = -exponent;
    }
    if (at != text.size()) return false;

    // The value is digits * 10^(exponent - fraction length) with digits the
    // integer and fraction digits side by side. Leading and trailing zeros go,
    // so the text handed to the conversion holds only significant digits.
    std::size_t first = 0;
    std::size_t last = integerDigits.size() + fractionDigits.size();
    const auto digitAt = [&](std::size_t index) {
        return index < integerDigits.size() ? integerDigits[index]
                                            : fractionDigits[index - integerDigits.size()];
    };
    while (first < last && digitAt(first) == '0') ++first;
    if (first == last) {
        // '0', '.', '0.000E7': no significant digit.
        StoreZero(value);
        return true;
    }
    long long scale =
        static_cast<long long>(exponent) - static_cast<long long>(fractionDigits.size());
    while (digitAt(last - 1) == '0') {
        --last;
        ++scale;
    }

    const std::size_t digitCount = last - first;
    // Up to 19 digits make an integer below 2^64, which the extended format holds
    // exactly, as it does 10^0 to 10^27. One multiplication or division of two
    // exact values is rounded once, to nearest: the same value as the full
    // conversion, much faster.
    if (digitCount <= 19 && scale >= -ExactPowerLimit && scale <= ExactPowerLimit) {
        std::uint64_t digits = 0;
        for (std::size_t index = first; index < last; ++index)
            digits = digits * 10 + static_cast<std::uint64_t>(digitAt(index) - '0');
        // An integer below 2^64 is exact in the extended format, and so is the
        // product, which the multiplication would give unrounded.
        std::uint64_t product;
        if (scale >= 0 && static_cast<std::size_t>(scale) < kPowersOfTen.size() &&
            !__builtin_mul_overflow(digits, kPowersOfTen[static_cast<std::size_t>(scale)],
                                    &product)) {
            StoreInteger(product, value);
            return true;
        }
        const auto mantissa = static_cast<long double>(digits);
        const long double power =
            ExactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
        value = scale < 0 ? mantissa / power : mantissa * power;
        return true;
    }

    constexpr std::size_t ScaleRoom = 24;  // "E", sign, up to 20 digits, terminator
    std::array<char, 256> buffer;
    std::string longText;
    char* out = buffer.data();
    if (digitCount + ScaleRoom > buffer.size()) {
        longText.resize(digitCount + ScaleRoom);
        out = longText.data();
    }
    for (std::size_t index = first; index < last; ++index) *out++ = digitAt(index);
    std::snprintf(out, ScaleRoom, "E%lld", scale);
    return Convert(longText.empty() ? buffer.data() : longText.data(), value);
}
