#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "RunProgram.h"

// brevanto-cli when reading its input or writing its output fails: the results
// of the lines before the failure, then one message on standard error, exit 1.

namespace {

const std::string kOnePlusOne = "0\t2\t0\t2\t0\t0\t0x8p-2\t0x0p+0\n";
const std::string kTwoMinusThree = "0\t-1\t0\t1\t3.14159265358979\t180\t-0x8p-3\t0x0p+0\n";

std::string ReadError(int error) {
    return "brevanto-cli: cannot read standard input: " + std::string(std::strerror(error)) + "\n";
}
std::string WriteError(int error) {
    return "brevanto-cli: cannot write the output: " + std::string(std::strerror(error)) + "\n";
}

struct StreamCase {
    const char* name;
    TStdin in;
    TStdout out;
    std::string input;
    std::string expectedOut;
    std::string expectedErr;
};
void PrintTo(const StreamCase& row, std::ostream* out) { *out << row.name; }

const StreamCase kStreamCases[] = {
    {"StdinIsADirectory", TStdin::Directory, TStdout::Pipe, "", "", ReadError(EISDIR)},
    {"StdinClosed", TStdin::Closed, TStdout::Pipe, "", "", ReadError(EBADF)},
    // Two lines arrive, then the non-blocking pipe has nothing more; the
    // unfinished "4" is not evaluated, since its end is unknown.
    {"StdinWouldBlock", TStdin::NonBlockingPipe, TStdout::Pipe, "1+1\n2-3\n4",
     kOnePlusOne + kTwoMinusThree, ReadError(EAGAIN)},
    {"StdoutClosed", TStdin::Pipe, TStdout::Closed, "1+1\n", "", WriteError(EBADF)},
    {"StdoutDiskFull", TStdin::Pipe, TStdout::Full, "1+1\n", "", WriteError(ENOSPC)},
};

class StreamFailure : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamFailure, ResultsThenMessageAndStatusOne) {
    const StreamCase& row = GetParam();
    TRunSetup setup;
    setup.args = {"--tsv"};
    setup.input = row.input;
    setup.in = row.in;
    setup.out = row.out;
    const TProgramRun run = RunCli(setup);
    EXPECT_EQ(run.out, row.expectedOut);
    EXPECT_EQ(run.err, row.expectedErr);
    EXPECT_EQ(run.exitStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(Cli, StreamFailure, ::testing::ValuesIn(kStreamCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Empty input is no failure, with or without the byte order mark.
TEST(CliStreams, EmptyInputIsFine) {
    for (const char* input : {"", "\xEF\xBB\xBF"}) {
        const TProgramRun run = RunCli({"--tsv"}, input);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitStatus, 0);
    }
}

// A reader that has gone away (SIGPIPE ignored) stops the program at its first
// failed write: it does not read on through an input that could be endless.
// The same when the program is started with SIGPIPE at its default action, as
// a shell starts it ('seq 200000 | brevanto-cli --tsv | head -1').
TEST(CliStreams, ClosedPipeStopsTheRun) {
    for (const bool defaultSigpipe : {false, true}) {
        SCOPED_TRACE(defaultSigpipe ? "SIGPIPE at its default" : "SIGPIPE ignored");
        TRunSetup setup;
        setup.args = {"--tsv"};
        for (int k = 0; k < 2'000'000; ++k) setup.input += "1+1\n";
        setup.out = TStdout::ClosedPipe;
        setup.defaultSigpipe = defaultSigpipe;
        const TProgramRun run = RunCli(setup);
        EXPECT_EQ(run.err, WriteError(EPIPE));
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.endSignal, 0);
        EXPECT_LT(run.inputTaken, setup.input.size() / 4);
    }
}

// A non-blocking standard output that fills up faster than it is read is
// waited for: every result arrives.
TEST(CliStreams, FullNonBlockingOutputIsWaitedFor) {
    TRunSetup setup;
    setup.args = {"--tsv"};
    for (int k = 0; k < 200'000; ++k) setup.input += "1+1\n";
    setup.out = TStdout::NonBlockingPipe;
    const TProgramRun run = RunCli(setup);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitStatus, 0);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 200'000u);
    EXPECT_EQ(lines.back() + "\n", kOnePlusOne);
}

// A stop signal while the program waits for more input: the results computed
// so far are written (they sit in the output buffer, far below its size), then
// the program ends by that signal.
TEST(CliStreams, StopSignalWritesTheResultsFirst) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TRunSetup setup;
        setup.args = {"--tsv"};
        for (int k = 0; k < 1000; ++k) setup.input += "1+1\n";
        setup.signalWhenWaiting = signal;
        const TProgramRun run = RunCli(setup);
        EXPECT_EQ(run.endSignal, signal);
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = SplitLines(run.out);
        ASSERT_EQ(lines.size(), 1000u);
        EXPECT_EQ(lines.back() + "\n", kOnePlusOne);
    }
}

// Exhausted memory is reported as such, never as a syntax error, after the
// results of the lines before it: a line too long to be held at all, and a
// number that can be held once but not copied for compiling. The address space
// is limited to about 16 MB (the program needs about 6).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCanLimitMemory = false;  // AddressSanitizer reserves terabytes
#else
constexpr bool kCanLimitMemory = true;
#endif

TEST(CliStreams, ExhaustedMemoryIsNamed) {
    if (!kCanLimitMemory)
        GTEST_SKIP() << "the address space of a sanitized program cannot be limited";
    struct Row {
        const char* name;
        std::size_t digits;
        std::string expectedErr;
    };
    const Row rows[] = {
        {"LineTooLong", 24'000'000,
         "brevanto-cli: cannot read standard input: out of memory (line 2 is too long)\n"},
        {"NumberTooLong", 3'000'000, "brevanto-cli: out of memory\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRunSetup setup;
        setup.args = {"--tsv"};
        setup.input = "1+1\n" + std::string(row.digits, '1') + "\n2-3\n";
        setup.addressSpaceKiB = 16000;
        const TProgramRun run = RunCli(setup);
        EXPECT_EQ(run.out, kOnePlusOne);
        EXPECT_EQ(run.err, row.expectedErr);
        EXPECT_EQ(run.exitStatus, 1);
    }
}

}  // namespace
