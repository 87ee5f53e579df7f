// Child process for the history tests.
//
//   historywriter add <file> <name> <n> <maxBytes> <trimmedBytes> [spin]
//       after a line on stdin, appends n series of <name>, scored 0, 1, ..., n-1;
//       with spin, each tries the lock over and over without a pause, so that
//       the writers' tries crowd together
//
// Prints "ready" once it waits for the line on stdin.

#include "history/HistoryFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7 || args[1] != QLatin1String("add")) {
        std::fprintf(stderr, "usage: historywriter add <file> <name> <n> <maxBytes> <trimmedBytes>\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    SeriesRecord record;
    record.name = args[3];
    for (int i = 0; i < 10; ++i)
        record.exercises[i] = {i + 1, 3, QString::number(3 * (i + 1)), true};
    const bool spin = args.value(7) == QLatin1String("spin");
    for (int n = 0; n < args[4].toInt(); ++n) {
        record.time = QDateTime::currentDateTime();
        record.score = n;
        const QDeadlineTimer deadline(30000);
        while (!HistoryFile::append(args[2], record, args[5].toLongLong(), args[6].toLongLong(), spin ? 0 : 5000)) {
            if (!spin || deadline.hasExpired())
                return 4;
        }
        // A pause, so that the writers take turns rather than one after the other.
        if (!spin)
            QThread::usleep(300);
    }
    return 0;
}
