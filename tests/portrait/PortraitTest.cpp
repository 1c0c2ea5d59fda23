#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "complex/SharedValues.h"
#include "component/GridProgram.h"
#include "portrait/PhaseColour.h"
#include "portrait/PortraitImage.h"

namespace {

std::string Hex(std::uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", colour);
    return text;
}

TEST(PhaseColour, HueFollowsTheArgument) {
    struct TCase {
        const char* name;
        TComplex value;
        std::uint32_t colour;
    } const cases[] = {
        {"1", {1, 0}, 0xFFFF0000u},
        {"i", {0, 1}, 0xFF80FF00u},
        {"-1", {-1, 0}, 0xFF00FFFFu},
        {"-1 - 0i", {-1, -0.0L}, 0xFF00FFFFu},
        {"-i", {0, -1}, 0xFF8000FFu},
        {"e^(i pi/3)", {0.5L, 0.8660254037844386L}, 0xFFFFFF00u},
        {"tiny positive", {1e-4000L, 0}, 0xFFFF0000u},
        {"0", {0, 0}, 0xFFFF0000u},
    };
    for (const TCase& c : cases) EXPECT_EQ(Hex(PhaseColour(c.value)), Hex(c.colour)) << c.name;
}

// A portrait of a rational function over a small grid, from its text.
std::vector<std::uint32_t> Portrait(const char* text, const TGridRegion& region,
                                    const TPortraitStyle& style = {}) {
    TGridProgram program;
    EXPECT_EQ(program.Compile(text, {}), 0);
    TPortraitGrid grid;
    EXPECT_TRUE(EvaluatePortraitGrid(program, region, 2, grid));
    return ColourPortrait(grid, style);
}

TEST(Portrait, ZeroAndPoleLandOnTheirPixels) {
    const SharedComplexValuesOwner shared;
    // Points every half unit: column c is x = -2 + c/2, row r is y = 2 - r/2.
    const TGridRegion region{-2, 2, -2, 2, 8, 8};
    const auto pixels = Portrait("(z-1)/(z+1)", region);
    const auto at = [&](int column, int row) {
        return Hex(pixels[static_cast<std::size_t>(row * region.width + column)]);
    };
    // The pole -1 (column 2, row 4) faults; beside it f is large and real.
    EXPECT_EQ(at(2, 4), Hex(kFaultColour));
    EXPECT_EQ(at(3, 4), Hex(0xFF00FFFFu));  // -0.5: f = -3
    EXPECT_EQ(at(1, 4), Hex(0xFFFF0000u));  // -1.5: f = 5
    // Around the zero 1 (column 6, row 4) the phase turns once: f is about
    // (z - 1)/2 there.
    EXPECT_EQ(at(7, 4), Hex(0xFFFF0000u));  // 1.5: f = 0.2
    EXPECT_EQ(at(5, 4), Hex(0xFF00FFFFu));  // 0.5: f = -1/3
    EXPECT_NE(at(6, 3), at(6, 5));
    for (int column = 0; column < region.width; ++column)
        for (int row = 0; row < region.height; ++row)
            if (column != 2 || row != 4) {
                EXPECT_NE(at(column, row), Hex(kFaultColour));
            }
}

TEST(Portrait, LinesFollowModulusAndPhaseBands) {
    const SharedComplexValuesOwner shared;
    // f(z) = z on the real axis from 0.25 in steps of 0.25: |f| crosses 0.5, 1
    // and 2 after columns 0, 2 and 6.
    const TGridRegion region{0.25L, 3.25L, -1, 0, 12, 1};
    const auto plain = Portrait("z", region);
    const auto contours = Portrait("z", region, {true, false});
    for (int column = 0; column < region.width; ++column) {
        const bool onLine = column == 0 || column == 2 || column == 6;
        const auto at = static_cast<std::size_t>(column);
        EXPECT_EQ(Hex(contours[at]), Hex(onLine ? DarkenedColour(plain[at], 0.55L) : plain[at]))
            << column;
    }
    // The phase is 0 all along, so no phase line.
    const auto phase = Portrait("z", region, {false, true});
    EXPECT_EQ(phase, plain);
}

}  // namespace
