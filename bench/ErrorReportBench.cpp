// Explaining a failure of a long text: a run of digits too large for the range,
// a run of separators, and a number at the top of the range with a long
// fraction and a letter behind it. The time must grow with the length, not
// with its square; compare the 100,000 and 1,000,000 character rows.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchComponent.h"
#include "parser/StatusCodes.h"

namespace {

std::string Digits(std::size_t length) { return std::string(length, '1'); }
std::string Points(std::size_t length) { return std::string(length, '.'); }
std::string TopWithFraction(std::size_t length) {
    return std::string(4933, '1') + "." + std::string(length, '1') + "X";
}

template <std::string (*Make)(std::size_t)>
void BM_ExplainFailure(benchmark::State& state) {
    const std::string text = Make(static_cast<std::size_t>(state.range(0)));
    TFreeOstrelin& parser = BenchComponent();
    for (auto _ : state) {
        parser.SetExpression(text);
        if (parser.Status() == errNone) parser.GetValue();
        benchmark::DoNotOptimize(parser.ErrorHint().size());
    }
    if (parser.Status() == errNone) state.SkipWithError("the text does not fail");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK_TEMPLATE(BM_ExplainFailure, Digits)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ExplainFailure, Points)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ExplainFailure, TopWithFraction)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
