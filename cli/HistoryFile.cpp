#include "cli/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "version/WriteAll.h"

namespace {

constexpr std::string_view kFolder = "/ZORV";
constexpr std::string_view kFileName = "/Brevanto-cli-history.txt";

std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Reads the last kHistoryFileBytes of a regular file; O_NOFOLLOW refuses a
// symbolic link in the file's place.
bool ReadTail(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok && static_cast<std::size_t>(info.st_size) > kHistoryFileBytes)
        ok = ::lseek(fd, info.st_size - static_cast<off_t>(kHistoryFileBytes), SEEK_SET) >= 0;
    if (ok) {
        text.resize(kHistoryFileBytes);
        std::size_t filled = 0;
        while (filled < text.size()) {
            const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        text.resize(filled);
        // A cut file starts within a line: that piece is dropped.
        if (ok && static_cast<std::size_t>(info.st_size) > kHistoryFileBytes) {
            const std::size_t lineEnd = text.find('\n');
            text.erase(0, lineEnd == std::string::npos ? text.size() : lineEnd + 1);
        }
    }
    ::close(fd);
    return ok;
}

std::vector<std::string> SplitEntries(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (IsHistoryEntry(line)) entries.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (entries.size() > kHistoryEntries)
        entries.erase(entries.begin(),
                      entries.end() - static_cast<std::ptrdiff_t>(kHistoryEntries));
    return entries;
}

// Writes text to a new file in path's folder, flushes it to the disk and
// renames it over path; rename replaces a link or file at path without
// following it, and the caller has made sure that path is not a link.
bool ReplaceFile(const std::string& path, const std::string& text) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace

std::string HistoryFilePath(const char* xdgConfigHome, const char* home) {
    std::string folder;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
        folder = xdgConfigHome;
    else if (home != nullptr && home[0] == '/')
        folder = std::string(home) + "/.config";
    else
        return {};
    return folder.append(kFolder).append(kFileName);
}

bool IsHistoryEntry(std::string_view entry) noexcept {
    return !entry.empty() && entry.size() <= kHistoryEntryBytes &&
           entry.find_first_of("\r\n") == std::string_view::npos;
}

std::vector<std::string> ReadHistoryFile(const std::string& path) {
    std::string text;
    if (!ReadTail(path, text)) return {};
    return SplitEntries(text);
}

bool AppendToHistoryFile(const std::string& path, std::string_view entry) {
    if (!IsHistoryEntry(entry)) return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return false;
    } else if (errno != ENOENT) {
        return false;
    } else {
        // The folder above (~/.config) may be missing too on a new account.
        const std::string folder = ParentFolder(path);
        ::mkdir(ParentFolder(folder).c_str(), S_IRWXU);
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    std::vector<std::string> entries = ReadHistoryFile(path);
    if (!entries.empty() && entries.back() == entry) return true;
    entries.emplace_back(entry);
    const std::size_t first =
        entries.size() > kHistoryEntries ? entries.size() - kHistoryEntries : 0;
    std::string text;
    for (std::size_t i = first; i < entries.size(); ++i) text.append(entries[i]).push_back('\n');
    return ReplaceFile(path, text);
}
