#include "base/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Folders::Folders(QString applicationFolder, QString currentFolder, Writable writable)
    : m_application(std::move(applicationFolder)), m_current(std::move(currentFolder)), m_writable(writable)
{
}

QString Folders::applicationFolder() const
{
    return m_application.isEmpty() ? QCoreApplication::applicationDirPath() : m_application;
}

QString Folders::currentFolder() const
{
    return m_current.isEmpty() ? QDir::currentPath() : m_current;
}

bool Folders::isApplicationFolderWritable() const
{
    if (m_writable != Writable::Detect)
        return m_writable == Writable::Yes;
    if (QFileInfo::exists(inApplication(SharedMarker)))
        return false;
    // The files are written into Data; without a Data folder, the folder itself
    // decides. A folder that isn't there is not taken as read-only: a write
    // there fails and says so, as before.
    for (const QString& folder : {inApplication(QStringLiteral("Data")), applicationFolder()}) {
        const QFileInfo info(folder);
        if (info.exists())
            return info.isWritable();
    }
    return true;
}

QString Folders::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tafix");
}

QString Folders::inApplication(const QString& relative) const
{
    return applicationFolder() + QLatin1Char('/') + relative;
}

QString Folders::inCurrent(const QString& relative) const
{
    return currentFolder() + QLatin1Char('/') + relative;
}
