#include "cli/CliMain.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "cli/CommandLine.h"
#include "cli/DefinitionsInput.h"
#include "cli/EvaluationLoop.h"
#include "cli/LineReader.h"
#include "cli/OutputBuffer.h"
#include "cli/PortraitCommand.h"
#include "cli/StopSignals.h"
#include "cli/TerminalSession.h"
#include "cli/TextCodec.h"
#include "parser/ProcessState.h"
#include "version/VersionText.h"

namespace {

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

bool StopRequested() { return StopSignal() != 0; }

}  // namespace

int RunCli(int argc, const char* const* argv) {
    HoldClosedStandardDescriptors();
    // A reader that went away makes the next write fail with EPIPE, which is
    // reported like any other failed write (exit 1), instead of a silent death.
    ::signal(SIGPIPE, SIG_IGN);
    // Only the parts of the locale the program uses: the character set of input
    // and output, the decimal separator and the language of system error
    // messages. Loading all twelve costs a quarter of a millisecond where the
    // locale's files are not in one archive, a sixth of a one-line run.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_MESSAGES, "");
    ReadDecimalSeparatorFromLocale();

    TCommandLine line;
    if (const std::string error = ParseCommandLine(argc, argv, line); !error.empty()) {
        ReportError(error + "; " + std::string(kUsageLine));
        return 2;
    }
    if (line.help) {
        if (WriteAll(STDOUT_FILENO, HelpText())) return 0;
        const int error = errno;
        ReportError("cannot write the output: " + std::string(std::strerror(error)));
        return 1;
    }
    if (line.version) return PrintVersion("brevanto-cli");
    if (line.portraitGiven) return RunPortrait(line);
    if (line.expressions.empty() && !line.noPrompt && isatty(STDIN_FILENO) != 0 &&
        isatty(STDOUT_FILENO) != 0)
        if (const std::optional<int> status = RunTerminalSession(line)) return *status;

    // Each result goes out as soon as it is computed when asked for, and when a
    // person is watching or typing; otherwise in large blocks.
    const bool flushEachLine =
        line.lineBuffered || isatty(STDOUT_FILENO) != 0 || isatty(STDIN_FILENO) != 0;
    TOutputBuffer output(STDOUT_FILENO);
    TEvaluationLoop loop(line, TTextCodec::ForCurrentLocale(), output, flushEachLine);
    if (!line.loadFile.empty()) {
        std::string report;
        const bool read = LoadDefinitionsInput(
            std::string(line.loadFile), [&loop](std::string_view text) { return loop.Load(text); },
            report);
        if (!report.empty()) ReportError(report);
        if (!read) return 1;
    }
    CatchStopSignals();
    const auto evaluate = [&loop](std::string_view text) {
        return !StopRequested() && loop.Evaluate(text);
    };
    TReadOutcome input;
    if (line.expressions.empty()) {
        input = ReadLines(STDIN_FILENO, evaluate, StopRequested);
    } else {
        for (const std::string_view expression : line.expressions)
            if (!evaluate(expression)) break;
    }
    // The results of every line read before a failure or a stop signal go out
    // before its message.
    output.Flush();
    if (const int signal = StopSignal(); signal != 0) {
        if (output.Failed())
            ReportError("cannot write the output: " + std::string(std::strerror(output.Error())));
        EndByStopSignal(signal);
    }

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
