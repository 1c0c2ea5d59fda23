/*
 * Writes a displayed result as text in one of six layouts and translates between layouts and their
 * short names. The name table is indexed by the enumerator's value in both directions. The text is
 * built left to right, each number going through one writer that reads notation and digits from
 * DisplayOptions at the time of the call. Modulus and angles are taken from the display as they
 * stand, not recomputed from the value.
 */
#include "component/CopyFormats.h"

#include <array>
#include <cmath>

#include "component/DisplayOptions.h"
#include "component/NumberText.h"
#include "parser/CodeArray.h"

namespace {

// Must stay in the order of TCopyFormat. A count raised without a new name would leave an empty
// entry, which an empty name would then match.
constexpr std::array<std::string_view, kCopyFormatCount> kNames = {
    "rect", "phasor", "phasor-rad", "python", "octave", "tsv",
};

// A number in the options in force; zeros keep their sign ("-0"), which the
// number texts of the display never show. Python reads "-0" as the integer 0,
// so its zeros are written "0.0" and "-0.0".
void AppendNumber(std::string& text, long double value, char separator, bool pointZero = false) {
    // True for -0 as well, so zeros bypass the notation and digits in force.
    if (value == 0.0L) {
        text.append(std::signbit(value) ? "-0" : "0");
        if (pointZero) text.append(".0");
        return;
    }
    char buffer[kNumberTextCapacity];
    const std::size_t length = FormatNumberTextAs(value, separator, buffer, DisplayOptions.notation,
                                                  DisplayOptions.digits);
    text.append(buffer, length);
}

}  // namespace

bool CopyFormatFromName(std::string_view name, TCopyFormat& format) noexcept {
    for (std::size_t k = 0; k < kNames.size(); ++k) {
        if (kNames[k] == name) {
            format = static_cast<TCopyFormat>(k);
            return true;
        }
    }
    return false;
}

std::string_view CopyFormatName(TCopyFormat format) noexcept {
    // Unchecked index: the format must be one of the enumerators.
    return kNames[static_cast<std::size_t>(format)];
}

std::string CopyText(const TResultDisplay& display, TCopyFormat format, char unitLetter,
                     char decimalSeparator) {
    const TComplex& value = display.value;
    std::string text;
    switch (format) {
        case TCopyFormat::Rect:
            AppendNumber(text, value.Re, decimalSeparator);
            // The sign bit, unlike a test for < 0, also catches -0; fabs then keeps the sign from
            // appearing twice: 2 and -0 give "2 - 0i", not "2 - -0i".
            text.append(std::signbit(value.Im) ? " - " : " + ");
            AppendNumber(text, std::fabs(value.Im), decimalSeparator);
            text.push_back(unitLetter);
            break;
        case TCopyFormat::Phasor:
        case TCopyFormat::PhasorRad:
            AppendNumber(text, display.modulusValue, decimalSeparator);
            text.push_back(AngleChar);
            if (format == TCopyFormat::Phasor) {
                AppendNumber(text, display.degreesValue, decimalSeparator);
                text.push_back(DegreeChar);
            } else {
                AppendNumber(text, display.argumentValue, decimalSeparator);
            }
            break;
        case TCopyFormat::Python:
        case TCopyFormat::Octave:
            text.append("complex(");
            // The comma already separates the arguments, hence the fixed point.
            AppendNumber(text, value.Re, '.', format == TCopyFormat::Python);
            text.append(", ");
            AppendNumber(text, value.Im, '.', format == TCopyFormat::Python);
            text.push_back(')');
            break;
        case TCopyFormat::Tsv:
            for (const long double part : {value.Re, value.Im, display.modulusValue,
                                           display.argumentValue, display.degreesValue}) {
                if (!text.empty()) text.push_back('\t');
                AppendNumber(text, part, decimalSeparator);
            }
            break;
    }
    return text;
}
