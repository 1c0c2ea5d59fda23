#pragma once

#include <cstdint>
#include <string_view>

#include "brevanto/Export.h"

// How results are written. The front ends set the options (the window's Options
// dialog, brevanto-cli's --notation and --digits, the session's :notation and
// :digits); the number texts (component/NumberText.h) and the result display
// read them. The defaults write every number as it always was.

// Standard: fixed notation, scientific beyond `digits` integer digits or below
// 0.0001 (today's texts). Engineering: d.dd..., dd.d... or ddd.d... times a power
// of ten that is a multiple of 3 ("338.983050847458E-6"; no "E0"). Scientific:
// one digit before the separator and always an exponent ("3.38983050847458E-4",
// "5E0").
enum class TNotation : std::uint8_t { Standard, Engineering, Scientific };

// Where the argument of a result lies: (-180°, 180°] or [0°, 360°).
enum class TArgumentRange : std::uint8_t { Signed, Positive };

inline constexpr int kFewestDigits = 15;
// Enough for every 64-bit significand: a text with 21 digits reads back bit for
// bit.
inline constexpr int kMostDigits = 21;

struct TDisplayOptions {
    TNotation notation = TNotation::Standard;
    int digits = kFewestDigits;  // significant digits, kFewestDigits to kMostDigits
    TArgumentRange argumentRange = TArgumentRange::Signed;

    // True when numbers are written as they always were.
    bool StandardNumbers() const noexcept {
        return notation == TNotation::Standard && digits == kFewestDigits;
    }
};

// The options in force; written only by the front ends' option handling.
BREVANTO_API extern TDisplayOptions DisplayOptions;

// "standard", "engineering", "scientific" and their short forms "std", "eng",
// "sci" (any case). False, leaving `notation` alone, for any other name.
BREVANTO_API bool NotationFromName(std::string_view name, TNotation& notation) noexcept;
// The long name of a notation.
BREVANTO_API std::string_view NotationName(TNotation notation) noexcept;
// A number of digits from kFewestDigits to kMostDigits written in decimal; false,
// leaving `digits` alone, for anything else.
BREVANTO_API bool DigitsFromText(std::string_view text, int& digits) noexcept;
