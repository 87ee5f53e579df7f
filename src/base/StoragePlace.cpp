/*
 * Decides where a file the game writes may go. besideProgram gives a path only when canWriteAt
 * agrees; inUserFolder gives one in any case and leaves a failure to the write itself. A caller
 * whose write fails reports it with markUnwritable, and canWriteAt then refuses that path for the
 * rest of the run.
 */
#include "base/StoragePlace.h"

#include "base/FileLock.h"
#include "base/Folders.h"
#include "base/SafeFolder.h"

#include <QFileInfo>
#include <QSet>

namespace {

// The places a write failed at in this run.
QSet<QString>& unwritablePlaces()
{
    // Paths are compared as text, so a place is recognised only when it is spelled the same way.
    static QSet<QString> places;
    return places;
}

} // namespace

QString StoragePlace::besideProgram(const Folders& folders, const QString& relative)
{
    const QString beside = folders.inApplication(relative);
    return folders.isApplicationFolderWritable() && canWriteAt(beside) ? beside : QString();
}

QString StoragePlace::inUserFolder(const QString& relative)
{
    const QString own = Folders::userFolder() + QLatin1Char('/') + relative;
    // A folder that cannot be made shows when the file is written.
    SafeFolder(QFileInfo(own).path(), true);
    return own;
}

bool StoragePlace::canWriteAt(const QString& path)
{
    if (unwritablePlaces().contains(path))
        return false;
    const QFileInfo info(path);
    const SafeFolder folder(info.path(), true);
    if (!folder.isOpen() || !folder.isWritable())
        return false;
    const QString name = info.fileName();
    switch (folder.kind(name)) {
    case SafeFolder::Kind::Missing:
        break;
    case SafeFolder::Kind::File:
        if (!folder.isWritableFile(name))
            return false;
        break;
    case SafeFolder::Kind::Link:
    case SafeFolder::Kind::Other:
        return false;
    }
    // The lock's name must be free or hold a regular file, as the file's own name must.
    const SafeFolder::Kind lock = folder.kind(FileLock::lockName(name));
    return lock == SafeFolder::Kind::Missing || lock == SafeFolder::Kind::File;
}

void StoragePlace::markUnwritable(const QString& path)
{
    unwritablePlaces().insert(path);
}
