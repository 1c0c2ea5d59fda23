#pragma once

// -v for a plain value and for a pair of parts (hi + lo): negation is exact, so
// the pair stays normalised.
inline long double Negated(long double v) noexcept { return -v; }

template <typename Pair>
requires requires(const Pair& p) { p.hi + p.lo; }
inline Pair Negated(const Pair& v) noexcept { return {-v.hi, -v.lo}; }

// sin x and cos x from sin r and cos r, where |x| = r + k pi/2 and quadrant is
// k mod 4; sine takes the sign of x (sin is odd, cos even). Value is long double
// or a pair of parts (DoubleDouble, ExtendedPair).
template <typename Value>
inline void SinCosFromQuadrant(long double x, int quadrant, const Value& sinR, const Value& cosR,
                               Value& sine, Value& cosine) noexcept {
    Value sinMagnitude;
    switch (quadrant) {
        case 0:
            sinMagnitude = sinR;
            cosine = cosR;
            break;
        case 1:
            sinMagnitude = cosR;
            cosine = Negated(sinR);
            break;
        case 2:
            sinMagnitude = Negated(sinR);
            cosine = Negated(cosR);
            break;
        default:
            sinMagnitude = Negated(cosR);
            cosine = sinR;
            break;
    }
    sine = x < 0 ? Negated(sinMagnitude) : sinMagnitude;
}
