/*
 * Runs the command-line program through RunCli and compares its standard output, error output and
 * exit status with what is expected. Short cases with literal output stand in a table that drives
 * CliTable; the Cli tests cover input that is long, generated or computed, and check it by rule,
 * against a second run or against TComplex in this process. The exit status is 0 when all
 * expressions succeed, 1 when one fails or the output cannot be written, and 2 for a wrong command
 * line, which evaluates nothing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "cli/CommandLine.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"
#include "parser/StatusCodes.h"
#include "version/VersionText.h"

namespace {

// %La writes the long double's bits without rounding, so equal texts mean equal values, down to
// the sign of a zero. This is the form of the last two --tsv fields.
std::string Hex(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// One run of the program: args and input go in, and exitStatus and out must come back exactly. The
// error output has no member because CliTable expects it to be empty in each row.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int exitStatus;
    std::string out;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const CliCase& row, std::ostream* out) { *out << row.name; }

// The default output: both parts, modulus, and argument in radians and degrees. \xC2\xB0 is the
// degree sign in UTF-8. kCases joins these strings while static objects are initialised, so they
// have to be defined above it.
const std::string kSinLines =
    "Re = -7.61923172032141\n"
    "Im = -6.548120040911\n"
    "r = 10.0464206600228\n"
    "phi = -2.43165515805077 = -139.323577787526\xC2\xB0\n";
// The fields are status, real part, imaginary part, modulus, argument in radians and in degrees,
// then both parts in hex. -0x8p-3 is -8/8 = -1, and 0x8p-2 in the next line is 8/4 = 2.
const std::string kTwoMinusThreeTsv = "0\t-1\t0\t1\t3.14159265358979\t180\t-0x8p-3\t0x0p+0\n";
const std::string kOnePlusOneTsv = "0\t2\t0\t2\t0\t0\t0x8p-2\t0x0p+0\n";

// Signs of zero decide several rows: "ln(-1)" negates both parts to -1 - 0i and lands below the
// cut at -pi, while "0-8" has the imaginary part +0 and lands above. With --all, the cube roots of
// -8 have modulus 2 and stand at 60, 180 and 300 degrees, hence k=0 to k=2. In ModulusOverflow
// each part still fits the extended range, but the modulus, about 1.41E4932, does not. Rows whose
// expression text fails still put the message on standard output and exit with 1. "\n\r" is two
// line ends, so StdinMixedLineEnds finishes with an empty expression.
const CliCase kCases[] = {
    {"WindowLines", {"sin(3i+4)"}, "", 0, kSinLines},
    {"MessageThenWhereAndWhy",
     {"(1"},
     "",
     1,
     "Wrong parentheses\n  (1\n  ^\n  '(' is never closed: add ')'\n"},
    {"EachArgumentInTurn",
     {"(1", "sin(3i+4)"},
     "",
     1,
     "Wrong parentheses\n  (1\n  ^\n  '(' is never closed: add ')'\n" + kSinLines},
    {"BranchCutNoteAfterTheLines",
     {"ln(-1)"},
     "",
     0,
     "Re = 0\n"
     "Im = -3.14159265358979\n"
     "r = 3.14159265358979\n"
     "phi = -1.5707963267949 = -90\xC2\xB0\n"
     "Note: -1 - 0i lies on the cut of ln along the negative real axis; the side below the "
     "axis was taken (imaginary part -0). From above: 0 + 3.14159265358979i, with the "
     "imaginary part +0 (type ln(-1+0i)).\n"},
    {"TsvWithoutNote",
     {"--tsv", "ln(-1)"},
     "",
     0,
     "0\t0\t-3.14159265358979\t3.14159265358979\t-1.5707963267949\t-90\t0x0p+0\t-0xc."
     "90fdaa22168c235p-2\n"},
    {"AllValuesAfterTheNote",
     {"--all", "(0-8)^(1/3)", "ln(2)+1"},
     "",
     0,
     "Re = 1\nIm = 1.73205080756888\nr = 2\nphi = 1.0471975511966 = 60\xC2\xB0\n"
     "Note: -8 + 0i lies on the cut of ^ along the negative real axis of the base; the side "
     "above the axis was taken (imaginary part +0). From below: 1 - 1.73205080756888i, with "
     "the imaginary part -0.\n"
     "  k=0: 1 + 1.73205080756888i\n"
     "  k=1: -2 + 0i\n"
     "  k=2: 1 - 1.73205080756888i\n"
     "Re = 1.69314718055995\nIm = 0\nr = 1.69314718055995\nphi = 0 = 0\xC2\xB0\n"},
    {"AllValuesOfAFractionalPower",
     {"--all", "(0-8)^(2/3)"},
     "",
     0,
     "Re = -2\nIm = 3.46410161513775\nr = 4\nphi = 2.0943951023932 = 120\xC2\xB0\n"
     "Note: -8 + 0i lies on the cut of ^ along the negative real axis of the base; the side "
     "above the axis was taken (imaginary part +0). From below: -2 - 3.46410161513775i, with "
     "the imaginary part -0.\n"
     "  k=0: -2 + 3.46410161513775i\n"
     "  k=1: 4 + 0i\n"
     "  k=2: -2 - 3.46410161513775i\n"},
    {"TsvSuccess", {"--tsv", "2-3", "1+1"}, "", 0, kTwoMinusThreeTsv + kOnePlusOneTsv},
    {"TsvFailure", {"--tsv", "1/0"}, "", 1, "7\tOverflow | Division by zero\n"},
    {"AnyFailureGivesOne",
     {"--tsv", "2-3", "", "1+1"},
     "",
     1,
     kTwoMinusThreeTsv + "2\tSyntax Error: Invalid expression\n" + kOnePlusOneTsv},
    {"ModulusOverflow", {"--tsv", "1E4932+1E4932i"}, "", 1, "7\tOverflow | Division by zero\n"},
    {"ArgumentsIgnoreStdin", {"--tsv", "1+1"}, "2-3\n", 0, kOnePlusOneTsv},
    {"UnitJ",
     {"--tsv", "--unit", "j", "3j"},
     "",
     0,
     "0\t0\t3\t3\t1.5707963267949\t90\t0x0p+0\t0xcp-2\n"},
    {"UnitIIsTheDefault",
     {"--tsv", "3i"},
     "",
     0,
     "0\t0\t3\t3\t1.5707963267949\t90\t0x0p+0\t0xcp-2\n"},
    {"UnitJRejectsI", {"--tsv", "--unit=j", "3i"}, "", 1, "2\tSyntax Error: Invalid expression\n"},
    {"MinusAsExpression",
     {"--tsv", "-1"},
     "",
     0,
     // The unary minus negates both parts: the imaginary part is -0, the argument -pi.
     "0\t-1\t0\t1\t-3.14159265358979\t-180\t-0x8p-3\t-0x0p+0\n"},
    {"DoubleDashEndsOptions",
     {"--tsv", "--", "--help", "--unit"},
     "",
     1,
     "2\tSyntax Error: Invalid expression\n2\tSyntax Error: Invalid expression\n"},
    // Standard input: one result per line, "\r\n" line ends and an unterminated
    // last line included; an empty line is an empty expression.
    {"StdinLines",
     {"--tsv"},
     "1+1\n(1\n\n2-3\r\n1+1",
     1,
     kOnePlusOneTsv + "1\tWrong parentheses\n2\tSyntax Error: Invalid expression\n" +
         kTwoMinusThreeTsv + kOnePlusOneTsv},
    {"StdinWindowLines", {}, "sin(3i+4)\n", 0, kSinLines},
    // A lone CR ends a line as LF and CR LF do, also twice in a row (an empty
    // line between); a UTF-8 byte order mark at the start is skipped, elsewhere
    // it is text.
    {"StdinCrLineEnds", {"--tsv"}, "1+1\r2-3\r", 0, kOnePlusOneTsv + kTwoMinusThreeTsv},
    {"StdinMixedLineEnds",
     {"--tsv"},
     "1+1\r\r2-3\r\n1+1\n\r",
     1,
     kOnePlusOneTsv + "2\tSyntax Error: Invalid expression\n" + kTwoMinusThreeTsv + kOnePlusOneTsv +
         "2\tSyntax Error: Invalid expression\n"},
    {"StdinByteOrderMark",
     {"--tsv"},
     "\xEF\xBB\xBF"
     "1+1\n",
     0,
     kOnePlusOneTsv},
    {"StdinSecondByteOrderMark",
     {"--tsv"},
     "\xEF\xBB\xBF"
     "1+1\n\xEF\xBB\xBF"
     "1+1\n",
     1,
     kOnePlusOneTsv + "2\tSyntax Error: Invalid expression\n"},
    {"EmptyStdin", {"--tsv"}, "", 0, ""},
};

class CliTable : public ::testing::TestWithParam<CliCase> {};

// The error output is compared last and must be empty even for failing expressions, whose messages
// belong to standard output.
TEST_P(CliTable, PrintsAndExits) {
    const CliCase& row = GetParam();
    const TProgramRun run = RunCli(row.args, row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.exitStatus, row.exitStatus);
    EXPECT_EQ(run.err, "");
}

// The generator turns the row's name into the test's name, so a new row needs a name of its own
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EndToEnd, CliTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A character that cannot be read is named as typed, with its code point, and
// the caret stands under it; never a "?" the user did not type.
TEST(Cli, UnreadableCharactersAreNamedAsTyped) {
    // The caret counts characters, not bytes: in the second row the two-byte letter and the plus
    // come first, so it stands two columns after the indent, although the character begins at byte
    // 3. A byte that is not UTF-8 is echoed as "?" while the hint gives its value.
    const struct {
        const char* text;
        const char* lines;
    } rows[] = {
        {"1\xE2\x82\xAC",
         "Syntax Error: Invalid expression\n  1\xE2\x82\xAC\n   ^\n"
         "  '\xE2\x82\xAC' (U+20AC) cannot be read in an expression: remove it\n"},
        {"\xC3\xA9+\xF0\x9F\x98\x80",
         "Syntax Error: Invalid expression\n  \xC3\xA9+\xF0\x9F\x98\x80\n    ^\n"
         "  '\xF0\x9F\x98\x80' (U+1F600) cannot be read in an expression: remove it\n"},
        {"2*\xFF",
         "Unknown Identifier\n  2*?\n    ^\n"
         "  the byte 0xFF is no UTF-8 character and cannot be read in an expression: "
         "remove it\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const TProgramRun run = RunCli({row.text});
        EXPECT_EQ(run.out, row.lines);
        EXPECT_EQ(run.exitStatus, 1);
    }
}

// The minus, multiplication, middle-dot and division signs of typeset text read
// as "-", "*", "*" and "/", bit for bit, from the arguments and from stdin.
TEST(Cli, TypographicOperatorsReadAsAscii) {
    // The literals are split after the escapes because a hex escape takes in all hex digits that
    // follow: "\x92" directly before "4i" would be read as one number, \x924.
    const struct {
        const char* typeset;
        const char* ascii;
    } rows[] = {
        {"3\xE2\x88\x92"
         "4i",
         "3-4i"},
        {"\xE2\x88\x92"
         "2^0.5",
         "-2^0.5"},
        {"2\xC3\x97"
         "3i",
         "2*3i"},
        {"2\xC2\xB7"
         "(1+i)",
         "2*(1+i)"},
        {"1\xC3\xB7"
         "3",
         "1/3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ascii);
        const std::string expected = RunCli({"--tsv", row.ascii}).out;
        // Without this check two equal failures would pass as agreement.
        EXPECT_EQ(expected.substr(0, 2), "0\t");
        EXPECT_EQ(RunCli({"--tsv", row.typeset}).out, expected);
        EXPECT_EQ(RunCli({"--tsv"}, std::string(row.typeset) + "\n").out, expected);
    }
    // The typeset minus in the default output as well: the first 21 characters are the three lines
    // up to the modulus, sqrt(9+16) = 5.
    EXPECT_EQ(RunCli({"3\xE2\x88\x92"
                      "4i"})
                  .out.substr(0, 21),
              "Re = 3\nIm = -4\nr = 5\n");
}

TEST(Cli, TsvCarriesTheExactParts) {
    // The expected value is computed here rather than written down: 3i+4 is the real part 4 and
    // the imaginary part 3. The decimal fields carry at most 15 significant digits and could hide
    // a difference in the last bits, which the hex fields show.
    TComplex expected(4, 3);
    {
        // Sin is called while this owner exists; the block ends its life before the program is
        // run.
        SharedComplexValuesOwner shared;
        expected.Sin();
    }
    const TProgramRun run = RunCli({"--tsv", "sin(3i+4)"});
    EXPECT_EQ(run.out,
              "0\t-7.61923172032141\t-6.548120040911\t10.0464206600228\t-2.43165515805077\t"
              "-139.323577787526\t" +
                  Hex(expected.Re) + "\t" + Hex(expected.Im) + "\n");
}

TEST(Cli, UsageErrorsGiveOneLineAndStatusTwo) {
    // The fourth row puts a valid expression and option before the bad one: its output must stay
    // empty too, so the whole command line is read before anything is evaluated. "--unit" fails
    // both with a wrong value and with none.
    const std::vector<std::vector<std::string>> badLines = {{"--bogus"},
                                                            {"--unit", "x"},
                                                            {"--unit"},
                                                            {"1+1", "--tsv", "--bogus"},
                                                            {"--version", "--x"}};
    for (const auto& args : badLines) {
        SCOPED_TRACE(args.back());
        const TProgramRun run = RunCli(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");  // nothing is evaluated
        // An ASSERT, because back() below must not be called on an empty string.
        ASSERT_EQ(SplitLines(run.err).size(), 1u);
        EXPECT_NE(run.err.find(kUsageLine), std::string::npos);
        EXPECT_EQ(run.err.back(), '\n');
    }
}

TEST(Cli, HelpGoesToStandardOutput) {
    const TProgramRun run = RunCli({"--help", "1+1"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out, HelpText());
    EXPECT_EQ(run.err, "");
    // rfind from position 0 can match just at the start, so this says that the help begins with
    // the usage line.
    EXPECT_EQ(run.out.rfind(kUsageLine, 0), 0u);
}

// The name and version come from the version block in the program file, which
// carries the CMake project version; --version evaluates nothing.
TEST(Cli, VersionComesFromTheProgramFile) {
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time.
    const std::string expected =
        "brevanto-cli (ZORV Complex Calculator) " BREVANTO_PROJECT_VERSION "\n";
    // "1/0" would give exit status 1 if it were evaluated; the 0 below shows that it is not. The
    // last row has --version after other options.
    const std::vector<std::vector<std::string>> versionLines = {
        {"--version"}, {"--version", "1/0"}, {"--tsv", "--unit", "j", "--version"}};
    for (const auto& args : versionLines) {
        SCOPED_TRACE(args.back());
        const TProgramRun run = RunCli(args);
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.err, "");
    }
    // Standard output that cannot take the text: the run must end with 1 and name the cause,
    // instead of reporting success for lines that were lost.
    TRunSetup full;
    full.args = {"--version"};
    full.out = TStdout::Full;
    const TProgramRun unwritten = RunCli(full);
    EXPECT_EQ(unwritten.exitStatus, 1);
    EXPECT_EQ(unwritten.err, "brevanto-cli: cannot write the output: No space left on device\n");
    // VersionText is also called directly: it gives the same line when it reads the program's
    // file, and nullopt for a file without the block or one that does not exist.
    EXPECT_EQ(VersionText("brevanto-cli", CliPath()), expected);
    // This test program carries no version block.
    EXPECT_EQ(VersionText("test_cli", "/proc/self/exe"), std::nullopt);
    EXPECT_EQ(VersionText("brevanto-cli", "/nonexistent/brevanto-cli"), std::nullopt);
}

// A well-formed --tsv line: a success with eight fields, or a non-zero status
// with its message.
void ExpectWellFormedTsv(const std::string& line) {
    // Cut to 200 characters, as a broken line could be very long.
    SCOPED_TRACE(line.substr(0, 200));
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Cuts at each tab; what follows the last one is added after the loop. "7\tOverflow" gives two
    // fields, and a line without a tab gives one, which the size check below stops before
    // fields[1] is read.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    ASSERT_GE(fields.size(), 2u);
    if (fields[0] == "0") {
        EXPECT_EQ(fields.size(), 8u);
    } else {
        ASSERT_EQ(fields.size(), 2u);
        // A failure line has to carry the text that StatusMessage gives for its number, so number
        // and message cannot drift apart.
        const int status = std::stoi(fields[0]);
        EXPECT_NE(status, 0);
        EXPECT_EQ(fields[1], StatusMessage(status));
    }
}

// Repeat("1+", 4999) + "1" has 5000 numbers and 4999 plus signs, 9999 characters; zero times gives
// the empty string.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Bad input of every kind gets exactly one status line per line, never a crash.
TEST(Cli, BadInputGetsAStatusPerLine) {
    // Entries up to failingLines must fail; what is appended later is held to that count as an
    // index. The last entry contains a zero byte, so its length 3 is given explicitly, and its
    // literal is split because "\02" would be a single octal escape.
    std::vector<std::string> lines = {
        Repeat("1+", 4999) + "1",  // far more items than the code array holds
        Repeat("(", 10000),        // unbalanced
        Repeat("(", 5000) + Repeat(")", 5000),
        Repeat("9", 10000),  // a number beyond the extended range
        Repeat("sin(", 2500) + "1" + Repeat(")", 2500),
        Repeat("-", 10000),
        Repeat("~", 9999) + "1",
        Repeat("E", 10000),
        Repeat("1E", 5000),
        Repeat("\"", 10000),
        "\x80\"1)",
        "\xFF\"1)",
        "\x9C\"1)",  // code characters typed in
        std::string("1\0"
                    "2",
                    3),
    };
    // Taken before the valid number is added, so it is both the count of the lines that must fail
    // and the index of that number in lines and outLines.
    const std::size_t failingLines = lines.size();
    // A valid 10,000-character number: it underflows to zero.
    lines.push_back("0." + Repeat("0", 9997) + "1");
    // Every byte but the two line ends.
    std::string allBytes;
    // The counter is an int because an 8-bit char could not reach 256 and the loop would not end.
    for (int c = 0; c < 256; ++c)
        if (c != '\n' && c != '\r') allBytes.push_back(static_cast<char>(c));
    lines.push_back(allBytes);
    // A fixed seed makes the noise the same in each run, so a failure can be repeated. The
    // unsigned arithmetic wraps modulo 2^32, and the top byte is taken because the low bits of
    // such a generator repeat after short periods. The first step gives 3554416254, whose top byte
    // is 0xD3. Line lengths go from 1 to 40.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 200; ++i) {
        std::string noise;
        for (int j = 0; j < 1 + i % 40; ++j) {
            seed = seed * 1103515245u + 12345u;
            const auto c = static_cast<char>(seed >> 24);
            // A line end inside the noise would split it into two expressions and shift the
            // results that follow, so it becomes a plus.
            noise.push_back(c == '\n' || c == '\r' ? '+' : c);
        }
        lines.push_back(noise);
    }
    std::string input;
    for (const std::string& line : lines) input += line + "\n";

    // The same input under both locales: the line count and the form of the results may not depend
    // on how the environment reads bytes above 0x7F.
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        const TProgramRun run = RunCli({"--tsv"}, input, locale);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> outLines = SplitLines(run.out);
        // Stops here if a line was lost or split, since the checks below pair results with inputs
        // by index.
        ASSERT_EQ(outLines.size(), lines.size());
        for (const std::string& line : outLines) ExpectWellFormedTsv(line);
        // The noise and the line of all bytes are left out: they may happen to be valid, so for
        // them a well-formed line is enough.
        for (std::size_t i = 0; i < failingLines; ++i)
            EXPECT_NE(outLines[i].substr(0, 2), "0\t") << lines[i].substr(0, 20);
        // The underflowing number is a success with eight fields, and both parts are exactly +0,
        // as the hex texts show.
        EXPECT_EQ(outLines[failingLines], "0\t0\t0\t0\t0\t0\t0x0p+0\t0x0p+0");
    }
}

TEST(Cli, ManyLinesKeepTheirOrder) {
    std::string input;
    const int count = 4000;  // well beyond one output block
    // Line k holds the number k, so its result shows at once where it belongs.
    for (int k = 1; k <= count; ++k) input += std::to_string(k) + "\n";
    const TProgramRun run = RunCli({"--tsv"}, input);
    EXPECT_EQ(run.exitStatus, 0);
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k)
        ASSERT_EQ(lines[static_cast<std::size_t>(k - 1)].rfind("0\t" + std::to_string(k) + "\t", 0),
                  0u)
            << k;
}

// The same expression gives the same bits from the arguments and from stdin.
TEST(Cli, ArgumentsAndStdinAgreeBitForBit) {
    // The list mixes ordinary values, points on branch cuts where the sign of a zero picks the
    // side, results near the limits of the range, and texts that fail, so error lines are compared
    // as well.
    const std::vector<std::string> expressions = {
        "sin(3i+4)",
        "1/3",
        "cc(3)",
        "-0",
        "~(2-0i)",
        "sqrt(-4)",
        "ln(-1)",
        "ln(~(-1))",
        "arcsin(2)",
        "arccos(2)",
        "artanh(2)",
        "arcoth(0.5)",
        "i^i",
        "(1+i)^(1-i)",
        "e^(pi*i)",
        "rez(1+i)",
        "tan(1e3)",
        "exp(11356)",
        "1E4000*1E-4000",
        "2^-16440",
        "abs(3+4i)",
        "arg(-1)",
        "c",
        "1/0",
        "(1",
        "exp(6000)",
        "3+",
        "x",
    };
    // No "--" is needed before the expressions: "-0" starts with a single dash and counts as an
    // expression. If it were taken for an option, the size check on a would fail.
    std::vector<std::string> args = {"--tsv"};
    args.insert(args.end(), expressions.begin(), expressions.end());
    std::string input;
    for (const std::string& expression : expressions) input += expression + "\n";

    const TProgramRun fromArgs = RunCli(args);
    const TProgramRun fromStdin = RunCli({"--tsv"}, input);
    const std::vector<std::string> a = SplitLines(fromArgs.out);
    const std::vector<std::string> b = SplitLines(fromStdin.out);
    // Both sizes are checked before the loop indexes a and b. Comparing whole lines takes in the
    // hex fields, which is what makes the agreement one of bits and not just of printed digits.
    ASSERT_EQ(a.size(), expressions.size());
    ASSERT_EQ(b.size(), expressions.size());
    for (std::size_t i = 0; i < expressions.size(); ++i) EXPECT_EQ(a[i], b[i]) << expressions[i];
    // Some expressions fail, so this also compares how the two ways of input turn failures into an
    // exit status.
    EXPECT_EQ(fromArgs.exitStatus, fromStdin.exitStatus);
}

}  // namespace
