#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "version/WriteAll.h"

// Collects output in one large buffer and writes it to a file descriptor in big
// pieces. The buffer keeps its capacity, so appending allocates nothing once it
// has grown to the flush threshold.
class TOutputBuffer {
public:
    explicit TOutputBuffer(int fd, std::size_t threshold = std::size_t{1} << 16);
    ~TOutputBuffer();
    TOutputBuffer(const TOutputBuffer&) = delete;
    TOutputBuffer& operator=(const TOutputBuffer&) = delete;

    // The pending text; append to it.
    std::string& Text() noexcept { return text_; }

    // Writes the pending text when it has reached the threshold.
    void FlushIfFull() {
        if (text_.size() >= threshold_) Flush();
    }
    // Writes all pending text (retrying partial writes and interrupts). After a
    // failed write the text is dropped, Failed() is true and Error() holds the
    // errno of that write (EPIPE, EBADF, ENOSPC, ...); nothing is written after it.
    void Flush();
    bool Failed() const noexcept { return error_ != 0; }
    int Error() const noexcept { return error_; }

private:
    int fd_;
    std::size_t threshold_;
    std::string text_;
    int error_ = 0;
};
