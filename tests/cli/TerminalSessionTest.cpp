#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "RunProgram.h"

namespace {

constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kCtrlD = "\x04";
constexpr std::string_view kSinResult = "Re = -7.61923172032141";

// A folder of its own in the build tree, for the history file of one test.
std::string NewHomeFolder() {
    std::string folder = BREVANTO_TEST_SESSION_DIR "/home-XXXXXX";
    ::mkdir(BREVANTO_TEST_SESSION_DIR, 0700);
    if (::mkdtemp(folder.data()) == nullptr) return {};
    return folder;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// brevanto-cli on a pseudo-terminal of 80 by 24, as a person at a terminal
// starts it: both standard input and output are the terminal.
class TTerminalRun {
public:
    TTerminalRun(const std::string& home, bool noColour, std::vector<std::string> args = {})
        : editing_(std::find(args.begin(), args.end(), "--no-prompt") == args.end()) {
        std::vector<std::string> environment{"LC_ALL=C", "TERM=xterm", "HOME=" + home,
                                             "XDG_CONFIG_HOME=" + home + "/config"};
        if (noColour) environment.emplace_back("NO_COLOR=1");
        std::vector<std::string> argvText{CliPath()};
        argvText.insert(argvText.end(), args.begin(), args.end());
        // Everything the child needs is prepared before the fork.
        std::vector<char*> argv;
        for (std::string& arg : argvText) argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        winsize size{24, 80, 0, 0};
        pid_ = ::forkpty(&terminal_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~TTerminalRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ExitStatus();
        }
        if (terminal_ >= 0) ::close(terminal_);
    }
    TTerminalRun(const TTerminalRun&) = delete;
    TTerminalRun& operator=(const TTerminalRun&) = delete;

    bool Started() const { return pid_ > 0; }

    // Types keys once the line editor reads the keyboard key by key. Keys
    // that come while the terminal is still in line mode are read later, but
    // Ctrl+D there is not an end of input any more.
    void Type(std::string_view keys) {
        if (editing_) {
            ASSERT_TRUE(AwaitKeyByKeyInput()) << screen_;
        }
        ASSERT_EQ(::write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads the screen until text appears after what earlier calls found;
    // false when the program ends or goes quiet for long before (a hang
    // guard, not a time limit on the program).
    bool WaitFor(std::string_view text) {
        for (;;) {
            const std::size_t at = screen_.find(text, searchFrom_);
            if (at != std::string::npos) {
                searchFrom_ = at + text.size();
                return true;
            }
            pollfd ready{terminal_, POLLIN, 0};
            if (::poll(&ready, 1, 30000) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::read(terminal_, buffer, sizeof buffer);
            if (n <= 0) return false;
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // The terminal's settings are shared by both its sides: the editor has
    // taken the keyboard when line mode (ICANON) is off. False when that has
    // not happened for long (a hang guard).
    bool AwaitKeyByKeyInput() const {
        const timespec pause{0, 1000000};
        for (int tries = 0; tries < 30000; ++tries) {
            termios settings{};
            if (::tcgetattr(terminal_, &settings) != 0) return false;
            if ((settings.c_lflag & ICANON) == 0) return true;
            ::nanosleep(&pause, nullptr);
        }
        return false;
    }

    // Waits for the program to end: its exit status, -1 when a signal ended it.
    int ExitStatus() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Waits for the next prompt, types keys that should end the program and
    // returns its exit status; -2 when no prompt came or the keys could not
    // be typed (the destructor then ends the program).
    int EndAtPrompt(std::string_view keys) {
        if (!WaitFor("> ")) return -2;
        Type(keys);
        if (::testing::Test::HasFatalFailure()) return -2;
        return ExitStatus();
    }

    // Everything the program showed, for failure messages.
    const std::string& Screen() const { return screen_; }

private:
    bool editing_;  // the program shows a prompt and edits lines
    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string screen_;
    std::size_t searchFrom_ = 0;
};

class TerminalSession : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = NewHomeFolder();
        ASSERT_FALSE(home_.empty());
    }
    void TearDown() override {
        if (!home_.empty()) std::filesystem::remove_all(home_);
    }
    std::string HistoryFile() const { return home_ + "/config/ZORV/Brevanto-cli-history.txt"; }
    std::string home_;
};

TEST_F(TerminalSession, PromptResultAndUpRecallsTheLine) {
    TTerminalRun run(home_, true);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("sin(3i+4)\r");
    EXPECT_TRUE(run.WaitFor(kSinResult)) << run.Screen();
    EXPECT_TRUE(run.WaitFor("phi = -2.43165515805077 = -139.323577787526\xC2\xB0")) << run.Screen();
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    // Up puts the line back; Enter evaluates it again.
    run.Type(kUp);
    EXPECT_TRUE(run.WaitFor("sin(3i+4)")) << run.Screen();
    run.Type("\r");
    EXPECT_TRUE(run.WaitFor(kSinResult)) << run.Screen();
    EXPECT_EQ(run.EndAtPrompt(kCtrlD), 0) << run.Screen();
}

// Tab completes a function name with its parenthesis, in the case typed;
// Enter then evaluates the completed line.
TEST_F(TerminalSession, TabCompletesFunctionNames) {
    TTerminalRun run(home_, true);
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("arct\t");
    EXPECT_TRUE(run.WaitFor("an(")) << run.Screen();
    run.Type("1)\r");
    EXPECT_TRUE(run.WaitFor("Re = 0.785398163397448")) << run.Screen();
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("2*ARCT\t1)\r");
    EXPECT_TRUE(run.WaitFor("Re = 1.5707963267949")) << run.Screen();
    run.Type("quit\r");
    EXPECT_EQ(run.ExitStatus(), 0) << run.Screen();
}

// Tab offers ans and what the session defined, a function with its parenthesis.
TEST_F(TerminalSession, TabCompletesTheSessionsDefinitions) {
    TTerminalRun run(home_, true);
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("velocity = 3+4i\r");
    ASSERT_TRUE(run.WaitFor("Re = 3")) << run.Screen();
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("twice(z) = 2*z\r");
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("twi\tvelo\t)\r");
    EXPECT_TRUE(run.WaitFor("Re = 6")) << run.Screen();
    run.Type("ans\t+1\r");
    EXPECT_TRUE(run.WaitFor("Re = 7")) << run.Screen();
    EXPECT_EQ(run.EndAtPrompt(kCtrlD), 0) << run.Screen();
}

TEST_F(TerminalSession, HistoryPersistsAcrossSessions) {
    {
        TTerminalRun first(home_, true);
        ASSERT_TRUE(first.WaitFor("> ")) << first.Screen();
        first.Type("sin(3i+4)\r");
        ASSERT_TRUE(first.WaitFor(kSinResult)) << first.Screen();
        EXPECT_EQ(first.EndAtPrompt(kCtrlD), 0) << first.Screen();
    }
    EXPECT_EQ(ReadFile(HistoryFile()), "sin(3i+4)\n");

    TTerminalRun second(home_, true);
    ASSERT_TRUE(second.WaitFor("> ")) << second.Screen();
    second.Type(kUp);
    second.Type("\r");
    EXPECT_TRUE(second.WaitFor(kSinResult)) << second.Screen();
    second.Type("exit\r");
    EXPECT_EQ(second.ExitStatus(), 0) << second.Screen();
}

// A failure shows the caret line and hint, in colour unless NO_COLOR is set;
// Ctrl+D still ends the session with status 0.
TEST_F(TerminalSession, FailuresInColourUnlessNoColor) {
    for (const bool noColour : {false, true}) {
        SCOPED_TRACE(noColour ? "NO_COLOR=1" : "colour");
        TTerminalRun run(home_, noColour);
        ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
        run.Type("(1\r");
        if (noColour) {
            EXPECT_TRUE(run.WaitFor("\nWrong parentheses\r\n")) << run.Screen();
            EXPECT_TRUE(run.WaitFor("\n  ^\r\n")) << run.Screen();
        } else {
            EXPECT_TRUE(run.WaitFor("\x1b[1;31mWrong parentheses\x1b[0m\r\n")) << run.Screen();
            EXPECT_TRUE(run.WaitFor("  \x1b[31m^\x1b[0m\r\n")) << run.Screen();
        }
        EXPECT_EQ(run.EndAtPrompt(kCtrlD), 0) << run.Screen();
    }
}

TEST_F(TerminalSession, CommandsHelpAndUnit) {
    TTerminalRun run(home_, true);
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("help\r");
    EXPECT_TRUE(run.WaitFor("man brevanto-cli")) << run.Screen();
    run.Type(":unit j\r");
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("2j*j\r");
    EXPECT_TRUE(run.WaitFor("Re = -2\r\n")) << run.Screen();
    run.Type(":unit\r");
    EXPECT_TRUE(run.WaitFor("unit j\r\n")) << run.Screen();
    run.Type(":precision 21\r");
    EXPECT_TRUE(run.WaitFor("unknown command ':precision'")) << run.Screen();
    run.Type(":notation eng\r");
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type("1/2950\r");
    EXPECT_TRUE(run.WaitFor("Re = 338.983050847458E-6\r\n")) << run.Screen();
    run.Type(":digits 21\r");
    ASSERT_TRUE(run.WaitFor("> ")) << run.Screen();
    run.Type(":digits\r");
    EXPECT_TRUE(run.WaitFor("digits 21\r\n")) << run.Screen();
    run.Type("QUIT\r");
    EXPECT_EQ(run.ExitStatus(), 0) << run.Screen();
    // Commands go into the history like expressions.
    EXPECT_EQ(ReadFile(HistoryFile()),
              "help\n:unit j\n2j*j\n:unit\n:precision 21\n:notation eng\n1/2950\n:digits "
              "21\n:digits\nQUIT\n");
}

// With --no-prompt a terminal is read like a pipe: no prompt, no history.
TEST_F(TerminalSession, NoPromptReadsPlainLines) {
    TTerminalRun run(home_, true, {"--no-prompt"});
    run.Type("1+1\n");
    EXPECT_TRUE(run.WaitFor("Re = 2\r\n")) << run.Screen();
    run.Type(kCtrlD);
    EXPECT_EQ(run.ExitStatus(), 0) << run.Screen();
    EXPECT_EQ(run.Screen().find("> "), std::string::npos) << run.Screen();
    EXPECT_NE(::access(HistoryFile().c_str(), F_OK), 0);
}

}  // namespace
