// The copy formats of a result: their texts, the complex(re, im) form that the
// literals need, and the round trip of every format over random values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "complex/ExtendedBits.h"
#include "component/CopyFormats.h"
#include "component/DisplayOptions.h"
#include "component/TFreeOstrelin.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// Compares the ten bytes that an x87 extended value occupies; the rest of a long double's storage
// is padding with no defined content, so sizeof would compare garbage. Unlike ==, this tells -0
// from 0.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Hexadecimal digits show the stored bits exactly, so a failure message reveals a difference in
// the last place.
std::string Hex(long double x) {
    char text[48];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

// The display options, unit letter and decimal separator are globals that outlive a test, so the
// fixture sets a known unit and separator before each test and puts the options back afterwards.
// The parser belongs to the fixture object, and GoogleTest makes a new one for every test.
class CopyFormats : public ::testing::Test {
protected:
    void SetUp() override {
        options_ = DisplayOptions;
        ImagUnitChar = 'i';
        SetDecimalSeparator(".");
    }
    void TearDown() override {
        DisplayOptions = options_;
        ImagUnitChar = 'i';
        SetDecimalSeparator(".");
    }

    // The display of `value`, as the component shows it.
    TResultDisplay Display(const TComplex& value) {
        // The value enters through the variable z, not as a literal, so no decimal text comes
        // between the test's bits and the display. EXPECT is needed here because ASSERT cannot be
        // used in a function that returns a value.
        EXPECT_EQ(parser_.SetVariable("z", value), 0);
        return EvaluateForDisplay(parser_, "z");
    }
    // Leaves the outcome in status_, which callers check before they use the value: after a
    // failure the returned value is only a default-constructed one.
    TComplex Evaluate(const std::string& text) {
        parser_.SetExpression(text);
        status_ = parser_.Status();
        TComplex value;
        if (status_ == errNone) {
            value.CopyFrom(parser_.GetValue());
            // Read a second time because a text that parses can still fail when it is evaluated.
            status_ = parser_.Status();
        }
        return value;
    }

    TFreeOstrelin parser_;
    int status_ = 0;

public:
    CopyFormats() { parser_.DefineVariable("z", kComplexZero); }

private:
    TDisplayOptions options_;
};

// The texts, with the signs of zeros, the unit letter and the decimal comma.
TEST_F(CopyFormats, WritesEachFormat) {
    struct Row {
        long double re, im;
        TCopyFormat format;
        char unit;
        char separator;
        const char* text;
    };
    // The Python and Octave rows keep the decimal point under a decimal comma, since there the
    // comma separates the arguments. Python needs -0.0 because its -0 is an integer without a
    // sign. A Tsv row holds re, im, modulus, angle in radians and angle in degrees: 3 - 4i gives
    // 3, -4, 5, -0.927..., -53.13...
    const Row rows[] = {
        {3, 4, TCopyFormat::Rect, 'i', '.', "3 + 4i"},
        {3, -4, TCopyFormat::Rect, 'j', '.', "3 - 4j"},
        {0, 1, TCopyFormat::Rect, 'i', '.', "0 + 1i"},
        {-0.0L, -0.0L, TCopyFormat::Rect, 'i', '.', "-0 - 0i"},
        {1.5L, -2.25L, TCopyFormat::Rect, 'i', ',', "1,5 - 2,25i"},
        {3, 4, TCopyFormat::Phasor, 'i', '.', "5@53.130102354156\xB0"},
        {-1, 0, TCopyFormat::Phasor, 'i', '.', "1@180\xB0"},
        {0, -2, TCopyFormat::PhasorRad, 'i', ',', "2@-1,5707963267949"},
        {3, 4, TCopyFormat::Python, 'i', ',', "complex(3, 4)"},
        {-0.0L, 0, TCopyFormat::Python, 'i', '.', "complex(-0.0, 0.0)"},
        {1.5L, -0.0L, TCopyFormat::Octave, 'i', ',', "complex(1.5, -0)"},
        {3, -4, TCopyFormat::Tsv, 'i', '.', "3\t-4\t5\t-0.927295218001612\t-53.130102354156"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The separator is set globally and also passed to CopyText, while the unit is only
        // passed: the 'j' row runs with ImagUnitChar still 'i'.
        SetDecimalSeparator(std::string(1, row.separator));
        const TResultDisplay display = Display(TComplex(row.re, row.im));
        EXPECT_EQ(CopyText(display, row.format, row.unit, row.separator), row.text);
    }
}

TEST_F(CopyFormats, FollowsTheNotationAndDigits) {
    DisplayOptions.notation = TNotation::Engineering;
    // Engineering exponents are multiples of three: 1/2950 = 3.3898...E-4 is written 338.98...E-6,
    // and -2000 becomes -2E3.
    const TResultDisplay display = Display(TComplex(1.0L / 2950.0L, -2000));
    EXPECT_EQ(CopyText(display, TCopyFormat::Rect, 'i', '.'), "338.983050847458E-6 - 2E3i");
    DisplayOptions.notation = TNotation::Standard;
    DisplayOptions.digits = kMostDigits;
    EXPECT_EQ(CopyText(Display(TComplex(1.0L / 3.0L, 0)), TCopyFormat::Python, 'i', '.'),
              "complex(0.333333333333333333342, 0.0)");
}

TEST_F(CopyFormats, NamesOfTheFormats) {
    for (int k = 0; k < kCopyFormatCount; ++k) {
        // The cast relies on the formats being numbered from 0 to kCopyFormatCount - 1 without
        // gaps.
        const auto format = static_cast<TCopyFormat>(k);
        TCopyFormat read = TCopyFormat::Tsv;
        EXPECT_TRUE(CopyFormatFromName(CopyFormatName(format), read));
        EXPECT_EQ(read, format);
    }
    // A refused name must leave the output argument as it was.
    TCopyFormat unchanged = TCopyFormat::Octave;
    EXPECT_FALSE(CopyFormatFromName("Rect", unchanged));
    EXPECT_FALSE(CopyFormatFromName("", unchanged));
    EXPECT_EQ(unchanged, TCopyFormat::Octave);
}

// complex(re, im) builds the value part by part, signs of zero included; with
// the decimal comma its separator is ";".
TEST_F(CopyFormats, ComplexOfTwoParts) {
    struct Row {
        const char* text;
        char separator;
        long double re, im;
    };
    // The result is re + i*im even for complex arguments: complex(1+2i, 3) is 1 + 2i + 3i = 1 +
    // 5i. In the power row (1 - 2i)^2 = -3 - 4i, doubled to -6 - 8i.
    const Row rows[] = {
        {"complex(1, 2)", '.', 1, 2},
        {"complex(-0, -0)", '.', -0.0L, -0.0L},
        {"complex(-0.0, 0.0)", '.', -0.0L, 0},
        {"complex(2, -0)", '.', 2, -0.0L},
        {"COMPLEX(-1.5E-7,-3)", '.', -1.5E-7L, -3},
        {"2*complex(1, -2)^2", '.', -6, -8},
        {"complex(1+2i, 3)", '.', 1, 5},
        {"complex(complex(1, 2), sin(0))", '.', 1, 2},
        {"complex(1,5; -0)", ',', 1.5L, -0.0L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        SetDecimalSeparator(std::string(1, row.separator));
        const TComplex value = Evaluate(row.text);
        ASSERT_EQ(status_, errNone);
        EXPECT_TRUE(SameBits(value.Re, row.re)) << Hex(value.Re);
        EXPECT_TRUE(SameBits(value.Im, row.im)) << Hex(value.Im);
    }
}

TEST_F(CopyFormats, ComplexFailures) {
    struct Row {
        const char* text;
        char separator;
    };
    // Wrong argument counts, empty arguments, an unclosed bracket, a letter before the name, and
    // each separator under the setting that calls for the other one.
    const Row rows[] = {
        {"complex(1)", '.'},    {"complex(1, 2, 3)", '.'}, {"complex(1, )", '.'},
        {"complex(, 1)", '.'},  {"complex(1, 2", '.'},     {"xcomplex(1, 2)", '.'},
        {"complex(1; 2)", '.'}, {"complex(1, 2)", ','},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        SetDecimalSeparator(std::string(1, row.separator));
        Evaluate(row.text);
        EXPECT_NE(status_, errNone);
    }
}

// Random extended values: every sign, exponent and significand, denormals and
// zeros of both signs among them.
long double RandomExtended(std::mt19937_64& random) {
    // One value in sixteen is a zero and one a denormal, on average; uniformly drawn exponents
    // would hardly ever give either.
    const std::uint64_t kind = random() % 16;
    const std::uint16_t sign = (random() & 1) != 0 ? 0x8000 : 0;
    long double value = 0;
    if (kind == 0) {
        StoreBits(value, sign, 0);
    } else if (kind == 1) {
        // The shift clears the top significand bit, the explicit integer bit, which must be 0 when
        // the exponent field is 0.
        StoreBits(value, sign, random() >> 1);  // a denormal
    } else {
        // The range 1 to 0x7FFE leaves out 0 (zeros and denormals) and 0x7FFF (infinities and
        // NaNs). A normal value also needs its integer bit set, hence the OR below.
        const auto exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
        StoreBits(value, static_cast<std::uint16_t>(sign | exponent),
                  random() | 0x8000000000000000);
    }
    return value;
}

// What the rectangular form gives back: a sum cannot rebuild a -0 real part
// behind "+" nor a -0 imaginary part behind a non-negative real part.
TComplex RectReadBack(const TComplex& z) {
    long double re = z.Re;
    long double im = z.Im;
    // "-0 + 2i" adds the +0 real part of 2i to -0, which gives +0.
    if (re == 0.0L && !std::signbit(im)) re = 0.0L;
    // "3 - 0i" computes 0 - 0 = +0 in the imaginary part. In "-3 - 0i" the minus sign has already
    // made that part -0, and -0 - 0 stays -0.
    if (im == 0.0L && !std::signbit(z.Re)) im = 0.0L;
    return TComplex(re, im);
}

// An error in units of the last place of `scale` (positive).
long double UlpsOf(long double scale, long double error) {
    int exponent = 0;
    std::frexp(scale, &exponent);
    // frexp puts scale in [2^(exponent-1), 2^exponent), so with 64 significant bits the last place
    // is 2^(exponent-64): for 1 the exponent is 1 and the unit 2^-63. The floor of -16445 is the
    // least denormal; a smaller power would round to 0 and be divided by.
    return error / std::ldexp(1.0L, exponent - 64 < -16445 ? -16445 : exponent - 64);
}

TEST_F(CopyFormats, EveryFormatReadsBackAt21Digits) {
    // 21 significant digits are enough to tell any two 64-bit significands apart, so the
    // rectangular and complex() forms can be held to identical bits.
    DisplayOptions.digits = kMostDigits;
    std::mt19937_64 random(20261218);
    constexpr int kValues = 100000;
    int shown = 0;
    // Index 0 is the form in degrees, 1 the one in radians.
    long double worstPhasor[2] = {0, 0};
    for (int n = 0; n < kValues; ++n) {
        TComplex z(RandomExtended(random), RandomExtended(random));
        const TResultDisplay display = Display(z);
        if (!display.hasResult) continue;  // the modulus overflows
        ++shown;
        for (const TCopyFormat format :
             {TCopyFormat::Rect, TCopyFormat::Python, TCopyFormat::Octave}) {
            const std::string text = CopyText(display, format, 'i', '.');
            const TComplex back = Evaluate(text);
            const TComplex expected = format == TCopyFormat::Rect ? RectReadBack(z) : z;
            ASSERT_EQ(status_, errNone) << text;
            // ASSERT ends the test at the first mismatch, so a broken format does not report
            // thousands of values.
            ASSERT_TRUE(SameBits(back.Re, expected.Re) && SameBits(back.Im, expected.Im))
                << text << " gives " << Hex(back.Re) << ", " << Hex(back.Im) << " for " << Hex(z.Re)
                << ", " << Hex(z.Im);
        }
        for (const TCopyFormat format : {TCopyFormat::Phasor, TCopyFormat::PhasorRad}) {
            const std::string text = CopyText(display, format, 'i', '.');
            const TComplex back = Evaluate(text);
            ASSERT_EQ(status_, errNone) << text;
            // Measured against the modulus: a part far below it is lost in
            // the rounding of the other.
            const long double scale = display.modulusValue;
            const long double error =
                std::fmax(std::fabs(back.Re - z.Re), std::fabs(back.Im - z.Im));
            // A zero modulus has no last place to measure in, so the error itself is taken.
            const long double ulps = scale == 0.0L ? error : UlpsOf(scale, error);
            auto& worst = worstPhasor[format == TCopyFormat::Phasor ? 0 : 1];
            worst = std::fmax(worst, ulps);
        }
    }
    // Guards against a pass in which nearly all values were skipped above.
    EXPECT_GT(shown, kValues / 2);
    // Measured: under 4 units in degrees, under 2 in radians.
    EXPECT_LT(worstPhasor[0], 8.0L);
    EXPECT_LT(worstPhasor[1], 4.0L);
    std::printf("phasor forms: worst error %Lg and %Lg units of the modulus's last place\n",
                worstPhasor[0], worstPhasor[1]);
}

}  // namespace
