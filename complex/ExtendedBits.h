#pragma once

#include <cstdint>
#include <cstring>

// The bytes of the 80-bit extended format: bytes 0-7 the mantissa with its
// explicit leading bit, bytes 8-9 the sign and the biased exponent. Values are
// read and written here as bytes, without the x87 unit: an 80-bit load or store
// costs several 64-bit ones, and reading the bytes once spares a chain of x87
// comparisons.

static_assert(sizeof(long double) >= 10, "long double must be the x87 extended format");

struct TExtendedBits {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
};

// The value's bytes, read once: reading them right after the x87 unit stored
// the value waits for that store, so a caller reads them once per value.
inline TExtendedBits BitsOf(const long double& value) noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    TExtendedBits bits;
    std::memcpy(&bits.mantissa, bytes, sizeof bits.mantissa);
    std::memcpy(&bits.signAndExponent, bytes + sizeof bits.mantissa, sizeof bits.signAndExponent);
    return bits;
}

// part := the extended number of these bits.
inline void StoreBits(long double& part, std::uint16_t signAndExponent,
                      std::uint64_t mantissa) noexcept {
    auto* bytes = reinterpret_cast<unsigned char*>(&part);
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
}

// part := +0, whose bytes are all zero.
inline void StoreZero(long double& part) noexcept { std::memset(&part, 0, sizeof part); }
