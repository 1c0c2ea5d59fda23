#include "complex/RealFunctions.h"

#include <cmath>

#include "complex/ExtendedConstants.h"
#include "complex/SinCosByTable.h"

long double RealLn(const long double& x) noexcept {
    // glibc reports log(0) on the SSE unit; divide on the x87 instead so the
    // fault lands in the flags that the operations test.
    if (x == 0) return -1.0L / x;
    return std::log(x);
}

long double RealExp(const long double& x) noexcept {
    // The modulus of every imaginary number's exponential: e^+-0 is 1 exactly.
    if (x == 0) return 1;
    return std::exp(x);
}

void RealSinCos(const long double& x, long double& sine, long double& cosine) noexcept {
    // The angle of every real number's exponential and of a real power: sin +-0
    // is that zero and cos +-0 is 1, as glibc gives them, without its call.
    if (x == 0) {
        sine = x;
        cosine = 1;
        return;
    }
    const long double magnitude = std::fabs(x);
    // glibc reduces every argument above pi/4 by its slow multi-word method; the
    // table method is as accurate and several times faster where it is proven.
    if (magnitude >= kSinCosByTableLow && magnitude < kSinCosByTableHigh) {
        SinCosByTable(x, sine, cosine);
        return;
    }
    ::sincosl(x, &sine, &cosine);
}

long double RealAtan2(const long double& y, const long double& x) noexcept {
    // The angles of the axes, which every real or imaginary operand asks for,
    // with the values and zero signs glibc gives them: +-0 to the right (and at
    // +0), +-pi to the left (and at -0), +-pi/2 up and down.
    if (y == 0) {
        if (x > 0 || (x == 0 && !std::signbit(x))) return y;
        if (x < 0 || x == 0) return std::copysign(kPi, y);
    } else if (x == 0 && std::isfinite(y)) {
        return std::copysign(kHalfPi, y);
    }
    return std::atan2(y, x);
}
