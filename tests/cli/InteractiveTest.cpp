#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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

}  // namespace
