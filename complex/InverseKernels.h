#pragma once

// Real and imaginary parts of the inverse functions, computed part by part so
// that no step cancels, squares a huge part or loses a tiny one. The arguments
// are the magnitudes of the parts of z (first quadrant); the callers restore
// the signs and pick the branch. None of these functions clears or tests the
// fault flags, and none raises a fault flag for a finite argument: the values
// they compute always exist.

// asin(u + iv) = asinRe + i im and acos(u + iv) = acosRe - i im for u, v >= 0:
// asinRe and acosRe in [0, pi/2], im = ln(A + sqrt(A^2 - 1)) >= 0, where A is
// the mean of |z + 1| and |z - 1|. Only the angle asked for is computed (each
// is an arctangent of its own).
enum class TInverseAngle { kAsin, kAcos };
struct AsinAcosParts {
    long double re;  // asinRe or acosRe, as asked
    long double im;
};
AsinAcosParts AsinAcosFirstQuadrant(const long double& u, const long double& v,
                                    TInverseAngle angle) noexcept;

// atanh(x + iy) for x, y >= 0: re = ln(|1 + z|^2 / |1 - z|^2) / 4 >= 0, and the
// angle of (1 + z) / (1 - z) as the pair atan2(num, den), num >= 0, scaled
// alike so that neither overflows: num ~ 2y and den ~ 1 - x^2 - y^2. The
// imaginary part of atanh is atan2(num, den) / 2, that of acoth is
// -atan2(num, -den) / 2. z = 1 itself, a pole, is for the callers to keep away.
struct AtanhParts {
    long double re;
    long double num;
    long double den;
};
AtanhParts AtanhFirstQuadrant(const long double& x, const long double& y) noexcept;
