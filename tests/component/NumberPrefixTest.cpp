#include "component/NumberPrefix.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "parser/ProcessState.h"

namespace {

// Every start that ends in a digit or the separator, read one by one, longest
// first: slow, and obviously what the fast answer must equal.
std::size_t EveryStartRead(std::string_view text, char separator) {
    for (std::size_t length = text.size(); length > 0; --length) {
        const char last = text[length - 1];
        if ((last < '0' || last > '9') && last != separator) continue;
        if (ReadsAsOperand(text.substr(0, length))) return length;
    }
    return 0;
}

// Pieces that build numbers near the top of the range (the largest extended
// value is about 1.18973E4932), exponents with leading zeros and at the
// reader's digit limit, separators, unit letters and other letters.
const std::string kTopOrderDigits = "1" + std::string(4932, '0');
const std::string kTopOrderNines = std::string(4933, '9');
const std::string kJustBelowTop = "11897";
const char* const kPieces[] = {"0",    "1",  "9",  "11",  "1189",  "12",   ".",   ",",
                               "E",    "E-", "E0", "E00", "E4931", "4932", "499", "500",
                               "5000", "I",  "J",  "X",   "PI",    "-",    "00",  "189731"};

}  // namespace

TEST(NumberPrefix, EqualsReadingEveryStart) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    for (int round = 0; round < 6000; ++round) {
        std::string text;
        switch (random() % 4) {
            case 0:
                text = kTopOrderDigits;
                break;
            case 1:
                text = kJustBelowTop + std::string(4928, '0');
                break;
            case 2:
                if (random() % 2 == 0) text = kTopOrderNines;
                break;
            default:
                break;
        }
        const int count = static_cast<int>(random() % 7);
        for (int k = 0; k < count; ++k) text += kPieces[pick(random)];
        ImagUnitChar = random() % 2 == 0 ? 'i' : 'j';
        const char separator = random() % 2 == 0 ? '.' : ',';
        SetDecimalSeparator(std::string(1, separator));
        SCOPED_TRACE(text.size() > 40 ? text.substr(0, 8) + "..." + text.substr(text.size() - 30)
                                      : text);
        ASSERT_EQ(NumberPrefix(text, separator), EveryStartRead(text, separator));
    }
    ImagUnitChar = 'i';
    SetDecimalSeparator(".");
}

TEST(NumberPrefix, NumberSyntaxWhateverTheSize) {
    struct Row {
        const char* text;
        bool number;
    };
    const Row rows[] = {
        {"1E5000", true},   {"12.5E4931", true}, {"1E-5000", true}, {"I1E9999", true},
        {"1E9999I", true},  {".", true},         {"1.2.3", false},  {"3I4", false},
        {"I3I", false},     {"E5", false},       {"X", false},      {"I", false},
        {"1E5000X", false}, {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(HasNumberSyntax(row.text, '.'), row.number);
    }
}
