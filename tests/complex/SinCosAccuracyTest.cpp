// RealSinCos against libquadmath (113 bits): within 1 ulp of the correctly
// rounded value on random arguments in every range of the table method and on
// hard cases (near multiples of pi/2 up to 2^63, near 0, near the bounds where
// glibc takes over), correctly rounded on at least 95% of the random ones, and
// never a fault flag. The table itself is checked entry by entry.
//
// This file uses GCC's __float128, so it is compiled without -Wpedantic
// (tests/complex/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "complex/FpFault.h"
#include "complex/RealFunctions.h"
#include "complex/SinCosByTable.h"
#include "complex/SinCosTable.h"

#include "QuadReference.h"

namespace {

enum class Outcome { CorrectlyRounded, WithinOneUlp, Worse };

// The reference is rounded to extended first, then its two neighbours are accepted. Stepping
// towards 2 * rounded and -2 * rounded moves away from and towards zero for either sign. Around 1
// the neighbours are 1 + 2^-63 and 1 - 2^-64, so the tolerance follows the spacing on each side.
Outcome Compare(long double got, Quad reference) {
    const long double rounded = static_cast<long double>(reference);
    if (got == rounded) return Outcome::CorrectlyRounded;
    if (got == std::nextafter(rounded, 2 * rounded) || got == std::nextafter(rounded, -2 * rounded))
        return Outcome::WithinOneUlp;
    return Outcome::Worse;
}

// Gathers results over many arguments, so that a test reports once at its end instead of at every
// argument. Each argument counts as two values, its sine and its cosine.
struct Tally {
    long checked = 0;
    long correctlyRounded = 0;
    std::vector<std::string> failures;  // the first few

    void Check(long double x) {
        // Clearing first ties the flags to this one call, and they are read before the libquadmath
        // reference and the comparisons can raise their own.
        fpfault::Clear();
        long double sine = 0, cosine = 0;
        RealSinCos(x, sine, cosine);
        const std::uint16_t flags = fpfault::Raised();
        Quad sineReference, cosineReference;
        sincosq(static_cast<Quad>(x), &sineReference, &cosineReference);
        const Outcome sineOutcome = Compare(sine, sineReference);
        const Outcome cosineOutcome = Compare(cosine, cosineReference);
        checked += 2;
        correctlyRounded += (sineOutcome == Outcome::CorrectlyRounded) +
                            (cosineOutcome == Outcome::CorrectlyRounded);
        // One line covers both values of an argument. The cap of ten only shortens the message:
        // the tests ask whether the list is empty, so later failures cannot change the verdict.
        if ((sineOutcome == Outcome::Worse || cosineOutcome == Outcome::Worse || flags != 0) &&
            failures.size() < 10)
            failures.push_back("x = " + Hex(x) + ": sin " + Hex(sine) + " cos " + Hex(cosine) +
                               ", fault flags " + std::to_string(flags));
    }
    // Needs at least one Check before it, as the divisor is the number of values checked.
    double CorrectlyRoundedShare() const {
        return static_cast<double>(correctlyRounded) / static_cast<double>(checked);
    }
};

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct RandomRange {
    const char* name;
    long double low, high;  // |x| is log-uniform in [low, high), the sign random
};

// GoogleTest finds this overload through the argument's type and shows the range's name in its
// messages.
void PrintTo(const RandomRange& range, std::ostream* out) { *out << range.name; }

class SinCosRandomTest : public ::testing::TestWithParam<RandomRange> {};

TEST_P(SinCosRandomTest, WithinOneUlpMostlyCorrectlyRoundedWithoutFault) {
    const RandomRange& range = GetParam();
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<long double> exponent(std::log2(range.low),
                                                         std::log2(range.high));
    Tally tally;
    for (int i = 0; i < kRandomArguments; ++i) {
        // The exponent lies below log2(high), but exp2 may still round up to high itself. Such an
        // x is moved to low, which keeps the interval half-open and the last range inside the
        // table method.
        long double x = std::exp2(exponent(random));
        if (x >= range.high) x = range.low;
        tally.Check(random() % 2 == 0 ? x : -x);
    }
    EXPECT_TRUE(tally.failures.empty()) << Join(tally.failures);
    // With 1,000,000 arguments there are 2,000,000 values, of which at most 100,000 may miss the
    // correctly rounded result.
    EXPECT_GE(tally.CorrectlyRoundedShare(), 0.95);
    std::printf("%s: %.4f%% of %ld values correctly rounded\n", range.name,
                100 * tally.CorrectlyRoundedShare(), tally.checked);
}

// Each range starts where the one before it ends, so together they cover the table method without
// a gap.
const RandomRange kRandomRanges[] = {
    {"BelowQuarterPi", kSinCosByTableLow, 0.785398L},
    {"QuarterPiTo1024", 0.785398L, 1024},
    {"From1024", 1024, kSinCosByTableHigh},
};

INSTANTIATE_TEST_SUITE_P(Ranges, SinCosRandomTest, ::testing::ValuesIn(kRandomRanges),
                         [](const auto& row) { return std::string(row.param.name); });

// x and its neighbours up to `steps` ulps away on both sides.
void CheckAround(Tally& tally, long double x, int steps) {
    long double below = x, above = x;
    tally.Check(x);
    for (int step = 0; step < steps; ++step) {
        // Each step starts from the last neighbour, so the step size changes when a power of two
        // is crossed. Two steps make five checks with x itself.
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        tally.Check(below);
        tally.Check(above);
    }
}

TEST(SinCosHardCases, NearMultiplesOfHalfPiUpToTwoToTheSixtyThree) {
    Tally tally;
    const Quad halfPi = M_PIq / 2;
    std::vector<Quad> multiples;
    for (int k = 1; k <= 2000; ++k) multiples.push_back(k);
    std::mt19937_64 random(63);
    // The shift leaves a number of the given bit length and the OR sets its top bit, so k lies in
    // [2^(bits-1), 2^bits): 2048 to 4095 for 12 bits. Every magnitude thus gets 40 multiples,
    // where a plain uniform draw would give nearly all of them to the largest.
    for (int bits = 12; bits <= 62; ++bits)
        for (int i = 0; i < 40; ++i)
            multiples.push_back(
                static_cast<Quad>((random() >> (64 - bits)) | (1ULL << (bits - 1))));
    for (const Quad k : multiples) {
        // The product is formed in 113 bits and rounded once, which gives an extended value next
        // to the true multiple. There the reduction cancels most leading bits, and either the sine
        // or the cosine is tiny.
        const long double x = static_cast<long double>(k * halfPi);
        if (x >= 0x1p63L) continue;
        CheckAround(tally, x, 2);
        CheckAround(tally, -x, 0);
    }
    EXPECT_TRUE(tally.failures.empty()) << Join(tally.failures);
}

TEST(SinCosHardCases, NearZeroAndNearTheBoundsOfTheTableMethod) {
    Tally tally;
    for (const long double x : {0x1p-16445L, 0x1p-16382L, 0x1p-100L, 0x1p-33L, kSinCosByTableLow,
                                0x1p-20L, 0.5L, 0.785398163397448309616L, 1.0L, kSinCosByTableHigh,
                                0x1p40L, 0x1p62L, 0x1.fffffffffffffffep62L}) {
        // Three steps cross each bound of the table method, so both sides of the switch are
        // checked. From the least denormal, 2^-16445, the steps down pass through 0 to negative
        // values, and from the largest value below 2^63 the steps up reach 2^63 and beyond.
        CheckAround(tally, x, 3);
        CheckAround(tally, -x, 3);
    }
    // Where the table point changes: |r| = (j + 1/2) / 64.
    for (int j = 0; j < kSinCosTableSize - 1; ++j) CheckAround(tally, (j + 0.5L) / 64, 2);
    EXPECT_TRUE(tally.failures.empty()) << Join(tally.failures);
}

TEST(SinCosTable, EveryEntryIsTheSplitQuadValue) {
    for (int j = 0; j < kSinCosTableSize; ++j) {
        Quad sine, cosine;
        sincosq(static_cast<Quad>(j) / kSinCosTableSteps, &sine, &cosine);
        const SinCosEntry& entry = kSinCosTable[j];
        EXPECT_EQ(entry.sinHi, static_cast<long double>(sine)) << j;
        // The low part is the remainder after the stored high part, rounded to extended, so the
        // pair carries more bits than one extended value. At j = 0 the sine pair is 0 and 0, the
        // cosine pair 1 and 0.
        EXPECT_EQ(entry.sinLo, static_cast<long double>(sine - entry.sinHi)) << j;
        EXPECT_EQ(entry.cosHi, static_cast<long double>(cosine)) << j;
        EXPECT_EQ(entry.cosLo, static_cast<long double>(cosine - entry.cosHi)) << j;
    }
}

}  // namespace
