#include "version/VersionText.h"

#include <unistd.h>

#include <cerrno>

#include "version/VersionInfo.h"

namespace {

// Writes all of text to fd, retrying after interrupts and partial writes.
bool WriteFully(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> VersionText(std::string_view program,
                                       const std::string& executablePath) noexcept {
    try {
        const std::optional<std::string> name = ReadVersionValue(executablePath, kProductNameKey);
        const std::optional<std::string> version =
            ReadVersionValue(executablePath, kProductVersionKey);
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
        WriteFully(STDERR_FILENO, program);
        WriteFully(STDERR_FILENO, ": no version information in the program file\n");
        return 1;
    }
    return WriteFully(STDOUT_FILENO, *text) ? 0 : 1;
}
