/*
 * Runs compiled grid code point by point by writing each point straight into the operands of the
 * code items that stand for z, then executing the code. Run starts the expression and passes the
 * evaluator itself as call handler, so a call to a user function comes back through Call, which
 * runs that function's body the same way. Code and stacks are changed by every evaluation, hence
 * one thread per evaluator. EvaluateGridRows drives this over a range of rows.
 */
#include "component/GridEvaluator.h"

#include "parser/Evaluator.h"
#include "parser/StatusCodes.h"

namespace {

// Deeper calls than any set of definitions without recursion can make; the
// table refuses recursion, so this only guards against a snapshot that has it.
constexpr int kMaxCallDepth = 256;

}  // namespace

TGridEvaluator::TGridEvaluator(const TGridProgram& program) {
    Prepare(expression_, program.expression_);
    functions_ = std::vector<TRunnable>(program.functions_.size());
    for (std::size_t slot = 0; slot < functions_.size(); ++slot)
        Prepare(functions_[slot], program.functions_[slot]);
}

// Code with 0 operands marks a slot that is no usable function; it gets no stack here, and Call
// must refuse it before running.
void TGridEvaluator::Prepare(TRunnable& runnable, const TGridProgram::TCode& code) {
    runnable.code = code;
    if (code.operands > 0) runnable.stack.Resize(code.operands);
}

int TGridEvaluator::Evaluate(const TComplex& point, TComplex& value) noexcept {
    for (const int item : expression_.code.pointItems)
        expression_.code.code.Item(item).Operand.CopyFrom(point);
    return Run(value);
}

int TGridEvaluator::Evaluate(long double re, long double im, TComplex& value) noexcept {
    for (const int item : expression_.code.pointItems)
        expression_.code.code.Item(item).Operand.SetValue(re, im);
    return Run(value);
}

int TGridEvaluator::Run(TComplex& value) noexcept {
    int status = errNone;
    callDepth_ = 0;
    value.CopyFrom(RunCode(expression_.code.code, status, expression_.stack, this));
    return status;
}

// `value` carries the argument in and the result out. On failure it still holds the argument,
// since the result is copied only when the status is errNone.
int TGridEvaluator::Call(std::uint16_t slot, TComplex& value) noexcept {
    if (slot >= functions_.size() || functions_[slot].code.operands == 0) return errBadFunction;
    if (callDepth_ >= kMaxCallDepth) return errRecursion;
    TRunnable& function = functions_[slot];
    for (const int item : function.code.pointItems)
        function.code.code.Item(item).Operand.CopyFrom(value);
    ++callDepth_;
    int status = errNone;
    const TComplex& result = RunCode(function.code.code, status, function.stack, this);
    --callDepth_;
    if (status == errNone) value.CopyFrom(result);
    return status;
}

namespace {

// Column `width` would land on x1, so the last column stops one step short: with x from -1 to 1
// and width 4, columns 0 to 3 give -1, -0.5, 0 and 0.5.
long double ColumnOfGrid(const TGridRegion& region, int column) noexcept {
    return region.x0 + (region.x1 - region.x0) * static_cast<long double>(column) /
                           static_cast<long double>(region.width);
}

long double RowOfGrid(const TGridRegion& region, int row) noexcept {
    return region.y1 - (region.y1 - region.y0) * static_cast<long double>(row) /
                           static_cast<long double>(region.height);
}

}  // namespace

TComplex GridPoint(const TGridRegion& region, int column, int row) noexcept {
    return {ColumnOfGrid(region, column), RowOfGrid(region, row)};
}

int EvaluateGridRows(TGridEvaluator& evaluator, const TGridRegion& region, int firstRow,
                     int lastRow, TComplex* values, std::uint8_t* statuses,
                     const std::atomic<bool>* cancel) noexcept {
    int done = 0;
    for (int row = firstRow; row < lastRow; ++row) {
        // A row once begun is finished, so the rows counted in the result are complete and
        // contiguous from firstRow.
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) break;
        // Indexed from the top of the whole grid, not from firstRow, so disjoint row ranges can
        // share the arrays. Widening before multiplying avoids int overflow on large grids.
        const std::size_t start =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(region.width);
        // GridPoint's steps, the imaginary part once a row.
        const long double y = RowOfGrid(region, row);
        for (int column = 0; column < region.width; ++column) {
            const std::size_t at = start + static_cast<std::size_t>(column);
            statuses[at] = static_cast<std::uint8_t>(
                evaluator.Evaluate(ColumnOfGrid(region, column), y, values[at]));
        }
        ++done;
    }
    return done;
}
