#include "parser/OperandReader.h"

#include "complex/ExtendedBits.h"
#include "parser/NumberReader.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

constexpr std::uint16_t kPiExponent = 0x4000;
constexpr std::uint64_t kPiMantissa = 0xC90FDAA22168C235;
// The nearest extended value to the 15-digit decimal 2.71828182845905; the
// exact e would end in ...A2BB4A9B. The calculator has always shown this one.
constexpr std::uint16_t kEExponent = 0x4000;
constexpr std::uint64_t kEMantissa = 0xADF85458A2BBA070;
// Likewise from 0.5772156649015323; the exact constant would end in ...7DB0C7A5.
constexpr std::uint16_t kEulerExponent = 0x3FFE;
constexpr std::uint64_t kEulerMantissa = 0x93C467E37DB09F3F;

}  // namespace

long double ExtendedFromBits(std::uint16_t signAndExponent, std::uint64_t mantissa) noexcept {
    long double value = 0;
    StoreBits(value, signAndExponent, mantissa);
    return value;
}

long double PiConstant() noexcept { return ExtendedFromBits(kPiExponent, kPiMantissa); }
long double EConstant() noexcept { return ExtendedFromBits(kEExponent, kEMantissa); }
long double EulerConstant() noexcept { return ExtendedFromBits(kEulerExponent, kEulerMantissa); }

void ReadOperand(std::string_view text, int& status, TComplex& value) {
    const auto fail = [&](int code) {
        status = code;
        ExprValid = false;
        value.SetValue(0, 0);
    };
    // The parts are written one by one, as bytes wherever the value is known
    // bit for bit (straight into the code item, without an x87 load and store
    // each); the other part of a real or imaginary number is +0.
    const auto constant = [&value](std::uint16_t signAndExponent, std::uint64_t mantissa) {
        StoreBits(value.Re, signAndExponent, mantissa);
        StoreZero(value.Im);
    };
    if (text == "PI") return constant(kPiExponent, kPiMantissa);
    if (text == "E") return constant(kEExponent, kEMantissa);
    if (text == "C") return constant(kEulerExponent, kEulerMantissa);
    const char unit = ImagUnitChar >= 'a' && ImagUnitChar <= 'z'
                          ? static_cast<char>(ImagUnitChar - ('a' - 'A'))
                          : ImagUnitChar;
    if (text.size() == 1 && text.front() == unit) {
        StoreZero(value.Re);
        StoreBits(value.Im, 0x3FFF, 0x8000000000000000);  // 1
        return;
    }

    // Operands are short: a plain loop beats the call of a library search.
    std::size_t unitAt = 0;
    while (unitAt < text.size() && text[unitAt] != unit) ++unitAt;
    if (unitAt == text.size()) {
        // ReadNumber leaves the part alone when it fails, and fail then
        // overwrites both parts.
        if (!ReadNumber(text, DecimalSeparator, value.Re)) return fail(errSyntax);
        StoreZero(value.Im);
    } else if (unitAt == 0 || unitAt == text.size() - 1) {
        // Only the first unit letter is removed: 'I3I' is read on as '3I'.
        const std::string_view rest =
            unitAt == 0 ? text.substr(1) : text.substr(0, text.size() - 1);
        if (!ReadNumber(rest, DecimalSeparator, value.Im)) return fail(errSyntax);
        StoreZero(value.Re);
    } else {
        fail(errUnknownIdent);
    }
}
