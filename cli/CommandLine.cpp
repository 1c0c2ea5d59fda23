/*
 * Turns the program's arguments into a TCommandLine and supplies the help text. ParseCommandLine
 * goes through the arguments once from left to right, filling the structure as it goes, and checks
 * which options may stand together only at the end. Values that need converting go through the
 * small Read functions. These share one convention with ParseCommandLine itself: an empty string
 * means success, anything else is the error message, which RunCli prints with the usage line
 * before returning 2. After an error the structure may be partly filled.
 */
#include "cli/CommandLine.h"

// The view refers to a string literal, so it stays valid for the whole run and nothing is
// allocated. Option names, defaults and ranges are written out by hand here and again in the error
// messages below, so a change to an option has to be made in each place.
std::string_view HelpText() noexcept {
    return "usage: brevanto-cli [--unit i|j] [--notation standard|eng|sci] [--digits 15..21] "
           "[--tsv] [--all] [--format F] [--line-buffered] [--load FILE] [--no-prompt] [--] "
           "[EXPRESSION ...]\n"
           "       brevanto-cli --portrait EXPRESSION [--region X0,X1,Y0,Y1] [--size WxH]\n"
           "                    [--contours] [--phase-lines] -o FILE.png\n"
           "Evaluates complex expressions such as sin(3i+4): each EXPRESSION in turn,\n"
           "or else each line of standard input (lines end at LF, CR LF or a lone CR;\n"
           "a leading UTF-8 byte order mark is skipped). Each line may use ans, the\n"
           "last result, and define a variable (a = 3+4i) or a function (f(z) = z^2+1)\n"
           "for the lines after it. When standard input and output are both terminals,\n"
           "it shows a prompt with line editing, a history kept across sessions and\n"
           "Tab completion; type help there for more.\n"
           "  --unit i|j       the letter of the imaginary unit (default i)\n"
           "  --notation N     how numbers are written: standard (default), eng\n"
           "                   (engineering: exponents that are multiples of 3, as in\n"
           "                   338.983050847458E-6) or sci (scientific: always d.ddEn)\n"
           "  --digits N       significant digits, 15 (default) to 21; with 21 every\n"
           "                   number reads back bit for bit\n"
           "  --tsv            one tab-separated line per expression: 0, Re, Im, r, phi\n"
           "                   in radians, phi in degrees, then Re and Im as hex floats;\n"
           "                   or the status and its message\n"
           "  --all            after a result whose outermost operation has several\n"
           "                   values (roots, z^(p/q), ln, inverse functions), list them all,\n"
           "                   each labelled by its branch k (not with --tsv)\n"
           "  --format F       each result as one line to copy: rect (3 + 4i), phasor\n"
           "                   (r, the angle sign, phi in degrees and the degree sign;\n"
           "                   @ for the angle outside UTF-8), phasor-rad (phi in\n"
           "                   radians), python or octave (complex(3, 4)), or tsv\n"
           "                   (Re, Im, r, phi, phi in degrees); all but tsv paste\n"
           "                   back, with --digits 21 the rect and complex forms bit\n"
           "                   for bit; not with --tsv, and without the --all lines\n"
           "  --line-buffered  write each result as soon as it is computed (for use as\n"
           "                   a co-process over pipes); without it, results go out in\n"
           "                   large blocks unless standard input or output is a terminal\n"
           "  --load FILE      read definitions from FILE first (one a line, as the\n"
           "                   calculator saves them); lines it cannot load are\n"
           "                   skipped with one message on standard error\n"
           "  --no-prompt      at a terminal, read lines without the prompt and editing\n"
           "  --portrait EXPRESSION\n"
           "                   instead, write a phase portrait of EXPRESSION, a function\n"
           "                   of z, as a PNG file: the hue is the argument of the value\n"
           "                   (red positive, cyan negative, yellow-green i), grey where\n"
           "                   the value cannot be computed (poles, overflow)\n"
           "  --region X0,X1,Y0,Y1  the part of the plane shown (default -4,4,-3,3)\n"
           "  --size WxH       the picture's size in pixels (default 800x600)\n"
           "  --contours       dark lines where |value| crosses a power of two\n"
           "  --phase-lines    dark lines where the argument crosses a multiple of 30 deg\n"
           "  -o, --output FILE  the PNG file to write (replaced only when complete)\n"
           "  --help           print this text\n"
           "  --version        print the product name and version\n"
           "  --               ends the options\n"
           "Exit status: 0 when every expression was evaluated, 1 when any was not or\n"
           "when reading the input, writing the output or memory failed (the results\n"
           "of the lines before come first, then a message on standard error), 2 for\n"
           "a usage error.\n";
}

namespace {

// The whole text is compared, so an empty value, "ij" and the capital "I" are all refused, and
// letter[0] exists once the test is passed.
std::string ReadUnit(std::string_view letter, TCommandLine& line) {
    if (letter != "i" && letter != "j")
        return "--unit takes i or j, not '" + std::string(letter) + "'";
    line.unit = letter[0];
    return {};
}

// NotationFromName decides which names count; the message only repeats them and must be kept in
// step with it.
std::string ReadNotation(std::string_view name, TCommandLine& line) {
    if (!NotationFromName(name, line.notation))
        return "--notation takes standard, eng or sci, not '" + std::string(name) + "'";
    return {};
}

std::string ReadFormat(std::string_view name, TCommandLine& line) {
    // Read into a local first, so that line.format stays unset until a name has been accepted;
    // ParseCommandLine tests later whether it was set. The initial Rect is never stored for a
    // refused name.
    TCopyFormat format = TCopyFormat::Rect;
    if (!CopyFormatFromName(name, format))
        return "--format takes rect, phasor, phasor-rad, python, octave or tsv, not '" +
               std::string(name) + "'";
    line.format = format;
    return {};
}

// The range is enforced by DigitsFromText, and the limits in the message have to match it.
std::string ReadDigits(std::string_view text, TCommandLine& line) {
    if (!DigitsFromText(text, line.digits))
        return "--digits takes a number from 15 to 21, not '" + std::string(text) + "'";
    return {};
}

}  // namespace

// Expects a fresh TCommandLine, since fields are only set and expressions only appended. The
// expressions are views into argv, which must therefore outlive the structure. When an option is
// repeated the last value wins, and the first error ends the parsing.
std::string ParseCommandLine(int argc, const char* const* argv, TCommandLine& line) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Has to come before the next branch: "-o" lacks the double dash and would otherwise be
        // taken as an expression.
        if (!optionsEnded && arg == "-o") {
            if (i + 1 == argc) return "-o needs a file";
            // The next argument is the value whatever it looks like, and ++i keeps the loop from
            // reading it again. The other options with a separate value work the same way.
            line.outputFile = argv[++i];
        } else if (optionsEnded || !arg.starts_with("--")) {
            // A single leading minus is part of an expression, so "-3+4i" needs no "--" before it.
            line.expressions.push_back(arg);
        } else if (arg == "--") {
            // From here on everything is an expression, including "-o" and a second "--".
            optionsEnded = true;
        } else if (arg == "--tsv") {
            line.tsv = true;
        } else if (arg == "--all") {
            line.all = true;
        } else if (arg == "--line-buffered") {
            line.lineBuffered = true;
        } else if (arg == "--no-prompt") {
            line.noPrompt = true;
        } else if (arg == "--help") {
            // Only noted here, and parsing goes on, so "--help --bogus" is still a usage error.
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--load") {
            if (i + 1 == argc) return "--load needs a file";
            line.loadFile = argv[++i];
        } else if (arg.starts_with("--load=")) {
            // 7 is the length of "--load=". The other substr offsets below are likewise the length
            // of their prefix with the equals sign.
            line.loadFile = arg.substr(7);
        } else if (const std::string_view name = arg.substr(0, arg.find('='));
                   name == "--portrait" || name == "--region" || name == "--size" ||
                   name == "--output") {
            std::string_view value;
            // Without an equals sign, find gives npos and name is the whole argument, so a shorter
            // name means the value is attached. For "--region=-4,4,-3,3" name has 8 characters and
            // the value starts at 9. Only the first equals sign splits, so later ones stay in the
            // value.
            if (name.size() < arg.size()) {
                value = arg.substr(name.size() + 1);
            } else {
                if (i + 1 == argc) return std::string(name) + " needs a value";
                value = argv[++i];
            }
            // For the other three names the nested conditional selects the field itself and
            // assigns to it, which requires the three fields to share one type. The values are
            // stored as text, unchecked here.
            if (name == "--portrait") {
                // A flag of its own, so that an empty expression still counts as a portrait asked
                // for.
                line.portraitGiven = true;
                line.portrait = value;
            } else {
                (name == "--region" ? line.region
                 : name == "--size" ? line.size
                                    : line.outputFile) = value;
            }
        } else if (arg == "--contours") {
            line.contours = true;
        } else if (arg == "--phase-lines") {
            line.phaseLines = true;
        } else if (arg == "--unit") {
            if (i + 1 == argc) return "--unit needs a letter, i or j";
            if (std::string error = ReadUnit(argv[++i], line); !error.empty()) return error;
        } else if (arg.starts_with("--unit=")) {
            if (std::string error = ReadUnit(arg.substr(7), line); !error.empty()) return error;
        } else if (arg == "--notation") {
            if (i + 1 == argc) return "--notation needs a name: standard, eng or sci";
            if (std::string error = ReadNotation(argv[++i], line); !error.empty()) return error;
        } else if (arg.starts_with("--notation=")) {
            if (std::string error = ReadNotation(arg.substr(11), line); !error.empty())
                return error;
        } else if (arg == "--format") {
            if (i + 1 == argc) return "--format needs a name: rect, phasor, python, ...";
            if (std::string error = ReadFormat(argv[++i], line); !error.empty()) return error;
        } else if (arg.starts_with("--format=")) {
            if (std::string error = ReadFormat(arg.substr(9), line); !error.empty()) return error;
        } else if (arg == "--digits") {
            if (i + 1 == argc) return "--digits needs a number from 15 to 21";
            if (std::string error = ReadDigits(argv[++i], line); !error.empty()) return error;
        } else if (arg.starts_with("--digits=")) {
            if (std::string error = ReadDigits(arg.substr(9), line); !error.empty()) return error;
        } else {
            // Flags are matched whole, so "--tsv=1" ends up here. So does an expression that
            // starts with two minus signs, such as "--2", unless "--" comes before it.
            return "unknown option '" + std::string(arg) + "'";
        }
    }
    // Checked after the loop so that the order of the options does not matter: "--size 400x300
    // --portrait z" is accepted.
    const bool portraitOptions = !line.region.empty() || !line.size.empty() ||
                                 !line.outputFile.empty() || line.contours || line.phaseLines;
    if (!line.portraitGiven && portraitOptions)
        return "--region, --size, --contours, --phase-lines and -o go with --portrait";
    // Also catches a portrait expression left unquoted in the shell: "--portrait z + 1" arrives as
    // the portrait "z" and the expressions "+" and "1".
    if (line.portraitGiven && !line.expressions.empty())
        return "--portrait takes no further expressions";
    // "--format tsv" sets format and not the tsv flag, so giving it together with "--tsv" is
    // refused as well.
    if (line.tsv && line.format) return "--format and --tsv exclude each other";
    return {};
}
