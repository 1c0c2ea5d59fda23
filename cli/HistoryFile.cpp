/*
 * Finds, reads and extends the history file of the session. Reading splits the text into valid
 * entries and keeps the newest; appending reads the file again under a lock, adds one entry and
 * writes everything back. IsHistoryEntry guards both directions, so each entry written fits on one
 * line.
 */
#include "cli/HistoryFile.h"

#include "storage/PrivateFile.h"

namespace {

constexpr std::string_view kFolder = "/ZORV";
constexpr std::string_view kFileName = "/Brevanto-cli-history.txt";

std::vector<std::string> SplitEntries(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Lines ending in "\r\n" are dropped as well, because the "\r" left at their end makes
        // them invalid.
        if (IsHistoryEntry(line)) entries.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (entries.size() > kHistoryEntries)
        entries.erase(entries.begin(),
                      entries.end() - static_cast<std::ptrdiff_t>(kHistoryEntries));
    return entries;
}

}  // namespace

std::string HistoryFilePath(const char* xdgConfigHome, const char* home) {
    std::string folder;
    // A relative path is ignored, as it would make the file's place depend on the working
    // directory.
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
    TPrivateRead read = ReadPrivateFile(path, kHistoryFileBytes);
    // A read-only file still supplies history, although AppendToHistoryFile refuses to change it.
    if (read.use != TFileUse::Usable && read.use != TFileUse::ReadOnly) return {};
    // A cut file starts within a line: that piece is dropped.
    if (read.cut) {
        const std::size_t lineEnd = read.content.find('\n');
        read.content.erase(0, lineEnd == std::string::npos ? read.content.size() : lineEnd + 1);
    }
    return SplitEntries(read.content);
}

bool AppendToHistoryFile(const std::string& path, std::string_view entry) {
    if (!IsHistoryEntry(entry)) return false;
    const TFileUse use = CheckPrivateFile(path);
    if (use != TFileUse::Missing && use != TFileUse::Usable) return false;
    // Read, add and write under the folder's lock: sessions at once keep each
    // other's lines.
    const TFolderLock lock(path);
    std::vector<std::string> entries = ReadHistoryFile(path);
    // Only the newest entry is compared, so an older duplicate is kept. Nothing needs writing,
    // which counts as success.
    if (!entries.empty() && entries.back() == entry) return true;
    entries.emplace_back(entry);
    // With 1000 entries stored, the new one makes 1001, so first is 1 and the oldest entry is left
    // out.
    const std::size_t first =
        entries.size() > kHistoryEntries ? entries.size() - kHistoryEntries : 0;
    std::string text;
    for (std::size_t i = first; i < entries.size(); ++i) text.append(entries[i]).push_back('\n');
    return WritePrivateFile(path, text);
}
