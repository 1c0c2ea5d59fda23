#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace {

// Reads from fd until text holds a complete line or the program has gone
// quiet for a long time (a hang guard, not a time limit on the program).
std::string ReadLine(int fd) {
    std::string text;
    while (text.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 30000) <= 0) break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// With a terminal as standard input, each result is written as soon as its line
// has been read, while the input is still open.
TEST(Cli, TerminalInputGetsEachResultAtOnce) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
        GTEST_SKIP() << "no pseudo-terminal";
    const int userSide = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(userSide, 0);
    int results[2];
    ASSERT_EQ(::pipe(results), 0);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, userSide, 0);
    posix_spawn_file_actions_adddup2(&actions, results[1], 1);
    posix_spawn_file_actions_addclose(&actions, terminal);
    posix_spawn_file_actions_addclose(&actions, results[0]);
    std::string program = CliPath();
    std::string tsv = "--tsv";
    char* argv[] = {program.data(), tsv.data(), nullptr};
    std::string localeVar = "LC_ALL=C";
    char* envp[] = {localeVar.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(userSide);
    ::close(results[1]);

    ASSERT_EQ(::write(terminal, "1+1\n", 4), 4);
    EXPECT_EQ(ReadLine(results[0]), "0\t2\t0\t2\t0\t0\t0x8p-2\t0x0p+0\n");
    ASSERT_EQ(::write(terminal, "(1\n", 3), 3);
    EXPECT_EQ(ReadLine(results[0]), "1\tWrong parentheses\n");

    // End of input (Ctrl-D at the start of a line) ends the program.
    ASSERT_EQ(::write(terminal, "\x04", 1), 1);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    ::close(results[0]);
    ::close(terminal);
}

// Starts brevanto-cli --tsv plus args under LC_ALL=C with the given standard
// input and output; every descriptor in closeInChild is closed in the program.
pid_t StartCli(const std::vector<std::string>& args, int in, int out,
               const std::vector<int>& closeInChild) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    for (const int fd : closeInChild) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> argvText{CliPath(), "--tsv"};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvText) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::string localeVar = "LC_ALL=C";
    char* envp[] = {localeVar.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, CliPath(), &actions, nullptr, argv.data(), envp) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Used as a co-process over two pipes, --line-buffered answers each line while
// the input is still open (without it the results wait for a full block).
TEST(Cli, LineBufferedAnswersEachLineAtOnce) {
    int questions[2];
    int answers[2];
    ASSERT_EQ(::pipe(questions), 0);
    ASSERT_EQ(::pipe(answers), 0);
    const pid_t pid =
        StartCli({"--line-buffered"}, questions[0], answers[1], {questions[1], answers[0]});
    ASSERT_GT(pid, 0);
    ::close(questions[0]);
    ::close(answers[1]);

    ASSERT_EQ(::write(questions[1], "1+1\n", 4), 4);
    EXPECT_EQ(ReadLine(answers[0]), "0\t2\t0\t2\t0\t0\t0x8p-2\t0x0p+0\n");
    ASSERT_EQ(::write(questions[1], "(1\r", 3), 3);
    EXPECT_EQ(ReadLine(answers[0]), "1\tWrong parentheses\n");
    ::close(questions[1]);
    EXPECT_EQ(ExitStatus(pid), 1);
    ::close(answers[0]);
}

// With a terminal as standard output, each result appears at once even when the
// input is a pipe that stays open.
TEST(Cli, TerminalOutputGetsEachResultAtOnce) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
        GTEST_SKIP() << "no pseudo-terminal";
    const int screen = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(screen, 0);
    int questions[2];
    ASSERT_EQ(::pipe(questions), 0);
    const pid_t pid = StartCli({}, questions[0], screen, {questions[1], terminal});
    ASSERT_GT(pid, 0);
    ::close(questions[0]);
    ::close(screen);

    ASSERT_EQ(::write(questions[1], "1+1\n", 4), 4);
    std::string shown = ReadLine(terminal);
    // The terminal turns the line end into CR LF.
    std::erase(shown, '\r');
    EXPECT_EQ(shown, "0\t2\t0\t2\t0\t0\t0x8p-2\t0x0p+0\n");
    ::close(questions[1]);
    EXPECT_EQ(ExitStatus(pid), 0);
    ::close(terminal);
}

}  // namespace
