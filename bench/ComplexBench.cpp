// Cost of each complex operation with its fault detection, and of the bare
// long double formula without it for Sin, Exponential and Divide, so the
// overhead of fault detection can be read off as a ratio.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchComponent.h"
#include "complex/TComplex.h"

namespace {

// The compound operations need the shared values, which the component owns.
void Shared() { BenchComponent(); }

// The operation is a template argument, so each instantiation calls one function fixed at compile
// time, and no pointer has to be fetched inside the timed loop.
template <void (TComplex::*Operation)()>
void BM_Unary(benchmark::State& state) {
    // Called before the loop, so that building the component on first use is not counted in the
    // timings.
    Shared();
    const TComplex input(0.75L, 0.5L);
    TComplex value;
    for (auto _ : state) {
        // The operation overwrites value, so each pass starts from the input again. Without this
        // copy Exponential, for one, would be fed its own result and soon leave the range. The
        // copy is part of the measured time.
        value.CopyFrom(input);
        (value.*Operation)();
        benchmark::DoNotOptimize(value);
    }
}

template <void (TComplex::*Operation)(const TComplex&)>
void BM_Binary(benchmark::State& state) {
    Shared();
    const TComplex input(0.75L, 0.5L);
    // The same divisor and, above, the same dividend as in BM_BareDivide; change them together or
    // the ratio compares different work.
    const TComplex operand(1.25L, -0.5L);
    TComplex value;
    for (auto _ : state) {
        value.CopyFrom(input);
        (value.*Operation)(operand);
        benchmark::DoNotOptimize(value);
    }
}

void BM_Absolute(benchmark::State& state) {
    TComplex value(0.75L, 0.5L);
    for (auto _ : state) {
        // Marks value as possibly changed, so the compiler cannot compute the absolute value once
        // and move it out of the loop.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(value.Absolute());
    }
}

// The same formulas without fault detection.
struct Bare {
    long double re, im;
};

void BM_BareSin(benchmark::State& state) {
    Bare value{};
    for (auto _ : state) {
        value = {0.75L, 0.5L};
        benchmark::DoNotOptimize(value);
        // One exponential serves both hyperbolic factors: h is e^y/2 and 0.25/h is e^-y/2, so
        // their sum is cosh y and their difference sinh y. For y = 0.5, h is about 0.8244 and
        // 0.25/h about 0.3033, giving 1.1276 and 0.5211.
        const long double h = std::exp(value.im) / 2;
        const long double re = std::sin(value.re) * (h + 0.25L / h);
        const long double im = std::cos(value.re) * (h + (-0.25L) / h);
        value = {re, im};
        benchmark::DoNotOptimize(value);
    }
}

void BM_BareExponential(benchmark::State& state) {
    Bare value{};
    for (auto _ : state) {
        value = {0.75L, 0.5L};
        benchmark::DoNotOptimize(value);
        // e^(x+iy) is e^x times (cos y + i sin y), so the real exponential is taken once and
        // scales both parts.
        const long double e = std::exp(value.re);
        const long double im = std::sin(value.im) * e;
        const long double re = std::cos(value.im) * e;
        value = {re, im};
        benchmark::DoNotOptimize(value);
    }
}

void BM_BareDivide(benchmark::State& state) {
    Bare value{};
    Bare operand{1.25L, -0.5L};
    for (auto _ : state) {
        value = {0.75L, 0.5L};
        benchmark::DoNotOptimize(value);
        // The divisor stays the same in each pass; hiding it keeps its reciprocal from being
        // computed once outside the loop.
        benchmark::DoNotOptimize(operand);
        // The root is taken and then squared again, as Abs and Rez do in BareComplex.h. For
        // 1.25-0.5i, t is about 1.8125 and the reciprocal about 0.6897+0.2759i; times 0.75+0.5i
        // that gives about 0.3793+0.5517i.
        const long double r = std::sqrt(operand.re * operand.re + operand.im * operand.im);
        const long double t = r * r;
        const long double zr = operand.re / t;
        const long double zi = (-operand.im) / t;
        const long double re = value.re * zr - value.im * zi;
        const long double im = value.re * zi + value.im * zr;
        value = {re, im};
        benchmark::DoNotOptimize(value);
    }
}

}  // namespace

BENCHMARK(BM_Absolute);
BENCHMARK(BM_Binary<&TComplex::Add>)->Name("BM_Add");
BENCHMARK(BM_Binary<&TComplex::Multiply>)->Name("BM_Multiply");
BENCHMARK(BM_Binary<&TComplex::Divide>)->Name("BM_Divide");
BENCHMARK(BM_BareDivide);
BENCHMARK(BM_Binary<&TComplex::Power>)->Name("BM_Power");
BENCHMARK(BM_Unary<&TComplex::Reciprocal>)->Name("BM_Reciprocal");
BENCHMARK(BM_Unary<&TComplex::Exponential>)->Name("BM_Exponential");
BENCHMARK(BM_BareExponential);
BENCHMARK(BM_Unary<&TComplex::NaturalLog>)->Name("BM_NaturalLog");
BENCHMARK(BM_Unary<&TComplex::SquareRoot>)->Name("BM_SquareRoot");
BENCHMARK(BM_Unary<&TComplex::Square>)->Name("BM_Square");
BENCHMARK(BM_Unary<&TComplex::Sin>)->Name("BM_Sin");
BENCHMARK(BM_BareSin);
BENCHMARK(BM_Unary<&TComplex::Cos>)->Name("BM_Cos");
BENCHMARK(BM_Unary<&TComplex::Tan>)->Name("BM_Tan");
BENCHMARK(BM_Unary<&TComplex::Cot>)->Name("BM_Cot");
BENCHMARK(BM_Unary<&TComplex::Sinh>)->Name("BM_Sinh");
BENCHMARK(BM_Unary<&TComplex::Cosh>)->Name("BM_Cosh");
BENCHMARK(BM_Unary<&TComplex::Tanh>)->Name("BM_Tanh");
BENCHMARK(BM_Unary<&TComplex::Coth>)->Name("BM_Coth");
BENCHMARK(BM_Unary<&TComplex::ArcSin>)->Name("BM_ArcSin");
BENCHMARK(BM_Unary<&TComplex::ArcCos>)->Name("BM_ArcCos");
BENCHMARK(BM_Unary<&TComplex::ArcTan>)->Name("BM_ArcTan");
BENCHMARK(BM_Unary<&TComplex::ArcCot>)->Name("BM_ArcCot");
BENCHMARK(BM_Unary<&TComplex::ArSinh>)->Name("BM_ArSinh");
BENCHMARK(BM_Unary<&TComplex::ArCosh>)->Name("BM_ArCosh");
BENCHMARK(BM_Unary<&TComplex::ArTanh>)->Name("BM_ArTanh");
BENCHMARK(BM_Unary<&TComplex::ArCoth>)->Name("BM_ArCoth");
