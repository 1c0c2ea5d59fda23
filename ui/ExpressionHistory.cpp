#include "ui/ExpressionHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <utility>

namespace {

bool HasLineBreak(const QString& text) { return text.contains(u'\n') || text.contains(u'\r'); }

}  // namespace

TExpressionHistory::TExpressionHistory(QString path) : path_(std::move(path)) {}

QString TExpressionHistory::DefaultPath() {
    // The settings object knows the per-user folder (and honours test modes and
    // XDG_CONFIG_HOME); the history sits beside its file.
    const QSettings settings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"));
    return QFileInfo(settings.fileName()).absolutePath() + QStringLiteral("/Brevanto-history.txt");
}

void TExpressionHistory::Load() {
    entries_.clear();
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        for (QString line : text.split(u'\n', Qt::SkipEmptyParts)) {
            // A file edited elsewhere may end its lines with CR LF.
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.trimmed().isEmpty()) continue;
            if (!entries_.isEmpty() && entries_.last() == line) continue;
            entries_.append(line);
        }
        if (entries_.size() > kMaxEntries) entries_.remove(0, entries_.size() - kMaxEntries);
    }
    position_ = entries_.size();
    typed_.clear();
}

void TExpressionHistory::Add(const QString& expression) {
    position_ = entries_.size();
    typed_.clear();
    if (expression.trimmed().isEmpty()) return;
    if (!entries_.isEmpty() && entries_.last() == expression) return;
    entries_.append(expression);
    if (entries_.size() > kMaxEntries) entries_.removeFirst();
    position_ = entries_.size();
    Save();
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

void TExpressionHistory::Save() const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const QString& entry : entries_) {
        if (HasLineBreak(entry)) continue;
        file.write(entry.toUtf8());
        file.write("\n", 1);
    }
    // commit() replaces the old file only when everything was written.
    file.commit();
}
