#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/CopyFormats.h"
#include "component/DisplayOptions.h"

// The command line of brevanto-cli:
//   brevanto-cli [--unit i|j] [--notation standard|eng|sci] [--digits 15..21] [--tsv] [--all]
//                [--format rect|phasor|phasor-rad|python|octave|tsv] [--line-buffered] [--load
//                FILE] [--no-prompt] [--] [EXPRESSION ...]
//   brevanto-cli --portrait EXPRESSION [--region X0,X1,Y0,Y1] [--size WxH] [--contours]
//                [--phase-lines] [--unit i|j] [--load FILE] -o FILE.png
//   brevanto-cli --help | --version
// Arguments that begin with "--" are options, wherever they stand, until a lone
// "--"; every other argument is an expression, so "-3" and "-i" need no "--".
struct TCommandLine {
    char unit = 'i';                            // letter of the imaginary unit
    TNotation notation = TNotation::Standard;   // how numbers are written
    int digits = kFewestDigits;                 // their significant digits
    bool tsv = false;                           // one tab-separated line per expression
    std::optional<TCopyFormat> format;          // --format: each result as one copy text
    bool all = false;                           // list every value of a multivalued result
    bool lineBuffered = false;                  // write each result as soon as it is computed
    bool noPrompt = false;                      // at a terminal too, read lines as from a pipe
    bool help = false;                          // --help: print the usage and exit 0
    bool version = false;                       // --version: print name and version, exit 0
    std::string_view loadFile;                  // --load: definitions read before the first line
    std::vector<std::string_view> expressions;  // in the order given; none: read stdin
    // --portrait: write a phase portrait of an expression in z instead.
    bool portraitGiven = false;
    std::string_view portrait;    // the expression
    std::string_view region;      // --region, "" for the default
    std::string_view size;        // --size, "" for the default
    std::string_view outputFile;  // -o / --output
    bool contours = false;        // --contours: modulus lines
    bool phaseLines = false;      // --phase-lines
};

// The one-line usage text (without a line end).
inline constexpr std::string_view kUsageLine =
    "usage: brevanto-cli [--unit i|j] [--notation standard|eng|sci] [--digits 15..21] [--tsv] "
    "[--all] [--format F] [--line-buffered] [--load FILE] [--no-prompt] [--] [EXPRESSION ...]";

// The text that --help prints: the usage line and what the options do.
std::string_view HelpText() noexcept;

// Parses argv[1] ... argv[argc - 1] into line. Returns an empty string on success,
// otherwise what is wrong ("unknown option '--x'"), for a usage error. The
// expressions refer to the argv strings.
std::string ParseCommandLine(int argc, const char* const* argv, TCommandLine& line);
