/*
 * Brings a data file's surroundings into a named bad state. apply runs through the names in turn,
 * changes the disk or the process, and tells whether that worked; an unknown name gives false.
 * What has to be undone is remembered in the members: a size limit, a holder process, a switched
 * account, a read-only folder. release ends the first three and may be called repeatedly; the
 * destructor calls it and then restores the folder's rights.
 */
#include "FileDamage.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

// Another copy of the game, holding the lock until it is killed; with
// anotherAccount, run by the account nobody.
std::unique_ptr<QProcess> holdLock(const QString& file, bool anotherAccount = false)
{
    auto holder = std::make_unique<QProcess>();
    if (anotherAccount) {
        // Runs in the child before the helper starts. The group changes first, because after
        // setuid the process no longer has the right to change it.
        holder->setChildProcessModifier([] {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
        });
    }
    holder->start(QStringLiteral(TAFIX_HELPER_DIR "/scorewriter"), {QStringLiteral("hold"), file});
    // The helper prints its line only once it has the lock, so output means the lock is taken. If
    // it exits or stays silent for ten seconds, the result is null.
    if (!holder->waitForReadyRead(10000))
        return nullptr;
    return holder;
}

} // namespace

FileDamage::FileDamage(QString file, QString linkTarget) : m_file(std::move(file)), m_linkTarget(std::move(linkTarget))
{
}

FileDamage::~FileDamage()
{
    // The account must be switched back first, since nobody may not change the rights of a folder
    // it does not own.
    release();
    if (m_folderReadOnly)
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString FileDamage::folder() const
{
    return QFileInfo(m_file).path();
}

void FileDamage::release()
{
    m_diskLimit.reset();
    if (m_holder) {
        m_holder->kill();
        // Waits for the process to be gone, so that it no longer holds the lock when release
        // returns.
        m_holder->waitForFinished(10000);
        m_holder.reset();
    }
    // Only the effective user was changed, so the process can still return to root.
    if (m_switchedAccount)
        (void)seteuid(0);
    m_switchedAccount = false;
}

bool FileDamage::apply(const QString& damage)
{
    const QString lock = m_file + QStringLiteral(".lock");
    if (damage == QLatin1String("no folder"))
        return QDir(folder()).removeRecursively();
    if (damage == QLatin1String("file at folder"))
        return QDir(folder()).removeRecursively() && Fixtures::putFile(folder(), "not a folder\n");
    if (damage == QLatin1String("folder link"))
        return QDir(folder()).removeRecursively() && QFile::link(QFileInfo(m_linkTarget).path(), folder());
    if (damage == QLatin1String("read-only"))
        return QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (damage == QLatin1String("read-only folder")) {
        // Set before the rights change, so the destructor restores them even if a later step
        // fails.
        m_folderReadOnly = true;
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // The folder above (a test's own temporary folder) lets the account through.
        const QString above = QFileInfo(folder()).path();
        QFile::setPermissions(above, QFile::permissions(above) | QFile::ExeGroup | QFile::ExeOther);
        if (!QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                 | QFile::ReadOther | QFile::ExeOther))
            return false;
        // Root writes anywhere: the test goes on as nobody.
        m_switchedAccount = geteuid() == 0 && seteuid(65534) == 0;
        // True for an ordinary account, which needs no switch, and for root after a successful
        // one. The rights are changed before the switch, while the process may still do so.
        return geteuid() != 0;
    }
    // Here and in the next two cases an existing file is removed first, because its name must be
    // free; a missing file is fine.
    if (damage == QLatin1String("folder"))
        return (!QFileInfo::exists(m_file) || QFile::remove(m_file)) && QDir().mkpath(m_file);
    if (damage == QLatin1String("FIFO"))
        return (!QFileInfo::exists(m_file) || QFile::remove(m_file))
               && ::mkfifo(QFile::encodeName(m_file).constData(), 0644) == 0;
    if (damage == QLatin1String("link at file"))
        return (!QFileInfo::exists(m_file) || QFile::remove(m_file)) && QFile::link(m_linkTarget, m_file);
    if (damage == QLatin1String("link at lock"))
        return QFile::link(m_linkTarget, lock);
    if (damage == QLatin1String("killed")) {
        return Fixtures::putFile(lock, QByteArray()) && Fixtures::putFile(lock + QStringLiteral(".rmlock"), QByteArray())
               && Fixtures::putFile(m_file + QStringLiteral(".k1LL3d"), "\"half");
    }
    if (damage == QLatin1String("disk full")) {
        m_diskLimit.emplace(rlim_t(QFileInfo(m_file).size()));
        return true;
    }
    if (damage == QLatin1String("disk fills mid-line")) {
        // With a file of 100 bytes the limit is 120, so appending 50 bytes stores 20 and the next
        // write fails.
        m_diskLimit.emplace(rlim_t(QFileInfo(m_file).size() + 20));
        return true;
    }
    if (damage == QLatin1String("lock held")) {
        m_holder = holdLock(m_file);
        return m_holder != nullptr;
    }
    if (damage == QLatin1String("lock held by another account")) {
        // Only root can start a process as another account.
        if (geteuid() != 0)
            return false;
        // A folder every account may write in, as a shared game folder is.
        const QString above = QFileInfo(folder()).path();
        QFile::setPermissions(above, QFile::permissions(above) | QFile::ExeGroup | QFile::ExeOther);
        if (::chmod(QFile::encodeName(folder()).constData(), 0777) != 0)
            return false;
        m_holder = holdLock(m_file, true);
        return m_holder != nullptr;
    }
    return false;
}
