#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The history of the terminal session: a text file of its own, one entry a
// line, oldest first, beside the desktop program's files. It is only ever a
// regular file: a symbolic link or anything else in its place is neither read
// nor replaced. Each change rewrites it whole into a new file that then takes
// its place, so a crash or a full disk leaves the old file, never a torn one.

// At most this many entries are kept (the oldest go first) ...
inline constexpr std::size_t kHistoryEntries = 1000;
// ... each of at most this many bytes; longer lines are not remembered.
inline constexpr std::size_t kHistoryEntryBytes = 1024;
// A file larger than this (not one that this program wrote) is read from its
// last kHistoryFileBytes only.
inline constexpr std::size_t kHistoryFileBytes = kHistoryEntries * (kHistoryEntryBytes + 1);

// $XDG_CONFIG_HOME/ZORV/Brevanto-cli-history.txt, with ~/.config when
// XDG_CONFIG_HOME is unset, empty or not an absolute path. Empty when neither
// gives a folder (no HOME): the session then keeps no history on disk.
std::string HistoryFilePath(const char* xdgConfigHome, const char* home);

// Whether an entry can be kept: not empty, not longer than kHistoryEntryBytes,
// and free of line ends.
bool IsHistoryEntry(std::string_view entry) noexcept;

// The entries of the file at path, oldest first, at most kHistoryEntries of
// them; lines that are not entries are skipped. Empty when the file is missing,
// unreadable, a symbolic link or not a regular file.
std::vector<std::string> ReadHistoryFile(const std::string& path);

// Adds entry to the end of the file at path (unless it is not an entry, or the
// same as the last one), after what other sessions wrote there meanwhile, and
// keeps the last kHistoryEntries. Creates the file (mode 0600) and its folder
// (0700) when missing. Returns false when nothing could be written: the folder
// cannot be made or written, the disk is full, or path is not a regular file.
bool AppendToHistoryFile(const std::string& path, std::string_view entry);
