#include "cli/CliMain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "cli/CommandLine.h"
#include "cli/HexFloat.h"
#include "cli/LineReader.h"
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
    TEvaluationLoop(const TCommandLine& line, TOutputBuffer& output, bool flushEachLine)
        : tsv_(line.tsv),
          flushEachLine_(flushEachLine),
          codec_(TTextCodec::ForCurrentLocale()),
          output_(output) {
        // The component's constructor sets the unit letter to "i".
        ImagUnitChar = line.unit;
    }

    // Evaluates one expression and writes its result. Returns false when the
    // run must stop: the parse ran out of memory (nothing is written for that
    // expression) or the output could not be written.
    bool Evaluate(std::string_view text) {
        codec_.Decode(text, latin1_);
        EvaluateForDisplay(parser_, latin1_, display_);
        if (display_.outOfMemory) {
            outOfMemory_ = true;
            return false;
        }
        if (display_.status != 0) allEvaluated_ = false;
        if (tsv_)
            AppendTsvLine(output_.Text(), display_, codec_, hex_);
        else
            AppendDisplayLines(output_.Text(), display_, codec_);
        if (flushEachLine_)
            output_.Flush();
        else
            output_.FlushIfFull();
        return !output_.Failed();
    }

    bool AllEvaluated() const noexcept { return allEvaluated_; }
    bool OutOfMemory() const noexcept { return outOfMemory_; }

private:
    bool tsv_;
    bool flushEachLine_;
    TTextCodec codec_;
    THexFloatFormatter hex_;
    TFreeOstrelin parser_;
    TOutputBuffer& output_;
    TResultDisplay display_;
    std::string latin1_;
    bool allEvaluated_ = true;
    bool outOfMemory_ = false;
};

void ReportError(const std::string& what) {
    WriteAll(STDERR_FILENO, "brevanto-cli: " + what + "\n");
}

// A standard descriptor that the program was started without is taken by the
// next file it opens, so output could land in a locale file's place. Each such
// descriptor is filled with /dev/null opened the wrong way round: it stays
// taken, and reading standard input or writing standard output still fails
// with EBADF, as on the closed descriptor.
void HoldClosedStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int flags = fd == STDIN_FILENO ? O_WRONLY : O_RDONLY;
        const int opened = ::open("/dev/null", flags | O_CLOEXEC);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace

int RunCli(int argc, const char* const* argv) {
    HoldClosedStandardDescriptors();
    std::setlocale(LC_ALL, "");
    ReadDecimalSeparatorFromLocale();

    TCommandLine line;
    if (const std::string error = ParseCommandLine(argc, argv, line); !error.empty()) {
        ReportError(error + "; " + std::string(kUsageLine));
        return 2;
    }
    if (line.help) return WriteAll(STDOUT_FILENO, HelpText()) ? 0 : 1;
    if (line.version) return PrintVersion("brevanto-cli");

    // Each result goes out as soon as it is computed when asked for, and when a
    // person is watching or typing; otherwise in large blocks.
    const bool flushEachLine =
        line.lineBuffered || isatty(STDOUT_FILENO) != 0 || isatty(STDIN_FILENO) != 0;
    TOutputBuffer output(STDOUT_FILENO);
    TEvaluationLoop loop(line, output, flushEachLine);
    TReadOutcome input;
    if (line.expressions.empty()) {
        input =
            ReadLines(STDIN_FILENO, [&loop](std::string_view text) { return loop.Evaluate(text); });
    } else {
        for (const std::string_view expression : line.expressions)
            if (!loop.Evaluate(expression)) break;
    }
    // The results of every line read before a failure go out before its message.
    output.Flush();

    bool failed = false;
    if (input.outOfMemory) {
        ReportError("cannot read standard input: out of memory (line " +
                    std::to_string(input.lines + 1) + " is too long)");
        failed = true;
    } else if (input.error != 0) {
        ReportError("cannot read standard input: " + std::string(std::strerror(input.error)));
        failed = true;
    }
    if (loop.OutOfMemory()) {
        ReportError("out of memory");
        failed = true;
    }
    if (output.Failed()) {
        ReportError("cannot write the output: " + std::string(std::strerror(output.Error())));
        failed = true;
    }
    if (failed) return 1;
    return loop.AllEvaluated() ? 0 : 1;
}
