#pragma once

// The whole of brevanto-cli: takes the locale from the environment, reads the
// command line, evaluates each expression given (or each line of standard
// input) with one parser component and writes the results to standard output.
// Returns the exit status: 0 when every expression evaluated with status 0, 1
// when any did not, 2 for a usage error. A failed read of standard input, a
// failed write of the output or exhausted memory stops the run with 1, after
// the results of the lines before it and one message on standard error.
int RunCli(int argc, const char* const* argv);
