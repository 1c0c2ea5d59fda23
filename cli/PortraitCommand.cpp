/*
 * Takes one portrait from the command line to the finished file. The region and size options fill
 * one TGridRegion, the parser loads definitions and checks the expression, TGridProgram compiles
 * it, and the evaluated grid is coloured and written. Definitions have to be loaded before the
 * check and the compilation, as both depend on them. Usage mistakes return 2 before a parser
 * exists; the failures after that return 1.
 */
#include "cli/PortraitCommand.h"

#include <unistd.h>

#include <new>
#include <string>

#include "cli/DefinitionsInput.h"
#include "cli/OutputBuffer.h"
#include "cli/PngFile.h"
#include "cli/PortraitOptions.h"
#include "cli/TextCodec.h"
#include "component/DefinitionsFile.h"
#include "component/GridProgram.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"
#include "portrait/PortraitGrid.h"
#include "portrait/PortraitImage.h"

namespace {

// Pictures with fewer pixels finish too fast for a progress line to help.
constexpr long long kProgressFromPixels = 1'000'000;

void ReportError(const std::string& what) {
    WriteAll(STDERR_FILENO, "brevanto-cli: " + what + "\n");
}

// Why `text` cannot be portrayed, or "": compiled as the calculator compiles
// it with z a variable, so the message and place are those of the calculator.
std::string ExpressionError(TFreeOstrelin& parser, const std::string& text) {
    // Tested before the parser gets the text, so "f=z^2" is refused here and never reaches
    // SetExpression.
    if (text.find('=') != std::string::npos)
        return "--portrait takes an expression in z, not a definition";
    // z exists in the parser just for this check. It is removed again on success and on failure,
    // before the caller passes the definitions to the grid program.
    parser.DefineVariable("z", TComplex(0, 0));
    parser.SetExpression(text);
    const int status = parser.ParseStatus();
    std::string error;
    if (status != errNone) {
        error = "cannot portray '" + text + "': " + std::string(StatusMessage(status));
        if (!parser.ErrorHint().empty()) error += " (" + parser.ErrorHint() + ")";
    }
    parser.RemoveDefinition("z");
    return error;
}

}  // namespace

int RunPortrait(const TCommandLine& line) {
    TGridRegion region;
    // The default text takes the same path as a typed one. Together with 800x600 it gives square
    // pixels: 8 units over 800 pixels and 6 over 600 are both 100 pixels to the unit.
    if (std::string error =
            ReadPortraitRegion(line.region.empty() ? "-4,4,-3,3" : line.region, region);
        !error.empty()) {
        ReportError(error + "; " + std::string(kUsageLine));
        return 2;
    }
    // Adds the width and height to the region whose bounds were set above.
    if (std::string error = ReadPortraitSize(line.size.empty() ? "800x600" : line.size, region);
        !error.empty()) {
        ReportError(error + "; " + std::string(kUsageLine));
        return 2;
    }
    if (line.outputFile.empty()) {
        ReportError("--portrait needs an output file: -o FILE.png; " + std::string(kUsageLine));
        return 2;
    }
    try {
        TFreeOstrelin parser;
        // Set ahead of the loading and parsing below, so that both run with the unit letter chosen
        // on the command line.
        ImagUnitChar = line.unit;
        if (!line.loadFile.empty()) {
            std::string report;
            const bool read = LoadDefinitionsInput(
                std::string(line.loadFile),
                [&parser](std::string_view text) { return LoadDefinitions(parser, text); }, report);
            // A report may come with a successful read too: it is shown either way, but only a
            // false result ends the command.
            if (!report.empty()) ReportError(report);
            if (!read) return 1;
        }
        std::string text;
        TTextCodec::ForCurrentLocale().Decode(line.portrait, text);
        if (const std::string error = ExpressionError(parser, text); !error.empty()) {
            ReportError(error);
            return 1;
        }
        TGridProgram program;
        // The parser has accepted the text by now, but the grid program compiles it separately and
        // can still refuse it. The parser goes first because it can give a reason and a hint.
        if (program.Compile(text, parser.Definitions()) != errNone) {
            ReportError("cannot portray '" + text + "'");
            return 1;
        }
        // The default 800x600 has 480,000 pixels and shows no progress; 1000x1000 just reaches the
        // limit.
        const bool showProgress =
            isatty(STDERR_FILENO) != 0 &&
            static_cast<long long>(region.width) * region.height >= kProgressFromPixels;
        int shownPercent = -1;
        // Writes only when the whole percentage changes, so many rows cause few writes: 599 of 600
        // rows is 99. The "\r" puts each text over the one before.
        const auto progress = [&](int rowsDone, int rows) {
            const int percent = rowsDone * 100 / rows;
            if (percent == shownPercent) return;
            shownPercent = percent;
            WriteAll(STDERR_FILENO, "\rbrevanto-cli: portrait " + std::to_string(percent) + "%");
        };
        TPortraitGrid grid;
        EvaluatePortraitGrid(program, region, 0, grid, nullptr,
                             showProgress ? TGridProgress(progress) : TGridProgress());
        // Goes back to the start of the line and erases it, so that a later error message does not
        // follow the percentage.
        if (showProgress) WriteAll(STDERR_FILENO, "\r\033[K");
        const std::vector<std::uint32_t> pixels =
            ColourPortrait(grid, {line.contours, line.phaseLines});
        if (std::string error =
                WritePngFile(std::string(line.outputFile), pixels, region.width, region.height);
            !error.empty()) {
            ReportError(error);
            return 1;
        }
    } catch (const std::bad_alloc&) {
        // Reached from anywhere in the block above, including the allocation of the grid and of
        // the pixels.
        ReportError("out of memory for a portrait of this size");
        return 1;
    }
    return 0;
}
