#include "cli/CliMain.h"

#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>

#include "cli/CommandLine.h"
#include "cli/HexFloat.h"
#include "cli/OutputBuffer.h"
#include "cli/ResultWriter.h"
#include "cli/TextCodec.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "version/VersionText.h"

namespace {

// One parser component and the reused texts of the whole run: a request
// allocates nothing once the strings have grown.
class TEvaluationLoop {
public:
    TEvaluationLoop(const TCommandLine& line, TOutputBuffer& output)
        : tsv_(line.tsv), codec_(TTextCodec::ForCurrentLocale()), output_(output) {
        // The component's constructor sets the unit letter to "i".
        ImagUnitChar = line.unit;
    }

    void Evaluate(std::string_view text) {
        codec_.Decode(text, latin1_);
        EvaluateForDisplay(parser_, latin1_, display_);
        if (display_.status != 0) allEvaluated_ = false;
        if (tsv_)
            AppendTsvLine(output_.Text(), display_, codec_, hex_);
        else
            AppendDisplayLines(output_.Text(), display_, codec_);
    }

    bool AllEvaluated() const noexcept { return allEvaluated_; }

private:
    bool tsv_;
    TTextCodec codec_;
    THexFloatFormatter hex_;
    TFreeOstrelin parser_;
    TOutputBuffer& output_;
    TResultDisplay display_;
    std::string latin1_;
    bool allEvaluated_ = true;
};

void ReadStandardInput(TEvaluationLoop& loop, TOutputBuffer& output) {
    // At a terminal every result appears as soon as its line is read; from a
    // file or a pipe the output goes out in large blocks.
    const bool interactive = isatty(STDIN_FILENO) != 0;
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        loop.Evaluate(line);
        if (interactive)
            output.Flush();
        else
            output.FlushIfFull();
    }
}

}  // namespace

int RunCli(int argc, const char* const* argv) {
    std::setlocale(LC_ALL, "");
    ReadDecimalSeparatorFromLocale();

    TCommandLine line;
    if (const std::string error = ParseCommandLine(argc, argv, line); !error.empty()) {
        WriteAll(STDERR_FILENO, "brevanto-cli: " + error + "; " + std::string(kUsageLine) + "\n");
        return 2;
    }
    if (line.help) return WriteAll(STDOUT_FILENO, HelpText()) ? 0 : 1;
    if (line.version) return PrintVersion("brevanto-cli");

    TOutputBuffer output(STDOUT_FILENO);
    TEvaluationLoop loop(line, output);
    if (line.expressions.empty()) {
        ReadStandardInput(loop, output);
    } else {
        for (const std::string_view expression : line.expressions) {
            loop.Evaluate(expression);
            output.FlushIfFull();
        }
    }
    output.Flush();
    if (output.Failed()) {
        WriteAll(STDERR_FILENO, "brevanto-cli: cannot write the output\n");
        return 1;
    }
    return loop.AllEvaluated() ? 0 : 1;
}
