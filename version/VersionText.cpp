/*
 * Builds the version line from two values in an executable's version block and prints it for the
 * running program. PrintVersion takes the finished line from VersionText, passes it to WriteAll
 * and turns the outcome into an exit status.
 */
#include "version/VersionText.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "version/VersionInfo.h"
#include "version/WriteAll.h"

std::optional<std::string> VersionText(std::string_view program,
                                       const std::string& executablePath) noexcept {
    try {
        const std::optional<std::string> name = ReadVersionValue(executablePath, kProductNameKey);
        const std::optional<std::string> version =
            ReadVersionValue(executablePath, kProductVersionKey);
        // An entry that is present but empty still counts as found, giving a line such as "prog ()
        // 1.0".
        if (!name || !version) return std::nullopt;
        return std::string(program) + " (" + *name + ") " + *version + "\n";
    } catch (...) {
        // Only exhausted memory can get here.
        return std::nullopt;
    }
}

int PrintVersion(std::string_view program) noexcept {
    const std::optional<std::string> text = VersionText(program, "/proc/self/exe");
    if (!text) {
        // A fixed text, so that this report needs no memory.
        WriteAll(STDERR_FILENO, program);
        WriteAll(STDERR_FILENO, ": no version information in the program file\n");
        return 1;
    }
    if (WriteAll(STDOUT_FILENO, *text)) return 0;
    // Saved first, because the WriteAll calls below can overwrite errno before strerror gets it.
    const int error = errno;
    WriteAll(STDERR_FILENO, program);
    WriteAll(STDERR_FILENO, ": cannot write the output: ");
    WriteAll(STDERR_FILENO, std::strerror(error));
    WriteAll(STDERR_FILENO, "\n");
    return 1;
}
