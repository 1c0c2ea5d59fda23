/*
 * Holds the display options in force and converts between the words or digits a user types and
 * their values; the two readers write to their output argument only on success.
 */
#include "component/DisplayOptions.h"

TDisplayOptions DisplayOptions;

namespace {

// `lower` must already be in small letters, since only `name` is converted; adding 32 turns an
// ASCII capital into its small letter.
bool SameLetters(std::string_view name, std::string_view lower) noexcept {
    if (name.size() != lower.size()) return false;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const char c = name[k] >= 'A' && name[k] <= 'Z' ? static_cast<char>(name[k] + 32) : name[k];
        if (c != lower[k]) return false;
    }
    return true;
}

}  // namespace

bool NotationFromName(std::string_view name, TNotation& notation) noexcept {
    if (SameLetters(name, "standard") || SameLetters(name, "std")) {
        notation = TNotation::Standard;
    } else if (SameLetters(name, "engineering") || SameLetters(name, "eng")) {
        notation = TNotation::Engineering;
    } else if (SameLetters(name, "scientific") || SameLetters(name, "sci")) {
        notation = TNotation::Scientific;
    } else {
        return false;
    }
    return true;
}

std::string_view NotationName(TNotation notation) noexcept {
    switch (notation) {
        case TNotation::Engineering:
            return "engineering";
        case TNotation::Scientific:
            return "scientific";
        default:
            return "standard";
    }
}

bool DigitsFromText(std::string_view text, int& digits) noexcept {
    // Two characters at most keep the value below 100, so it cannot overflow, and "015" is refused
    // although its value is in range.
    if (text.empty() || text.size() > 2) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < kFewestDigits || value > kMostDigits) return false;
    digits = value;
    return true;
}
