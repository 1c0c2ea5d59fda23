#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "complex/FpFault.h"
#include "complex/SharedValues.h"
#include "complex/TComplex.h"

// One row of an operation table: self and Z before the operation, and either a
// fault or the expected parts. Exact rows compare bit for bit (a zero's sign
// included); Digits10 rows compare to ten significant digits (ten decimals below 0.1), and an
// expected 0 there stands for a rounding residue below 1e-17 whose sign is checked only when the
// row names one. Significant10 rows compare to ten significant digits at any magnitude (for the
// tiny and huge values where Digits10's ten decimals would accept anything); Significant19 rows
// to 4 ulps (|got - expected| <= 2^-62 |expected|), for results that must keep all their digits.
enum class Match { Exact, Digits10, Significant10, Significant19 };
enum class ZeroSign { Any, Plus, Minus };

struct ComplexCase {
    const char* name;
    void (*apply)(TComplex& self, const TComplex& z);
    TComplex self;
    TComplex z;
    bool faults;
    long double re = 0;
    long double im = 0;
    Match match = Match::Digits10;
    ZeroSign reZero = ZeroSign::Any;
    ZeroSign imZero = ZeroSign::Any;
};

inline void PrintTo(const ComplexCase& row, std::ostream* out) { *out << row.name; }

inline std::string Describe(long double value) {
    char text[96];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
    return text;
}

inline void ExpectPart(const char* part, long double got, long double expected, Match match,
                       ZeroSign zeroSign) {
    SCOPED_TRACE(std::string(part) + ": got " + Describe(got) + ", expected " + Describe(expected));
    if (match == Match::Exact) {
        EXPECT_TRUE(got == expected && std::signbit(got) == std::signbit(expected));
        return;
    }
    if (match == Match::Significant10 || match == Match::Significant19) {
        const long double tolerance = match == Match::Significant10 ? 5e-10L : 0x1p-62L;
        EXPECT_LE(std::fabs(got - expected), tolerance * std::fabs(expected));
        return;
    }
    if (expected == 0) {
        EXPECT_LT(std::fabs(got), 1e-17L);
    } else {
        // Ten significant digits, or ten decimals for values below 0.1 that the
        // tables write with ten decimals.
        EXPECT_LE(std::fabs(got - expected), std::fmax(5e-10L * std::fabs(expected), 5e-11L));
    }
    if (zeroSign != ZeroSign::Any) {
        EXPECT_EQ(got, 0.0L);
        EXPECT_EQ(std::signbit(got), zeroSign == ZeroSign::Minus);
    }
}

inline void RunComplexCase(const ComplexCase& row) {
    TComplex value = row.self;
    if (row.faults) {
        EXPECT_THROW(row.apply(value, row.z), EMathFault);
        EXPECT_EQ(fpfault::Raised(), 0) << "a caught fault must leave the flags clear";
        return;
    }
    ASSERT_NO_THROW(row.apply(value, row.z));
    ExpectPart("Re", value.Re, row.re, row.match, row.reZero);
    ExpectPart("Im", value.Im, row.im, row.match, row.imZero);
}

// The same row with the flag tests deferred to the caller, as the evaluator
// runs operations: nothing throws, a fault shows as raised flags, and a row
// without a fault gives the same bits as the checked operation.
inline void RunComplexCaseDeferred(const ComplexCase& row) {
    TComplex checked = row.self;
    bool checkedFaulted = false;
    try {
        row.apply(checked, row.z);
    } catch (const EMathFault&) {
        checkedFaulted = true;
    }
    TComplex deferred = row.self;
    std::uint16_t raised = 0;
    {
        const fpfault::DeferredTests scope;
        ASSERT_NO_THROW(row.apply(deferred, row.z));
        raised = fpfault::Raised();
        if (raised != 0) fpfault::Clear();
    }
    EXPECT_EQ(raised != 0, checkedFaulted);
    if (!checkedFaulted) {
        EXPECT_EQ(std::memcmp(&checked.Re, &deferred.Re, 10), 0);
        EXPECT_EQ(std::memcmp(&checked.Im, &deferred.Im, 10), 0);
    }
}

// Runs the arithmetic with the shared values alive.
class ComplexTableTest : public ::testing::TestWithParam<ComplexCase> {
protected:
    SharedComplexValuesOwner sharedValues_;
};

inline std::string CaseName(const ::testing::TestParamInfo<ComplexCase>& info) {
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}
