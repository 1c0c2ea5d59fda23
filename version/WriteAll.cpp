/*
 * Loops over write until the whole text is handed over.
 */
#include "version/WriteAll.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

bool WriteAll(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // The reader is slower than the writer: wait until there is room.
                pollfd writable{fd, POLLOUT, 0};
                // No time limit; an error or hang-up also ends the wait, and the next write then
                // reports it.
                if (::poll(&writable, 1, -1) >= 0 || errno == EINTR) continue;
            }
            return false;
        }
        // If 4 of 10 bytes were taken, the next write offers the other 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
