/*
 * Builds paths under two base folders; one left empty is looked up through Qt on each call.
 */
#include "app/Folders.h"

#include <QCoreApplication>
#include <QDir>

Folders::Folders(QString applicationFolder, QString currentFolder)
    : m_application(std::move(applicationFolder)), m_current(std::move(currentFolder))
{
}

QString Folders::applicationFolder() const
{
    // The fallback needs a QCoreApplication to exist already.
    return m_application.isEmpty() ? QCoreApplication::applicationDirPath() : m_application;
}

QString Folders::currentFolder() const
{
    return m_current.isEmpty() ? QDir::currentPath() : m_current;
}

QString Folders::inApplication(const QString& relative) const
{
    return applicationFolder() + QLatin1Char('/') + relative;
}

QString Folders::inCurrent(const QString& relative) const
{
    // Joined as text, so an absolute argument still lands behind the folder.
    return currentFolder() + QLatin1Char('/') + relative;
}
