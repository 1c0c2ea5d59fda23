#pragma once

#include <string_view>

// Writes all of text to the file descriptor fd, retrying after interrupts and
// partial writes. False when a write fails (a closed pipe, a full disk).
bool WriteAll(int fd, std::string_view text) noexcept;
