#pragma once

// Real and imaginary parts of the inverse functions, computed part by part so
// that no step cancels, squares a huge part or loses a tiny one. Every
// intermediate value is an unevaluated pair of extended values (about 128
// bits) and each part is rounded to extended once, at the end: each part is
// within about 2^-75 of its value relative to the larger part, so nearly always
// correctly rounded and always within half an ulp of the larger part plus a
// fraction of one. The arguments are the magnitudes of the parts of z (first
// quadrant); the callers restore the signs and pick the branch. None of these
// functions clears or tests the fault flags, and none raises a fault flag for a
// finite argument: the values they compute always exist.

// asin(u + iv) = asinRe + i im and acos(u + iv) = acosRe - i im for u, v >= 0:
// asinRe and acosRe in [0, pi/2], im = ln(A + sqrt(A^2 - 1)) >= 0, where A is
// the mean of |z + 1| and |z - 1|. Only the angle asked for is computed (each
// is an arctangent of its own); kPiMinusAcos gives pi - acosRe, the angle of
// acos(-u - iv), rounded once.
enum class TInverseAngle { kAsin, kAcos, kPiMinusAcos };
struct AsinAcosParts {
    long double re;  // asinRe, acosRe or pi - acosRe, as asked
    long double im;
};
AsinAcosParts AsinAcosFirstQuadrant(const long double& u, const long double& v,
                                    TInverseAngle angle) noexcept;

// atanh(x + iy) and acoth(x + iy) for x, y >= 0: the common real part
// re = ln(|1 + z|^2 / |1 - z|^2) / 4 >= 0, and the magnitude of the imaginary
// part, in [0, pi/2]: atan2(2y, 1 - x^2 - y^2) / 2 for atanh, and
// atan2(2y, x^2 + y^2 - 1) / 2 for acoth (whose imaginary part is its negative).
// z = 1 itself, a pole, is for the callers to keep away.
enum class TInverseTangent { kAtanh, kAcoth };
struct AtanhAcothParts {
    long double re;
    long double im;  // its magnitude
};
AtanhAcothParts AtanhAcothFirstQuadrant(const long double& x, const long double& y,
                                        TInverseTangent which) noexcept;
