/*
 * Compares grid programs, which compile an expression in z once and evaluate it at many points,
 * with the parser component given the same text and z defined as a variable. Statuses must match
 * and values must be equal bit for bit, for single points as well as for a grid computed by
 * several threads. The fixture defines f, g and k in the component, and grid programs compile
 * against those definitions. The last test cancels renders through an atomic flag and checks what
 * is left in the grid.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "component/GridEvaluator.h"
#include "component/GridProgram.h"
#include "component/TFreeOstrelin.h"
#include "parser/StatusCodes.h"
#include "portrait/PortraitGrid.h"

namespace {

// Unlike ==, this tells -0 from 0. Comparing sizeof(long double) bytes instead would take in
// padding, whose content is not defined.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The parser component, with the definitions a grid program can see.
class GridEvaluatorTest : public ::testing::Test {
protected:
    // f comes before g, whose body calls it, and GetValue is called for each definition before the
    // next text replaces it.
    void SetUp() override {
        component_.SetExpression("f(w) = w^3 - 1");
        component_.GetValue();
        component_.SetExpression("g(w) = f(w)/(w - 2)");
        component_.GetValue();
        ASSERT_EQ(component_.DefineVariable("k", TComplex(0.5L, -2)), 0);
    }

    // Compiles `text` for the grid with the component's definitions.
    std::uint8_t Compile(TGridProgram& program, const std::string& text) {
        return program.Compile(text, component_.Definitions());
    }

    // The status and value the component gives for `text` with z := point.
    int ComponentValue(const std::string& text, const TComplex& point, TComplex& value) {
        EXPECT_EQ(component_.DefineVariable("z", point), 0);
        component_.SetExpression(text);
        value = component_.GetValue();
        // Read before z is removed, so that the removal cannot affect the result. Removing z keeps
        // it out of the definitions that later grid programs are compiled with.
        const int status = component_.Status();
        component_.RemoveDefinition("z");
        return status;
    }

    TFreeOstrelin component_;
};

TEST_F(GridEvaluatorTest, ValuesAndStatusesEqualTheComponentsBitForBit) {
    const char* const texts[] = {
        "sin(z)/(z^2+1)",      "exp(z)*ln(z)",        "1/z", "sqrt(z)+k*z", "g(z)+f(2*z)",
        "arctan(z)+arccot(z)", "arsinh(z)-artanh(z)", "z^z", "z",           "-z*cc(z)",
        "cosh(z)^2-sinh(z)^2"};
    // Chosen for the edges: poles such as 2 for g and the imaginary units for 1/(z^2+1), zeros of
    // both signs, points on the real axis, and sizes that overflow when raised to a power. 1e-3000
    // is far below the range of double and keeps its value only in extended precision.
    const TComplex points[] = {{0, 0},     {0, 1}, {0, -1}, {1.5L, -0.25L},   {-0.0L, -3},
                               {-4, 0.0L}, {2, 0}, {1, 0},  {1e300L, 1e300L}, {-1e-3000L, 7}};
    for (const char* text : texts) {
        TGridProgram program;
        ASSERT_EQ(Compile(program, text), 0) << text;
        // One evaluator serves all ten points, so a point that fails must leave nothing behind
        // that changes the next one.
        TGridEvaluator evaluator(program);
        for (const TComplex& point : points) {
            SCOPED_TRACE(std::string(text) + " at " +
                         std::to_string(static_cast<double>(point.Re)) + "," +
                         std::to_string(static_cast<double>(point.Im)));
            TComplex expected, value;
            const int expectedStatus = ComponentValue(text, point, expected);
            const int status = evaluator.Evaluate(point, value);
            // The values are compared after failures too, so both sides must also leave the same
            // value with an error.
            EXPECT_EQ(status, expectedStatus);
            EXPECT_TRUE(SameBits(value.Re, expected.Re) && SameBits(value.Im, expected.Im))
                << static_cast<double>(value.Re) << "," << static_cast<double>(value.Im) << " vs "
                << static_cast<double>(expected.Re) << "," << static_cast<double>(expected.Im);
        }
    }
}

TEST_F(GridEvaluatorTest, CompileRefusesWhatTheComponentRefuses) {
    // Empty, unbalanced, an unknown name, an unknown function, misplaced parentheses.
    for (const char* text : {"", "sin(z", "z+w", "q(z)", "2*)z("}) {
        SCOPED_TRACE(text);
        TGridProgram program;
        const std::uint8_t status = Compile(program, text);
        EXPECT_NE(status, 0);
        EXPECT_FALSE(program.Compiled());
        // The component needs some z, or it would report an unknown name where the grid program
        // sees its own variable. The value does not matter, since only the parse status is
        // compared.
        ASSERT_EQ(component_.DefineVariable("z", TComplex(1, 1)), 0);
        component_.SetExpression(text);
        EXPECT_EQ(status, component_.ParseStatus());
        component_.RemoveDefinition("z");
    }
    TGridProgram program;
    EXPECT_EQ(Compile(program, "z = 2"), errDefinition);
}

TEST_F(GridEvaluatorTest, ThreadedGridEqualsOnePointAtATime) {
    TGridProgram program;
    ASSERT_EQ(Compile(program, "g(z)*sin(z)/(z^2+1) + arsinh(z) - artanh(z)"), 0);
    // The step is 0.5 both ways, 8/16 and 6/12, so the special points are hit exactly: column 12
    // is -4 + 12 * 0.5 = 2.
    const TGridRegion region{-4, 4, -3, 3, 16, 12};
    TPortraitGrid grid;
    ASSERT_TRUE(EvaluatePortraitGrid(program, region, 3, grid));
    TGridEvaluator evaluator(program);
    int faults = 0;
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            // The grid is stored row by row, so the index is row * width + column.
            const std::size_t at = static_cast<std::size_t>(row * region.width + column);
            TComplex value;
            const int status = evaluator.Evaluate(GridPoint(region, column, row), value);
            EXPECT_EQ(grid.statuses[at], status);
            EXPECT_TRUE(SameBits(grid.values[at].Re, value.Re) &&
                        SameBits(grid.values[at].Im, value.Im));
            faults += status != 0;
        }
    }
    // The poles i, -i, 2 and the ends of artanh, -1 and 1, lie on the grid
    // (columns 6, 8, 10 and 12).
    EXPECT_EQ(faults, 5);
}

TEST_F(GridEvaluatorTest, ASupersededRenderStopsAtTheNextRow) {
    TGridProgram program;
    ASSERT_EQ(Compile(program, "z^2"), 0);
    const TGridRegion region{-1, 1, -1, 1, 8, 8};
    TPortraitGrid grid;
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(EvaluatePortraitGrid(program, region, 2, grid, &cancel));
    for (const std::uint8_t status : grid.statuses) EXPECT_EQ(status, kNotEvaluated);

    // Cancelled after its second row by a newer view: one thread, so no row
    // after that is started. The grid held a whole portrait before: the rows
    // not done are 0 + 0i again, not its old values.
    cancel = false;
    // The flag has to be cleared first, as the evaluator only reads it. This full render supplies
    // the old values that must be gone afterwards.
    ASSERT_TRUE(EvaluatePortraitGrid(program, region, 1, grid, &cancel));
    // Called with the number of finished rows. Setting the flag at 2 leaves exactly rows 0 and 1
    // complete.
    const auto supersede = [&](int rowsDone, int) {
        if (rowsDone == 2) cancel = true;
    };
    EXPECT_FALSE(EvaluatePortraitGrid(program, region, 1, grid, &cancel, supersede));
    for (int row = 0; row < region.height; ++row) {
        const std::size_t start = static_cast<std::size_t>(row * region.width);
        EXPECT_EQ(grid.statuses[start], row < 2 ? 0 : kNotEvaluated) << row;
        for (std::size_t at = start; at < start + static_cast<std::size_t>(region.width); ++at) {
            const bool zero =
                SameBits(grid.values[at].Re, 0.0L) && SameBits(grid.values[at].Im, 0.0L);
            // The finished rows must not be zero anywhere, which holds because z^2 vanishes only
            // at z = 0. With a step of 0.25 the first two rows have imaginary parts of size 1 and
            // 0.75, so they do not contain that point.
            EXPECT_EQ(zero, row >= 2) << row << " " << at - start;
        }
    }
}

}  // namespace
