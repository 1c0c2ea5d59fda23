#pragma once

#include <string>
#include <string_view>

#include "component/GridEvaluator.h"

// Reads the values of --region and --size for a phase portrait. Each returns ""
// and fills `region`, or says what is wrong (for a usage error).

// "X0,X1,Y0,Y1": four finite numbers with X0 < X1 and Y0 < Y1.
std::string ReadPortraitRegion(std::string_view text, TGridRegion& region);
// "WxH": two whole numbers from 1 to kMaxPortraitSide, and at most
// kMaxPortraitPixels pixels in all (each pixel's value takes 32 bytes while
// the picture is made: 800 MB at the most).
inline constexpr int kMaxPortraitSide = 20000;
inline constexpr long long kMaxPortraitPixels = 25'000'000;
std::string ReadPortraitSize(std::string_view text, TGridRegion& region);
