#pragma once

#include <array>
#include <string_view>

// A set of 8-bit characters for membership tests in the scanning loops: one
// table look-up, indexed through unsigned char so that codes 128-255 work.
class TCharSet {
public:
    constexpr explicit TCharSet(std::string_view members) {
        for (const char c : members) members_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool Contains(char c) const noexcept {
        return members_[static_cast<unsigned char>(c)];
    }

private:
    std::array<bool, 256> members_{};
};
