// Side-by-side: the calculator against a general-purpose expression parser
// (one-shot parse and evaluate, as on every Enter), and repeated evaluation of
// parsed code against the bare inline formulas of BareComplex.h. Prints the
// ratios after the table.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "Corpus.h"
#include "component/TFreeOstrelin.h"

namespace {

TFreeOstrelin& Parser() {
    static TFreeOstrelin parser;
    return parser;
}

// Cost of the whole corpus per iteration, so one figure covers short and long texts.
void BM_OneShot_Brevanto(benchmark::State& state) {
    TFreeOstrelin& parser = Parser();
    const auto& corpus = RealCorpus();
    for (auto _ : state) {
        for (const CorpusEntry& entry : corpus) {
            parser.SetExpression(entry.text);
            benchmark::DoNotOptimize(parser.GetValue());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(corpus.size()));
}

void BM_OneShot_Peer(benchmark::State& state) {
    mu::Parser parser;
    const auto& corpus = RealCorpus();
    for (auto _ : state) {
        for (const CorpusEntry& entry : corpus) {
            parser.SetExpr(entry.peerText);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(corpus.size()));
}

void RepeatedBrevanto(benchmark::State& state, const std::vector<CorpusEntry>& corpus,
                      std::size_t index) {
    TFreeOstrelin& parser = Parser();
    parser.SetExpression(corpus[index].text);
    for (auto _ : state) benchmark::DoNotOptimize(parser.GetValue());
}

void RepeatedBare(benchmark::State& state, const std::vector<CorpusEntry>& corpus,
                  std::size_t index) {
    for (auto _ : state) benchmark::DoNotOptimize(corpus[index].bareValue());
}

void RegisterRepeated(const char* corpusName, const std::vector<CorpusEntry>& corpus) {
    for (std::size_t index = 0; index < corpus.size(); ++index) {
        const std::string name = std::string(corpusName) + "/" + corpus[index].name;
        benchmark::RegisterBenchmark(
            ("BM_Repeated_Brevanto/" + name).c_str(),
            [&corpus, index](benchmark::State& state) { RepeatedBrevanto(state, corpus, index); });
        benchmark::RegisterBenchmark(
            ("BM_Repeated_Bare/" + name).c_str(),
            [&corpus, index](benchmark::State& state) { RepeatedBare(state, corpus, index); });
    }
}

// The bare formulas must compute what the calculator computes, bit for bit;
// otherwise the comparison measures different work.
bool BareFormulasMatch() {
    bool allMatch = true;
    for (const auto* corpus : {&RealCorpus(), &ComplexCorpus()}) {
        for (const CorpusEntry& entry : *corpus) {
            Parser().SetExpression(entry.text);
            const TComplex& value = Parser().GetValue();
            const bare::Z expected = entry.bareValue();
            if (Parser().Status() != 0 || std::memcmp(&value.Re, &expected.re, 10) != 0 ||
                std::memcmp(&value.Im, &expected.im, 10) != 0) {
                std::fprintf(stderr, "bare formula differs for %s (status %d)\n",
                             entry.name.c_str(), Parser().Status());
                allMatch = false;
            }
        }
    }
    return allMatch;
}

// Collects the per-run times and prints the ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double oneShotPeer = times_["BM_OneShot_Peer"];
        const double oneShotOurs = times_["BM_OneShot_Brevanto"];
        if (oneShotOurs > 0)
            std::printf("\nOne-shot, peer / calculator: %.2fx (goal: at least 10x)\n",
                        oneShotPeer / oneShotOurs);
        for (const char* corpus : {"real", "complex"}) {
            double ours = 0, bare = 0;
            for (const auto& [name, time] : times_) {
                const std::string suffix = std::string("/") + corpus + "/";
                if (name.rfind("BM_Repeated_Brevanto" + suffix, 0) == 0) ours += time;
                if (name.rfind("BM_Repeated_Bare" + suffix, 0) == 0) bare += time;
            }
            if (bare > 0)
                std::printf(
                    "Repeated evaluation, %s corpus, calculator / bare: %.2fx "
                    "(goal: at most 1.3x)\n",
                    corpus, ours / bare);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

BENCHMARK(BM_OneShot_Brevanto);
BENCHMARK(BM_OneShot_Peer);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!BareFormulasMatch()) return 1;
    RegisterRepeated("real", RealCorpus());
    RegisterRepeated("complex", ComplexCorpus());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
