#pragma once

#include <optional>
#include <string>
#include <string_view>

// What `--version` prints, taken from the version block of a program file (see
// VersionInfo.h), so that it always agrees with the main window's caption.

inline constexpr std::string_view kProductNameKey = "StringFileInfo\\040704E4\\ProductName";

// The line "<program> (<ProductName>) <ProductVersion>\n" with the two values
// read from the version block of the file at executablePath, for example
// "brevanto-cli (ZORV Complex Calculator) 1.0.0.0\n". Nothing when the file cannot
// be read or its block lacks either value. Never throws.
std::optional<std::string> VersionText(std::string_view program,
                                       const std::string& executablePath) noexcept;

// Writes VersionText of the running executable ("/proc/self/exe") to standard
// output, or "<program>: no version information in the program file" to standard
// error. Returns the exit status for --version: 0 when the text was written in
// full, 1 when there was none or standard output could not be written (then
// "<program>: cannot write the output: <reason>" goes to standard error).
int PrintVersion(std::string_view program) noexcept;
