#include "component/AllValues.h"

#include <cmath>

#include "complex/ExtendedConstants.h"
#include "complex/SinCosPi.h"
#include "component/RunReplay.h"

namespace {

constexpr int kLargestRootDegree = 64;

// n where w is exactly 1/n rounded for an integer n in 2..64, else 0.
int RootDegree(const TComplex& w) noexcept {
    if (w.Im != 0 || !(w.Re > 0) || w.Re > 0.5L) return 0;
    const long double n = std::nearbyint(1 / w.Re);
    if (n < 2 || n > kLargestRootDegree) return 0;
    return 1 / n == w.Re ? static_cast<int>(n) : 0;
}

std::string Label(int k, const char* family = "") { return "k=" + std::to_string(k) + family; }

// One Newton step towards the n-th root of z from v: v + v (z / v^n - 1) / n.
// The power with 1/n rounded, or a turned root, is off by some ulps times
// |ln z| / n; v^n by repeated squaring and the quotient are right to an ulp or
// two, so one step leaves v within about an ulp of the root.
TComplex Refined(const TComplex& z, const TComplex& v, int n) {
    TComplex power = v;
    power.Power(TComplex(static_cast<long double>(n), 0.0L));
    TComplex ratio = z;
    ratio.Divide(power);
    const long double count = static_cast<long double>(n);
    TComplex step((ratio.Re - 1) / count, ratio.Im / count);
    if (step.Re == 0 && step.Im == 0) return v;
    step.Multiply(v);
    TComplex root = v;
    root.Add(step);
    return root;
}

// The n roots of z, each refined by a Newton step: the principal one turned by
// e^(2 pi i k / n). For a base on
// an axis, whose angle is t pi exactly, the k-th root lies at (t + 2k) pi / n,
// and its parts come from sin and cos of pi times that, so that a root on an
// axis has an exact zero part (the cube roots of -8 include -2).
void Roots(const TComplex& z, const TComplex& principal, int n,
           std::vector<TLabelledValue>& values) {
    const bool onAxis = (z.Im == 0 && z.Re < 0) || (z.Re == 0 && z.Im != 0);
    const long double turns = z.Im == 0  ? (std::signbit(z.Im) ? -1.0L : 1.0L)
                              : z.Im > 0 ? 0.5L
                                         : -0.5L;
    const long double modulus = principal.Absolute();
    values.push_back({Label(0), Refined(z, principal, n)});
    for (int k = 1; k < n; ++k) {
        long double sine, cosine;
        TComplex root = principal;
        if (onAxis) {
            SinCosPi((turns + static_cast<long double>(2 * k)) / static_cast<long double>(n), sine,
                     cosine);
            root.SetValue(cosine * modulus, sine * modulus);
        } else {
            SinCosPi(static_cast<long double>(2 * k) / static_cast<long double>(n), sine, cosine);
            root.Multiply(TComplex(cosine, sine));
        }
        values.push_back({Label(k), Refined(z, root, n)});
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
                if (const int n = RootDegree(exponent); n != 0)
                    Roots(argument, principal, n, values);
                break;
            case kFunctionSqrt:
                Roots(argument, principal, 2, values);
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
