#pragma once

// The parts of the complex sine, cosine, tangent and cotangent (and, with the
// parts exchanged, of their hyperbolic counterparts), each correctly rounded
// where a double-double bound decides it and otherwise rounded once from values
// carried in more than 78 bits: within one unit of 2^-64 of the value's modulus
// per part. None of them clears or tests the fault flags; a part overflows (and
// raises the flag) exactly where its rounded value does. An infinite or NaN
// argument part gives NaN parts and raises the invalid-operation flag.

// Which circular function of u goes with cosh v; the other goes with sinh v.
enum class TCircularWithCosh { kSine, kCosine };

// first = f(u) cosh v and second = g(u) sinh v, f the function chosen, g the
// other one. An exact zero factor (sin +-0 is that zero, sinh +-0 is +0) gives
// the product the zero with the sign of the two factors, as the plain formula
// would; cos 0 and cosh 0 are exactly 1.
void CircularHyperbolicProducts(const long double& u, const long double& v,
                                TCircularWithCosh withCosh, long double& first,
                                long double& second) noexcept;

// tan(x + iy) (cotangent false) or cot(x + iy) (true) from
//   tan z = (sin x cos x + i sinh y cosh y) / (cos^2 x + sinh^2 y),
//   cot z = (sin x cos x - i sinh y cosh y) / (sin^2 x + sinh^2 y),
// whose denominators are sums of squares and never cancel. The real part is x
// itself where x is +-0; the imaginary part +0 (tan) or -0 (cot) where y is
// +-0. cot(+-0 +-0i) is an invalid operation, 0 / 0.
void TangentParts(const long double& x, const long double& y, bool cotangent, long double& re,
                  long double& im) noexcept;
