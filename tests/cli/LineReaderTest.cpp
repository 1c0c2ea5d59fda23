#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/LineReader.h"

namespace {

// The lines of input fed in pieces cut at the given points.
std::vector<std::string> SplitAt(const std::string& input, const std::vector<std::size_t>& cuts) {
    std::vector<std::string> lines;
    const TLineHandler collect = [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    };
    TLineSplitter splitter;
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        splitter.Feed(std::string_view(input).substr(from, cut - from), collect);
        from = cut;
    }
    splitter.Feed(std::string_view(input).substr(from), collect);
    splitter.Finish(collect);
    return lines;
}

struct SplitCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

// Each input gives the same lines whole, cut once at every point and fed byte
// by byte: a CR LF or a byte order mark cut in two is still one.
TEST(LineSplitter, LinesDoNotDependOnThePieces) {
    const SplitCase cases[] = {
        {"AllLineEnds", "1\r\n2\r3\n\r\n4", {"1", "2", "3", "", "4"}},
        {"ByteOrderMark",
         "\xEF\xBB\xBF"
         "1\n",
         {"1"}},
        {"MarkOnlyAtTheStart",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "1",
         {"\xEF\xBB\xBF"
          "1"}},
        {"CutMark",
         "\xEF\xBB"
         "1\n",
         {"\xEF\xBB"
          "1"}},
        {"CutMarkAtTheEnd", "\xEF\xBB", {"\xEF\xBB"}},
        {"NulAndHighBytes", std::string("1\0\xFF\n", 4), {std::string("1\0\xFF", 3)}},
        {"EmptyLines", "\n\r\r\n\r", {"", "", "", ""}},
        {"Nothing", "", {}},
    };
    for (const SplitCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitAt(row.input, {}), row.lines);
        for (std::size_t cut = 0; cut <= row.input.size(); ++cut)
            EXPECT_EQ(SplitAt(row.input, {cut}), row.lines) << "cut at " << cut;
        std::vector<std::size_t> everyByte;
        for (std::size_t cut = 1; cut < row.input.size(); ++cut) everyByte.push_back(cut);
        EXPECT_EQ(SplitAt(row.input, everyByte), row.lines);
    }
}

// A handler that asks to stop gets no further line.
TEST(LineSplitter, StopsWhenAsked) {
    std::vector<std::string> lines;
    TLineSplitter splitter;
    const bool goOn = splitter.Feed("1\n2\n3\n", [&lines](std::string_view line) {
        lines.emplace_back(line);
        return lines.size() < 2;
    });
    EXPECT_FALSE(goOn);
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(splitter.LineCount(), 2u);
}

}  // namespace
