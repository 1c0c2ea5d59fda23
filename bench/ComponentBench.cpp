// The component as the main window uses it: one-shot (SetExpression, then
// GetValue, as on every Enter) and repeated GetValue on a parsed text.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchComponent.h"
#include "BenchTexts.h"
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

}  // namespace
