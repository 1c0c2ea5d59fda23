#pragma once

#include <cstdint>

// The binary digits of 2/pi, 64 to a word, most significant first, after two
// words of zeros: bit i of 2/pi (weight 2^-i, i >= 1) is bit 63 - (i + 127) % 64
// of word (i + 127) / 64, so that a window may start up to 127 bits before the
// binary point. 16,768 digits: enough for a window of 256 bits plus a word of
// shift at the largest extended exponent.
inline constexpr int kTwoOverPiWordCount = 264;

extern const std::uint64_t kTwoOverPiWords[kTwoOverPiWordCount];
