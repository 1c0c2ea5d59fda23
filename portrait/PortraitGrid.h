#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "complex/TComplex.h"
#include "component/GridEvaluator.h"
#include "component/GridProgram.h"
#include "portrait/UnfilledAllocator.h"

// The values of a program over a region, one per grid point, row-major. The
// values' memory is reused by the next evaluation into the same grid, and is
// never filled before it (every value is written by it).
struct TPortraitGrid {
    TGridRegion region;
    std::vector<TComplex, TUnfilledAllocator<TComplex>> values;
    std::vector<std::uint8_t> statuses;  // 0, or the status of the failed run
};

// Reports the rows done so far out of the region's height; called on the
// calling thread only.
using TGridProgress = std::function<void(int rowsDone, int rows)>;

// Evaluates `program` over `region` on `threads` threads (the calling thread
// is one of them; 0 means one per processor), each with its own evaluator,
// rows handed out one at a time. Stops early when `cancel` (may be null) is
// set: rows not done keep the status kNotEvaluated and get the value 0 + 0i
// (also in a grid that held values before). Returns false when it was
// cancelled. Allocates the grid and the evaluators before any point runs (throws
// std::bad_alloc only there); a thread that cannot be started is done without.
inline constexpr std::uint8_t kNotEvaluated = 255;
bool EvaluatePortraitGrid(const TGridProgram& program, const TGridRegion& region, int threads,
                          TPortraitGrid& grid, const std::atomic<bool>* cancel = nullptr,
                          const TGridProgress& progress = {});
