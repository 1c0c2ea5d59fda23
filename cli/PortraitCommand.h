#pragma once

#include "cli/CommandLine.h"

// brevanto-cli --portrait: evaluates the expression in z over the region's grid
// on every core, colours it as a phase portrait and writes it as a PNG file.
// Definitions from --load are known to the expression. While standard error is
// a terminal and the picture is large, a progress line is shown there. Returns
// the exit status: 0 when the file was written, 1 for an expression that does
// not compile or a file that cannot be written (message on standard error; an
// earlier file at the path is left as it was), 2 for a usage error.
int RunPortrait(const TCommandLine& line);
