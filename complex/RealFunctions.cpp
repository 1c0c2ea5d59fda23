#include "complex/RealFunctions.h"

#include <cmath>

#include "complex/SinCosByTable.h"

long double RealSqrt(long double x) noexcept { return std::sqrt(x); }

long double RealLn(long double x) noexcept {
    // glibc reports log(0) on the SSE unit; divide on the x87 instead so the
    // fault lands in the flags that the operations test.
    if (x == 0) return -1.0L / x;
    return std::log(x);
}

long double RealExp(long double x) noexcept { return std::exp(x); }

void RealSinCos(long double x, long double& sine, long double& cosine) noexcept {
    const long double magnitude = std::fabs(x);
    // glibc reduces every argument above pi/4 by its slow multi-word method; the
    // table method is as accurate and several times faster where it is proven.
    if (magnitude >= kSinCosByTableLow && magnitude < kSinCosByTableHigh) {
        SinCosByTable(x, sine, cosine);
        return;
    }
    ::sincosl(x, &sine, &cosine);
}

long double RealAtan2(long double y, long double x) noexcept { return std::atan2(y, x); }
