/*
 * Turns a word for a kind of damage into changes in the test's own Data folder. The first word
 * that matches decides and returns, so one call makes one kind of damage; an unknown word changes
 * nothing and gives false.
 */
#include "ScoreDamage.h"

#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ScoreDamage::apply(const TestServices& t, const QString& damage, const QString& linkTarget)
{
    const QString data = t.path(QStringLiteral("Data"));
    const QString file = t.path(QStringLiteral("Data/scores1.dat"));
    if (damage == QLatin1String("no Data"))
        return QDir(data).removeRecursively();
    if (damage == QLatin1String("read-only"))
        return QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The file has to go first: a folder cannot be made under a name that is taken.
    if (damage == QLatin1String("folder"))
        return QFile::remove(file) && QDir().mkpath(file);
    if (damage == QLatin1String("link at file"))
        return QFile::remove(file) && QFile::link(linkTarget, file);
    if (damage == QLatin1String("link at lock"))
        return QFile::link(linkTarget, file + QStringLiteral(".lock"));
    // The link takes the folder's own name, so it is tried only once the folder is gone.
    if (damage == QLatin1String("Data link"))
        return QDir(data).removeRecursively() && QFile::link(QFileInfo(linkTarget).path(), data);
    if (damage == QLatin1String("killed")) {
        t.writeFile(QStringLiteral("Data/scores1.dat.lock"), QByteArray());
        t.writeFile(QStringLiteral("Data/scores1.dat.lock.rmlock"), QByteArray());
        t.writeFile(QStringLiteral("Data/scores1.dat.k1LL3d"), "\"half");
        return true;
    }
    return false;
}
