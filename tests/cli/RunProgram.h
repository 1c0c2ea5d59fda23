#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The outcome of one run of a program.
struct TProgramRun {
    int exitStatus = -1;  // -1 when it did not exit normally
    int endSignal = 0;    // the signal that ended it, if one did
    std::string out;
    std::string err;
    std::size_t inputTaken = 0;  // bytes of the input that went into the pipe
};

// The path of the built brevanto-cli.
const char* CliPath();

// Runs brevanto-cli with the given arguments, feeding input to its standard
// input, in an environment that holds only LC_ALL=<locale>, PATH and the
// "NAME=value" entries of moreEnvironment.
TProgramRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
                   const std::string& locale = "C",
                   const std::vector<std::string>& moreEnvironment = {});

// What standard input and output are for one run, beyond the plain pipes.
enum class TStdin {
    Pipe,             // the input, then the end of the input
    NonBlockingPipe,  // the input (at most a pipe's buffer), then an open, empty pipe
    Closed,           // no descriptor 0 at all
    Directory,        // "/" opened for reading
};
enum class TStdout {
    Pipe,             // collected into TProgramRun::out
    Closed,           // no descriptor 1 at all
    Full,             // /dev/full: every write fails with ENOSPC
    ClosedPipe,       // a pipe whose reading end is closed before the program starts
    NonBlockingPipe,  // collected, but the program's end is O_NONBLOCK: it fills up
};
struct TRunSetup {
    std::vector<std::string> args;
    std::string input;
    TStdin in = TStdin::Pipe;
    TStdout out = TStdout::Pipe;
    // The program's address space in KiB (ulimit -v); 0: no limit.
    std::size_t addressSpaceKiB = 0;
    // SIGPIPE at its default action in the program, as a shell starts it.
    bool defaultSigpipe = false;
    // Not 0: standard input stays open after the input, and once the program
    // has taken all of it and sleeps waiting for more, it is sent this signal.
    int signalWhenWaiting = 0;
};

// Runs brevanto-cli under LC_ALL=C as the setup says. SIGPIPE is ignored in the
// program, as it is in the test, unless defaultSigpipe says otherwise.
TProgramRun RunCli(const TRunSetup& setup);

// Splits text at "\n" into lines without their ends; a final unterminated piece counts.
std::vector<std::string> SplitLines(const std::string& text);
