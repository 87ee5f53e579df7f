#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include <sys/types.h>

// By hand over openat() and friends: QFile and QSaveFile always follow a link and cannot start from a folder handle.
// The folder that holds a data file (scores, history), opened once without following a link at
// its own name; every file in it is then reached through that handle and never
// through a symbolic link. A link, a folder or a device where a file should be
// is left alone and counts as "cannot be written here".
class SafeFolder {
public:
    // Opens the folder; with make, the folder (and those above it) is made first
    // when it is missing.
    explicit SafeFolder(const QString& path, bool make = false);
    ~SafeFolder();
    SafeFolder(const SafeFolder&) = delete;
    SafeFolder& operator=(const SafeFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }
    int fd() const { return m_fd; }

    enum class Kind { Missing, File, Link, Other };
    // What the entry is, without following a link.
    Kind kind(const QString& name) const;
    // Whether the folder lets us add, replace and remove files.
    bool isWritable() const;
    // A regular file that we may write: one with no write permission at all is
    // taken as read-only on purpose, even by an account that could override it.
    bool isWritableFile(const QString& name) const;

    // Opens a regular file of the folder with open()'s flags (O_NOFOLLOW and
    // O_NONBLOCK added: never through a link, never stuck on a FIFO); -1 for
    // anything but a regular file, or when it cannot be opened.
    int openFile(const QString& name, int flags, mode_t mode = 0644) const;

    // The first maxBytes bytes of a regular file; nothing for a link, a folder,
    // a FIFO or a file that cannot be opened.
    std::optional<QByteArray> read(const QString& name, qsizetype maxBytes) const;

    // Replaces (or makes) the file in one step: the bytes go to a temporary
    // file "<name>.XXXXXX" beside it, which is synced and renamed over it, so
    // a crash never leaves half a file. Refuses a link, a folder or a
    // read-only file at the name. On failure nothing is left behind, the old
    // file stays as it was and error says why.
    bool replace(const QString& name, const QByteArray& bytes, QString* error = nullptr);
    // The same, but only when nothing is at the name yet; an entry that is
    // there already is never replaced, even one made in the meantime.
    bool create(const QString& name, const QByteArray& bytes, QString* error = nullptr);

    // Removes what earlier writers left when they were killed: their temporary
    // files "<name>.XXXXXX" and the chains of "<name>.lock.rmlock" that older
    // copies of the game made. Links and folders of those names are left alone.
    // Only for a caller that holds the lock of the file.
    void removeLeftovers(const QString& name) const;

    // Whether a name is one of the temporary files replace() and create() make.
    static bool isTemporaryName(const QString& name, const QString& of);

    // Writes all of bytes to an open file; false when the disk or the file
    // took less.
    static bool writeAll(int fd, QByteArrayView bytes);
    // Up to maxBytes of an open file from offset on.
    static QByteArray readAt(int fd, qint64 offset, qint64 maxBytes);

private:
    // A new, empty temporary file for name, opened for writing; -1 on failure.
    int openTemporary(const QString& name, QByteArray& temporaryName, QString* error) const;
    bool writeTemporary(const QString& name, const QByteArray& bytes, mode_t mode,
                        QByteArray& temporaryName, QString* error) const;

    QString m_path;
    int m_fd = -1;
};
