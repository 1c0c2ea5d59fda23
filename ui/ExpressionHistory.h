#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The expressions evaluated in this and earlier runs, newest last, with the
// shell-like stepping through them that Up and Down do in the expression field.
//
// The list lives in a plain text file, one expression per line in UTF-8: read
// once by Load, written whole after every Add, atomically (a half-written file
// never replaces the old one). It keeps at most kMaxEntries expressions (the
// oldest go first) and never the same expression twice in a row. Every failure
// (no folder, unreadable or unwritable file) is silent: the list then lives for
// this run only.
class TExpressionHistory {
public:
    static constexpr qsizetype kMaxEntries = 1000;

    // A history kept in the file at path; nothing is read until Load.
    explicit TExpressionHistory(QString path);

    // The file beside the program's settings file (TSettingsStore):
    // $XDG_CONFIG_HOME/ZORV/Brevanto-history.txt, ~/.config when unset.
    static QString DefaultPath();

    // Replaces the list with the file's lines (empty lines skipped, repeats in
    // a row collapsed, only the newest kMaxEntries kept). A missing or
    // unreadable file gives an empty list.
    void Load();

    // Appends an evaluated expression unless it is blank or equal to the newest
    // one, writes the file, and ends any stepping (the next Older starts from
    // the newest). An expression with a line break is kept for this run but not
    // written, since it would not read back as one line.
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

private:
    void Save() const;

    QString path_;
    QStringList entries_;
    // The entry shown now; entries_.size() while the field holds the text being
    // typed (not stepping).
    qsizetype position_ = 0;
    QString typed_;
};
