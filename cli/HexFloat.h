#pragma once

#include <locale.h>

#include <cstddef>

// Writes extended values in the exact printf "%La" form ("-0xf.3d0bf0a6da40ba7p-1",
// "0x0p+0", "-0x0p+0" for negative zero). The text is formatted under the C
// locale, so its point is "." whatever the locale's decimal symbol is.
class THexFloatFormatter {
public:
    // Enough for "-0xf.fffffffffffffffp+16383" and a terminating zero.
    static constexpr std::size_t kCapacity = 40;

    THexFloatFormatter() noexcept;
    ~THexFloatFormatter();
    THexFloatFormatter(const THexFloatFormatter&) = delete;
    THexFloatFormatter& operator=(const THexFloatFormatter&) = delete;

    // Writes the text into buffer (kCapacity chars, zero-terminated); returns its length.
    std::size_t Format(long double value, char* buffer) const noexcept;

private:
    locale_t cLocale_;  // (locale_t)0 when it could not be created: then the global locale
};
