/*
 * Classifies what stands at a path, reads at most its tail and replaces it through a temporary
 * file, with a folder lock for callers that merge. CheckPrivateFile decides first in both
 * directions; reading then repeats the type check on the open descriptor, and writing repeats the
 * path check just before the rename. Neither function takes the lock, so a caller that merges
 * creates a TFolderLock before the read and keeps it until the write has returned.
 */
#include "storage/PrivateFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// "notes" gives ".", "/notes" gives "/" and "/a/b" gives "/a"; the root keeps its slash because
// cutting at position 0 would leave an empty name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folder and its missing parents, each 0700.
void MakeFolders(const std::string& folder) {
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0) return;
    const std::string parent = FolderOf(folder);
    // FolderOf maps "/" and "." to themselves, so this test ends the recursion.
    if (parent != folder) MakeFolders(parent);
    ::mkdir(folder.c_str(), 0700);
}

bool WriteWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take fewer bytes than asked, so the rest goes out in the next round; after
        // EINTR nothing was written and the same text is tried again.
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

TFileUse CheckPrivateFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? TFileUse::Missing : TFileUse::Refused;
    if (!S_ISREG(info.st_mode) || ::access(path.c_str(), R_OK) != 0) return TFileUse::Refused;
    return ::access(path.c_str(), W_OK) == 0 ? TFileUse::Usable : TFileUse::ReadOnly;
}

TPrivateRead ReadPrivateFile(const std::string& path, std::size_t maxBytes) {
    TPrivateRead read;
    read.use = CheckPrivateFile(path);
    if (read.use == TFileUse::Missing || read.use == TFileUse::Refused) return read;
    // The check above and this open are two steps; the flags make the open
    // itself safe if the file was swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        read.use = TFileUse::Refused;
        return read;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // With 1000 bytes and a cap of 300, reading starts at offset 700 and content gets the last 300
    // bytes.
    if (size > maxBytes) {
        read.cut = true;
        ::lseek(fd, static_cast<off_t>(size - maxBytes), SEEK_SET);
    }
    read.content.resize(size > maxBytes ? maxBytes : size);
    std::size_t filled = 0;
    while (filled < read.content.size()) {
        const ssize_t count =
            ::read(fd, read.content.data() + filled, read.content.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            read.use = TFileUse::Refused;
            read.content.clear();
            break;
        }
        if (count == 0) break;  // the file shrank meanwhile
        filled += static_cast<std::size_t>(count);
    }
    read.content.resize(filled);
    ::close(fd);
    return read;
}

bool WritePrivateFile(const std::string& path, std::string_view content) {
    const TFileUse use = CheckPrivateFile(path);
    if (use != TFileUse::Missing && use != TFileUse::Usable) return false;
    mode_t mode = 0600;
    struct stat info {};
    // mkostemp creates the new file as 0600, so the old bits have to be carried over with fchmod;
    // the mask drops the file type from st_mode.
    if (use == TFileUse::Usable && ::lstat(path.c_str(), &info) == 0) mode = info.st_mode & 07777;
    MakeFolders(FolderOf(path));
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = WriteWhole(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // A statement of its own, so that the descriptor is closed even when an earlier step failed.
    const bool closed = ::close(fd) == 0;
    // Looked at once more right before the rename: a symlink or pipe planted
    // meanwhile is left alone rather than replaced.
    const TFileUse now = CheckPrivateFile(path);
    if (!written || !closed || (now != TFileUse::Missing && now != TFileUse::Usable) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

TFolderLock::TFolderLock(const std::string& filePath) {
    const std::string folder = FolderOf(filePath);
    MakeFolders(folder);
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(fd_);
        // Makes Held() false and keeps the destructor from closing the descriptor a second time.
        fd_ = -1;
        return;
    }
}

TFolderLock::~TFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}
