/*
 * Starts the command-line program as a child process, feeds its standard input and collects its
 * output, error text and way of ending. Both RunCli forms lead to RunCliIn, which prepares the
 * descriptors, arguments and environment, spawns the program, and then serves the pipes in one
 * poll loop until both outputs are closed. Only then does it wait for the process. TRunSetup
 * selects unusual conditions such as closed or full streams, non-blocking pipes, a memory limit or
 * a signal.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

const char* CliPath() { return BREVANTO_CLI_PATH; }

namespace {

// Both ends are close-on-exec, so the program gets only the copies made by dup2, which drop that
// flag. There is no destructor: RunCliIn closes the ends itself, at the moments its protocol
// needs.
struct TPipe {
    int read = -1;
    int write = -1;
    TPipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        read = fds[0];
        write = fds[1];
    }
};

// The -1 makes a second call harmless and also makes poll skip the entry.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Whether the pipe holds no more unread bytes and the process sleeps (in a
// read, for a program that only reads its input and computes).
bool WaitsForInput(int pipeEnd, pid_t pid) {
    // On Linux a pipe's unread count can be asked from its write end, which must still be open
    // here.
    int unread = 0;
    if (::ioctl(pipeEnd, FIONREAD, &unread) != 0 || unread != 0) return false;
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int stat = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (stat < 0) return false;
    char buffer[512];
    const ssize_t count = ::read(stat, buffer, sizeof buffer);
    ::close(stat);
    if (count <= 0) return false;
    const std::string_view text(buffer, static_cast<std::size_t>(count));
    // The line reads like "42 (x) S 1", with the state two characters after the closing
    // parenthesis. The name may itself contain spaces and parentheses, so the last one is searched
    // for.
    const std::size_t nameEnd = text.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < text.size() && text[nameEnd + 2] == 'S';
}

// Throws if a pipe cannot be made, a non-blocking input does not fit, or the spawn fails. Other
// outcomes are reported in the returned TProgramRun.
TProgramRun RunCliIn(const TRunSetup& setup, const std::string& locale,
                     const std::vector<std::string>& moreEnvironment) {
    // A child that dies early must not kill the test with SIGPIPE; the child
    // inherits the ignored signal.
    ::signal(SIGPIPE, SIG_IGN);
    TPipe in, out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (setup.in) {
        case TStdin::Pipe:
        case TStdin::NonBlockingPipe:
            posix_spawn_file_actions_adddup2(&actions, in.read, 0);
            break;
        case TStdin::Closed:
            posix_spawn_file_actions_addclose(&actions, 0);
            break;
        case TStdin::Directory:
            // A directory can be opened for reading, but read on it fails, which gives the program
            // an input error instead of an end of input.
            posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY | O_DIRECTORY, 0);
            break;
    }
    switch (setup.out) {
        case TStdout::Pipe:
        case TStdout::ClosedPipe:
        case TStdout::NonBlockingPipe:
            posix_spawn_file_actions_adddup2(&actions, out.write, 1);
            break;
        case TStdout::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        case TStdout::Full:
            // Opening /dev/full succeeds and each write to it fails with ENOSPC, as on a full
            // disk.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
    }
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);

    std::vector<std::string> argvText{CliPath()};
    if (setup.addressSpaceKiB != 0) {
        // The shell sets the limit and then replaces itself by the program, so the pid stays the
        // one that is signalled and waited for. The path after the script becomes $0 and the later
        // arguments become "$@", which keeps them free of shell quoting.
        argvText = {"/bin/sh", "-c",
                    "ulimit -v " + std::to_string(setup.addressSpaceKiB) + " && exec \"$0\" \"$@\"",
                    CliPath()};
    }
    argvText.insert(argvText.end(), setup.args.begin(), setup.args.end());
    std::vector<char*> argv;
    // The pointers refer into argvText, so it must not change between here and the spawn.
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // This is the whole environment of the program; nothing is inherited from the test's own.
    std::vector<std::string> environmentText = {"LC_ALL=" + locale, "PATH=/usr/bin:/bin"};
    environmentText.insert(environmentText.end(), moreEnvironment.begin(), moreEnvironment.end());
    std::vector<char*> envp;
    for (std::string& entry : environmentText) envp.push_back(entry.data());
    envp.push_back(nullptr);

    TProgramRun run;
    // A non-blocking pipe gets its input before the program starts, so its first
    // read finds the whole input and its next one finds nothing (EAGAIN).
    const bool keepInputOpen = setup.in == TStdin::NonBlockingPipe;
    if (keepInputOpen) {
        // Nothing reads the pipe yet, so a write beyond its capacity would block for good.
        if (setup.input.size() > 65536 ||
            ::write(in.write, setup.input.data(), setup.input.size()) !=
                static_cast<ssize_t>(setup.input.size()))
            throw std::runtime_error("the input does not fit the pipe");
        run.inputTaken = setup.input.size();
        ::fcntl(in.read, F_SETFL, O_NONBLOCK);
    }

    // The flag belongs to the open pipe end, not to one descriptor, so the program sees it on its
    // copy too.
    if (setup.out == TStdout::NonBlockingPipe) ::fcntl(out.write, F_SETFL, O_NONBLOCK);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Undoes the inherited ignoring of SIGPIPE, so a write to a pipe without a reader can end the
    // program.
    if (setup.defaultSigpipe) {
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }

    pid_t pid = 0;
    const char* path = argv[0];
    const int spawned = posix_spawn(&pid, path, &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The test must give up its copies of the program's ends. While it held a write end, the reads
    // below would never see the end of the output.
    CloseFd(in.read);
    CloseFd(out.write);
    CloseFd(err.write);
    // For ClosedPipe this leaves the program writing to a pipe without a reader. In the other two
    // cases nothing can arrive on it, and the loop below must not wait for it.
    if (setup.out == TStdout::ClosedPipe || setup.out == TStdout::Closed ||
        setup.out == TStdout::Full)
        CloseFd(out.read);
    if (spawned != 0) {
        CloseFd(in.write);
        CloseFd(out.read);
        CloseFd(err.read);
        throw std::runtime_error("cannot start " + std::string(path));
    }

    // Feed the input and drain both outputs together, so that no pipe fills up.
    // The pipe of a non-blocking input stays open, and empty, until the end.
    std::size_t& fed = run.inputTaken;
    int feeding = keepInputOpen ? -1 : in.write;
    ::fcntl(in.write, F_SETFL, O_NONBLOCK);
    // Closing the write end at once gives the program an immediate end of input.
    if (!keepInputOpen && setup.input.empty()) {
        CloseFd(in.write);
        feeding = -1;
    }
    int pendingSignal = setup.signalWhenWaiting;
    while (out.read >= 0 || err.read >= 0) {
        // The signal goes out only after all input is handed over, read and followed by sleep, so
        // it meets the program at a known point.
        if (pendingSignal != 0 && feeding < 0 && WaitsForInput(in.write, pid)) {
            ::kill(pid, pendingSignal);
            pendingSignal = 0;
        }
        pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {feeding, POLLOUT, 0}};
        // While a signal waits, the program's state is looked at every 10 ms.
        if (::poll(fds, 3, pendingSignal != 0 ? 10 : -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // An error or hang-up must lead to the write as well; otherwise poll would keep returning
        // at once with nothing done.
        if (feeding >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = ::write(feeding, setup.input.data() + fed, setup.input.size() - fed);
            if (n > 0) fed += static_cast<std::size_t>(n);
            // If the program no longer reads, or never had this pipe as its input, the write fails
            // with EPIPE and feeding ends early. A full pipe or an interrupted call is just tried
            // again.
            const bool stuck = n < 0 && errno != EAGAIN && errno != EINTR;
            if (stuck || fed == setup.input.size()) {
                // With a signal pending the write end stays open, so the program sleeps in its
                // read instead of seeing the end of input, and WaitsForInput can still query the
                // pipe.
                if (pendingSignal == 0) CloseFd(in.write);
                feeding = -1;
            }
        }
        std::string* targets[2] = {&run.out, &run.err};
        int* sources[2] = {&out.read, &err.read};
        for (int i = 0; i < 2; ++i) {
            // A hang-up can come with data still in the pipe, so reading goes on until read
            // returns 0.
            if (*sources[i] < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            char buffer[65536];
            const ssize_t n = ::read(*sources[i], buffer, sizeof buffer);
            if (n > 0)
                targets[i]->append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                CloseFd(*sources[i]);
        }
    }
    CloseFd(in.write);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with code 1 gives 1 and 0; death by SIGTERM gives -1 and 15.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

}  // namespace

TProgramRun RunCli(const std::vector<std::string>& args, const std::string& input,
                   const std::string& locale, const std::vector<std::string>& moreEnvironment) {
    TRunSetup setup;
    setup.args = args;
    setup.input = input;
    return RunCliIn(setup, locale, moreEnvironment);
}

TProgramRun RunCli(const TRunSetup& setup) { return RunCliIn(setup, "C", {}); }

// A final line end adds no empty line, but empty lines between others are kept: "a\n\nb\n" gives
// "a", "" and "b", and an empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
