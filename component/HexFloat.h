#pragma once

#include <cstddef>

#include "brevanto/Export.h"

// Writes extended values in the exact printf "%La" form of the C library
// ("-0xf.3d0bf0a6da40ba7p-1", "0x0p+0", "-0x0p+0" for negative zero): the
// leading hex digit holds the top four bits of the 64-bit significand, the
// other 60 bits follow without trailing zeros, the exponent is decimal. Built
// from the bits directly, without the C library, so the point is "." whatever
// the locale's decimal symbol is.
class BREVANTO_API THexFloatFormatter {
public:
    // Enough for "-0xf.fffffffffffffffp+16383" and a terminating zero.
    static constexpr std::size_t kCapacity = 40;

    // Writes the text into buffer (kCapacity chars, zero-terminated); returns its length.
    std::size_t Format(const long double& value, char* buffer) const noexcept;
};
