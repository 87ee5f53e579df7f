/*
 * Sets up a temporary application folder and points a Services object at the fakes that live
 * beside it. The file helpers take paths relative to that folder.
 */
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestServices::TestServices()
{
    QDir root(dir.path());
    for (const char* sub : {"Beeld", "Geluid", "Data"})
        root.mkpath(QString::fromLatin1(sub));
    // These point at members of this object, so it must outlive whatever uses the services.
    services.dialogs = &dialogs;
    services.random = &random;
    services.audio = &audio;
    services.player = &player;
    services.links = &links;
    services.settings = &settings;
    services.folders = Folders(dir.path(), dir.path());
    // Ending the program is only counted, so the test process goes on.
    services.endProgram = [this] { ++endProgramCalls; };
    // The parents' choices (which tables) come from here, not from the account running the tests.
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
}

QString TestServices::path(const QString& relative) const
{
    return dir.path() + QLatin1Char('/') + relative;
}

void TestServices::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString full = path(relative);
    // Opening a file does not create its folder, so that comes first.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TestServices::readFile(const QString& relative) const
{
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestServices::copyShipped(const QString& relative) const
{
    QFile shipped(QStringLiteral(TAFIX_SOURCE_DIR "/data/") + relative);
    if (shipped.open(QIODevice::ReadOnly))
        writeFile(relative, shipped.readAll());
}
