#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

TEST(Utf8Locale, EncodesOutputAndDecodesInput) {
    if (!HasUtf8Locale()) GTEST_SKIP() << "no C.UTF-8 locale";
    EXPECT_EQ(RunCli({"2-3"}, "", "C.UTF-8").out,
              "Re = -1\nIm = 0\nr = 1\nphi = 3.14159265358979 = 180\xC2\xB0\n");
    EXPECT_EQ(RunCli({"2-3"}, "", "C").out,
              "Re = -1\nIm = 0\nr = 1\nphi = 3.14159265358979 = 180\xB0\n");

    // A character beyond Latin-1 arrives as "?", from the arguments and from stdin.
    // (The engine gives no meaning to the other Latin-1 characters above 127, so
    // the exact decoding is tested on the codec itself.)
    const std::string asQuestionMark = RunCli({"--tsv", "1+?"}).out;
    EXPECT_EQ(RunCli({"--tsv", "1+\xE2\x82\xAC"}, "", "C.UTF-8").out, asQuestionMark);
    EXPECT_EQ(RunCli({"--tsv"}, "1+\xE2\x82\xAC\n", "C.UTF-8").out, asQuestionMark);
}

// A German locale, whose decimal symbol is ",", compiled into the build folder
// (the system need not have it installed) by the first test that needs it.
class CommaLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        const fs::path locale = folder_ / "de_DE.UTF-8";
        std::error_code error;
        if (fs::exists(locale, error)) return;
        fs::create_directories(folder_, error);
        // Compiled under a name of its own and renamed, so that tests running at
        // the same time never see half a locale.
        char partial[] = BREVANTO_TEST_LOCALE_DIR "/partial-XXXXXX";
        if (mkdtemp(partial) == nullptr) return;
        const std::string command = "localedef -i de_DE -f UTF-8 '" + std::string(partial) +
                                    "/de_DE.UTF-8' >/dev/null 2>&1";
        // localedef may report warnings with a non-zero status and still build it.
        (void)std::system(command.c_str());
        fs::rename(fs::path(partial) / "de_DE.UTF-8", locale, error);
        fs::remove_all(partial, error);
    }
    void SetUp() override {
        if (!std::filesystem::exists(folder_ / "de_DE.UTF-8"))
            GTEST_SKIP() << "cannot compile the de_DE.UTF-8 locale";
    }

    static TProgramRun RunGerman(const std::vector<std::string>& args) {
        return RunCli(args, "", "de_DE.UTF-8", {"LOCPATH=" + folder_.string()});
    }

    static inline const std::filesystem::path folder_ = BREVANTO_TEST_LOCALE_DIR;
};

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
