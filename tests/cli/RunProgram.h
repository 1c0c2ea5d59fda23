#pragma once

#include <string>
#include <vector>

// The outcome of one run of a program.
struct TProgramRun {
    int exitStatus = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// The path of the built brevanto-cli.
const char* CliPath();

// Runs brevanto-cli with the given arguments, feeding input to its standard
// input, in an environment that holds only LC_ALL=<locale>, PATH and the
// "NAME=value" entries of moreEnvironment.
TProgramRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
                   const std::string& locale = "C",
                   const std::vector<std::string>& moreEnvironment = {});

// Splits text at "\n" into lines without their ends; a final unterminated piece counts.
std::vector<std::string> SplitLines(const std::string& text);
