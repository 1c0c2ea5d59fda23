#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cli/TextCodec.h"

namespace {

struct DecodeCase {
    const char* name;
    std::string utf8;
    std::string latin1;
};

void PrintTo(const DecodeCase& row, std::ostream* out) { *out << row.name; }

using namespace std::string_literals;

const DecodeCase kDecodeCases[] = {
    {"Ascii", "sin(3i+4)", "sin(3i+4)"},
    {"Empty", "", ""},
    {"DegreeSign", "90\xC2\xB0", "90\xB0"},
    {"LatinSmallEAcute", "\xC3\xA9", "\xE9"},
    {"LastLatin1", "\xC3\xBF", "\xFF"},
    // C1 controls are Latin-1 too: U+0091 is the byte 0x91.
    {"C1Control", "\xC2\x91", "\x91"},
    // The minus sign is read as "-"; the multiplication and division signs are
    // Latin-1 and left to the engine.
    {"MinusSign",
     "3\xE2\x88\x92"
     "4i",
     "3-4i"},
    {"TimesAndDivide",
     "2\xC3\x97"
     "3\xC3\xB7"
     "4",
     "2\xD7"
     "3\xF7"
     "4"},
    {"EuroSignIsBeyondLatin1", "1+\xE2\x82\xAC", "1+?"},
    {"FirstBeyondLatin1", "\xC4\x80", "?"},
    {"FourByteSequence", "x\xF0\x9D\x91\xA5y", "x?y"},
    {"Nul",
     "1\0"
     "2"s,
     "1\0"
     "2"s},
    // Each byte that does not start a well-formed sequence becomes "?".
    {"StrayContinuation",
     "1\x80"
     "2",
     "1?2"},
    {"CutAtTheEnd", "1\xE2\x82", "1??"},
    {"CutBeforeAscii",
     "\xE2\x82"
     "1",
     "??1"},
    {"OverlongSlash", "\xC0\xAF", "??"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", "???"},
    {"Surrogate", "\xED\xA0\x80", "???"},
    {"AboveUnicode", "\xF4\x90\x80\x80", "????"},
    {"LeadByteF5", "\xF5", "?"},
    {"ByteFF", "\xFF", "?"},
};

class DecodeUtf8Table : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Table, GivesLatin1) {
    std::string latin1 = "left over from an earlier line";
    TTextCodec(true).Decode(GetParam().utf8, latin1);
    EXPECT_EQ(latin1, GetParam().latin1);
}

INSTANTIATE_TEST_SUITE_P(Utf8, DecodeUtf8Table, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& row) { return std::string(row.param.name); });

std::string AllBytes() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
    return bytes;
}

// The C and POSIX locales name plain ASCII, which has no degree sign: their
// output is UTF-8. Latin-1 is copied byte for byte; every other set goes
// through the C library.
TEST(TextCodec, EncodingOfTheLocalesCodeset) {
    using E = TTextCodec::TEncoding;
    const std::pair<const char*, E> rows[] = {
        {"UTF-8", E::Utf8},          {"utf8", E::Utf8},
        {"ANSI_X3.4-1968", E::Utf8}, {"", E::Utf8},
        {"ISO-8859-1", E::Latin1},   {"KOI8-R", E::Locale},
        {"ISO-8859-15", E::Locale},  {"EUC-JP", E::Locale},
    };
    for (const auto& [codeset, encoding] : rows)
        EXPECT_EQ(TTextCodec::EncodingOfCodeset(codeset), encoding) << codeset;
}

TEST(TextCodec, Latin1TakesEveryByteAsItIs) {
    const TTextCodec raw(false);
    std::string latin1 = "left over";
    raw.Decode(AllBytes(), latin1);
    EXPECT_EQ(latin1, AllBytes());
    std::string out = "prefix ";
    raw.AppendEncoded(out, AllBytes());
    EXPECT_EQ(out, "prefix " + AllBytes());
}

TEST(TextCodec, Utf8RoundTripsEveryLatin1Byte) {
    const TTextCodec utf8(true);
    std::string encoded;
    utf8.AppendEncoded(encoded, AllBytes());
    EXPECT_EQ(encoded.size(), 128u + 2 * 128u);
    std::string decoded;
    utf8.Decode(encoded, decoded);
    EXPECT_EQ(decoded, AllBytes());
}

// ASCII is passed on eight bytes at a time: a degree sign at any place of a
// long line, also in the middle of a word and in the bytes after the last
// whole word, is still encoded.
TEST(TextCodec, Utf8FindsANonAsciiByteAnywhereInALine) {
    const std::string ascii = "0\t-3\t0\t3\t-3.1415";
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const std::string latin1 = ascii.substr(0, at) + "\xB0" + ascii.substr(at);
        std::string out;
        TTextCodec(true).AppendEncoded(out, latin1);
        EXPECT_EQ(out, ascii.substr(0, at) + "\xC2\xB0" + ascii.substr(at)) << "at " << at;
    }
}

TEST(TextCodec, Utf8EncodesTheDegreeSign) {
    std::string out;
    TTextCodec(true).AppendEncoded(out, "180\xB0");
    EXPECT_EQ(out, "180\xC2\xB0");
}

}  // namespace
