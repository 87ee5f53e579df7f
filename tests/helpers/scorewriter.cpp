// Child process for the score-file tests.
//
//   scorewriter loop <file>          writes version 0, 1, 2, ... of a full table
//                                    over and over until it is killed
//   scorewriter add <file> <name> <n> <ms> [spin]
//                                    after a line on stdin, n times: lock,
//                                    read, wait ms (a slow disk), insert (best
//                                    score + 1), write; with spin, the lock is
//                                    tried over and over without a pause, so
//                                    that the writers' tries crowd together
//   scorewriter hold <file>          takes the lock and keeps it until killed
//
// Each mode prints one line on stdout once it is under way.

#include "scores/ScoreFile.h"
#include "base/FileLock.h"
#include "scores/ScoreTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Version k: entry i is named "v<k>-<i>" padded with x to 200 characters, so
// that a write takes long enough for a kill to land in the middle of it.
ScoreTable version(int k)
{
    ScoreTable table;
    for (int i = 1; i <= ScoreTable::Size; ++i) {
        table.strNamen[i] = QStringLiteral("v%1-%2").arg(k).arg(i).leftJustified(200, QLatin1Char('x'));
        table.dblScores[i] = 1000 - i;
        table.dblNiveaus[i] = 1 + k % 2;
    }
    return table;
}

int loop(const QString& path)
{
    for (int k = 0;; ++k) {
        ScoreFile::write(path, version(k));
        if (k == 0)
            say("writing");
    }
}

// The lock, waiting for it as the game does, or trying it over and over.
std::unique_ptr<FileLock> lock(const QString& path, bool spin)
{
    if (!spin)
        return std::make_unique<FileLock>(path);
    const QDeadlineTimer deadline(FileLock::DefaultTimeoutMs);
    auto lock = std::make_unique<FileLock>(path, 0);
    while (lock->state() == FileLock::State::Busy && !deadline.hasExpired()) {
        lock.reset();
        lock = std::make_unique<FileLock>(path, 0);
    }
    return lock;
}

int add(const QString& path, const QString& name, int count, int pauseMs, bool spin)
{
    say("ready");
    std::string go;
    std::getline(std::cin, go);
    for (int n = 0; n < count; ++n) {
        const std::unique_ptr<FileLock> held = lock(path, spin);
        if (!held->isLocked())
            return 3;
        ScoreTable table;
        ScoreFile::read(path, table);
        QThread::msleep(pauseMs);
        table.VoegScoreToe(name, table.dblScores[1] + 1, 1);
        if (!ScoreFile::write(path, table))
            return 4;
    }
    return 0;
}

int hold(const QString& path)
{
    FileLock lock(path);
    if (!lock.isLocked())
        return 3;
    say("locked");
    for (;;)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("loop"))
        return loop(args[2]);
    if (args.size() >= 6 && args[1] == QLatin1String("add"))
        return add(args[2], args[3], args[4].toInt(), args[5].toInt(), args.value(6) == QLatin1String("spin"));
    if (args.size() >= 3 && args[1] == QLatin1String("hold"))
        return hold(args[2]);
    std::fprintf(stderr, "usage: scorewriter loop|add|hold <file> ...\n");
    return 2;
}
