/*
 * Formats long double values as hexadecimal text under a C locale object that each formatter
 * creates once and frees in its destructor.
 */
#include "cli/HexFloat.h"

#include <cstdio>

THexFloatFormatter::THexFloatFormatter() noexcept
    : cLocale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}

THexFloatFormatter::~THexFloatFormatter() {
    if (cLocale_ != static_cast<locale_t>(nullptr)) freelocale(cLocale_);
}

std::size_t THexFloatFormatter::Format(long double value, char* buffer) const noexcept {
    // uselocale switches only this thread's locale, and only around the call.
    const locale_t previous = cLocale_ != static_cast<locale_t>(nullptr)
                                  ? uselocale(cLocale_)
                                  : static_cast<locale_t>(nullptr);
    const int length = std::snprintf(buffer, kCapacity, "%La", value);
    if (previous != static_cast<locale_t>(nullptr)) uselocale(previous);
    // A negative result from snprintf means an encoding error and becomes length 0, since a cast
    // would turn it into a huge size.
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}
