#include "complex/ExtendedLogarithms.h"

#include "complex/CarriedLogarithm.h"
#include "complex/ExtendedPairArithmetic.h"

namespace {

// Below this the series of ln(1 + t) needs terms up to t^7 for 2^-112.
constexpr long double kSeriesLimit = 0x1p-16L;

}  // namespace

ExtendedPair LnOfPair(const ExtendedPair& w) noexcept {
    // ln(hi + lo) = ln hi + lo / hi, to within (lo / hi)^2 < 2^-128.
    return PairSum(LnOfModulusToRound(w.hi, 0), {w.lo / w.hi, 0.0L});
}

ExtendedPair Log1pOfPair(const ExtendedPair& t) noexcept {
    if (t.hi >= kSeriesLimit) return LnOfPair(PairSum({1, 0.0L}, t));
    // t - t^2/2 in pairs; the rest, t^3/3 - t^4/4 + ... below 2^-33 of the
    // first term, rounded once.
    const long double x = t.hi;
    const long double rest =
        ((x * x) * x) * (1.0L / 3 - x * (0.25L - x * (0.2L - x * (1.0L / 6 - x * (1.0L / 7)))));
    const ExtendedPair square = PairProduct(t, t);
    return PairSum(PairSum(t, PairScaled(square, -0.5L)), {rest, 0.0L});
}
