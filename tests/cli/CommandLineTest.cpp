/*
 * Feeds argument lists to ParseCommandLine and checks both what it returns, an error text that is
 * empty on success, and the TCommandLine it fills. Most cases are rows of one table, and each row
 * runs as a test of its own. The copy formats and the wording of errors have separate tests below.
 * Every call gets a fresh TCommandLine and an argument array that starts with the program name, as
 * main would receive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace {

struct CommandLineCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<const char*> args;  // without the program name
    // When true, the fields below are not compared, so such rows stop here.
    bool usageError;
    // From here on the defaults are what a command line without the matching option must give.
    // Rows fill the fields by position: to reach digits, "Digits21" has to spell out every field
    // before it, and a field inserted in the middle would shift the values of existing rows.
    char unit = 'i';
    bool tsv = false;
    bool help = false;
    std::vector<const char*> expressions = {};
    bool lineBuffered = false;
    bool noPrompt = false;
    TNotation notation = TNotation::Standard;
    int digits = 15;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const CommandLineCase& row, std::ostream* out) { *out << row.name; }

// Limits are tested from both sides: 14 and 22 digits are refused, while 21 is accepted. In
// "DoubleDashEndsOptions" the first "--" is consumed, and the second is kept as an expression
// because options have already ended.
const CommandLineCase kCases[] = {
    {"Nothing", {}, false},
    {"Expressions", {"1+2", "sin(3i+4)"}, false, 'i', false, false, {"1+2", "sin(3i+4)"}},
    {"Tsv", {"--tsv", "1"}, false, 'i', true, false, {"1"}},
    {"UnitJ", {"--unit", "j", "3j"}, false, 'j', false, false, {"3j"}},
    {"UnitIWithEquals", {"--unit=i"}, false, 'i'},
    {"UnitJWithEquals", {"--unit=j"}, false, 'j'},
    {"Help", {"--help"}, false, 'i', false, true},
    {"LineBuffered", {"--line-buffered", "1"}, false, 'i', false, false, {"1"}, true},
    {"NoPrompt", {"--no-prompt"}, false, 'i', false, false, {}, false, true},
    // A leading minus is an expression, not an option.
    {"MinusThree", {"-3", "-i", "-"}, false, 'i', false, false, {"-3", "-i", "-"}},
    {"OptionsAfterExpressions", {"1", "--tsv", "2"}, false, 'i', true, false, {"1", "2"}},
    {"DoubleDashEndsOptions", {"--", "--tsv", "--"}, false, 'i', false, false, {"--tsv", "--"}},
    {"EmptyExpression", {""}, false, 'i', false, false, {""}},
    {"UnknownOption", {"--tsb"}, true},
    {"UnknownOptionAfterExpression", {"1", "--x"}, true},
    {"UnitX", {"--unit", "x"}, true},
    {"UnitUpperCase", {"--unit", "J"}, true},
    {"UnitTwoLetters", {"--unit=ij"}, true},
    {"UnitMissing", {"--unit"}, true},
    {"UnitEmpty", {"--unit="}, true},
    {"NotationEng",
     {"--notation", "eng"},
     false,
     'i',
     false,
     false,
     {},
     false,
     false,
     TNotation::Engineering},
    {"NotationSciWithEquals",
     {"--notation=scientific"},
     false,
     'i',
     false,
     false,
     {},
     false,
     false,
     TNotation::Scientific},
    {"Digits21",
     {"--digits", "21", "1"},
     false,
     'i',
     false,
     false,
     {"1"},
     false,
     false,
     TNotation::Standard,
     21},
    {"DigitsWithEquals",
     {"--digits=17"},
     false,
     'i',
     false,
     false,
     {},
     false,
     false,
     TNotation::Standard,
     17},
    {"NotationUnknown", {"--notation", "fixed"}, true},
    {"NotationMissing", {"--notation"}, true},
    {"DigitsTooFew", {"--digits", "14"}, true},
    {"DigitsTooMany", {"--digits=22"}, true},
    {"DigitsNotANumber", {"--digits", "x"}, true},
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTable, Parses) {
    const CommandLineCase& row = GetParam();
    std::vector<const char*> argv{"brevanto-cli"};
    argv.insert(argv.end(), row.args.begin(), row.args.end());
    TCommandLine line;
    const std::string error = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), line);
    // Checks both directions: an unexpected error and a missing one each fail, and the message
    // shows the error text.
    EXPECT_EQ(!error.empty(), row.usageError) << error;
    if (row.usageError) return;
    EXPECT_EQ(line.unit, row.unit);
    EXPECT_EQ(line.tsv, row.tsv);
    EXPECT_EQ(line.help, row.help);
    EXPECT_EQ(line.lineBuffered, row.lineBuffered);
    EXPECT_EQ(line.noPrompt, row.noPrompt);
    EXPECT_EQ(line.notation, row.notation);
    EXPECT_EQ(line.digits, row.digits);
    // Stops the test on a mismatch, because the loop below would otherwise index past the end of
    // the shorter list.
    ASSERT_EQ(line.expressions.size(), row.expressions.size());
    for (std::size_t i = 0; i < row.expressions.size(); ++i)
        EXPECT_EQ(line.expressions[i], row.expressions[i]);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CommandLine, CopyFormats) {
    struct Row {
        std::vector<const char*> args;
        bool usageError;
        // Rows with a usage error leave this as {}, a filler that is never compared.
        TCopyFormat format;
    };
    const Row rows[] = {
        {{"--format", "phasor-rad"}, false, TCopyFormat::PhasorRad},
        {{"--format=python", "1"}, false, TCopyFormat::Python},
        {{"--format", "octave", "--digits", "21"}, false, TCopyFormat::Octave},
        {{"--format", "Rect"}, true, {}},
        {{"--format"}, true, {}},
        {{"--format=tsv", "--tsv"}, true, {}},
    };
    for (const Row& row : rows) {
        // Names the failing row by its first argument, so every row needs at least one.
        SCOPED_TRACE(row.args[0]);
        std::vector<const char*> argv{"brevanto-cli"};
        argv.insert(argv.end(), row.args.begin(), row.args.end());
        TCommandLine line;
        const std::string error =
            ParseCommandLine(static_cast<int>(argv.size()), argv.data(), line);
        EXPECT_EQ(!error.empty(), row.usageError) << error;
        if (!row.usageError) {
            EXPECT_EQ(line.format, row.format);
        }
    }
    // Without --format the field must stay unset rather than hold some default format, so callers
    // can tell the two apart.
    TCommandLine plain;
    const char* argv[] = {"brevanto-cli", "1"};
    EXPECT_TRUE(ParseCommandLine(2, argv, plain).empty());
    EXPECT_FALSE(plain.format.has_value());
}

TEST(CommandLine, ErrorNamesTheOffendingArgument) {
    const char* argv[] = {"brevanto-cli", "--frobnicate"};
    TCommandLine line;
    // Only the argument itself is looked for, so the rest of the message may be reworded. An empty
    // result, meaning success, would fail here too.
    EXPECT_NE(ParseCommandLine(2, argv, line).find("--frobnicate"), std::string::npos);
}

}  // namespace
