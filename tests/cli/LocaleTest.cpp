#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CompiledLocale.h"
#include "RunProgram.h"

// brevanto-cli under locales other than C: the encoding of input and output, and
// the decimal symbol of numbers in expressions and results.

namespace {

bool HasUtf8Locale() {
    const locale_t locale = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    freelocale(locale);
    return true;
}

// UTF-8, and the C and POSIX locales, which name no character set beyond
// ASCII: the degree sign is never the lone byte 0xB0 there.
TEST(Utf8Locale, EncodesOutputAndDecodesInput) {
    if (!HasUtf8Locale()) GTEST_SKIP() << "no C.UTF-8 locale";
    for (const char* locale : {"C.UTF-8", "C", "POSIX"}) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(RunCli({"2-3"}, "", locale).out,
                  "Re = -1\nIm = 0\nr = 1\nphi = 3.14159265358979 = 180\xC2\xB0\n");

        // A character beyond Latin-1 arrives as "?", from the arguments and from
        // stdin. (The engine gives no meaning to the other Latin-1 characters
        // above 127, so the exact decoding is tested on the codec itself.)
        const std::string asQuestionMark = RunCli({"--tsv", "1+?"}).out;
        EXPECT_EQ(RunCli({"--tsv", "1+\xE2\x82\xAC"}, "", locale).out, asQuestionMark);
        EXPECT_EQ(RunCli({"--tsv"}, "1+\xE2\x82\xAC\n", locale).out, asQuestionMark);
    }
}

TProgramRun RunInCompiledLocale(const std::vector<std::string>& args, const std::string& locale) {
    return RunCli(args, "", locale, {"LOCPATH=" + std::string(CompiledLocaleFolder())});
}

// A German locale, whose decimal symbol is ",", compiled by the first test that
// needs it.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CompileLocale("de_DE", "UTF-8"))
            GTEST_SKIP() << "cannot compile the de_DE.UTF-8 locale";
    }

    static TProgramRun RunGerman(const std::vector<std::string>& args) {
        return RunInCompiledLocale(args, "de_DE.UTF-8");
    }
};

// Eight-bit character sets other than UTF-8: the degree sign in the locale's
// own code (0xB0 in Latin-1, 0x9C in KOI8-R), and a character of the set beyond
// Latin-1 (KOI8-R 0xC1, a Cyrillic letter) read as "?".
TEST(CharsetLocale, DegreeSignInTheLocalesCode) {
    struct Row {
        const char* source;
        const char* charmap;
        const char* degreeSign;
    };
    const Row rows[] = {{"de_DE", "ISO-8859-1", "\xB0"}, {"ru_RU", "KOI8-R", "\x9C"}};
    for (const Row& row : rows)
        if (!CompileLocale(row.source, row.charmap))
            GTEST_SKIP() << "cannot compile the locale " << row.source << "." << row.charmap;
    const std::string asQuestionMark = RunCli({"--tsv", "1+?"}).out;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.charmap);
        const std::string locale = std::string(row.source) + "." + row.charmap;
        // Both locales write the decimal comma.
        EXPECT_EQ(RunInCompiledLocale({"2-3"}, locale).out,
                  "Re = -1\nIm = 0\nr = 1\nphi = 3,14159265358979 = 180" +
                      std::string(row.degreeSign) + "\n");
        if (std::string(row.charmap) == "KOI8-R") {
            EXPECT_EQ(RunInCompiledLocale({"--tsv", "1+\xC1"}, locale).out, asQuestionMark);
        }
    }
}

TEST_F(CommaLocale, ResultsUseTheComma) {
    EXPECT_EQ(RunGerman({"sin(3i+4)"}).out,
              "Re = -7,61923172032141\nIm = -6,548120040911\nr = 10,0464206600228\n"
              "phi = -2,43165515805077 = -139,323577787526\xC2\xB0\n");
}

TEST_F(CommaLocale, HexFloatsKeepThePoint) {
    // The same bits as under C: only the separators of the number texts differ.
    const std::string german = RunGerman({"--tsv", "sin(3i+4)", "1/3"}).out;
    std::string expected = RunCli({"--tsv", "sin(3i+4)", "1/3"}).out;
    std::size_t field = 0;
    for (char& c : expected) {
        if (c == '\t') ++field;
        if (c == '\n') field = 0;
        if (c == '.' && field >= 1 && field <= 5) c = ',';
    }
    EXPECT_EQ(german, expected);
}

TEST_F(CommaLocale, ExpressionsReadTheComma) {
    const TProgramRun run = RunGerman({"--tsv", "0,5", "0.5"});
    EXPECT_EQ(run.out,
              "0\t0,5\t0\t0,5\t0\t0\t0x8p-4\t0x0p+0\n2\tSyntax Error: Invalid expression\n");
    EXPECT_EQ(run.exitStatus, 1);
}

}  // namespace
