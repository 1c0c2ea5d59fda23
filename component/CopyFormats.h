#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "brevanto/Export.h"
#include "component/ResultDisplay.h"

// The texts a result is copied as. Numbers follow DisplayOptions (notation and
// significant digits); a zero part is written "0" or "-0" by its sign, a
// denormal with its digits. Texts are Latin-1 like the display's; the phasor
// forms carry the engine's angle mark AngleChar ("@"), which the front ends
// show as the angle sign U+2220.
//
// Every format but Tsv reads back into an expression: with 21 digits, the
// rectangular form and the literals give the value bit for bit, with these
// exceptions. The rectangular form is a sum, which cannot rebuild every zero
// sign: "-0 + 5i" reads back as +0 + 5i and "2 - 0i" as 2 + 0i (both a zero
// real part and a negative one keep their sign). The literals carry every sign.
// The phasor forms re-evaluate r (cos phi + i sin phi), which rounds: they come
// back within a few units in the last place, not bit for bit.
enum class TCopyFormat : std::uint8_t {
    Rect,       // "3 + 4i", "3 - 4i", "0 + 1i": the unit letter in force
    Phasor,     // "5@53.130102354156°": the modulus, the angle in degrees
    PhasorRad,  // "5@0.927295218001612": the angle in radians
    Python,     // "complex(3, 4)", always with ".", zeros as "0.0" and "-0.0"
    Octave,     // "complex(3, 4)", always with ".": Octave and Matlab read it
                // with the sign of every zero part
    Tsv,        // the display's parts: Re, Im, r, phi, phi in degrees, tab-separated
};

inline constexpr int kCopyFormatCount = 6;

// The short names of brevanto-cli --format: "rect", "phasor", "phasor-rad",
// "python", "octave", "tsv". False, leaving `format` alone, for any other name.
BREVANTO_API bool CopyFormatFromName(std::string_view name, TCopyFormat& format) noexcept;
BREVANTO_API std::string_view CopyFormatName(TCopyFormat format) noexcept;

// The result that `display` shows (hasResult true) as `format`, with the unit
// letter and decimal separator given (Python and Octave always use "."). Where
// the decimal separator is ",", the literals read back into an expression with
// ";" between the parts, as "complex(1,5; 2)": the copy is for Python and Octave.
BREVANTO_API std::string CopyText(const TResultDisplay& display, TCopyFormat format,
                                  char unitLetter, char decimalSeparator);
