// Side-by-side: the calculator against a general-purpose expression parser
// (one-shot parse and evaluate, as on every Enter), repeated evaluation of
// parsed code against the bare inline formulas of BareComplex.h, and both
// against Python's cmath when its figures are given. Prints the ratios after
// the table.
//   bench_side_by_side --print-corpus        the corpus for bench/PythonCmath.py
//   bench_side_by_side --python=FILE [...]   also the ratios to Python's figures
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Corpus.h"
#include "component/TFreeOstrelin.h"

namespace {

// Built on first use and shared by the calculator's benchmarks and the bit comparison. The last
// expression stays set, so each user sets its own text before asking for a value.
TFreeOstrelin& Parser() {
    static TFreeOstrelin parser;
    return parser;
}

// The names become part of the benchmark names, of the keys for Python's figures and of the
// printed corpus, so a renamed corpus needs a new figures file as well. The pointers stay valid
// because the tables are static.
const std::vector<std::pair<const char*, const std::vector<CorpusEntry>*>>& Corpora() {
    static const std::vector<std::pair<const char*, const std::vector<CorpusEntry>*>> corpora = {
        {"real", &RealCorpus()}, {"complex", &ComplexCorpus()}};
    return corpora;
}

// Cost of the whole corpus per iteration, so one figure covers short and long texts.
void BM_OneShot_Brevanto(benchmark::State& state) {
    TFreeOstrelin& parser = Parser();
    const auto& corpus = RealCorpus();
    for (auto _ : state) {
        for (const CorpusEntry& entry : corpus) {
            // Set anew in each pass, so that parsing is timed together with evaluation.
            parser.SetExpression(entry.text);
            benchmark::DoNotOptimize(parser.GetValue());
        }
    }
    // Counts expressions rather than passes, so the table's items per second is the number of
    // texts handled per second.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(corpus.size()));
}

void BM_OneShot_Peer(benchmark::State& state) {
    // Created outside the loop, so its construction is not timed. Setting the text again in each
    // pass makes the parser discard its parsed form, so Eval has to parse as well as compute.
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

void OneShotBrevanto(benchmark::State& state, const std::string& text) {
    TFreeOstrelin& parser = Parser();
    for (auto _ : state) {
        parser.SetExpression(text);
        benchmark::DoNotOptimize(parser.GetValue());
    }
}

void OneShotPeer(benchmark::State& state, const std::string& text) {
    mu::Parser parser;
    for (auto _ : state) {
        parser.SetExpr(text);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void RepeatedBrevanto(benchmark::State& state, const std::string& text) {
    TFreeOstrelin& parser = Parser();
    // Set once before the loop, so the loop times GetValue alone on a text that is already parsed.
    parser.SetExpression(text);
    for (auto _ : state) benchmark::DoNotOptimize(parser.GetValue());
}

void RepeatedBare(benchmark::State& state, bare::Z (*bareValue)()) {
    // The call goes through a pointer, and the operands are hidden by Real and Imag, so the
    // formula is computed afresh in each pass.
    for (auto _ : state) benchmark::DoNotOptimize(bareValue());
}

// Registers up to four benchmarks per row, named kind/corpus/entry, such as
// "BM_Repeated_Bare/real/sum2". RatioReporter builds the same strings to find the times, so a
// prefix changed here must be changed there too.
void RegisterPerExpression() {
    for (const auto& [corpusName, corpus] : Corpora()) {
        for (const CorpusEntry& entry : *corpus) {
            const std::string name = std::string(corpusName) + "/" + entry.name;
            // The benchmarks run after this function has returned, so the lambdas keep their own
            // copy of the text.
            const std::string text = entry.text;
            benchmark::RegisterBenchmark(
                ("BM_Repeated_Brevanto/" + name).c_str(),
                [text](benchmark::State& state) { RepeatedBrevanto(state, text); });
            // Capturing the row by reference is possible because it refers to an element of a
            // static table, not to a local of this loop.
            benchmark::RegisterBenchmark(
                ("BM_Repeated_Bare/" + name).c_str(),
                [&entry](benchmark::State& state) { RepeatedBare(state, entry.bareValue); });
            benchmark::RegisterBenchmark(
                ("BM_OneShotEach_Brevanto/" + name).c_str(),
                [text](benchmark::State& state) { OneShotBrevanto(state, text); });
            if (!entry.peerText.empty()) {
                const std::string peerText = entry.peerText;
                benchmark::RegisterBenchmark(
                    ("BM_OneShotEach_Peer/" + name).c_str(),
                    [peerText](benchmark::State& state) { OneShotPeer(state, peerText); });
            }
        }
    }
}

// The bare formulas must compute what the calculator computes, bit for bit;
// otherwise the comparison measures different work.
bool BareFormulasMatch() {
    // A mismatch does not end the loop, so one run lists all the rows that differ.
    bool allMatch = true;
    for (const auto& [corpusName, corpus] : Corpora()) {
        for (const CorpusEntry& entry : *corpus) {
            Parser().SetExpression(entry.text);
            const TComplex& value = Parser().GetValue();
            const bare::Z expected = entry.bareValue();
            // An x87 extended long double has 10 bytes of value; the bytes behind them are padding
            // with no defined content and must not be compared. Comparing bytes also tells -0 from
            // +0, which == would treat as equal.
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

// Python's figures in nanoseconds by "corpus/name": repeated and one-shot, and
// whether its compile() folded the expression to a constant.
struct PythonTimes {
    double repeated = 0, oneShot = 0;
    bool folded = false;
};

// Expects one line per expression: corpus, name, repeated time and one-shot time, then optionally
// the folded flag, with tabs after the two names. A file that cannot be opened gives an empty map,
// and the report then leaves out the Python comparisons. If a name occurs twice, the later line
// wins.
std::map<std::string, PythonTimes> ReadPythonTimes(const std::string& path) {
    std::map<std::string, PythonTimes> times;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string corpus, name;
        PythonTimes entry;
        // A line that lacks a name or one of the two times, such as a heading, fails here and is
        // skipped.
        if (std::getline(fields, corpus, '\t') && std::getline(fields, name, '\t') &&
            fields >> entry.repeated >> entry.oneShot) {
            int folded = 0;
            // A missing flag or a value other than 1 counts as not folded.
            entry.folded = (fields >> folded) && folded == 1;
            times[corpus + "/" + name] = entry;
        }
    }
    return times;
}

// Geometric mean of the ratio a/b over the corpus entries where both are known.
class GeoMean {
public:
    void Add(double a, double b) {
        // A benchmark that was filtered out has time 0. Skipping the pair keeps the logarithm
        // finite and leaves the mean to the rows that have both times.
        if (a <= 0 || b <= 0) return;
        // Adding logarithms multiplies the ratios without overflow: 2 and 8 give exp((ln 2 + ln 8)
        // / 2) = 4, and 2 and 0.5 cancel to 1.
        logSum_ += std::log(a / b);
        ++count_;
    }
    double Value() const { return count_ == 0 ? 0 : std::exp(logSum_ / count_); }

private:
    double logSum_ = 0;
    int count_ = 0;
};

// Unlike GeoMean::Add this filters nothing, so the values must be positive: a single zero makes
// the sum minus infinity and the mean 0. An empty list gives 0.
double GeoMeanOf(const std::vector<double>& values) {
    double logSum = 0;
    for (double value : values) logSum += std::log(value);
    return values.empty() ? 0 : std::exp(logSum / static_cast<double>(values.size()));
}

// Collects the per-run times (ns) and prints the ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::map<std::string, PythonTimes> python)
        : python_(std::move(python)) {}

    // Keeps the fastest repetition of each benchmark (the Python side keeps its
    // best of five): on a shared machine the slow ones measure the neighbours.
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class prints the usual table rows; the code below adds the bookkeeping.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports means, medians and deviations. Those are
            // not measured runs and are kept out of the times.
            if (run.run_type == Run::RT_Aggregate) continue;
            // The adjusted time is in the run's unit; the multiplier is that unit's
            // count per second.
            const double nanoseconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            // emplace leaves an existing entry alone and returns its place, so the first run
            // stores its time and later ones can lower it: 120, 110 and 130 ns leave 110.
            const auto [slot, isNew] = times_.emplace(run.benchmark_name(), nanoseconds);
            if (!isNew && nanoseconds < slot->second) slot->second = nanoseconds;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        // Indexing the map yields 0 for a benchmark that did not run, which is why the
        // calculator's time is tested before it is used as a divisor.
        const double oneShotPeer = times_["BM_OneShot_Peer"];
        const double oneShotOurs = times_["BM_OneShot_Brevanto"];
        std::printf("\n");
        if (oneShotOurs > 0)
            std::printf("One-shot, real corpus, peer / calculator: sum %.2fx",
                        oneShotPeer / oneShotOurs);
        // The sum is dominated by the long texts; the geometric mean gives each expression the
        // same weight.
        GeoMean oneShotRatio;
        for (const CorpusEntry& entry : RealCorpus())
            oneShotRatio.Add(Time("BM_OneShotEach_Peer/real/", entry),
                             Time("BM_OneShotEach_Brevanto/real/", entry));
        std::printf(", geomean %.2fx (goal: at least 20x)\n", oneShotRatio.Value());

        for (const auto& [corpusName, corpus] : Corpora()) {
            const std::string prefix = std::string("/") + corpusName + "/";
            // This local named bare hides the namespace of the same name inside the loop.
            double ours = 0, bare = 0;
            std::vector<double> oursEach, pythonEach, oneShotEach, pythonOneShotEach;
            std::vector<double> oursEvaluated, pythonEvaluated;
            // Expressions whose repeated time exceeds twice Python's, and the
            // largest ratio among those Python evaluates.
            std::string overTwice;
            double worstEvaluated = 0;
            std::string worstEvaluatedName;
            GeoMean bareRatio;
            for (const CorpusEntry& entry : *corpus) {
                const double repeated = Time("BM_Repeated_Brevanto" + prefix, entry);
                const double bareTime = Time("BM_Repeated_Bare" + prefix, entry);
                ours += repeated;
                bare += bareTime;
                // Stands before the Python lookup, so the comparison with the bare formulas also
                // covers rows without Python figures.
                bareRatio.Add(repeated, bareTime);
                const auto python = python_.find(corpusName + std::string("/") + entry.name);
                if (python == python_.end()) continue;
                // These lists grow together, so their entries stay in step, and the quotient of
                // two geometric means equals the geometric mean of the single ratios.
                oursEach.push_back(repeated);
                pythonEach.push_back(python->second.repeated);
                oneShotEach.push_back(Time("BM_OneShotEach_Brevanto" + prefix, entry));
                pythonOneShotEach.push_back(python->second.oneShot);
                if (!python->second.folded) {
                    oursEvaluated.push_back(repeated);
                    pythonEvaluated.push_back(python->second.repeated);
                }
                // Above 1 means that the calculator is slower on this row: 90 ns against 40 ns
                // gives 2.25, which puts the row on the list. The means printed further down are
                // the other way round, Python over calculator.
                const double ratio = repeated / python->second.repeated;
                if (ratio > 2) {
                    // snprintf cuts an item at 95 characters, so a long entry name is shortened
                    // rather than written past the end.
                    char item[96];
                    std::snprintf(item, sizeof item, " %s %.2fx%s", entry.name.c_str(), ratio,
                                  python->second.folded ? " (folded by Python)" : "");
                    overTwice += item;
                }
                // Folded rows are left out here because Python's time for them is just that of
                // returning a constant. Starting from 0 lets the first positive ratio take the
                // place.
                if (!python->second.folded && ratio > worstEvaluated) {
                    worstEvaluated = ratio;
                    worstEvaluatedName = entry.name;
                }
            }
            if (bare > 0)
                std::printf(
                    "Repeated evaluation, %s corpus, calculator / bare: sum %.2fx, geomean %.2fx\n",
                    corpusName, ours / bare, bareRatio.Value());
            if (!pythonEach.empty()) {
                const double oursMean = GeoMeanOf(oursEach), pythonMean = GeoMeanOf(pythonEach);
                std::printf(
                    "Repeated evaluation, %s corpus, geomean: calculator %.0f ns, Python cmath "
                    "%.0f ns, Python / calculator %.2fx (goal: above 1)\n",
                    corpusName, oursMean, pythonMean, pythonMean / oursMean);
                // Python's compile() computes arithmetic on literals once, so its
                // repeated eval of those only returns the constant; the calculator
                // evaluates every item each time.
                if (!pythonEvaluated.empty() && pythonEvaluated.size() < pythonEach.size()) {
                    // Reached when some rows are folded but not all. With none folded this line
                    // would repeat the one above, and with all folded there would be nothing to
                    // average.
                    const double oursEvaluatedMean = GeoMeanOf(oursEvaluated);
                    const double pythonEvaluatedMean = GeoMeanOf(pythonEvaluated);
                    std::printf(
                        "Repeated evaluation, %s corpus, the %zu of %zu expressions that Python "
                        "does not fold to a constant, geomean: calculator %.0f ns, Python cmath "
                        "%.0f ns, Python / calculator %.2fx\n",
                        corpusName, pythonEvaluated.size(), pythonEach.size(), oursEvaluatedMean,
                        pythonEvaluatedMean, pythonEvaluatedMean / oursEvaluatedMean);
                }
                // Folded rows may appear in the list, marked as such, but the largest ratio named
                // behind it comes from the others.
                std::printf(
                    "Repeated evaluation, %s corpus, calculator / Python above 2x:%s; the largest "
                    "among the expressions Python evaluates: %s %.2fx (goal: at most 2x unless "
                    "folded)\n",
                    corpusName, overTwice.empty() ? " none" : overTwice.c_str(),
                    worstEvaluatedName.c_str(), worstEvaluated);
                const double oneShotMean = GeoMeanOf(oneShotEach);
                const double pythonOneShotMean = GeoMeanOf(pythonOneShotEach);
                std::printf(
                    "One-shot, %s corpus, geomean: calculator %.0f ns, Python cmath %.0f ns, "
                    "Python / calculator %.2fx\n",
                    corpusName, oneShotMean, pythonOneShotMean, pythonOneShotMean / oneShotMean);
            }
        }
        // One row of pure arithmetic from each corpus: sum2 is in the real one, quotient in the
        // complex one. With no costly functions in them, the ratio mostly shows what the
        // interpreter and the fault detection add.
        for (const char* name : {"sum2", "quotient"}) {
            for (const auto& [corpusName, corpus] : Corpora()) {
                for (const CorpusEntry& entry : *corpus) {
                    if (entry.name != name) continue;
                    const std::string prefix = std::string("/") + corpusName + "/";
                    const double bareTime = Time("BM_Repeated_Bare" + prefix, entry);
                    if (bareTime > 0)
                        std::printf(
                            "Pure arithmetic '%s', repeated calculator / bare: %.2fx (goal: at "
                            "most 1.5x)\n",
                            entry.text.c_str(),
                            Time("BM_Repeated_Brevanto" + prefix, entry) / bareTime);
                }
            }
        }
    }

private:
    // Returns 0 for a name that was never timed. Indexing inserts that entry, so the method cannot
    // be const.
    double Time(const std::string& prefix, const CorpusEntry& entry) {
        return times_[prefix + entry.name];
    }

    // Keyed by "corpus/name", whereas the times below are keyed by the full benchmark name.
    std::map<std::string, PythonTimes> python_;
    std::map<std::string, double> times_;
};

}  // namespace

// These two have fixed names, which Finalize looks up, and are registered before main starts; the
// others are registered at run time because their names come from the corpus.
BENCHMARK(BM_OneShot_Brevanto);
BENCHMARK(BM_OneShot_Peer);

int main(int argc, char** argv) {
    std::string pythonFile;
    // Collects what is left for the benchmark library once this program's own option is taken out,
    // which the library would not know. The program name stays first, as the library expects.
    std::vector<char*> arguments;
    for (int index = 0; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--print-corpus") {
            // Prints corpus, name and Python text separated by tabs and leaves before any
            // benchmark is set up, so the output holds nothing but the corpus.
            for (const auto& [corpusName, corpus] : Corpora())
                for (const CorpusEntry& entry : *corpus)
                    std::printf("%s\t%s\t%s\n", corpusName, entry.name.c_str(),
                                entry.pythonText.c_str());
            return 0;
        }
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test; 9 is the length of "--python=".
        if (argument.rfind("--python=", 0) == 0)
            pythonFile = argument.substr(9);
        else
            arguments.push_back(argv[index]);
    }
    int argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    // Checked before anything is timed: with a formula that differs, the ratios would mean
    // nothing, so the program ends with code 1.
    if (!BareFormulasMatch()) return 1;
    RegisterPerExpression();
    // Without a file the map is empty and the report keeps to the comparisons with the peer and
    // the bare formulas.
    RatioReporter reporter(pythonFile.empty() ? std::map<std::string, PythonTimes>{}
                                              : ReadPythonTimes(pythonFile));
    // The library hands each finished run to the reporter and calls its Finalize at the end, which
    // prints the ratios below the table.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
