#include "parser/ProcessState.h"

#include <clocale>

thread_local bool ExprValid __attribute__((tls_model("initial-exec"))) = false;
char ImagUnitChar = 'i';
std::bitset<256> NumberChars = DigitsAndPoint();
char DecimalSeparator = '.';

void SetDecimalSeparator(std::string_view decimalSymbol) noexcept {
    if (decimalSymbol.empty()) {
        DecimalSeparator = '.';
        return;
    }
    // A symbol of several bytes that begins with a non-ASCII byte is one
    // multi-byte character, which an 8-bit text cannot hold.
    const auto first = static_cast<unsigned char>(decimalSymbol.front());
    DecimalSeparator = (decimalSymbol.size() > 1 && first >= 0x80) ? '.' : decimalSymbol.front();
}

void ReadDecimalSeparatorFromLocale() noexcept {
    const std::lconv* conventions = std::localeconv();
    SetDecimalSeparator(conventions != nullptr && conventions->decimal_point != nullptr
                            ? std::string_view(conventions->decimal_point)
                            : std::string_view());
}
