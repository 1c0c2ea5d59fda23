#include "component/AllValues.h"

#include <cfloat>
#include <cmath>

#include "complex/ExtendedConstants.h"
#include "complex/FpFault.h"
#include "complex/SinCosPi.h"
#include "component/RunReplay.h"

namespace {

constexpr int kLargestDenominator = 64;
// Larger numerators are not recognised: their z^p by repeated squaring grows
// too far for the check of each value, and the sets are no longer small.
constexpr long double kLargestNumerator = 0x1p20L;

// The exponent p/q in lowest terms, q >= 2.
struct TFraction {
    long double p = 0;
    int q = 0;
};

// w as p/q, for the smallest q from 2 to 64 with p/q rounded to the extended
// format within two units in the last place of w (1/3, 0.3 = 3/10, -2.5 =
// -5/2, as typed or computed: a quotient of the evaluator is the product with
// a rounded reciprocal, and 100/63 so computed is not 100/63 rounded in its
// last bit); q = 0 where there is none. The smallest such q gives p/q in
// lowest terms, and no other fraction with q <= 64 and |p| <= 2^20 comes that
// near: two of them lie at least 1/4096 apart, and two ulps of w are below
// 2^-48.
TFraction FractionOf(const TComplex& w) noexcept {
    if (w.Im != 0 || !(std::fabs(w.Re) * kLargestDenominator <= kLargestNumerator)) return {};
    if (std::nearbyint(w.Re) == w.Re) return {};
    const long double tolerance = 2 * std::ldexp(1.0L, std::ilogb(w.Re) - 63);
    for (int q = 2; q <= kLargestDenominator; ++q) {
        const long double count = static_cast<long double>(q);
        const long double p = std::nearbyint(w.Re * count);
        if (p != 0 && std::fabs(p / count - w.Re) <= tolerance) return {p, q};
    }
    return {};
}

std::string Label(int k, const char* family = "") { return "k=" + std::to_string(k) + family; }

// One Newton step towards the solution of v^q = z^p near v:
// v + v (z^p / v^q - 1) / q. The turned principal value is off by some ulps
// times |ln z| p / q; v^q by repeated squaring and the quotient are right to
// an ulp or two, so one step leaves v within about an ulp of the value. Where
// z^p or v^q leaves the range, v stays as it is.
TComplex Refined(const TComplex& zp, const TComplex& v, int q) {
    try {
        TComplex power = v;
        power.Power(TComplex(static_cast<long double>(q), 0.0L));
        TComplex ratio = zp;
        ratio.Divide(power);
        const long double count = static_cast<long double>(q);
        TComplex step((ratio.Re - 1) / count, ratio.Im / count);
        if (step.Re == 0 && step.Im == 0) return v;
        step.Multiply(v);
        TComplex value = v;
        value.Add(step);
        return value;
    } catch (const EMathFault&) {
        return v;
    }
}

// The q values of z^(p/q), exp((p/q)(ln z + 2 pi i k)) for k = 0 .. q-1, each
// refined by a Newton step: the principal one turned by e^(2 pi i p k / q),
// the turn reduced exactly to (p k mod q) / q of a full one. For a base on an
// axis, whose angle is t pi exactly, the k-th value lies at
// (p t + 2 (p k mod q)) pi / q, and its parts come from sin and cos of pi
// times that, so that a value on an axis has an exact zero part (the cube
// roots of -8 include -2).
void Roots(const TComplex& z, const TComplex& principal, TFraction w,
           std::vector<TLabelledValue>& values) {
    const bool onAxis = (z.Im == 0 && z.Re < 0) || (z.Re == 0 && z.Im != 0);
    const long double turns = z.Im == 0  ? (std::signbit(z.Im) ? -1.0L : 1.0L)
                              : z.Im > 0 ? 0.5L
                                         : -0.5L;
    // 0 has the one value 0.
    if (z.Re == 0 && z.Im == 0) return;
    const long double modulus = principal.Absolute();
    const long double count = static_cast<long double>(w.q);
    TComplex zp = z;
    bool refine = true;
    try {
        zp.Power(TComplex(w.p, 0.0L));
        // Where z^p underflows, the quotient of the step would mean nothing.
        refine = std::fmax(std::fabs(zp.Re), std::fabs(zp.Im)) >= LDBL_MIN;
    } catch (const EMathFault&) {
        refine = false;
    }
    for (int k = 0; k < w.q; ++k) {
        TComplex value = principal;
        if (k > 0) {
            // p k mod q, exact: |p| <= 2^20 and k < 64.
            long double turn = std::fmod(w.p * static_cast<long double>(k), count);
            if (turn < 0) turn = turn + count;
            long double sine, cosine;
            if (onAxis) {
                SinCosPi((w.p * turns + 2 * turn) / count, sine, cosine);
                value.SetValue(cosine * modulus, sine * modulus);
            } else {
                SinCosPi(2 * turn / count, sine, cosine);
                value.Multiply(TComplex(cosine, sine));
            }
        }
        values.push_back({Label(k), refine ? Refined(zp, value, w.q) : value});
    }
}

// w + k step (real or imaginary), with the sign of w alternating where asked.
void Family(const TComplex& w, bool imaginaryStep, long double step, bool alternate,
            const char* family, std::vector<TLabelledValue>& values) {
    for (const int k : {0, -1, 1, -2, 2}) {
        const long double sign = alternate && (k % 2 != 0) ? -1.0L : 1.0L;
        const long double shift = static_cast<long double>(k) * step;
        TComplex value(sign * w.Re, sign * w.Im);
        if (imaginaryStep)
            value.Im = value.Im + shift;
        else
            value.Re = value.Re + shift;
        values.push_back({Label(k, family), value});
    }
}

}  // namespace

std::vector<TLabelledValue> AllValues(const TCodeArray& Code, int slots) noexcept {
    std::vector<TLabelledValue> values;
    try {
        int lastCode = kReplayOtherOperator - 1;
        TComplex argument, exponent;
        const bool ran =
            ReplayRun(Code, slots, [&](int code, const TComplex& z, const TComplex& w) {
                lastCode = code;
                argument.CopyFrom(z);
                exponent.CopyFrom(w);
                return false;
            });
        if (!ran) return {};
        TComplex principal = argument;
        if (lastCode == kReplayPower) {
            principal.Power(exponent);
        } else if (lastCode > 0) {
            ApplyFunction(lastCode, principal);
        } else {
            return {};
        }
        // Only the last item of the code is outermost: a negation or conjugate
        // after the operation makes the result not one of its values.
        const TCodeItem* last = nullptr;
        for (int position = 1; position <= MaxCode; ++position) {
            if (Code.Item(position).Kind == ckEnd) break;
            last = &Code.Item(position);
        }
        const bool outermost =
            last != nullptr &&
            ((last->Kind == ckFunction && static_cast<int>(last->OpCode) == lastCode) ||
             (last->Kind == ckOperator && last->OpCode == opPow && lastCode == kReplayPower));
        if (!outermost) return {};
        const long double twoPi = kPi * 2;
        switch (lastCode) {
            case kReplayPower:
                if (const TFraction w = FractionOf(exponent); w.q != 0)
                    Roots(argument, principal, w, values);
                break;
            case kFunctionSqrt:
                Roots(argument, principal, {1.0L, 2}, values);
                break;
            case kFunctionLn:
                Family(principal, true, twoPi, false, "", values);
                break;
            case kFunctionArcSin:
                Family(principal, false, kPi, true, "", values);
                break;
            case kFunctionArcCos:
                Family(principal, false, twoPi, false, "+", values);
                Family({-principal.Re, -principal.Im}, false, twoPi, false, "-", values);
                break;
            case kFunctionArcTan:
            case kFunctionArcCot:
                Family(principal, false, kPi, false, "", values);
                break;
            case kFunctionArSinh:
                Family(principal, true, kPi, true, "", values);
                break;
            case kFunctionArCosh:
                Family(principal, true, twoPi, false, "+", values);
                Family({-principal.Re, -principal.Im}, true, twoPi, false, "-", values);
                break;
            case kFunctionArTanh:
            case kFunctionArCoth:
                Family(principal, true, kPi, false, "", values);
                break;
            default:
                break;
        }
    } catch (...) {
        fpfault::Clear();
        values.clear();
    }
    return values;
}
