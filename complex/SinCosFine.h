#pragma once

// Sine and cosine of a reduced argument in double-double arithmetic on the SSE
// unit, for SinCosByTable. The x87 kernel there spends most of its time moving
// 80-bit values between registers and memory (its eight registers do not hold
// the working set, and an 80-bit load or store costs about eight 64-bit ones);
// this one keeps everything in 64-bit registers and rounds once to extended at
// the end. It returns a result only where its error bound proves that result to
// be the correctly rounded value; elsewhere (a few arguments in a hundred, near
// a rounding boundary) the caller takes the x87 kernel.

struct DoubleDouble {
    double hi, lo;
};

// Bound on the relative error of the double-double values below, for every
// argument in range; the test SinCosFine checks that it holds with room to spare.
inline constexpr double kSinCosFineError = 0x1p-70;

// sin r and cos r as double-double values, r = hi + lo, 0 <= hi <= 0.8,
// |lo| <= ulp(hi) (the pair of SinCosByTable's reduction).
void SinCosFineValues(long double hi, long double lo, DoubleDouble& sine,
                      DoubleDouble& cosine) noexcept;

// A positive normal value rounded to extended, into rounded, when every number
// within kSinCosFineError * value of it rounds the same; false otherwise.
bool RoundedIfDecided(DoubleDouble value, long double& rounded) noexcept;

// Both correctly rounded, or false (and neither written) when either rounding
// is not decided.
bool SinCosFine(long double hi, long double lo, long double& sine, long double& cosine) noexcept;
