/*
 * Reads a definitions file into memory and passes its text to a loader supplied by the caller.
 * Failures travel back as message strings, where an empty one means success.
 */
#include "cli/DefinitionsInput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string ErrnoText(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

}  // namespace

std::string ReadDefinitionsInput(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ErrnoText("cannot open", path, errno);
    text.clear();
    std::string error;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no failure; the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = ErrnoText("cannot read", path, errno);
            break;
        }
        if (got == 0) break;
        // Checked before appending, so text never grows past the limit; exactly 16 MiB still
        // passes.
        if (text.size() + static_cast<std::size_t>(got) > kMaxDefinitionsInput) {
            error = path + " is larger than 16 MiB";
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return error;
}

bool LoadDefinitionsInput(const std::string& path,
                          const std::function<std::string(std::string_view)>& load,
                          std::string& report) {
    std::string text;
    report = ReadDefinitionsInput(path, text);
    if (!report.empty()) return false;
    // Skipped definitions are reported but still count as a successful load.
    if (const std::string skipped = load(text); !skipped.empty()) report = path + ": " + skipped;
    return true;
}
