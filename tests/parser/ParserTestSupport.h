#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "complex/SharedValues.h"
#include "complex/TComplex.h"
#include "parser/CodeArray.h"
#include "parser/ProcessState.h"

// Process-wide state as the parser component leaves it after construction, with
// the shared complex values alive; restored after each test.
class ParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImagUnitChar = 'i';
        SetDecimalSeparator(".");
        NumberChars = DigitsAndPoint();
    }
    void TearDown() override {
        ImagUnitChar = 'i';
        SetDecimalSeparator(".");
    }

    SharedComplexValuesOwner sharedValues_;
};

// The 10 value bytes of an extended number, so that values compare bit for bit.
inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

inline std::string Hex(long double value) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    char text[64];
    std::snprintf(text, sizeof text, "%02X%02X %02X%02X%02X%02X%02X%02X%02X%02X (%.21Lg)", bytes[9],
                  bytes[8], bytes[7], bytes[6], bytes[5], bytes[4], bytes[3], bytes[2], bytes[1],
                  bytes[0], value);
    return text;
}

// Items 1.. up to and including the first end item, in a compact notation:
// operands "(re,im)", operators "opAdd@11", functions "f17@5", the end "end".
inline std::string DescribeCode(const TCodeArray& code) {
    static const char* const names[] = {"op?",     "opSub",      "opAdd",      "opMul",
                                        "opDiv",   "opNeg",      "opPow",      "opConj",
                                        "opAngle", "opAngleDeg", "opParallel", "opDegrees"};
    std::string text;
    for (int number = 1; number <= MaxCode; ++number) {
        const TCodeItem& item = code.Item(number);
        char part[96];
        switch (item.Kind) {
            case ckEnd:
                return text + "end";
            case ckOperand:
                std::snprintf(part, sizeof part, "(%Lg,%Lg) ", item.Operand.Re, item.Operand.Im);
                break;
            case ckOperator:
                std::snprintf(part, sizeof part, "%s@%u ",
                              names[item.OpCode <= opDegrees ? item.OpCode : 0],
                              static_cast<unsigned>(item.Priority));
                break;
            default:
                std::snprintf(part, sizeof part, "f%u%s@%u ", static_cast<unsigned>(item.OpCode),
                              item.Kind == ckFunction && item.Slot == DegreesSlot ? "deg" : "",
                              static_cast<unsigned>(item.Priority));
                break;
        }
        text += part;
    }
    return text + "(no end)";
}

// Builds a text from 8-bit codes, for texts holding function-code characters.
inline std::string Bytes(std::initializer_list<int> codes) {
    std::string text;
    for (const int code : codes) text.push_back(static_cast<char>(code));
    return text;
}

// Prepared texts as the tables write them: "cN" is the code character of
// function code N (128 + N) and "m" the function marker; lower-case letters
// never occur in a cleaned text, so the notation is unambiguous.
inline std::string Notation(std::string_view written) {
    std::string text;
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] == 'm') {
            text.push_back('"');
        } else if (written[at] == 'c') {
            int code = 0;
            while (at + 1 < written.size() && written[at + 1] >= '0' && written[at + 1] <= '9')
                code = code * 10 + (written[++at] - '0');
            text.push_back(static_cast<char>(128 + code));
        } else {
            text.push_back(written[at]);
        }
    }
    return text;
}

// Names the instances of a table test after the `name` field of their rows.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};
