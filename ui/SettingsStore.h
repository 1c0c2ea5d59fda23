#pragma once

#include <QSettings>
#include <QString>

// The key whose mere presence means that "j" was saved as the imaginary unit.
inline constexpr const char* kSavedImagUnitJKey = "Software/ZORV/Brevanto/j";

// A settings file above this size is not the program's: it is left alone.
inline constexpr long long kMaxSettingsFileBytes = 1 << 20;

// The file the program keeps its settings in (INI format): the usual one of
// organization "ZORV" and application "Brevanto" (on Linux
// $XDG_CONFIG_HOME/ZORV/Brevanto.conf, ~/.config when XDG_CONFIG_HOME is unset)
// when nothing stands there yet or it is a regular file this user can read
// (storage/PrivateFile.h; one that cannot be written is read only) of at most
// kMaxSettingsFileBytes. Otherwise (a symlink, a named pipe, a device, an
// unreadable or oversized file) that file is left alone: the settings of this
// run live in a private temporary file, and one line on standard error says so
// the first time. Looked at anew on each call.
QString ProgramSettingsFile();

// A settings object on ProgramSettingsFile(), the file TSettingsStore keeps,
// for the places of windows and panes.
QSettings ProgramSettings();

// The usual file itself, found without reading it (a QSettings object reads
// its file as soon as it is made).
QString UsualSettingsFile();

// The per-user store of the saved setting: a tree of keys, each addressed by a
// '/'-separated path from the store's root, kept in a QSettings object on
// ProgramSettingsFile().
//
// Mapping: a key K exists exactly when the QSettings entry at path K exists. The
// entry holds an empty text, because a QSettings entry needs a value; its content
// means nothing. Parent keys are entries of their own ("Software",
// "Software/ZORV", ...), so creating a key creates them and deleting a key keeps
// them; deleting K removes the entry K and every entry below it.
//
// Every change is written to the file at once (no lazy writing).
//
// Every failure (unreadable or unwritable file, missing folder) is silent: the
// operations report it through their result at most, and no result needs to be
// looked at. At most one key is open at a time; every path is taken from the
// root, also while a key is open.
class TSettingsStore {
public:
    TSettingsStore();

    // True when the key exists; opens nothing.
    bool KeyExists(const QString& path) const;
    // Makes the key the open key; with canCreate, creates it and any missing
    // parent keys first. False when it does not exist (and was not created).
    bool OpenKey(const QString& path, bool canCreate);
    // Deletes the key and everything below it; its parents stay. False when the
    // key did not exist.
    bool DeleteKey(const QString& path);
    // Flushes the file and closes the open key, if any.
    void CloseKey();

    // The open key's path; empty when none is open.
    const QString& CurrentPath() const { return currentPath_; }

private:
    mutable QSettings settings_;
    QString currentPath_;
};
