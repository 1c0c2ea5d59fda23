#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes an RGB picture (pixels 0xAARRGGBB, row-major, alpha ignored) as a PNG
// file at `path`, never leaving a partial file there: the picture goes into a
// new file beside it, which then replaces `path` in one step. Returns "" or
// what failed ("cannot write 'p.png': No space left on device").
std::string WritePngFile(const std::string& path, const std::vector<std::uint32_t>& pixels,
                         int width, int height);
