// The component as the main window uses it: one-shot (SetExpression, then
// GetValue, as on every Enter) and repeated GetValue on a parsed text; and the
// number text of a result part, five of which every shown result needs.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "BenchComponent.h"
#include "BenchTexts.h"
#include "complex/TComplex.h"
#include "component/NumberText.h"
#include "parser/StatusCodes.h"

namespace {

void BM_OneShot(benchmark::State& state, const std::string& text) {
    TFreeOstrelin& parser = BenchComponent();
    for (auto _ : state) {
        parser.SetExpression(text);
        benchmark::DoNotOptimize(parser.GetValue());
    }
    if (parser.Status() != errNone) state.SkipWithError("the text does not evaluate");
}

void BM_RepeatedGetValue(benchmark::State& state, const std::string& text) {
    TFreeOstrelin& parser = BenchComponent();
    parser.SetExpression(text);
    for (auto _ : state) benchmark::DoNotOptimize(parser.GetValue());
    if (parser.Status() != errNone) state.SkipWithError("the text does not evaluate");
}

BENCHMARK_CAPTURE(BM_OneShot, Short, benchtexts::kShort);
BENCHMARK_CAPTURE(BM_OneShot, Medium, benchtexts::kMedium);
BENCHMARK_CAPTURE(BM_OneShot, Long, benchtexts::kLong);
BENCHMARK_CAPTURE(BM_RepeatedGetValue, Short, benchtexts::kShort);
BENCHMARK_CAPTURE(BM_RepeatedGetValue, Medium, benchtexts::kMedium);
BENCHMARK_CAPTURE(BM_RepeatedGetValue, Long, benchtexts::kLong);

// A function of one argument defined once and evaluated at many points (as a
// picture of the plane does), against the one-shot path for the same formula
// with a point written into the text, and against repeated GetValue of that
// text. The points walk a small grid so that no value repeats in a row.
struct TFormula {
    const char* body;  // of f(z)
    const char* text;  // the same with z = 0.37-1.21i written in
};
const TFormula kCheapFormula{"z*z+1", "(0.37-1.21i)*(0.37-1.21i)+1"};
const TFormula kDearFormula{"sin(z)*exp(-z/2)+z^3",
                            "sin((0.37-1.21i))*exp(-(0.37-1.21i)/2)+(0.37-1.21i)^3"};

TComplex GridPoint(int step) {
    return TComplex(-2.0L + 0.01L * static_cast<long double>(step % 400),
                    -1.5L + 0.01L * static_cast<long double>(step / 400 % 300));
}

void BM_CompiledFunctionCall(benchmark::State& state, const TFormula& formula) {
    TFreeOstrelin& parser = BenchComponent();
    parser.ClearDefinitions();
    if (parser.DefineFunction("f", "z", formula.body) != errNone)
        state.SkipWithError("no definition");
    const int handle = parser.FunctionHandle("f");
    int step = 0;
    for (auto _ : state) {
        TComplex value = GridPoint(step++);
        benchmark::DoNotOptimize(parser.CallFunction(handle, value));
        benchmark::DoNotOptimize(value);
    }
}

void BM_OneShotSameFormula(benchmark::State& state, const TFormula& formula) {
    TFreeOstrelin& parser = BenchComponent();
    const std::string text = formula.text;
    for (auto _ : state) {
        parser.SetExpression(text);
        benchmark::DoNotOptimize(parser.GetValue());
    }
    if (parser.Status() != errNone) state.SkipWithError("the text does not evaluate");
}

void BM_RepeatedGetValueSameFormula(benchmark::State& state, const TFormula& formula) {
    TFreeOstrelin& parser = BenchComponent();
    parser.SetExpression(formula.text);
    for (auto _ : state) benchmark::DoNotOptimize(parser.GetValue());
    if (parser.Status() != errNone) state.SkipWithError("the text does not evaluate");
}

BENCHMARK_CAPTURE(BM_CompiledFunctionCall, Cheap, kCheapFormula);
BENCHMARK_CAPTURE(BM_OneShotSameFormula, Cheap, kCheapFormula);
BENCHMARK_CAPTURE(BM_RepeatedGetValueSameFormula, Cheap, kCheapFormula);
BENCHMARK_CAPTURE(BM_CompiledFunctionCall, Dear, kDearFormula);
BENCHMARK_CAPTURE(BM_OneShotSameFormula, Dear, kDearFormula);
BENCHMARK_CAPTURE(BM_RepeatedGetValueSameFormula, Dear, kDearFormula);

// Parts of results as they come: of ordinary size, small, large, integral.
void BM_NumberText(benchmark::State& state) {
    const std::array<long double, 6> values = {
        -7.619231720321410611L, 0.7071067811865475244L, 1.0e-7L / 3, 6.02214076e23L, 1024, -0.2L};
    char buffer[kNumberTextCapacity];
    std::size_t index = 0;
    for (auto _ : state) {
        long double value = values[index];
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatNumberText(value, '.', buffer));
        benchmark::ClobberMemory();
        index = index + 1 == values.size() ? 0 : index + 1;
    }
}
BENCHMARK(BM_NumberText);

}  // namespace
