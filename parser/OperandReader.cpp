#include "parser/OperandReader.h"

#include <cstring>

#include "parser/NumberReader.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

long double ExtendedFromBits(std::uint16_t signAndExponent, std::uint64_t mantissa) noexcept {
    static_assert(sizeof(long double) >= 10, "long double must be the x87 extended format");
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

long double PiConstant() noexcept { return ExtendedFromBits(0x4000, 0xC90FDAA22168C235); }
// The nearest extended value to the 15-digit decimal 2.71828182845905; the
// exact e would end in ...A2BB4A9B. The calculator has always shown this one.
long double EConstant() noexcept { return ExtendedFromBits(0x4000, 0xADF85458A2BBA070); }
// Likewise from 0.5772156649015323; the exact constant would end in ...7DB0C7A5.
long double EulerConstant() noexcept { return ExtendedFromBits(0x3FFE, 0x93C467E37DB09F3F); }

void ReadOperand(std::string_view text, int& status, TComplex& value) {
    const auto fail = [&](int code) {
        status = code;
        ExprValid = false;
        value.SetValue(0, 0);
    };
    if (text == "PI") {
        value.SetValue(PiConstant(), 0);
        return;
    }
    if (text == "E") {
        value.SetValue(EConstant(), 0);
        return;
    }
    if (text == "C") {
        value.SetValue(EulerConstant(), 0);
        return;
    }
    const char unit = ImagUnitChar >= 'a' && ImagUnitChar <= 'z'
                          ? static_cast<char>(ImagUnitChar - ('a' - 'A'))
                          : ImagUnitChar;
    if (text.size() == 1 && text.front() == unit) {
        value.SetValue(0, 1);
        return;
    }

    long double number = 0;
    const std::size_t unitAt = text.find(unit);
    if (unitAt == std::string_view::npos) {
        if (!ReadNumber(text, DecimalSeparator, number)) return fail(errSyntax);
        value.SetValue(number, 0);
    } else if (unitAt == 0 || unitAt == text.size() - 1) {
        // Only the first unit letter is removed: 'I3I' is read on as '3I'.
        const std::string_view rest =
            unitAt == 0 ? text.substr(1) : text.substr(0, text.size() - 1);
        if (!ReadNumber(rest, DecimalSeparator, number)) return fail(errSyntax);
        value.SetValue(0, number);
    } else {
        fail(errUnknownIdent);
    }
}
