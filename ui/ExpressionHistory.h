#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The expressions evaluated in this and earlier runs, newest last, with the
// shell-like stepping through them that Up and Down do in the expression field.
//
// The list lives in a plain text file, one expression per line in UTF-8. Load
// reads it once; every Add merges: under a lock on the file's folder the file
// is read again, this run's new expressions are appended to what it holds now
// (so two windows never lose each other's), the newest kMaxEntries are kept and
// the file is replaced whole and atomically (storage/PrivateFile.h). The list
// itself, as in a shell, holds what was loaded and what this run added; the
// other window's expressions come with the next Load. It never has the same
// expression twice in a
// row, and never one longer than kMaxEntryBytes of UTF-8: such a line is
// skipped on load and such an expression is not kept.
//
// Only a regular file is read or written. When something else stands at the
// path (a symlink, a named pipe, a device), or the file cannot be read, it is
// left alone, the list lives for this run only, and one line on standard error
// says so. A file that can be read but not written is read, not written.
class TExpressionHistory {
public:
    static constexpr qsizetype kMaxEntries = 1000;
    // Far above any expression the calculator can compile (at most 500 code
    // items); a longer line would only slow the field down.
    static constexpr qsizetype kMaxEntryBytes = 16384;
    // A file of kMaxEntries lines of the longest kind; of a longer one only the
    // end is read.
    static constexpr qsizetype kMaxFileBytes = kMaxEntries * (kMaxEntryBytes + 1);

    // A history kept in the file at path; nothing is read until Load.
    explicit TExpressionHistory(QString path);

    // The file beside the program's settings file (TSettingsStore):
    // $XDG_CONFIG_HOME/ZORV/Brevanto-history.txt, ~/.config when unset.
    static QString DefaultPath();

    // Replaces the list with the file's lines (empty and overlong lines skipped,
    // repeats in a row collapsed, only the newest kMaxEntries kept). A missing
    // file gives an empty list; one that is refused (see above), an empty list
    // that is never written.
    void Load();

    // Appends an evaluated expression unless it is blank, too long or equal to
    // the newest one, merges it into the file, and ends any stepping (the next
    // Older starts from the newest). An expression with a line break is kept
    // for this run but not written, since it would not read back as one line.
    void Add(const QString& expression);

    // One step back in time. current is the field's text: on the first step it
    // is kept as the text being typed, which Newer brings back at the end.
    // Nothing (and no change) when there is no older entry.
    std::optional<QString> Older(const QString& current);
    // One step forward; past the newest entry, the text that was being typed.
    // Nothing when not stepping through the list.
    std::optional<QString> Newer();

    const QStringList& Entries() const { return entries_; }
    const QString& Path() const { return path_; }
    // False when the file is refused: the list lives for this run only.
    bool Kept() const { return kept_; }

private:
    void Save();
    void Refuse();

    QString path_;
    QStringList entries_;
    // Expressions of this run not yet in the file.
    QStringList unsaved_;
    bool kept_ = true;
    // The entry shown now; entries_.size() while the field holds the text being
    // typed (not stepping).
    qsizetype position_ = 0;
    QString typed_;
};
