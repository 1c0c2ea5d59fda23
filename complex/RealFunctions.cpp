#include "complex/RealFunctions.h"

#include <cmath>

long double RealSqrt(long double x) noexcept { return std::sqrt(x); }

long double RealLn(long double x) noexcept {
    // glibc reports log(0) on the SSE unit; divide on the x87 instead so the
    // fault lands in the flags that the operations test.
    if (x == 0) return -1.0L / x;
    return std::log(x);
}

long double RealExp(long double x) noexcept { return std::exp(x); }

void RealSinCos(long double x, long double& sine, long double& cosine) noexcept {
    ::sincosl(x, &sine, &cosine);
}

long double RealAtan2(long double y, long double x) noexcept { return std::atan2(y, x); }
