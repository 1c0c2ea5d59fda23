#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"

// Golden files: tests/golden/*.tsv, one case per line:
//   <expression> TAB <the line that brevanto-cli --tsv prints for it>
// Lines that begin with "#" and empty lines are skipped, but a first line
// "#! <options>" gives more options for the run, separated by blanks. All cases
// of a file go through one run of brevanto-cli --tsv under LC_ALL=C, on standard
// input; with "--format F" among the options, without --tsv, and every case is
// a result written in that copy format.

namespace {

namespace fs = std::filesystem;

struct GoldenCase {
    int lineNumber;
    std::string expression;
    std::string expected;
};

std::vector<std::string> GoldenFiles() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(BREVANTO_GOLDEN_DIR))
        if (entry.path().extension() == ".tsv") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<GoldenCase> ReadCases(const fs::path& path, std::vector<std::string>& options) {
    std::vector<GoldenCase> cases;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (number == 1 && line.rfind("#! ", 0) == 0) {
            std::istringstream words(line.substr(3));
            for (std::string word; words >> word;) options.push_back(word);
        }
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            ADD_FAILURE() << path.filename() << ":" << number << ": no tab";
            continue;
        }
        cases.push_back({number, line.substr(0, tab), line.substr(tab + 1)});
    }
    return cases;
}

class GoldenFile : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenFile, MatchesTheCommandLine) {
    const fs::path path = fs::path(BREVANTO_GOLDEN_DIR) / GetParam();
    std::vector<std::string> options{"--tsv"};
    const std::vector<GoldenCase> cases = ReadCases(path, options);
    ASSERT_FALSE(cases.empty());
    const bool copyFormat = std::find(options.begin(), options.end(), "--format") != options.end();
    if (copyFormat) options.erase(options.begin());
    std::string input;
    bool allSucceed = true;
    for (const GoldenCase& golden : cases) {
        input += golden.expression + "\n";
        if (!copyFormat && golden.expected.rfind("0\t", 0) != 0) allSucceed = false;
    }

    const TProgramRun run = RunCli(options, input);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(GetParam() + ":" + std::to_string(cases[i].lineNumber) + ": " +
                     cases[i].expression);
        EXPECT_EQ(lines[i], cases[i].expected);
    }
    EXPECT_EQ(run.exitStatus, allSucceed ? 0 : 1);
    EXPECT_EQ(run.err, "");
}

std::string FileTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenFile, ::testing::ValuesIn(GoldenFiles()), FileTestName);

// tests/golden/window_lines.txt: what brevanto-cli prints without --tsv. A line
// "> <expression>" is one input line; the lines after it, up to the next one,
// are what it prints for it. Lines that begin with "#" are skipped. All inputs go
// through one run under LC_ALL=C, on standard input.
TEST(GoldenWindowLines, MatchTheCommandLine) {
    std::ifstream file(fs::path(BREVANTO_GOLDEN_DIR) / "window_lines.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::string input;
    std::vector<std::string> expected;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with("#")) continue;
        if (line.starts_with("> ")) {
            input += line.substr(2) + "\n";
            expected.push_back("");
        } else {
            ASSERT_FALSE(expected.empty()) << "output before the first input: " << line;
            expected.back() += line + "\n";
        }
    }
    ASSERT_FALSE(expected.empty());

    const TProgramRun run = RunCli({}, input);
    // Compared case by case: each case's output begins with its own first line.
    std::string rest = run.out;
    for (const std::string& block : expected) {
        SCOPED_TRACE(block.substr(0, block.find('\n')));
        ASSERT_EQ(rest.substr(0, block.size()), block);
        rest.erase(0, block.size());
    }
    EXPECT_EQ(rest, "");
    EXPECT_EQ(run.err, "");
}

}  // namespace
