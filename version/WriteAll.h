#pragma once

#include <string_view>

// Writes all of text to the file descriptor fd, retrying after interrupts and
// partial writes; a non-blocking descriptor that is full (EAGAIN) is waited for
// until it takes more. False when a write fails (a closed pipe, a full disk),
// with errno set by that write.
bool WriteAll(int fd, std::string_view text) noexcept;
