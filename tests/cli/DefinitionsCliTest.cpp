/*
 * Runs brevanto-cli as a separate process and checks what one line of a stream leaves behind for
 * the lines after it: variables, functions and the last result. The same short calculation is fed
 * once on standard input and once with its definitions read through --load, and both must print
 * the same results. The --load tests keep their files in a temporary folder that is made and
 * removed around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunProgram.h"

// "ans", variables and functions in a stream of brevanto-cli, and --load.

namespace {

// The order matters: abs(a) needs a and gives 5, and ans*2 then reads that 5 and gives 10.
const std::string kLines = "a = 3+4i\nabs(a)\nans*2\nf(z) = z^2+1\nf(i)\n";

// Expects the result of abs(a) at index first and that of ans*2 right after it. The last two
// fields are the exact parts in hexadecimal: 0xap-1 is 10/2 = 5. A failed ASSERT leaves only this
// helper, so callers check the line count themselves before they index further.
void ExpectCarriedResults(const std::vector<std::string>& lines, std::size_t first) {
    ASSERT_GE(lines.size(), first + 4);
    EXPECT_EQ(lines[first], "0\t5\t0\t5\t0\t0\t0xap-1\t0x0p+0");
    EXPECT_EQ(lines[first + 1], "0\t10\t0\t10\t0\t0\t0xap+0\t0x0p+0");
}

TEST(DefinitionsCli, ResultsAndDefinitionsCarryForward) {
    // The last line computes f(i) without the function, for comparison.
    const TProgramRun run = RunCli({"--tsv"}, kLines + "i^2+1\n");
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;
    // The exact parts read 0xcp-2 = 12/4 = 3 and 0x8p-1 = 8/2 = 4.
    EXPECT_EQ(lines[0], "0\t3\t4\t5\t0.927295218001612\t53.130102354156\t0xcp-2\t0x8p-1");
    ExpectCarriedResults(lines, 1);
    EXPECT_EQ(lines[3], "0\tf(z) = z^2+1");
    // Comparing the two lines with each other demands the same result bit for bit, without writing
    // it out here.
    EXPECT_EQ(lines[4], lines[5]);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");

    // The arguments form a stream too; without --tsv a definition is shown as
    // written and a refusal with its hint.
    const TProgramRun arguments = RunCli({"g(w) = 2*w", "g(21)", "pi = 3"});
    EXPECT_EQ(arguments.out,
              "g(w) = 2*w\nRe = 42\nIm = 0\nr = 42\nphi = 0 = 0\xC2\xB0\n"
              "Invalid definition\n  pi = 3\n  ^^\n  'pi' is a constant and cannot be "
              "redefined\n");
    // One refused line makes the whole run end with 1, although the lines before it succeeded.
    EXPECT_EQ(arguments.exitStatus, 1);
}

TEST(DefinitionsCli, EachRunStartsWithoutDefinitions) {
    EXPECT_EQ(RunCli({"--tsv", "a = 1"}).exitStatus, 0);
    // The variable from the run above is unknown here, and ans reads as zero before there is any
    // result.
    EXPECT_EQ(RunCli({"--tsv", "a", "ans"}).out,
              "2\tSyntax Error: Invalid expression\n0\t0\t0\t0\t0\t0\t0x0p+0\t0x0p+0\n");
}

class LoadOption : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("cli-load-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder_ / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path folder_;
};

TEST_F(LoadOption, ReadsSavedAndHandWrittenDefinitions) {
    const std::string saved = Write("saved.txt",
                                    "# saved\n"
                                    "a = 0xcp-2 0x8p-1\n"
                                    "f(z) = z^2+1\n");
    // Loaded definitions print nothing, so four input lines give four output lines and the results
    // start at index 0.
    const TProgramRun run = RunCli({"--tsv", "--load", saved}, "abs(a)\nans*2\nf(i)\ni^2+1\n");
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out << run.err;
    ExpectCarriedResults(lines, 0);
    EXPECT_EQ(lines[2], lines[3]);
    EXPECT_EQ(run.err, "");

    const std::string damaged = Write("damaged.txt", "a = 3+4i\nb = 0xq 0x1p+0\nc(z) = 1\n");
    const TProgramRun partly = RunCli({"--tsv", "--load=" + damaged, "a"});
    EXPECT_EQ(partly.out, "0\t3\t4\t5\t0.927295218001612\t53.130102354156\t0xcp-2\t0x8p-1\n");
    // Two of the three lines are refused, yet they share one message, the variable from the good
    // line still works and the exit status stays 0.
    EXPECT_NE(partly.err.find(damaged + ": skipped 2 lines"), std::string::npos) << partly.err;
    EXPECT_EQ(SplitLines(partly.err).size(), 1u);
    EXPECT_EQ(partly.exitStatus, 0);
}

TEST_F(LoadOption, AFileThatCannotBeReadStopsTheRun) {
    const TProgramRun missing = RunCli({"--tsv", "--load", (folder_ / "none").string(), "1"});
    // Even the valid expression "1" is not evaluated once the load has failed.
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("cannot open"), std::string::npos);
    EXPECT_EQ(missing.exitStatus, 1);
    // A missing file name is a usage error with status 2, unlike the 1 for a file that cannot be
    // read.
    EXPECT_EQ(RunCli({"--load"}).exitStatus, 2);

    // An endless source is cut off at the cap, not read until memory runs out.
    const TProgramRun endless = RunCli({"--tsv", "--load", "/dev/zero", "1"});
    EXPECT_EQ(endless.out, "");
    EXPECT_NE(endless.err.find("larger than 16 MiB"), std::string::npos) << endless.err;
    EXPECT_EQ(endless.exitStatus, 1);
}

// The file is the user's own choice: a link to it is followed.
TEST_F(LoadOption, ALinkToTheFileIsFollowed) {
    const std::string target = Write("target.txt", "a = 2\n");
    const std::filesystem::path link = folder_ / "link.txt";
    std::filesystem::create_symlink(target, link);
    const TProgramRun run = RunCli({"--tsv", "--load", link.string(), "a*3"});
    // rfind from position 0 is a prefix test: only the status and the first three numbers are
    // compared, with 2*3 = 6.
    EXPECT_EQ(run.out.rfind("0\t6\t0\t6\t", 0), 0u) << run.out << run.err;
    EXPECT_EQ(run.exitStatus, 0);
}

}  // namespace
