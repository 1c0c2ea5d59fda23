#pragma once

#include <cstring>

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
// Unless said otherwise, the argument Z may be self. The compound operations
// (Divide and every inverse function) use ComplexScratch and must not be called
// on it; they need the shared values of complex/SharedValues.h to exist.
class TComplex {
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

    // sqrt(Re^2 + Im^2) without scaling: overflows for a part above about
    // 1.09e2466, and is 0 when both parts are below about 4.27e-2476.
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
    // Self times the reciprocal of Z, through ComplexScratch; Z may be self or
    // ComplexScratch. Faults as Reciprocal of Z, then as Multiply.
    void Divide(const TComplex& z);
    // exp(Z * ln self), the principal value. A base of modulus 0 gives 0 + 0i for
    // every exponent; other bases pass on overflow of the exponent products or of
    // Exponential. Faults of Absolute of self pass on too.
    void Power(const TComplex& z);

    // 1/self, divided by the rounded square of the rounded modulus: invalid
    // operation at 0, division by zero or invalid operation when that square
    // underflows to 0, overflow from Absolute or a quotient.
    void Reciprocal();
    // exp(Re) * (cos Im + i sin Im); overflows for Re above about 11356.523.
    void Exponential();
    // ln|self| + i Argument; division by zero when the modulus is 0.
    void NaturalLog();
    // sqrt|self| at half the argument, through SetPolar; overflows as Absolute.
    void SquareRoot();
    // self^2 from the parts; both computed before either is stored.
    void Square();

    // Elementary functions (ElementaryFunctions.cpp). Sin, Cos, Sinh, Cosh and Tan
    // are direct formulas; the others are compositions whose step order fixes
    // every branch and the side of every cut that a signed zero selects.
    void Sin();
    void Cos();
    void Tan();
    void Cot();
    void Sinh();
    void Cosh();
    void Tanh();
    void Coth();
    void ArcSin();
    void ArcCos();
    void ArcTan();
    void ArcCot();
    void ArSinh();
    void ArCosh();
    void ArTanh();
    void ArCoth();
};
