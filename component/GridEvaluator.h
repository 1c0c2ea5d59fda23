#pragma once

#include <atomic>
#include <cstdint>

#include "brevanto/Export.h"
#include "complex/TComplex.h"
#include "component/GridProgram.h"
#include "parser/NameBinding.h"
#include "parser/OperandStack.h"

// Evaluates a compiled TGridProgram at one point after another, allocating
// nothing per point and never throwing: a point where the evaluation faults
// (a pole, an overflow) only gets a status. Each evaluator owns a copy of the
// program's code and its own operand stacks, so evaluators on different
// threads run side by side (the parser component, or the shared values it
// owns, must exist while they run). One evaluator is for one thread at a time.
class BREVANTO_API TGridEvaluator final : private TCallHandler {
public:
    // Copies the program (which must be compiled); allocates here, never later.
    explicit TGridEvaluator(const TGridProgram& program);

    // The value at `point` into `value` and the status of the run: 0, or what
    // TFreeOstrelin::GetValue reports for the same text with z set to `point`
    // (7 for a fault, `value` then 0 + 0i). Bit for bit the value GetValue
    // gives.
    int Evaluate(const TComplex& point, TComplex& value) noexcept;
    // The same at the point re + i im, as parts that may be in registers: they
    // are stored straight into the code, where a point in memory would be
    // copied there as bytes right after the x87 unit stored it, and the copy
    // would wait for that store to complete.
    int Evaluate(long double re, long double im, TComplex& value) noexcept;

private:
    struct TRunnable {
        TGridProgram::TCode code;
        TOperandStack stack;
    };

    // Runs the expression, whose point items are set, into `value`.
    int Run(TComplex& value) noexcept;
    int Call(std::uint16_t slot, TComplex& value) noexcept override;
    static void Prepare(TRunnable& runnable, const TGridProgram::TCode& code);

    TRunnable expression_;
    std::vector<TRunnable> functions_;
    int callDepth_ = 0;
};

// A rectangle of the complex plane sampled on a grid of width x height points.
// The point of column c and row r (row 0 at the top) is
//   x0 + (x1 - x0) * c / width  +  i (y1 - (y1 - y0) * r / height),
// the top left corner of the pixel it colours, so that a region whose size
// divides evenly hits round points such as 0 and i exactly.
struct TGridRegion {
    long double x0 = -1;
    long double x1 = 1;
    long double y0 = -1;
    long double y1 = 1;
    int width = 1;
    int height = 1;
};

// The point of column `column` and row `row` of `region`.
BREVANTO_API TComplex GridPoint(const TGridRegion& region, int column, int row) noexcept;

// Evaluates rows [firstRow, lastRow) of `region`, each point's value into
// `values` and its status into `statuses` (both row-major, width per row, the
// whole grid). Before each row it looks at `cancel` (may be null) and stops
// when it is set. Returns the number of rows done.
BREVANTO_API int EvaluateGridRows(TGridEvaluator& evaluator, const TGridRegion& region,
                                  int firstRow, int lastRow, TComplex* values,
                                  std::uint8_t* statuses, const std::atomic<bool>* cancel) noexcept;
