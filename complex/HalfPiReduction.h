#pragma once

#include "complex/ErrorFreeSteps.h"

// The reduction of an extended argument by a multiple of pi/2 as a pair, shared
// by the sine and cosine kernels that carry their remainder in extended pairs.

// pi/2 = kHalfPi1 + ... + kHalfPi5 + O(2^-220). The first four parts have at
// most 36 significant bits, so their products with a k below 2^28 are exact.
inline constexpr long double kHalfPi1 = 0x6487ED511p-34L;
inline constexpr long double kHalfPi2 = 0x5A308D313p-73L;
inline constexpr long double kHalfPi3 = 0x198A2E037p-109L;
inline constexpr long double kHalfPi4 = 0xE68948127p-150L;
inline constexpr long double kHalfPi5 = 0x44533E63A0105DF5p-218L;
inline constexpr long double kTwoOverPi = 0x517CC1B727220A95p-63L;

// x - k * pi/2 as a pair, for 0 <= x < 2^28 and k the integer nearest to
// x * 2/pi (or one next to it); exact up to about 2^-190, which leaves even the
// remainders of arguments closest to a multiple of pi/2 (about 2^-70) with far
// more than 64 correct bits.
inline ExtendedPair ReducedByHalfPi(long double x, long double k) noexcept {
    // x - k * kHalfPi1 is exact: both are multiples of ulp(x) (or 2^-64 below 1)
    // and the difference is below 1.
    const long double first = x - k * kHalfPi1;
    const ExtendedPair second = TwoSum(first, -(k * kHalfPi2));
    const ExtendedPair third = TwoSum(second.hi, -(k * kHalfPi3));
    const ExtendedPair fourth = TwoSum(third.hi, -(k * kHalfPi4));
    const long double tail = ((second.lo + third.lo) + fourth.lo) - k * kHalfPi5;
    return TwoSum(fourth.hi, tail);
}
