// Cost of CompileExpression alone (sign rewriting, function encoding, the scan
// and the operand conversions) on cleaned texts of three sizes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchTexts.h"
#include "parser/CodeArray.h"
#include "parser/Compiler.h"
#include "parser/Preparation.h"
#include "parser/ProcessState.h"

namespace {

void BM_CompileExpression(benchmark::State& state, const std::string& typed) {
    ImagUnitChar = 'i';
    std::string text = typed;
    CleanExpression(text);
    static TCodeArray code;
    std::uint16_t count = 0;
    for (auto _ : state) {
        const int status = CompileExpression(text, code, count);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(count);
    }
    if (!ExprValid) state.SkipWithError("the text does not compile");
}

BENCHMARK_CAPTURE(BM_CompileExpression, Short, benchtexts::kShort);
BENCHMARK_CAPTURE(BM_CompileExpression, Medium, benchtexts::kMedium);
BENCHMARK_CAPTURE(BM_CompileExpression, Long, benchtexts::kLong);

}  // namespace
