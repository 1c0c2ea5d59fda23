#include "component/HexFloat.h"

#include <cstdint>
#include <cstring>

#include "complex/ExtendedBits.h"

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::size_t AppendDecimal(char* out, unsigned value) {
    char reversed[8];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

std::size_t THexFloatFormatter::Format(const long double& value, char* buffer) const noexcept {
    const TExtendedBits bits = BitsOf(value);
    const std::uint64_t significand = bits.mantissa;
    const std::uint16_t signAndExponent = bits.signAndExponent;
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biasedExponent = signAndExponent & 0x7FFF;

    char* out = buffer;
    if (negative) *out++ = '-';
    if (biasedExponent == 0x7FFF) {
        // Infinities and NaNs, which no evaluation yields, as the library writes them.
        const bool infinite = (significand << 1) == 0;
        std::memcpy(out, infinite ? "inf" : "nan", 3);
        out += 3;
        *out = '\0';
        return static_cast<std::size_t>(out - buffer);
    }
    *out++ = '0';
    *out++ = 'x';
    *out++ = kHexDigits[significand >> 60];
    std::uint64_t rest = significand << 4;
    if (rest != 0) {
        *out++ = '.';
        while (rest != 0) {
            *out++ = kHexDigits[rest >> 60];
            rest <<= 4;
        }
    }
    // The leading digit carries four bits, so the exponent is that of the
    // leading bit minus 3; zero is written with the exponent 0, denormals with
    // the smallest normal exponent.
    int exponent = 0;
    if (significand != 0) exponent = (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 3;
    *out++ = 'p';
    *out++ = exponent < 0 ? '-' : '+';
    out += AppendDecimal(out, static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
    *out = '\0';
    return static_cast<std::size_t>(out - buffer);
}
