// Arbitrary finite 80-bit values through the number text and back: the text
// parses as a whole, holds at most 15 significant digits, and lies within half
// a unit of the 15th significant digit of the value (plus the 18-digit
// expansion's own rounding, a thousandth of that unit at most).
#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "component/NumberText.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// Only the encodings the arithmetic can produce: zero and denormals (exponent 0,
// integer bit clear) and normal numbers (integer bit set).
bool IsCanonicalFinite(const unsigned char* bytes) {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const unsigned exponent = signAndExponent & 0x7FFFu;
    const bool integerBit = (mantissa >> 63) != 0;
    if (exponent == 0) return !integerBit;
    return exponent != 0x7FFF && integerBit;
}

int SignificantDigits(const std::string& text) {
    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, data, 10);
    if (!IsCanonicalFinite(bytes)) return 0;
    long double value;
    std::memcpy(&value, bytes, sizeof value);

    const std::string text = NumberText(value, '.');
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) {
        Require(text == "0");
        return 0;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const long double parsed = strtold_l(text.c_str(), &end, cLocale);
    Require(end != nullptr && *end == '\0' && !text.empty());
    Require(SignificantDigits(text) <= 15);

    const long double magnitude = std::fabs(value);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const long double unit = std::pow(10.0L, static_cast<long double>(exponent - 14));
    Require(std::fabs(parsed - value) <= 0.501L * unit);
    Require(std::signbit(parsed) == std::signbit(value));
    return 0;
}
