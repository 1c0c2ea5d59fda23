// The values of a phase portrait: sin(z)/(z^2+1) at the 1000 x 1000 points of
// [-4, 4] x [-3, 3], compiled once and evaluated on every core (and on one),
// without colouring. Prints the best of five runs of each, in seconds, one
// "name seconds" line per figure, for bench/PortraitRatios.py.
//
// For a profiler, `bench_portrait --once SIZE THREADS` evaluates a SIZE x SIZE
// grid of the same region once on THREADS threads and prints nothing.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "component/GridProgram.h"
#include "component/TFreeOstrelin.h"
#include "portrait/PortraitGrid.h"

namespace {

constexpr int kRuns = 5;

double BestSeconds(const TGridProgram& program, const TGridRegion& region, int threads) {
    double best = 1e30;
    TPortraitGrid grid;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        EvaluatePortraitGrid(program, region, threads, grid);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (took.count() < best) best = took.count();
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    // The component owns the shared values that the arithmetic reads.
    TFreeOstrelin component;
    TGridProgram program;
    if (program.Compile("sin(z)/(z^2+1)", {}) != 0) return 1;
    TGridRegion region{-4, 4, -3, 3, 1000, 1000};
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0) {
        region.width = region.height = std::atoi(argv[2]);
        TPortraitGrid grid;
        EvaluatePortraitGrid(program, region, std::atoi(argv[3]), grid);
        return 0;
    }
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    std::printf("cores %d\n", cores);
    std::printf("portrait_all_cores %.6f\n", BestSeconds(program, region, 0));
    std::printf("portrait_one_core %.6f\n", BestSeconds(program, region, 1));
    return 0;
}
