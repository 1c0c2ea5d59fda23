#pragma once

// Sine and cosine in double-double arithmetic on the SSE unit, reduction by
// pi/2 included, for SinCosByTable. The x87 kernel there spends most of its time moving
// 80-bit values between registers and memory (its eight registers do not hold
// the working set, and an 80-bit load or store costs about eight 64-bit ones);
// this one keeps everything in 64-bit registers and rounds once to extended at
// the end. It returns a result only where its error bound proves that result to
// be the correctly rounded value; elsewhere (a few arguments in a hundred, near
// a rounding boundary) the caller takes the x87 reduction and kernel.

#include "complex/DoubleDouble.h"

// Bound on the relative error of the double-double values below, for every
// remainder the reduction gives; the test SinCosFine checks that it holds with
// room to spare.
inline constexpr double kSinCosFineError = 0x1p-70;

// sin r and cos r as double-double values, for r = hi + lo with 0 <= hi <= 0.8
// and |lo| at most half an ulp of hi.
void SinCosFineValues(DoubleDouble r, DoubleDouble& sine, DoubleDouble& cosine) noexcept;

// sin x and cos x, both correctly rounded, for kSinCosByTableLow <= |x| <
// kSinCosByTableHigh (complex/SinCosByTable.h): x is reduced by the nearest
// multiple of pi/2 in double-double steps and the values rounded where decided.
// False, with neither written, where a rounding is not decided or the remainder
// lies below 2^-20 (about one argument in a million), whose reduction needs more
// bits than a double-double carries.
bool SinCosFine(const long double& x, long double& sine, long double& cosine) noexcept;

// Bounds on the relative errors of SinCosFineDoubleDouble's two values.
struct SinCosFineErrors {
    double sine, cosine;
};

// sin x and cos x as double-double values for kSinCosByTableLow <= |x| <
// kSinCosByTableHigh, for kernels that multiply them further: the reduction of
// SinCosFine, then a kernel on the same anchors that also carries t^2 exactly
// and the products of the anchors' low parts, so that each value is within
// 2^-82 absolutely and 2^-100 relatively; errors receives the resulting bound
// on each value's relative error (below 2^-81 unless the value is small).
// False, with nothing written, where the remainder lies below 2^-20.
bool SinCosFineDoubleDouble(const long double& x, DoubleDouble& sine, DoubleDouble& cosine,
                            SinCosFineErrors& errors) noexcept;
