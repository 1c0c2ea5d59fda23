#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/HistoryFile.h"

namespace {

class HistoryFile : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir(BREVANTO_TEST_SESSION_DIR, 0700);
        folder_ = BREVANTO_TEST_SESSION_DIR "/history-XXXXXX";
        ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
        path_ = folder_ + "/ZORV/Brevanto-cli-history.txt";
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    void WriteFile(const std::string& path, const std::string& text) {
        ::mkdir((folder_ + "/ZORV").c_str(), 0700);
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string folder_;
    std::string path_;
};

TEST(HistoryFilePath, FromTheEnvironment) {
    struct Row {
        const char* xdg;
        const char* home;
        const char* path;
    };
    const Row rows[] = {
        {"/x", "/h", "/x/ZORV/Brevanto-cli-history.txt"},
        {nullptr, "/h", "/h/.config/ZORV/Brevanto-cli-history.txt"},
        {"", "/h", "/h/.config/ZORV/Brevanto-cli-history.txt"},
        // A relative XDG_CONFIG_HOME is to be ignored.
        {"rel", "/h", "/h/.config/ZORV/Brevanto-cli-history.txt"},
        {nullptr, nullptr, ""},
        {nullptr, "rel", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.xdg ? row.xdg : "(unset)") + " " +
                     (row.home ? row.home : "(unset)"));
        EXPECT_EQ(HistoryFilePath(row.xdg, row.home), row.path);
    }
}

// The folder and the file are made private; entries come back oldest first;
// a repeat of the last entry, an empty line and one with a line end are not kept.
TEST_F(HistoryFile, AppendsAndReadsBack) {
    EXPECT_TRUE(AppendToHistoryFile(path_, "sin(3i+4)"));
    EXPECT_TRUE(AppendToHistoryFile(path_, "sin(3i+4)"));
    EXPECT_TRUE(AppendToHistoryFile(path_, "1+1"));
    EXPECT_FALSE(AppendToHistoryFile(path_, ""));
    EXPECT_FALSE(AppendToHistoryFile(path_, "2\n3"));
    EXPECT_EQ(ReadFile(path_), "sin(3i+4)\n1+1\n");
    EXPECT_EQ(ReadHistoryFile(path_), (std::vector<std::string>{"sin(3i+4)", "1+1"}));
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((folder_ + "/ZORV").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// What another session wrote meanwhile stays; the oldest entries go beyond the
// cap, and an overlong entry is not remembered.
TEST_F(HistoryFile, KeepsOtherSessionsAndTheCap) {
    std::string text;
    for (std::size_t i = 0; i < kHistoryEntries; ++i) text += std::to_string(i) + "\n";
    WriteFile(path_, text);
    EXPECT_TRUE(AppendToHistoryFile(path_, "new"));
    EXPECT_FALSE(AppendToHistoryFile(path_, std::string(kHistoryEntryBytes + 1, '1')));
    const std::vector<std::string> entries = ReadHistoryFile(path_);
    ASSERT_EQ(entries.size(), kHistoryEntries);
    EXPECT_EQ(entries.front(), "1");
    EXPECT_EQ(entries[kHistoryEntries - 2], std::to_string(kHistoryEntries - 1));
    EXPECT_EQ(entries.back(), "new");
}

// A file of some other making: overlong lines are skipped, and of a file
// beyond the size cap only its end is read, from the first whole line.
TEST_F(HistoryFile, ReadsOnlyWhatFits) {
    WriteFile(path_, std::string(kHistoryEntryBytes + 1, 'x') + "\n1+1\n\n2+2");
    EXPECT_EQ(ReadHistoryFile(path_), (std::vector<std::string>{"1+1", "2+2"}));
    WriteFile(path_, std::string(kHistoryFileBytes, 'x') + "\nlast\n");
    EXPECT_EQ(ReadHistoryFile(path_), (std::vector<std::string>{"last"}));
}

// A symbolic link in the file's place is neither followed nor replaced, and
// neither is a folder.
TEST_F(HistoryFile, RefusesWhatIsNotARegularFile) {
    const std::string target = folder_ + "/target";
    std::ofstream(target) << "secret\n";
    ::mkdir((folder_ + "/ZORV").c_str(), 0700);
    ASSERT_EQ(::symlink(target.c_str(), path_.c_str()), 0);
    EXPECT_TRUE(ReadHistoryFile(path_).empty());
    EXPECT_FALSE(AppendToHistoryFile(path_, "1+1"));
    EXPECT_EQ(ReadFile(target), "secret\n");
    struct stat info {};
    ASSERT_EQ(::lstat(path_.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));

    ASSERT_EQ(::unlink(path_.c_str()), 0);
    ASSERT_EQ(::mkdir(path_.c_str(), 0700), 0);
    EXPECT_TRUE(ReadHistoryFile(path_).empty());
    EXPECT_FALSE(AppendToHistoryFile(path_, "1+1"));
}

// No file, or a folder that cannot be made: nothing to read, nothing written.
TEST_F(HistoryFile, MissingAndUnwritable) {
    EXPECT_TRUE(ReadHistoryFile(path_).empty());
    EXPECT_FALSE(AppendToHistoryFile("/proc/no-such/ZORV/h.txt", "1+1"));
}

}  // namespace
