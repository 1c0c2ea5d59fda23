#pragma once

// The whole of brevanto-cli: takes the locale from the environment, reads the
// command line, evaluates each expression given (or each line of standard
// input) with one parser component and writes the results to standard output.
// Returns the exit status: 0 when every expression evaluated with status 0, 1
// when any did not (or the output could not be written), 2 for a usage error.
int RunCli(int argc, const char* const* argv);
