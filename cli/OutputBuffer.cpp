#include "cli/OutputBuffer.h"

#include <unistd.h>

#include <cerrno>

bool WriteAll(int fd, std::string_view text) noexcept {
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

TOutputBuffer::TOutputBuffer(int fd, std::size_t threshold) : fd_(fd), threshold_(threshold) {
    // Room for the threshold plus one more result, so no append reallocates.
    text_.reserve(threshold + 4096);
}

TOutputBuffer::~TOutputBuffer() { Flush(); }

void TOutputBuffer::Flush() {
    if (error_ == 0 && !WriteAll(fd_, text_)) error_ = errno != 0 ? errno : EIO;
    text_.clear();
}
