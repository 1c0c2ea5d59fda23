/*
 * Holds two tables of expressions, in which each row pairs the texts of one formula with a
 * function that computes the same formula on bare long double parts. The tables are built on the
 * first call and then handed out by constant reference, so pointers to their rows stay valid until
 * the program ends. Text and function must agree in operands and in the order of operations,
 * because the side-by-side program compares the two results bit for bit before it measures
 * anything. The long rows come from generators, whose counts are repeated in the helper functions
 * here.
 */
#include "Corpus.h"

using namespace bare;

// Wraps the text from the inside out: level 0 is the innermost cosine, and odd levels add a sine.
// Depth 3 gives "cos(sin(cos(1)))", depth 10 has a sine outermost, and depth 0 gives just "1".
std::string NestedFunctions(int depth) {
    std::string text = "1";
    for (int level = 0; level < depth; ++level)
        text = (level % 2 == 0 ? "cos(" : "sin(") + text + ")";
    return text;
}

namespace {

// Adds from left to right, as the text "1+2+...+249" reads; the result is 31125. The limit must
// stay equal to the default of LongSum.
Z SumValue() {
    Z sum = Real(1);
    for (int term = 2; term <= 249; ++term) sum = Add(sum, Real(term));
    return sum;
}

// Follows the same even and odd rule as NestedFunctions, and its 10 levels must match the depth
// given in the nested10 row.
Z NestedValue() {
    Z value = Real(1);
    for (int level = 0; level < 10; ++level) value = level % 2 == 0 ? Cos(value) : Sin(value);
    return value;
}

// A hexadecimal literal fixes the bits without decimal rounding: 0xC.90F... is about 12.566, and
// p-2 divides it by four.
const long double kPi = 0xC.90FDAA22168C235p-2L;
const long double kE = 0xA.DF85458A2BBA070p-2L;

}  // namespace

const std::vector<CorpusEntry>& RealCorpus() {
    // The lambdas capture nothing, which lets them convert to the plain function pointer that a
    // row stores.
    static const std::vector<CorpusEntry> corpus = {
        {"sum2", "1+2", "1+2", "1+2", [] { return Add(Real(1), Real(2)); }},
        {"arith", "3*4-5/6", "3*4-5/6", "3*4-5/6",
         [] { return Sub(Mul(Real(3), Real(4)), Div(Real(5), Real(6))); }},
        {"pow", "2^10", "2^10", "2**10", [] { return Pow(Real(2), Real(10)); }},
        {"parens", "(1+2)*(3+4)/(5-6)", "(1+2)*(3+4)/(5-6)", "(1+2)*(3+4)/(5-6)",
         [] {
             // Product first, then quotient, as the text groups from the left: 3*7 = 21, divided
             // by -1 gives -21.
             return Div(Mul(Add(Real(1), Real(2)), Add(Real(3), Real(4))), Sub(Real(5), Real(6)));
         }},
        {"sin", "sin(1)", "sin(1)", "sin(1)", [] { return Sin(Real(1)); }},
        {"pythagoras", "sin(0.5)^2+cos(0.5)^2", "sin(0.5)^2+cos(0.5)^2", "sin(0.5)**2+cos(0.5)**2",
         [] { return Add(Pow(Sin(Real(0.5L)), Real(2)), Pow(Cos(Real(0.5L)), Real(2))); }},
        {"explog", "exp(1.5)-ln(2)", "exp(1.5)-ln(2)", "exp(1.5)-log(2)",
         [] { return Sub(Exp(Real(1.5L)), Ln(Real(2))); }},
        {"roots", "sqrt(2)*sqrt(3)", "sqrt(2)*sqrt(3)", "sqrt(2)*sqrt(3)",
         [] { return Mul(Sqrt(Real(2)), Sqrt(Real(3))); }},
        {"tancosh", "tan(0.3)/cosh(0.2)", "tan(0.3)/cosh(0.2)", "tan(0.3)/cosh(0.2)",
         [] { return Div(Tan(Real(0.3L)), Cosh(Real(0.2L))); }},
        {"arctan", "arctan(1)*4", "atan(1)*4", "atan(1)*4",
         [] { return Mul(ArcTan(Real(1)), Real(4)); }},
        {"inversehyp", "arsinh(1)+arcosh(2)+artanh(0.5)", "asinh(1)+acosh(2)+atanh(0.5)",
         "asinh(1)+acosh(2)+atanh(0.5)",
         [] { return Add(Add(ArSinh(Real(1)), ArCosh(Real(2))), ArTanh(Real(0.5L))); }},
        {"abs", "abs(3-10)*2.5", "abs(3-10)*2.5", "abs(3-10)*2.5",
         [] { return Mul(Real(Abs(Sub(Real(3), Real(10)))), Real(2.5L)); }},
        {"exponents", "1.5e3*2e-2+0.001", "1.5e3*2e-2+0.001", "1.5e3*2e-2+0.001",
         [] { return Add(Mul(Real(1.5e3L), Real(2e-2L)), Real(0.001L)); }},
        {"pi", "pi*2", "_pi*2", "pi*2", [] { return Mul(Real(kPi), Real(2)); }},
        {"e", "e^2", "_e^2", "e**2", [] { return Pow(Real(kE), Real(2)); }},
        {"hyperbolic", "sinh(1)-tanh(0.5)+cosh(0.25)", "sinh(1)-tanh(0.5)+cosh(0.25)",
         "sinh(1)-tanh(0.5)+cosh(0.25)",
         [] { return Add(Sub(Sinh(Real(1)), Tanh(Real(0.5L))), Cosh(Real(0.25L))); }},
        {"nestedparens", "((((1+2)*3)-4)/5)^2", "((((1+2)*3)-4)/5)^2", "((((1+2)*3)-4)/5)**2",
         [] {
             // From the innermost parentheses outwards: 3, 9, 5, about 1, and its square.
             return Pow(Div(Sub(Mul(Add(Real(1), Real(2)), Real(3)), Real(4)), Real(5)), Real(2));
         }},
        {"inversetrig", "arcsin(0.5)+arccos(0.5)", "asin(0.5)+acos(0.5)", "asin(0.5)+acos(0.5)",
         [] { return Add(ArcSin(Real(0.5L)), ArcCos(Real(0.5L))); }},
        {"nested10", NestedFunctions(10), NestedFunctions(10), NestedFunctions(10), NestedValue},
        {"sum249", benchtexts::kLong, benchtexts::kLong, benchtexts::kLong, SumValue},
    };
    return corpus;
}

const std::vector<CorpusEntry>& ComplexCorpus() {
    // The third column is empty in these rows, so no peer benchmark is registered for them.
    static const std::vector<CorpusEntry> corpus = {
        {"default", "sin(3i+4)", "", "sin(3j+4)", [] { return Sin(Add(Imag(3), Real(4))); }},
        {"ipowi", "i^i", "", "1j**1j", [] { return Pow(Imag(1), Imag(1)); }},
        {"quotient", "(1+2i)/(3-4i)", "", "(1+2j)/(3-4j)",
         [] { return Div(Add(Real(1), Imag(2)), Sub(Real(3), Imag(4))); }},
        {"lnneg", "ln(0-1)*exp(2i)", "", "log(0-1)*exp(2j)",
         [] { return Mul(Ln(Sub(Real(0), Real(1))), Exp(Imag(2))); }},
        {"sqrtmix", "sqrt(3+4i)+sqr(1-i)", "", "sqrt(3+4j)+(1-1j)**2",
         [] { return Add(Sqrt(Add(Real(3), Imag(4))), Sqr(Sub(Real(1), Imag(1)))); }},
        {"inverse", "arcsin(2)+arctan(4+3i)", "", "asin(2)+atan(4+3j)",
         [] { return Add(ArcSin(Real(2)), ArcTan(Add(Real(4), Imag(3)))); }},
        {"hyperbolic", "tanh(1+i)*cosh(2i)", "", "tanh(1+1j)*cosh(2j)",
         [] { return Mul(Tanh(Add(Real(1), Imag(1))), Cosh(Imag(2))); }},
        {"polar", "abs(3+4i)*exp(i*arg(1+i))", "", "abs(3+4j)*exp(1j*phase(1+1j))",
         [] {
             // Abs and Arg return a plain real number, so Real turns each back into a complex
             // operand. Here they are 5 and pi/4, and the product is about 3.5355+3.5355i.
             return Mul(Real(Abs(Add(Real(3), Imag(4)))),
                        Exp(Mul(Imag(1), Real(Arg(Add(Real(1), Imag(1)))))));
         }},
    };
    return corpus;
}
