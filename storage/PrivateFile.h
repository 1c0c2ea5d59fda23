#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading and writing a small per-user file at a fixed path (settings, the
// expression history) so that whatever stands at that path can neither freeze,
// crash nor trick the program into writing elsewhere:
//   - only a regular file is read or written; a symlink is never followed, and
//     a named pipe, a device or a folder is left alone;
//   - files are opened without blocking and read up to a size cap;
//   - a file this user may not read is not written either, and one that may
//     not be written is only read;
//   - a write replaces the file whole and atomically (a new file beside it,
//     renamed over it), so a failed write (a full disk) leaves the old file;
//   - several processes merge their changes under TFolderLock.
// No Qt and no exceptions but std::bad_alloc; errno is not relied upon.

// What stands at a path.
enum class TFileUse {
    Missing,   // nothing: the file may be created
    ReadOnly,  // a regular file this user may read but not write
    Usable,    // a regular file this user may read and write
    Refused,   // anything else: not to be touched (see above)
};

// Looks at path without following a symlink or opening anything.
TFileUse CheckPrivateFile(const std::string& path);

struct TPrivateRead {
    TFileUse use = TFileUse::Missing;  // Refused also when opening or reading failed
    std::string content;               // empty unless use is ReadOnly or Usable
    bool cut = false;                  // the file was longer than the cap: content is its end
};

// Reads the regular file at path, at most its last maxBytes bytes. Opened with
// O_NOFOLLOW and O_NONBLOCK, then checked to be a regular file, so a planted
// symlink, named pipe or device gives Refused at once.
TPrivateRead ReadPrivateFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at path with content: written to a new file in the same
// folder (the old file's permissions, or 0600), flushed to the disk, renamed
// over path. Creates a missing folder (0700). False, and nothing at path
// changed, when CheckPrivateFile(path) is neither Missing nor Usable or any
// step fails.
bool WritePrivateFile(const std::string& path, std::string_view content);

// An exclusive lock (flock) on the folder that holds a file, held while the
// object lives: processes that read, merge and write files of that folder under
// it never lose each other's changes. Waits for the lock. Held() is false when
// the folder cannot be opened or locked; the caller then goes on without.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& filePath);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    bool Held() const noexcept { return fd_ >= 0; }

private:
    int fd_ = -1;
};
