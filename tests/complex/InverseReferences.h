#pragma once

// The references of the inverse functions, in quadruple precision: the
// principal values of libquadmath moved to this calculator's branches, which
// follow its compositions exactly (multiplications by i and -i carried out with
// the same signed-zero arithmetic). This file uses GCC's __float128 and complex
// types, so the files that include it are compiled without -Wpedantic.

#include "QuadReference.h"

// Multiplication by i and by -i as TComplex::Multiply carries it out: every
// product and sum exact, the zero signs those sums give included.
inline QuadComplex TimesI(QuadComplex z) {
    return Make(crealq(z) * 0 - cimagq(z) * 1, crealq(z) * 1 + cimagq(z) * 0);
}
inline QuadComplex TimesMinusI(QuadComplex z) {
    return Make(crealq(z) * 0 - cimagq(z) * -1, crealq(z) * -1 + cimagq(z) * 0);
}

// ln(z + sqrt(z^2 + 1)) with the principal square root is the principal value
// except on the imaginary axis beyond +-i: there z^2 + 1 has the imaginary part
// +0 for either zero sign of the real part (-0 + 0 is +0), so the root lies
// above the cut and the real part takes the sign of the imaginary part.
inline QuadComplex ArSinhReference(QuadComplex z) {
    QuadComplex w = casinhq(z);
    if (crealq(z) == 0 && fabsq(cimagq(z)) > 1)
        w = Make(copysignq(crealq(w), cimagq(z)), cimagq(w));
    return w;
}

// ln(z + sqrt(z^2 - 1)) with the principal square root: the principal value
// where the real part is +0 or positive, its negative where the real part is -0
// or negative (the root of z^2 - 1 is then minus the principal one's), and on
// the real axis from -1 down the sum z + sqrt(z^2 - 1) is negative with the
// imaginary part +0 for either zero sign, so the imaginary part is +pi.
inline QuadComplex ArCoshReference(QuadComplex z) {
    QuadComplex w = cacoshq(z);
    if (signbitq(crealq(z))) w = -w;
    if (cimagq(z) == 0 && crealq(z) <= -1) w = Make(crealq(w), M_PIq);
    return w;
}

// ln((1 + z) / (1 - z)) / 2: the principal value off the real axis; on it beyond
// +-1 the quotient's imaginary part is -0 right of 1 and +0 left of -1 whatever
// the zero sign of z, so the imaginary part is -pi/2 and +pi/2.
inline QuadComplex ArTanhReference(QuadComplex z) {
    QuadComplex w = catanhq(z);
    if (cimagq(z) == 0 && fabsq(crealq(z)) > 1)
        w = Make(crealq(w), crealq(z) > 0 ? -M_PI_2q : M_PI_2q);
    return w;
}

// ln((z + 1) / (z - 1)) / 2 from its real and imaginary parts,
// ln(|z + 1|^2 / |z - 1|^2) / 4 and atan2(-2y, x^2 + y^2 - 1) / 2; on the real
// axis between -1 and 1 the zero sign of z picks -pi/2 (for +0) or +pi/2 (for
// -0), as atan2 does. Huge arguments are scaled by their modulus.
inline QuadComplex ArCothReference(QuadComplex z) {
    const Quad x = crealq(z);
    const Quad y = cimagq(z);
    const Quad r = cabsq(z);
    if (r > 1e2000Q) {
        const Quad u = x / r;
        return Make(log1pq(4 * u / r) / 4, atan2q(-2 * (y / r), r) / 2);
    }
    const Quad d = (x - 1) * (x - 1) + y * y;
    const Quad im = atan2q(-2 * y, (x - 1) * (x + 1) + y * y) / 2;
    // Near -1 the quotient 4x / d comes close to -1, and log1p loses what the
    // difference of the two logarithms keeps (z + 1 and z - 1 are exact there).
    if (fabsq(4 * x / d) < 0.5Q) return Make(log1pq(4 * x / d) / 4, im);
    return Make((logq(cabsq(z + 1)) - logq(cabsq(z - 1))) / 2, im);
}

// The inverse circular functions are the compositions with their multiplications
// by i and -i.
inline QuadComplex ArcSinReference(QuadComplex z) {
    return TimesMinusI(ArSinhReference(TimesI(z)));
}
inline QuadComplex ArcCosReference(QuadComplex z) { return TimesMinusI(ArCoshReference(z)); }
inline QuadComplex ArcTanReference(QuadComplex z) {
    return TimesMinusI(ArTanhReference(TimesI(z)));
}
inline QuadComplex ArcCotReference(QuadComplex z) { return TimesI(ArCothReference(TimesI(z))); }
