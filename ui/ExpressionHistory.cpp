#include "ui/ExpressionHistory.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <utility>

#include "storage/PrivateFile.h"
#include "ui/SettingsStore.h"

namespace {

bool HasLineBreak(const QString& text) { return text.contains(u'\n') || text.contains(u'\r'); }

// The entries of a history file's text: empty, blank and overlong lines
// skipped, repeats in a row collapsed, the newest kMaxEntries kept. When the
// text is the end of a longer file, its first line is a piece and goes too.
QStringList ParseEntries(const std::string& text, bool cut) {
    QStringList entries;
    std::size_t start = 0;
    if (cut) {
        const std::size_t end = text.find('\n');
        start = end == std::string::npos ? text.size() : end + 1;
    }
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t length = end - start;
        // A file edited elsewhere may end its lines with CR LF.
        if (length > 0 && text[start + length - 1] == '\r') --length;
        if (length > 0 && length <= static_cast<std::size_t>(TExpressionHistory::kMaxEntryBytes)) {
            const QString line =
                QString::fromUtf8(text.data() + start, static_cast<qsizetype>(length));
            if (!line.trimmed().isEmpty() && (entries.isEmpty() || entries.last() != line))
                entries.append(line);
        }
        start = end + 1;
    }
    if (entries.size() > TExpressionHistory::kMaxEntries)
        entries.remove(0, entries.size() - TExpressionHistory::kMaxEntries);
    return entries;
}

}  // namespace

TExpressionHistory::TExpressionHistory(QString path) : path_(std::move(path)) {}

QString TExpressionHistory::DefaultPath() {
    // Beside the settings file, whatever stands there.
    return QFileInfo(UsualSettingsFile()).absolutePath() + QStringLiteral("/Brevanto-history.txt");
}

void TExpressionHistory::Refuse() {
    if (!kept_) return;
    kept_ = false;
    std::fprintf(stderr,
                 "brevanto: %s is not a regular file that can be read; the history is not "
                 "kept this run\n",
                 path_.toLocal8Bit().constData());
}

void TExpressionHistory::Load() {
    entries_.clear();
    unsaved_.clear();
    const TPrivateRead read =
        ReadPrivateFile(QFile::encodeName(path_).toStdString(), kMaxFileBytes);
    if (read.use == TFileUse::Refused)
        Refuse();
    else
        entries_ = ParseEntries(read.content, read.cut);
    position_ = entries_.size();
    typed_.clear();
}

void TExpressionHistory::Add(const QString& expression) {
    position_ = entries_.size();
    typed_.clear();
    if (expression.trimmed().isEmpty()) return;
    if (expression.toUtf8().size() > kMaxEntryBytes) return;
    if (!entries_.isEmpty() && entries_.last() == expression) return;
    entries_.append(expression);
    if (entries_.size() > kMaxEntries) entries_.removeFirst();
    if (!HasLineBreak(expression)) unsaved_.append(expression);
    Save();
    position_ = entries_.size();
}

std::optional<QString> TExpressionHistory::Older(const QString& current) {
    if (position_ == 0) return std::nullopt;
    if (position_ == entries_.size()) typed_ = current;
    --position_;
    return entries_[position_];
}

std::optional<QString> TExpressionHistory::Newer() {
    if (position_ >= entries_.size()) return std::nullopt;
    ++position_;
    return position_ == entries_.size() ? typed_ : entries_[position_];
}

void TExpressionHistory::Save() {
    if (!kept_ || unsaved_.isEmpty()) return;
    const std::string path = QFile::encodeName(path_).toStdString();
    const TFolderLock lock(path);
    const TPrivateRead read = ReadPrivateFile(path, kMaxFileBytes);
    if (read.use == TFileUse::Refused) return Refuse();
    QStringList merged = ParseEntries(read.content, read.cut);
    for (const QString& entry : unsaved_)
        if (merged.isEmpty() || merged.last() != entry) merged.append(entry);
    if (merged.size() > kMaxEntries) merged.remove(0, merged.size() - kMaxEntries);
    QByteArray text;
    for (const QString& entry : merged) {
        text += entry.toUtf8();
        text += '\n';
    }
    // When the write fails (a full disk, a read-only file) the old file stays,
    // and this run's expressions wait for the next Add.
    if (WritePrivateFile(path,
                         std::string_view(text.constData(), static_cast<std::size_t>(text.size()))))
        unsaved_.clear();
}
