#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The largest definitions file that --load reads; far above any real one, and
// a bound for a path that names an endless source such as /dev/zero.
inline constexpr std::size_t kMaxDefinitionsInput = 16u << 20;

// Reads the file the user named with --load into text. The path is the user's
// own choice, so a symbolic link is followed and a pipe is read to its end
// ("--load <(...)"). Returns "" on success, otherwise why it failed ("cannot
// open x: No such file or directory", "x is larger than 16 MiB").
std::string ReadDefinitionsInput(const std::string& path, std::string& text);

// --load as a run does it: reads `path` and hands the text to `load`, which
// loads it and returns what it skipped ("" for nothing). Returns false when the
// file could not be read. `report` receives the line to show on standard error:
// why the file could not be read, "path: " and what was skipped, or "".
bool LoadDefinitionsInput(const std::string& path,
                          const std::function<std::string(std::string_view)>& load,
                          std::string& report);
