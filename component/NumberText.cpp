#include "component/NumberText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "complex/ExtendedBits.h"
#include "parser/PowersOfTen.h"
#include "parser/ProcessState.h"

namespace {

constexpr int kExpandedDigits = 18;
constexpr int kShownDigits = 15;

// The exact expansion works on integers of up to 320 bits: the 64-bit mantissa
// times a power of ten, or shifted left. A small unsigned integer of 32-bit
// limbs, least significant first, is all it needs.
class TWideNatural {
public:
    explicit TWideNatural(std::uint64_t value) noexcept {
        limb_[0] = static_cast<std::uint32_t>(value);
        limb_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limb_[1] != 0 ? 2 : 1;
    }

    void Multiply(std::uint32_t factor) noexcept {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limb_[i]} * factor + carry;
            limb_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limb_[size_++] = static_cast<std::uint32_t>(carry);
    }

    // Divides in place; returns the remainder. A constant divisor lets the
    // compiler divide by multiplying.
    template <std::uint32_t kDivisor>
    std::uint32_t Divide() noexcept {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limb_[i];
            limb_[i] = static_cast<std::uint32_t>(current / kDivisor);
            remainder = current % kDivisor;
        }
        while (size_ > 1 && limb_[size_ - 1] == 0) --size_;
        return static_cast<std::uint32_t>(remainder);
    }
    std::uint32_t DivideBy(std::uint32_t divisor) noexcept {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | limb_[i];
            limb_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (size_ > 1 && limb_[size_ - 1] == 0) --size_;
        return static_cast<std::uint32_t>(remainder);
    }

    void ShiftLeft(int bits) noexcept {
        const int limbs = bits / 32;
        const int rest = bits % 32;
        limb_[size_] = 0;
        for (int i = size_; i >= 0; --i) {
            std::uint32_t value = limb_[i] << rest;
            if (rest != 0 && i > 0) value |= limb_[i - 1] >> (32 - rest);
            limb_[i + limbs] = value;
        }
        for (int i = 0; i < limbs; ++i) limb_[i] = 0;
        size_ += limbs + 1;
        while (size_ > 1 && limb_[size_ - 1] == 0) --size_;
    }

    // Shifts right; returns true when a non-zero bit was shifted out.
    bool ShiftRight(int bits) noexcept {
        const int limbs = bits / 32;
        const int rest = bits % 32;
        if (limbs >= size_) {
            const bool lost = size_ > 1 || limb_[0] != 0;
            limb_[0] = 0;
            size_ = 1;
            return lost;
        }
        bool lost = false;
        for (int i = 0; i < limbs; ++i) lost = lost || limb_[i] != 0;
        if (rest != 0) lost = lost || (limb_[limbs] & ((std::uint32_t{1} << rest) - 1)) != 0;
        for (int i = limbs; i < size_; ++i) {
            std::uint32_t value = limb_[i] >> rest;
            if (rest != 0 && i + 1 < size_ && i + 1 < kLimbs) value |= limb_[i + 1] << (32 - rest);
            limb_[i - limbs] = value;
        }
        size_ -= limbs;
        while (size_ > 1 && limb_[size_ - 1] == 0) --size_;
        return lost;
    }

    // The value, which the caller knows to be below 2^64.
    std::uint64_t Low64() const noexcept {
        return size_ > 1 ? (std::uint64_t{limb_[1]} << 32) | limb_[0] : limb_[0];
    }

private:
    static constexpr int kLimbs = 12;
    std::uint32_t limb_[kLimbs] = {};
    int size_;
};

constexpr std::uint32_t kTenToThe9 = 1000000000;

// value := value * 10^power.
void MultiplyByPowerOfTen(TWideNatural& value, int power) noexcept {
    for (; power >= 9; power -= 9) value.Multiply(kTenToThe9);
    std::uint32_t factor = 1;
    for (; power > 0; --power) factor *= 10;
    value.Multiply(factor);
}

// value := floor(value / 10^power); returns true when the remainder was not 0.
bool DivideByPowerOfTen(TWideNatural& value, int power) noexcept {
    bool lost = false;
    for (; power >= 9; power -= 9) lost = value.Divide<kTenToThe9>() != 0 || lost;
    std::uint32_t divisor = 1;
    for (; power > 0; --power) divisor *= 10;
    return value.DivideBy(divisor) != 0 || lost;
}

// The binary exponents (of the leading bit) within which the integers of the
// exact expansion stay below 320 bits; outside it the C library expands.
constexpr int kExactMinExponent = -110;
constexpr int kExactMaxExponent = 190;

// 128-bit products for the common magnitudes (__extension__ keeps -Wpedantic
// quiet about the type).
__extension__ typedef unsigned __int128 TUint128;

// floor(mantissa * 2^binaryExponent * 10^scale) with one 128-bit product, for
// values from about 0.1 to 2^64 (scale 0 to 19, no left shift), where it has at
// most 67 bits; `lost` tells whether the floor dropped a non-zero fraction.
// Returns false outside that window or when the floor does not fit in 64 bits.
bool ScaleNarrow(std::uint64_t mantissa, int binaryExponent, int scale, std::uint64_t& scaled,
                 bool& lost) noexcept {
    if (scale < 0 || scale > 19 || binaryExponent > 0) return false;
    const int shift = -binaryExponent;  // at most 66 in this window
    const TUint128 product = TUint128{mantissa} * kPowersOfTen[static_cast<std::size_t>(scale)];
    const TUint128 floor = product >> shift;
    if ((floor >> 64) != 0) return false;
    scaled = static_cast<std::uint64_t>(floor);
    lost = shift != 0 && (product & ((TUint128{1} << shift) - 1)) != 0;
    return true;
}

// The same with integers of up to 320 bits, for every exponent of the exact
// range; returns the last digit of the floor, which it divides by 10 first, so
// that the rest fits in 64 bits.
std::uint32_t ScaleWide(std::uint64_t mantissa, int binaryExponent, int scale,
                        std::uint64_t& scaledByTen, bool& lost) noexcept {
    TWideNatural scaled(mantissa);
    lost = false;
    if (scale >= 0) MultiplyByPowerOfTen(scaled, scale);
    if (binaryExponent >= 0)
        scaled.ShiftLeft(binaryExponent);
    else
        lost = scaled.ShiftRight(-binaryExponent);
    if (scale < 0) lost = DivideByPowerOfTen(scaled, -scale) || lost;
    const std::uint32_t lastDigit = scaled.Divide<10>();
    scaledByTen = scaled.Low64();
    return lastDigit;
}

// 18 significant decimal digits as one integer, 10^17 <= digits < 10^18, with
// the value 0.digits x 10^exponent. The digits stay an integer until they are
// written out: as a byte array they were packed into two 64-bit words and
// copied with a 128-bit load that waits for both stores, which cost as much as
// the expansion itself.
struct TDigits18 {
    std::uint64_t digits;
    int exponent;
};

// The exact expansion of a positive normal value: its 64-bit mantissa m and
// exponent e (value = m * 2^e) are scaled by 10^s so that floor(value * 10^s)
// has 19 or 20 digits, then rounded to 18 digits to nearest, ties to even, as
// the C library's conversion rounds. Returns false outside the exponent range.
// The sign of the bits is ignored.
bool ExpandExactly(TExtendedBits bits, TDigits18& expansion) noexcept {
    const std::uint64_t mantissa = bits.mantissa;
    const int leadExponent = (bits.signAndExponent & 0x7FFF) - 16383;
    if (leadExponent < kExactMinExponent || leadExponent > kExactMaxExponent) return false;
    if ((mantissa >> 63) == 0) return false;  // not normalised; leave it to the library
    const int binaryExponent = leadExponent - 63;

    // floor(log10(2^lead)) exactly for this range; log10(value) lies below that + 1.
    const int estimate = (leadExponent * 78913) >> 18;
    const int scale = 18 - estimate;

    // floor(value * 10^scale) has 19 digits, or 20 when the estimate was one
    // low; the digits after the 18th decide the rounding.
    std::uint64_t digits;
    std::uint32_t roundDigit;
    bool lost;
    std::uint64_t scaled;
    if (ScaleNarrow(mantissa, binaryExponent, scale, scaled, lost)) {
        roundDigit = static_cast<std::uint32_t>(scaled % 10);
        digits = scaled / 10;
    } else {
        roundDigit = ScaleWide(mantissa, binaryExponent, scale, digits, lost);
    }
    const bool twentyDigits = digits >= kPowersOfTen[18];
    if (twentyDigits) {
        lost = lost || roundDigit != 0;
        roundDigit = static_cast<std::uint32_t>(digits % 10);
        digits /= 10;
    }
    if (roundDigit > 5 || (roundDigit == 5 && (lost || (digits & 1) != 0))) ++digits;
    int exponent = estimate + (twentyDigits ? 2 : 1);
    if (digits == kPowersOfTen[18]) {
        digits /= 10;
        ++exponent;
    }
    expansion = {digits, exponent};
    return true;
}

// The expansion by the C library's correctly rounded "%.17Le" (one digit before
// the point, 17 after). Only the digits and the exponent are taken: the point
// between them is the locale's and may be any character, or several bytes.
TDigits18 ExpandByLibrary(long double magnitude) noexcept {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    TDigits18 expansion{0, 0};
    const char* p = text;
    int count = 0;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < kExpandedDigits) {
            expansion.digits = expansion.digits * 10 + static_cast<std::uint64_t>(*p - '0');
            ++count;
        }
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

// The expansion of |value|, whose bits are given. The magnitude is formed only
// for the library: loading the value into the x87 unit waits for its store.
TDigits18 Expand(TExtendedBits bits, const long double& value) noexcept {
    TDigits18 expansion;
    if (!ExpandExactly(bits, expansion)) expansion = ExpandByLibrary(std::fabs(value));
    return expansion;
}

}  // namespace

TDecimalExpansion ExpandTo18Digits(long double magnitude) noexcept {
    const TDigits18 integral = Expand(BitsOf(magnitude), magnitude);
    TDecimalExpansion expansion;
    std::uint64_t rest = integral.digits;
    for (int i = kExpandedDigits - 1; i >= 0; --i) {
        expansion.digits[i] = static_cast<char>(rest % 10);
        rest /= 10;
    }
    expansion.exponent = integral.exponent;
    return expansion;
}

namespace {

// "00" to "99", two characters each.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The 15 digits of a value below 10^15, leading zeros included: as two halves
// of 32 bits, two digits at a time, from the right.
void WriteFifteenDigits(std::uint64_t value, char* digits) noexcept {
    std::uint32_t high = static_cast<std::uint32_t>(value / kPowersOfTen[8]);  // 7 digits
    std::uint32_t low = static_cast<std::uint32_t>(value % kPowersOfTen[8]);   // 8 digits
    for (int position = 13; position >= 7; position -= 2) {
        std::memcpy(digits + position, &kDigitPairs[2 * (low % 100)], 2);
        low /= 100;
    }
    for (int position = 5; position >= 1; position -= 2) {
        std::memcpy(digits + position, &kDigitPairs[2 * (high % 100)], 2);
        high /= 100;
    }
    digits[0] = static_cast<char>('0' + high);
}

char* WriteDigits(char* out, const char* digits, int count) noexcept {
    for (int i = 0; i < count; ++i) *out++ = digits[i];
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

// std::fpclassify from the bits, without loading the value into the x87 unit
// (a load that waits for the bytes just written and a chain of comparisons).
// The encodings that the x87 unit does not support (an exponent field other
// than 0 with the leading mantissa bit clear) compare unordered there, so
// fpclassify calls them not-a-number; a pseudo-denormal (exponent field 0,
// leading bit set) is at least the smallest normal number, so it is normal.
int ClassOf(TExtendedBits bits) noexcept {
    const int exponentField = bits.signAndExponent & 0x7FFF;
    const bool leadingBit = (bits.mantissa >> 63) != 0;
    if (exponentField == 0) {
        if (leadingBit) return FP_NORMAL;
        return bits.mantissa == 0 ? FP_ZERO : FP_SUBNORMAL;
    }
    if (!leadingBit) return FP_NAN;
    if (exponentField == 0x7FFF) return (bits.mantissa << 1) == 0 ? FP_INFINITE : FP_NAN;
    return FP_NORMAL;
}

}  // namespace

std::size_t FormatNumberText(const long double& value, char decimalSeparator,
                             char* buffer) noexcept {
    // The sign from the bits: std::signbit compiles to fxam and a read of the
    // x87 status word, which costs about as much as the whole expansion.
    const TExtendedBits bits = BitsOf(value);
    const bool negative = (bits.signAndExponent & 0x8000) != 0;
    switch (ClassOf(bits)) {
        case FP_SUBNORMAL:
            if (!DisplayOptions.StandardNumbers())
                return FormatNumberTextAs(value, decimalSeparator, buffer, DisplayOptions.notation,
                                          DisplayOptions.digits);
            [[fallthrough]];
        case FP_ZERO:
            // A denormal has no normal exponent and shows as zero, like -0: unsigned.
            buffer[0] = '0';
            return 1;
        case FP_NAN:
            return WriteWord("NAN", buffer);
        case FP_INFINITE:
            return WriteWord(negative ? "-INF" : "INF", buffer);
        default:
            break;
    }
    if (!DisplayOptions.StandardNumbers())
        return FormatNumberTextAs(value, decimalSeparator, buffer, DisplayOptions.notation,
                                  DisplayOptions.digits);

    char* out = buffer;
    if (negative) *out++ = '-';
    const TDigits18 x = Expand(bits, value);

    // Rounding twice is intended: first to 18 digits, then half up at the 16th
    // digit of that expansion. A value just below a half at the 16th digit can
    // thereby round up; correct rounding to 15 digits would not do that.
    std::uint64_t shown = x.digits / 1000;
    int e = x.exponent;
    if (x.digits % 1000 >= 500 && ++shown == kPowersOfTen[15]) {
        // 999...9|5 carries into a new leading digit: 0.1 x 10^(E+1).
        shown = kPowersOfTen[14];
        ++e;
    }
    char digits[kShownDigits];
    WriteFifteenDigits(shown, digits);
    int count = kShownDigits;
    while (count > 1 && digits[count - 1] == '0') --count;

    if (e > 15 || e < -3) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = decimalSeparator;
            out = WriteDigits(out, digits + 1, count - 1);
        }
        *out++ = 'E';
        out = WriteExponent(out, e - 1);
    } else if (e <= 0) {
        *out++ = '0';
        *out++ = decimalSeparator;
        for (int i = 0; i < -e; ++i) *out++ = '0';
        out = WriteDigits(out, digits, count);
    } else {
        // 1 <= e <= 15: the integer part has e digits, padded with zeros.
        for (int i = 0; i < e; ++i) *out++ = i < count ? digits[i] : '0';
        if (count > e) {
            *out++ = decimalSeparator;
            out = WriteDigits(out, digits + e, count - e);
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
