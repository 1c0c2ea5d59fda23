#include "portrait/PortraitGrid.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <thread>

bool EvaluatePortraitGrid(const TGridProgram& program, const TGridRegion& region, int threads,
                          TPortraitGrid& grid, const std::atomic<bool>* cancel,
                          const TGridProgress& progress) {
    const auto points =
        static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height);
    grid.region = region;
    // Every value is written below, by its point's evaluation or as 0 + 0i for a
    // row that was not evaluated; the allocator leaves new values unfilled (a
    // fresh grid filled with 0 + 0i took a quarter of a single portrait of
    // sin(z)/(z^2+1), most of it the first touch of its pages).
    grid.values.resize(points);
    grid.statuses.assign(points, kNotEvaluated);
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, std::max(1, region.height));

    std::vector<std::unique_ptr<TGridEvaluator>> evaluators;
    for (int t = 0; t < threads; ++t)
        evaluators.push_back(std::make_unique<TGridEvaluator>(program));

    // Rows are handed out one at a time, so that a slow band (a region full of
    // faults runs each point twice) does not leave the other threads idle.
    std::atomic<int> nextRow{0};
    std::atomic<int> rowsDone{0};
    const auto work = [&](TGridEvaluator& evaluator, bool reports) {
        for (;;) {
            const int row = nextRow.fetch_add(1, std::memory_order_relaxed);
            if (row >= region.height) break;
            if (EvaluateGridRows(evaluator, region, row, row + 1, grid.values.data(),
                                 grid.statuses.data(), cancel) == 0)
                break;
            const int done = rowsDone.fetch_add(1, std::memory_order_relaxed) + 1;
            if (reports && progress) progress(done, region.height);
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        // Without a thread to spare the calling thread does the rows alone.
        try {
            helpers.emplace_back(work, std::ref(*evaluators[static_cast<std::size_t>(t)]), false);
        } catch (...) {
            break;
        }
    }
    work(*evaluators[0], true);
    for (std::thread& helper : helpers) helper.join();
    if (rowsDone.load() == region.height) return true;
    // A row is evaluated whole or not at all, and no evaluated point has the
    // status kNotEvaluated.
    for (int row = 0; row < region.height && region.width > 0; ++row) {
        const std::size_t start =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(region.width);
        if (grid.statuses[start] != kNotEvaluated) continue;
        std::fill_n(grid.values.begin() + static_cast<std::ptrdiff_t>(start), region.width,
                    kComplexZero);
    }
    return false;
}
