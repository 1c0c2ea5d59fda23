#pragma once

#include <cstring>

#include "brevanto/Export.h"

// A complex number whose parts are 80-bit extended-precision floats (long double
// on x86-64). Every operation replaces the value of the object it is called on
// ("self") and allocates nothing.
//
// Faults: an operation that meets an invalid operation, a division by zero or an
// overflow throws EMathFault (complex/FpFault.h); underflow, denormal operands and
// inexact results never fault. After a fault self holds a meaningless value (its
// old value, a partly replaced one or an intermediate one) and ComplexScratch may
// have changed; the four shared constants never change.
//
// Unless said otherwise, the argument Z may be self. The inverse functions use
// ComplexScratch and must not be called on it; they and the other compound
// operations need the shared values of complex/SharedValues.h to exist.
class BREVANTO_API TComplex {
public:
    long double Re = 0;
    long double Im = 0;

    TComplex() = default;
    TComplex(long double re, long double im) noexcept : Re(re), Im(im) {}

    void SetValue(long double re, long double im) noexcept {
        Re = re;
        Im = im;
    }
    // Re := cos(phi) * r, then Im := sin(phi) * r. Never faults.
    void SetPolar(long double r, long double phi) noexcept;
    // Copies both parts bit for bit. As bytes, not through the x87 unit, whose
    // 80-bit loads and stores cost several times a plain copy.
    void CopyFrom(const TComplex& z) noexcept { std::memcpy(this, &z, sizeof(TComplex)); }

    // sqrt(Re^2 + Im^2) correctly rounded (up to the rare modulus within about
    // 2^-56 of an ulp of a rounding boundary, which may round the other way):
    // the squares are summed as exact pairs and the root corrected once
    // (complex/ModulusPair.h). Outside [2^-6000, 2^6000) both parts are first
    // scaled by a power of two, so the modulus is right across the whole
    // extended range (that of 1e-2476 + 1e-2476i is 1.414...e-2476, not 0). On
    // an axis it is the part's magnitude. Overflows only when the modulus
    // itself exceeds the largest extended number (both parts near 1.19e4932).
    long double Absolute() const;
    // atan2(Im, Re) in [-pi, pi]; -pi only for Im = -0 with Re negative or -0.
    // Never faults.
    long double Argument() const noexcept;
    // Im changes sign, a zero included. Never faults.
    void Conjugate() noexcept { Im = -Im; }

    // Re := Re + Z.Re, then Im := Im + Z.Im (the real part is stored first).
    void Add(const TComplex& z);
    void Subtract(const TComplex& z);
    // Both parts of the product are computed before either is stored.
    void Multiply(const TComplex& z);
    // Self times the reciprocal of Z; Z may be self or ComplexScratch, which
    // Divide leaves as it was. Where Z lies outside the square-safe range the
    // reciprocal is that of Z scaled by a power of two and the product is
    // scaled back, so a quotient that fits never faults (1e-4940 / 1e-4940 is
    // 1): invalid operation for a zero Z, overflow where a part of the quotient
    // exceeds the range.
    void Divide(const TComplex& z);
    // exp(Z * ln self), the principal value. Wherever the parts of Z lie below
    // 2^64, the angle of Z * ln self below 2^62 and its real part below 12000
    // in magnitude, ln self (its modulus's logarithm and its angle) and
    // Z * ln self are carried as pairs of about 100 bits and more
    // (complex/CarriedLogarithm.h), e^Re and the sine and cosine of the angle
    // as pairs (complex/ExpOfPair.h, complex/SinCosOfPair.h), and each part is
    // rounded once: within 2^-64 of the modulus of each part, nearly always
    // correctly rounded, for exponents such as 1/3 and i; the error grows with
    // |Z| (0.999999^1e10 and (0.6+0.8i)^1e12 within 4 ulps). Elsewhere the
    // plain steps: exp of the rounded Z * ln self. The base 0 gives 0 + 0i for
    // every exponent; other bases fault only when a part of the value exceeds
    // the range; where Z * ln self would overflow with a real part far below
    // -11400, the power underflows to 0 + 0i (1e-2476^6e4931). Three kinds of exponent are raised
    // otherwise, so that parts whose exact value is 0 come out 0:
    //   - a positive real base (imaginary part +0) to an integral real exponent
    //     (imaginary part +0) up to 1024 in magnitude, with the power inside
    //     [2^-16000, 2^16000]: repeated squaring of the real number
    //     (complex/IntegerPower.h), correctly rounded, so exact where
    //     representable (2^-2 is 0.25, 10^20 is 1e20), with the zero imaginary
    //     part the logarithmic method would give;
    //   - any other base to a nonzero integral real exponent (imaginary part +0)
    //     up to 2^20 in magnitude: repeated squaring of the complex number
    //     (complex/ComplexIntegerPower.h), exact while representable (i^2 is
    //     -1 + 0i, (1 + i)^8 is 16 + 0i, (-2)^3 is -8), never faulting on the
    //     way when the power itself fits, zero signs as that header says;
    //   - a base on the negative real or the imaginary axis to a real exponent
    //     (imaginary part a zero) not handled so: the modulus's power times
    //     cos + i sin of the exponent times the axis angle in units of pi
    //     (complex/SinCosPi.h), so (-4)^0.5 is 0 + 2i and (-1)^1e19 is 1; an
    //     exact zero part is +0. Where neither part is an exact zero, the
    //     modulus's power and the sine and cosine are pairs and each part is
    //     rounded once, as above;
    //   - -1, i or -i to an exponent a + bi with b nonzero and |a| from 2^61:
    //     e^(-pi b turns) times cos + i sin of pi a turns, the angle reduced
    //     exactly (i^(1E4932 + 1E-4950i) is 1 rather than an overflow of the
    //     logarithmic form's angle).
    void Power(const TComplex& z);

    // 1/self = (Re - i Im) / (Re^2 + Im^2), each part the quotient of a part by
    // the squared modulus carried as an exact pair, so correctly rounded (up to
    // the rare part within about 2^-56 of an ulp of a rounding boundary):
    // 1/(1+i) is 0.5 - 0.5i, 1/(2 + 0i) is 0.5 - 0i. Where the larger part lies
    // outside [2^-6000, 2^6000), self is scaled by a power of two first and the
    // parts by the same factor after, rounded once also where they are denormal.
    // Invalid operation at 0; overflow only when the reciprocal exceeds the
    // extended range (self below about 8.4e-4933 in modulus); a part that is too
    // small underflows silently.
    void Reciprocal();
    // exp(Re) * (cos Im + i sin Im): e^Re as a pair times a power of two
    // (complex/ExpOfPair.h), the cosine and sine as pairs
    // (complex/SinCosOfPair.h), each product rounded once, so each part lies
    // within 2^-64 of the modulus of its true value and is nearly always
    // correctly rounded (for |Im| from 2^28 on the sine and cosine are within an
    // ulp). A real argument gives e^Re correctly rounded and keeps its zero
    // imaginary part; an imaginary one gives cos Im + i sin Im. The power of two
    // is applied last, so a part stays finite while it fits (e^Re alone
    // overflows from 11356.52); overflows when a part exceeds the extended range;
    // below Re = -11400 or so the parts underflow silently to zeros with the
    // signs of the cosine and sine.
    void Exponential();
    // ln|self| + i Argument; division by zero only at 0 (1e-3000 has the
    // logarithm -6907.7...). Both parts are carried as pairs
    // (complex/CarriedLogarithm.h: ln|z| from the exact squared modulus, the
    // angle from a table point and a short series) and rounded once, so each is
    // within 2^-64 of the modulus of the true value and nearly always correctly
    // rounded: near the unit circle the real part keeps its digits
    // (ln(1 + 1e-10i) has the real part 5e-21). Never overflows; denormal
    // parts keep their digits down to the least denormal.
    void NaturalLog();
    // The principal square root. Off the axes from the algebraic form without
    // cancellation: t = sqrt((|self| + |Re|) / 2) and |Im| / (2t), from pairs
    // (complex/ModulusPair.h) and rounded once, so both parts are correctly
    // rounded (up to the rare part within about 2^-56 of an ulp of a rounding
    // boundary); t is the real part for Re > 0 and the imaginary part (with
    // the sign of Im) for Re < 0. On an axis the half angle is an exact
    // multiple of pi/4 and the root is taken from the nonzero part alone:
    // sqrt(-4 + 0i) is 0 + 2i and sqrt(-4 - 0i) is 0 - 2i (the real part +0),
    // sqrt(2i) is 1 + 1i exactly; sqrt(0 +- 0i) is +0 +- 0i. Parts outside
    // [2^-6000, 2^6000) are scaled by an even power of two first, so the root
    // keeps its digits across the whole range. Never faults.
    void SquareRoot();
    // self^2 from the parts; both computed before either is stored.
    void Square();

    // Elementary functions (ElementaryFunctions.cpp). Sin, Cos, Sinh, Cosh, Tan
    // and Cot are direct formulas; the others are compositions whose step order
    // fixes every branch and the side of every cut that a signed zero selects.
    //
    // Sin, Cos, Sinh and Cosh: sin x cosh y + i cos x sinh y and the like, with
    // the real sinh and cosh of the other part t from h = exp(t) / 2 as
    // h -+ 0.25 / h, except where that loses digits or overflows early:
    //   0 < |t| < 1: sinh t from expm1 (sinh(1e-25) is 1e-25, not 0); sinh of a
    //     zero t is +0 as before;
    //   |t| > 11350: sinh and cosh as e^(|t|/2) * (e^(|t|/2) / 2), the trig factor
    //     applied between the two, so a part is finite whenever it fits.
    // They overflow only when a part exceeds the extended range (|t| beyond
    // about 11357.2 for the part with the larger trig factor).
    void Sin();
    void Cos();
    // For 1 <= |Im| <= 2800 (and |Re| below 2^16383):
    // (sin 2x + i sinh 2y) / (cos 2x + cosh 2y), as it stands. Elsewhere:
    //   |Im| < 1 or |Re| >= 2^16383: (sin x cos x + i sinh y cosh y) /
    //     (cos^2 x + sinh^2 y), whose denominator does not cancel next to the
    //     poles and whose sinh keeps its digits (tanh(1e-10) to the last digit);
    //   |Im| > 2800: 4 sin x cos x e^(-2|y|) + i sign(y), where cosh 2y would
    //     overflow (tan(1e-3 + 1e4i) is about i).
    // Never faults: no extended x is a pole (tan of pi/2 rounded is -3.99e19).
    void Tan();
    // 1 / tan z. For 1 <= |Im| <= 2800 (and |Re| below 2^16383)
    // (sin 2x - i sinh 2y) / (cosh 2y - cos 2x); for |Im| < 1 or a larger |Re|
    // (sin x cos x - i sinh y cosh y) / (sin^2 x + sinh^2 y), scaled up near 0 so
    // the squares keep their digits; for |Im| > 2800 Tan, then Reciprocal (exact
    // there). Faults only at the pole 0 (invalid operation) and where the value
    // exceeds the range (a denormal argument).
    void Cot();
    void Sinh();
    void Cosh();
    // -i tan(i z) and i cot(i z), through Multiply, Tan or Cot and Multiply, with
    // the regions of Tan and Cot for i z: tanh(6000) is 1 (its imaginary part a
    // zero), coth(1e-10) is 10000000000 to the last digit. Coth faults at 0.
    void Tanh();
    void Coth();

    // The inverse functions. Each is the value of its composition evaluated
    // exactly, within a few ulps: the principal square root and logarithm, and
    // the zero signs that the composition's sums give (-0 + 0 is +0). Where the
    // value exists they do not fault. ArcSin, ArcCos, ArcTan and ArcCot are
    // carried out as written, with full Multiply steps by i and -i.
    //
    // -i arsinh(i z).
    void ArcSin();
    // -i arcosh(z).
    void ArcCos();
    // -i artanh(i z); faults at i (division by zero) and -i (invalid operation).
    void ArcTan();
    // i arcoth(i z), so that the cotangent of the result is z; faults at -i
    // (invalid operation) and i (division by zero).
    void ArcCot();
    // ln(z + sqrt(z^2 + 1)): the principal value, except on the imaginary axis
    // beyond +-i, where the real part takes the sign of the imaginary part
    // (z^2 + 1 has the imaginary part +0 there for either zero sign). The
    // imaginary part is +0 on the real axis, the real part +0 on the imaginary
    // axis between -i and i. Composed (Square, Add 1, SquareRoot, Add z,
    // NaturalLog) where that keeps its digits: real part positive, the larger
    // part from 1 to below 2^4000, and z not within 1/4 of +-i in both parts.
    // Elsewhere from the parts, without the cancellation of z + sqrt(z^2 + 1)
    // for a negative real part, the loss near 0 and near +-i, or the overflow
    // of the squares. Never faults.
    void ArSinh();
    // ln(z + sqrt(z^2 - 1)): the principal value where the real part is +0 or
    // positive, its negative where it is -0 or negative; on the real axis from
    // -1 down the imaginary part is +pi for either zero sign, and between -1
    // and 1 the real part is +0. Composed where that keeps its digits: real
    // part positive, the larger part from 1 to below 2^4000, and z not within
    // 1/4 of 1 in both parts. Elsewhere from the parts, which mends the
    // cancellation for a negative real part (arcosh(-1e10) exists), the loss
    // near 0 and +-1, and the overflow of the squares. Never faults.
    void ArCosh();
    // ln((1 + z) / (1 - z)) / 2: the principal value off the real axis; on it
    // the imaginary part is +0 between -1 and 1, -pi/2 right of 1 and +pi/2
    // left of -1 for either zero sign, and the real part is +0 on the imaginary
    // axis. From the parts everywhere (log1p form near 0, scaled near infinity),
    // except at the poles, where the composition faults: 1 + 0i with an
    // invalid operation, -1 + 0i with a division by zero.
    void ArTanh();
    // ln((z + 1) / (z - 1)) / 2: the principal value off the real axis; on it
    // between -1 and 1 the imaginary part is -pi/2 for +0 and +pi/2 for -0,
    // beyond it is +0 right of 1 and the zero of z left of -1, and the real part
    // is +0 on the imaginary axis. From the parts everywhere except at the
    // poles, where the composition faults as for ArTanh.
    void ArCoth();
};

// 0 + 0i as a constant, for CopyFrom: a copy of bytes where SetValue(0, 0) would
// take two x87 stores (operand stack slots, stacked operator items, a display's
// value before an evaluation).
inline constexpr TComplex kComplexZero{};
