#pragma once

#include <QString>

// The user's own choices, kept in $XDG_CONFIG_HOME/tafix/tafix.conf: the
// tables for the die, Slim oefenen per child, the language. This class alone
// reads and writes that file; each choice is one key ("dobbelsteen/tafels",
// "taal") whose meaning belongs to the code that asks for it.
//
// The file is an INI text as QSettings writes it, so files of older copies of
// the game read as they always did. It is handled by the storage layer's
// rules, like the scores and the history:
// - only a regular file is read, never through a symbolic link, never stuck
//   on a FIFO, and never more than MaxBytes of it; anything else reads as a
//   file without choices, so the game starts with its defaults;
// - a change takes the kernel lock "tafix.conf.lock" (waiting at most
//   LockWaitMs, so the window that saves never hangs), reads the file anew,
//   and replaces it in one step (a synced temporary file renamed over it);
//   a link, a folder or a read-only file at the name is refused and left as
//   it is.
class Settings {
public:
    // A settings file holds a few short lines; 64 KiB is room for thousands of
    // children's names, and small enough to read at every series.
    static constexpr qsizetype MaxBytes = 64 * 1024;
    static constexpr int LockWaitMs = 500;

    explicit Settings(QString path);

    // $XDG_CONFIG_HOME/tafix/tafix.conf, read from the environment on every call.
    static QString userPath();
    const QString& path() const { return m_path; }

    // The value kept for key ("group/name"), "" when there is none or the
    // file cannot be read.
    QString value(const QString& key) const;
    // Keeps value for key; an empty value removes the key. False when the
    // file could not be written; it is then as it was.
    bool setValue(const QString& key, const QString& value);

private:
    QString m_path;
};
