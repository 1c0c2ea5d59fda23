#include "cli/OutputBuffer.h"

#include <cerrno>

TOutputBuffer::TOutputBuffer(int fd, std::size_t threshold) : fd_(fd), threshold_(threshold) {
    // Room for the threshold plus one more result, so no append reallocates.
    text_.reserve(threshold + 4096);
}

TOutputBuffer::~TOutputBuffer() { Flush(); }

void TOutputBuffer::Flush() {
    if (error_ == 0 && !WriteAll(fd_, text_)) error_ = errno != 0 ? errno : EIO;
    text_.clear();
}
