#include "component/BranchCutNote.h"

#include <cmath>

#include "complex/FpFault.h"
#include "component/NumberText.h"
#include "component/RunReplay.h"

namespace {

enum class TCutAxis { None, Real, Imaginary };

constexpr int kPower = kReplayPower;

struct TCut {
    TCutAxis axis = TCutAxis::None;
    const char* name = "";
    const char* where = "";
};

// The cut of `function` if z lies on it. The cuts are those of the principal
// values: each is a stretch of an axis, the zero part of z being that axis's
// other part.
TCut CutAt(int function, const TComplex& z) noexcept {
    const bool onReal = z.Im == 0;
    const bool onImaginary = z.Re == 0;
    const long double re = std::fabs(z.Re);
    const long double im = std::fabs(z.Im);
    switch (function) {
        case kFunctionLn:
            if (onReal && z.Re < 0) return {TCutAxis::Real, "ln", "along the negative real axis"};
            break;
        case kFunctionSqrt:
            if (onReal && z.Re < 0) return {TCutAxis::Real, "sqrt", "along the negative real axis"};
            break;
        case kPower:
            if (onReal && z.Re < 0)
                return {TCutAxis::Real, "^", "along the negative real axis of the base"};
            break;
        case kFunctionArcSin:
        case kFunctionArcCos:
        case kFunctionArTanh:
            if (onReal && re > 1)
                return {TCutAxis::Real,
                        function == kFunctionArcSin   ? "arcsin"
                        : function == kFunctionArcCos ? "arccos"
                                                      : "artanh",
                        "along the real axis beyond -1 and 1"};
            break;
        case kFunctionArCoth:
            if (onReal && re < 1)
                return {TCutAxis::Real, "arcoth", "along the real axis between -1 and 1"};
            break;
        case kFunctionArCosh:
            if (onReal && z.Re < 1)
                return {TCutAxis::Real, "arcosh", "along the real axis below 1"};
            break;
        case kFunctionArSinh:
        case kFunctionArcTan:
            if (onImaginary && im > 1)
                return {TCutAxis::Imaginary, function == kFunctionArSinh ? "arsinh" : "arctan",
                        "along the imaginary axis beyond -i and i"};
            break;
        case kFunctionArcCot:
            if (onImaginary && im < 1)
                return {TCutAxis::Imaginary, "arccot", "along the imaginary axis between -i and i"};
            break;
        default:
            break;
    }
    return {};
}

// The value of the function at z (the power with exponent w), or false when it
// faults.
bool ValueAt(int function, const TComplex& z, const TComplex& w, TComplex& value) noexcept {
    try {
        value.CopyFrom(z);
        if (function == kPower)
            value.Power(w);
        else
            ApplyFunction(function, value);
        return true;
    } catch (...) {
        fpfault::Clear();
        return false;
    }
}

long double Distance(const TComplex& a, const TComplex& b) noexcept {
    return std::hypot(a.Re - b.Re, a.Im - b.Im);
}

std::string ComplexText(const TComplex& z, char unit, char separator) {
    std::string text = NumberText(z.Re, separator);
    text += std::signbit(z.Im) ? " - " : " + ";
    text += NumberText(std::fabs(z.Im), separator);
    text += unit;
    return text;
}

// The argument with the other sign on its zero part.
TComplex Flipped(const TComplex& z, TCutAxis axis) noexcept {
    return axis == TCutAxis::Real ? TComplex(z.Re, -z.Im) : TComplex(-z.Re, z.Im);
}

// The note for a value taken at z on `cut`, or "" where both sides agree.
std::string Describe(int function, const TCut& cut, const TComplex& z, const TComplex& w, char unit,
                     char separator) {
    TComplex taken, plus, minus, flipped;
    // Just off the cut on either side: far enough to leave it, near enough that
    // the value is the side's limit to every digit shown.
    const bool real = cut.axis == TCutAxis::Real;
    const long double along = real ? z.Re : z.Im;
    const long double step = std::fmax(std::fabs(along), 1.0L) * 0x1p-100L;
    const TComplex above = real ? TComplex(z.Re, step) : TComplex(step, z.Im);
    const TComplex below = real ? TComplex(z.Re, -step) : TComplex(-step, z.Im);
    if (!ValueAt(function, z, w, taken) || !ValueAt(function, above, w, plus) ||
        !ValueAt(function, below, w, minus))
        return "";
    const long double apart = Distance(plus, minus);
    if (!(apart > std::hypot(plus.Re, plus.Im) * 0x1p-40L)) return "";
    const bool tookPlus = Distance(taken, plus) < Distance(taken, minus);
    TComplex other = tookPlus ? minus : plus;
    const char* sideTaken = real ? (tookPlus ? "above the axis" : "below the axis")
                                 : (tookPlus ? "right of the axis" : "left of the axis");
    const char* otherSide = real ? (tookPlus ? "below" : "above") : (tookPlus ? "left" : "right");
    const char* zeroPart = real ? "imaginary" : "real";
    const long double zero = real ? z.Im : z.Re;
    std::string note = ComplexText(z, unit, separator);
    note += " lies on the cut of ";
    note += cut.name;
    note += ' ';
    note += cut.where;
    note += "; the side ";
    note += sideTaken;
    note += " was taken";
    // Why: the sign of the zero part decides where flipping it gives the other
    // side; elsewhere the function takes this side for either sign.
    const bool zeroDecides = ValueAt(function, Flipped(z, cut.axis), w, flipped) &&
                             Distance(flipped, other) < Distance(flipped, taken);
    // The other side's value: exactly the flipped argument's where the zero
    // decides; else the limit, whose residues of the step are dropped.
    if (zeroDecides) {
        other.CopyFrom(flipped);
    } else {
        const long double size = std::hypot(other.Re, other.Im) * 0x1p-80L;
        if (std::fabs(other.Re) < size) other.Re = 0;
        if (std::fabs(other.Im) < size) other.Im = 0;
    }
    if (zeroDecides) {
        note += std::string(" (") + zeroPart + " part " + (std::signbit(zero) ? "-0" : "+0") + ")";
    } else {
        note += " (for either sign of the zero ";
        note += zeroPart;
        note += " part)";
    }
    note += ". From ";
    note += otherSide;
    note += ": ";
    note += ComplexText(other, unit, separator);
    if (zeroDecides) {
        note += ", with the ";
        note += zeroPart;
        note += " part ";
        note += std::signbit(zero) ? "+0" : "-0";
        if (function != kPower && real) {
            // Adding +0i makes a zero +0 (-0 + 0 is +0); a typed negative
            // number is already -0, a positive one becomes so by ~.
            note += " (type ";
            note += cut.name;
            note += '(';
            if (std::signbit(zero)) {
                note += NumberText(z.Re, separator);
                note += "+0";
                note += unit;
            } else {
                if (!std::signbit(z.Re)) note += '~';
                note += NumberText(z.Re, separator);
            }
            note += "))";
        }
    }
    note += '.';
    return note;
}

bool IsRealInteger(const TComplex& w) noexcept { return w.Im == 0 && std::nearbyint(w.Re) == w.Re; }

}  // namespace

std::string BranchCutNote(const TCodeArray& Code, int slots, char unitLetter,
                          char decimalSeparator) noexcept {
    std::string note;
    try {
        ReplayRun(Code, slots, [&](int code, const TComplex& z, const TComplex& w) {
            if (code == kReplayOtherOperator || (code == kPower && IsRealInteger(w))) return false;
            const TCut cut = CutAt(code, z);
            if (cut.axis == TCutAxis::None) return false;
            note = Describe(code, cut, z, w, unitLetter, decimalSeparator);
            return !note.empty();
        });
    } catch (...) {
        fpfault::Clear();
        note.clear();
    }
    return note;
}
