#pragma once

#include <array>
#include <cstdint>

// 10^0 to 10^19, the powers of ten below 2^64: for reading integral operands
// and for writing number texts with 64-bit products.
inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;  // wraps after 10^19, which is never stored
    }
    return powers;
}();
