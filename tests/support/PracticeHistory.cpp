/*
 * Makes practice histories as bytes, without touching a disk. Both functions fill one SeriesRecord
 * of ten exercises for each day, oldest first, and let HistoryFile write the header and lines.
 */
#include "PracticeHistory.h"

#include "history/HistoryFile.h"

QByteArray historyWith7x8And6x9Wrong(const QString& name, const QDateTime& first)
{
    QByteArray bytes = HistoryFile::header();
    for (int day = 0; day < 5; ++day) {
        SeriesRecord record;
        record.name = name;
        record.time = first.addDays(day);
        for (int i = 0; i < 10; ++i) {
            // Rows 3 and 6 hold 7 x 8 and 6 x 9, answered 2 too low as 54 and 52; the others run
            // from 1 x 2 to 10 x 2.
            const int k = i == 3 ? 7 : i == 6 ? 6 : i + 1;
            const int d = i == 3 ? 8 : i == 6 ? 9 : 2;
            const bool right = i != 3 && i != 6;
            record.exercises[i] = {k, d, QString::number(right ? k * d : k * d - 2), right, right ? 2500 : 9000};
        }
        record.score = 8;
        bytes += HistoryFile::toLine(record);
    }
    return bytes;
}

QByteArray historyWithTable3Known(const QString& name, const QDateTime& now)
{
    QByteArray bytes = HistoryFile::header();
    // Counts 21, 19 and so on down to 1, which makes 11 series.
    for (int day = 21; day >= 1; day -= 2) {
        SeriesRecord record;
        record.name = name;
        record.time = now.addDays(-day);
        for (int i = 0; i < 10; ++i)
            record.exercises[i] = {i + 1, 3, QString::number(3 * (i + 1)), true, 2200};
        record.score = 10;
        bytes += HistoryFile::toLine(record);
    }
    return bytes;
}
