#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CompiledLocale.h"
#include "RunProgram.h"

// The frozen corpus (tests/corpus/frozen.txt.gz, written by
// scripts/freeze-corpus.sh): tens of thousands of texts with the line that
// brevanto-cli --tsv printed for each under both unit letters and both decimal
// separators. Every text that does not use syntax added since must still give
// that line, bit for bit. Each text is evaluated on its own: the texts that
// could define a name or read "ans" are left out of the replayed stream, so no
// line sees a value carried from the line before.

namespace {

// Marks of syntax that gives meaning to texts that failed before: a definition
// ("="), the last result ("ans", in any case), the typed spellings of degrees,
// angle and parallel operator ("deg" in any case, "@", "||") and the operators
// written with characters beyond ASCII. Add the mark of any new syntax here. A
// text with a mark may change its line only where that line was a failure.
constexpr std::array<std::string_view, 13> kNewSyntaxMarks = {
    "=",
    "ans",
    "deg",
    "@",
    "||",
    "\xC2\xB0",      // degree sign
    "\xC2\xA6",      // broken bar, the parallel operator in Latin-1
    "\xE2\x88\xA0",  // angle
    "\xE2\x80\x96",  // double vertical line
    "\xE2\x88\x92",  // minus sign
    "\xC3\x97",      // multiplication sign
    "\xC2\xB7",      // middle dot
    "\xC3\xB7",      // division sign
};

bool UsesNewSyntax(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (std::string_view mark : kNewSyntaxMarks)
        if (lower.find(mark) != std::string::npos) return true;
    return false;
}

TEST(NewSyntaxMarks, ClassifyTexts) {
    struct Row {
        const char* text;
        bool isNew;
    };
    const Row rows[] = {{"a = 3", true},
                        {"f(z)=z^2", true},
                        {"ANS*2", true},
                        {"2\xC3\x97"
                         "3",
                         true},
                        {"30\xC2\xB0", true},
                        {"30DEG", true},
                        {"10@30", true},
                        {"1||2", true},
                        {"1|2", false},
                        {"x+1", false},
                        {"sin(3i+4)", false},
                        {"an s", false}};
    for (const Row& row : rows) EXPECT_EQ(UsesNewSyntax(row.text), row.isNew) << row.text;
}

struct TRecord {
    std::string text;   // as fed to the program
    std::string shown;  // as written in the corpus, for messages
    std::array<std::string, 4> lines;
};

// The four lines of a record, in the corpus's order.
struct TVariant {
    const char* unit;
    const char* locale;
};
constexpr std::array<TVariant, 4> kVariants = {
    {{"i", "C.UTF-8"}, {"j", "C.UTF-8"}, {"i", "de_DE.UTF-8"}, {"j", "de_DE.UTF-8"}}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes the corpus's escapes ("\\" and "\xNN").
std::string Unescape(std::string_view shown) {
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\\' && i + 1 < shown.size() && shown[i + 1] == '\\') {
            text += '\\';
            ++i;
        } else if (shown[i] == '\\' && i + 3 < shown.size() && shown[i + 1] == 'x') {
            text += static_cast<char>(HexDigit(shown[i + 2]) * 16 + HexDigit(shown[i + 3]));
            i += 3;
        } else {
            text += shown[i];
        }
    }
    return text;
}

std::vector<TRecord> ReadCorpus() {
    const std::string command = std::string("gzip -dc '") + BREVANTO_FROZEN_CORPUS + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::vector<TRecord> records;
    if (!pipe) return records;
    std::string all;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        all.append(buffer, n);
    const std::vector<std::string> lines = SplitLines(all);
    for (std::size_t i = 0; i + 4 < lines.size(); i += 5) {
        if (lines[i].rfind("> ", 0) != 0) {
            ADD_FAILURE() << "corpus line " << i + 1 << " does not start a record";
            break;
        }
        TRecord record;
        record.shown = lines[i].substr(2);
        record.text = Unescape(record.shown);
        for (std::size_t v = 0; v < 4; ++v) record.lines[v] = lines[i + 1 + v];
        records.push_back(std::move(record));
    }
    return records;
}

TProgramRun RunVariant(const TVariant& variant, const std::string& input) {
    std::vector<std::string> environment;
    if (std::string_view(variant.locale) != "C.UTF-8")
        environment.push_back("LOCPATH=" + std::string(CompiledLocaleFolder()));
    return RunCli({"--tsv", "--unit", variant.unit}, input, variant.locale, environment);
}

class FrozenCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite() { records_ = new std::vector<TRecord>(ReadCorpus()); }
    static void TearDownTestSuite() {
        delete records_;
        records_ = nullptr;
    }
    static std::vector<TRecord>* records_;
};
std::vector<TRecord>* FrozenCorpus::records_ = nullptr;

// Whether a corpus line reports a failure: its status, the first field, is not 0.
bool IsFailureLine(std::string_view line) { return line.rfind("0\t", 0) != 0; }

// Every line stays as frozen, except a failure of a text with new syntax: every
// text that evaluated keeps its status and its result bit for bit. As when the
// corpus was frozen, the texts with "=" run in a stream of their own, so that
// the names they define reach no other text.
TEST_F(FrozenCorpus, OldTextsGiveTheirOldLines) {
    ASSERT_GT(records_->size(), 10000u) << "the corpus could not be read";
    if (!CompileLocale("de_DE", "UTF-8")) GTEST_SKIP() << "cannot compile the de_DE.UTF-8 locale";
    for (const bool defining : {false, true}) {
        std::vector<const TRecord*> group;
        std::string input;
        for (const TRecord& record : *records_) {
            if ((record.text.find('=') != std::string::npos) != defining) continue;
            group.push_back(&record);
            input += record.text + "\n";
        }
        for (std::size_t v = 0; v < kVariants.size(); ++v) {
            SCOPED_TRACE(std::string("unit ") + kVariants[v].unit + ", " + kVariants[v].locale +
                         (defining ? ", defining texts" : ""));
            const TProgramRun run = RunVariant(kVariants[v], input);
            const std::vector<std::string> lines = SplitLines(run.out);
            ASSERT_EQ(lines.size(), group.size()) << run.err;
            for (std::size_t i = 0; i < group.size(); ++i) {
                const std::string& frozen = group[i]->lines[v];
                if (lines[i] != frozen && !(IsFailureLine(frozen) && UsesNewSyntax(group[i]->text)))
                    ADD_FAILURE() << "text: " << group[i]->shown << "\n  old: " << frozen
                                  << "\n  new: " << lines[i];
            }
        }
    }
}

// The texts with new syntax may change their lines, but each still gets one.
TEST_F(FrozenCorpus, NewSyntaxTextsEachGetALine) {
    std::size_t count = 0;
    std::string input;
    for (const TRecord& record : *records_)
        if (UsesNewSyntax(record.text)) {
            input += record.text + "\n";
            ++count;
        }
    const TProgramRun run = RunVariant(kVariants[0], input);
    EXPECT_EQ(SplitLines(run.out).size(), count) << run.err;
    EXPECT_NE(run.exitStatus, -1);
}

}  // namespace
