// The history of play: the record format, damaged files, failing writes, the
// size bound and two games writing at once.

#include "FileSizeLimit.h"

#include "base/Folders.h"
#include "history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

Q_DECLARE_METATYPE(SeriesRecord)

namespace {

const QString kFixtures = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/");
const QString kHistoryWriter = QStringLiteral(TAFIX_HELPER_DIR "/historywriter");
const QString kScoreWriter = QStringLiteral(TAFIX_HELPER_DIR "/scorewriter");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

SeriesRecord easySeries(const QString& name, int score)
{
    SeriesRecord record;
    record.time = QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5));
    record.name = name;
    record.level = 1;
    for (int i = 0; i < 10; ++i)
        record.exercises[i] = {i + 1, 7, QString::number(7 * (i + 1) + (i < 10 - score ? 1 : 0)), i >= 10 - score};
    record.score = score;
    return record;
}

SeriesRecord hardSeries(bool sumRight)
{
    SeriesRecord record = easySeries(QStringLiteral("Mo"), 10);
    record.level = 2;
    record.exercises[0] = {4, 10, QString(), false};
    record.sum = 412;
    record.sumAnswer = sumRight ? QStringLiteral("412") : QStringLiteral("41");
    record.sumRight = sumRight;
    record.score = 18 + (sumRight ? 10 : 0);
    return record;
}

// Takes on the rights of an ordinary account for as long as it lives, so that
// a read-only folder stops the writes of a test that runs as root.
class AsNobody {
public:
    AsNobody()
    {
        if (geteuid() == 0)
            m_switched = seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        if (m_switched)
            (void)seteuid(0);
    }

private:
    bool m_switched = false;
};

} // namespace

class TestHistoryFile : public QObject {
    Q_OBJECT
private slots:
    void recordsReadBackAsWritten_data();
    void recordsReadBackAsWritten();
    void headerNamesEveryField();
    void filesWithoutAnswerTimesStillRead();
    void damagedLinesAreSkippedAndDoNotSpread_data();
    void damagedLinesAreSkippedAndDoNotSpread();
    void failedAppendLeavesTheHistoryAsItWas_data();
    void failedAppendLeavesTheHistoryAsItWas();
    void pastTheLimitTheOldestRecordsGo();
    void twoGamesAppendingAtOnceLoseNothing_data();
    void twoGamesAppendingAtOnceLoseNothing();
    void appendWaitsForTheScoreFilesLock();
    void historyLivesBesideTheScores();
};

void TestHistoryFile::recordsReadBackAsWritten_data()
{
    QTest::addColumn<SeriesRecord>("record");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("easy")
        << easySeries(QStringLiteral("Lotte"), 8)
        << QByteArray("2026-12-16 09:30:05,\"Lotte\",gemakkelijk,1,7,8,fout,2,7,15,fout,3,7,21,goed,4,7,28,goed,"
                      "5,7,35,goed,6,7,42,goed,7,7,49,goed,8,7,56,goed,9,7,63,goed,10,7,70,goed,,,,8,,,,,,,,,,,\r\n");
    QTest::newRow("hard, sum right, nothing typed once")
        << hardSeries(true)
        << QByteArray("2026-12-16 09:30:05,\"Mo\",moeilijk,4,10,,fout,2,7,14,goed,3,7,21,goed,4,7,28,goed,"
                      "5,7,35,goed,6,7,42,goed,7,7,49,goed,8,7,56,goed,9,7,63,goed,10,7,70,goed,412,412,goed,28,,,,,,,,,,,\r\n");
    QTest::newRow("hard, sum wrong") << hardSeries(false) << QByteArray();
    SeriesRecord timed = hardSeries(true);
    for (int i = 0; i < 10; ++i)
        timed.exercises[i].ms = i == 4 ? -1 : 1000 * i + 7;
    timed.sumMs = 45120;
    QTest::newRow("hard with answer times, one not known")
        << timed
        << QByteArray("2026-12-16 09:30:05,\"Mo\",moeilijk,4,10,,fout,2,7,14,goed,3,7,21,goed,4,7,28,goed,"
                      "5,7,35,goed,6,7,42,goed,7,7,49,goed,8,7,56,goed,9,7,63,goed,10,7,70,goed,412,412,goed,28,"
                      "7,1007,2007,3007,,5007,6007,7007,8007,9007,45120\r\n");
    QTest::newRow("name with comma and accents")
        << easySeries(QStringLiteral("Zoë, van 't Hof"), 10) << QByteArray();
}

void TestHistoryFile::recordsReadBackAsWritten()
{
    QFETCH(SeriesRecord, record);
    QFETCH(QByteArray, line);
    const QByteArray written = HistoryFile::toLine(record);
    if (!line.isEmpty())
        QCOMPARE(written, line);
    const HistoryFile::Contents contents = HistoryFile::readBytes(HistoryFile::header() + written + written);
    QCOMPARE(contents.skipped, 0);
    QCOMPARE(contents.records.size(), 2);
    QVERIFY(contents.records[0] == record);
    QVERIFY(contents.records[1] == record);
}

void TestHistoryFile::headerNamesEveryField()
{
    const QByteArray header = HistoryFile::header();
    QVERIFY(header.startsWith("datum,naam,niveau,k1,d1,antwoord1,uitslag1,k2,"));
    QVERIFY(header.endsWith(",k10,d10,antwoord10,uitslag10,som,som_antwoord,som_uitslag,score,tijd1,tijd2,tijd3,"
                            "tijd4,tijd5,tijd6,tijd7,tijd8,tijd9,tijd10,som_tijd\r\n"));
    QCOMPARE(header.count(',') + 1, HistoryFile::FieldCount);
}

void TestHistoryFile::filesWithoutAnswerTimesStillRead()
{
    // A file from before the times: its header and lines, then the lines this
    // version appends to it, and lines with bad times.
    const QByteArray old = fileBytes(kFixtures + QStringLiteral("two_series.csv"));
    QVERIFY(old.startsWith("datum,naam,niveau,"));
    QVERIFY(!old.contains("tijd1"));
    SeriesRecord timed = easySeries(QStringLiteral("Lotte"), 9);
    timed.exercises[0].ms = 4321;
    QByteArray badTime = HistoryFile::toLine(timed);
    badTime.replace(",4321,", ",43x1,");
    QByteArray easyWithSumTime = HistoryFile::toLine(timed);
    easyWithSumTime.replace(",\r\n", ",900\r\n");
    const HistoryFile::Contents contents =
        HistoryFile::readBytes(old + HistoryFile::toLine(timed) + badTime + easyWithSumTime);
    QCOMPARE(contents.skipped, 2);
    QCOMPARE(contents.records.size(), 3);
    for (int i = 0; i < 2; ++i) {
        for (const SeriesRecord::Exercise& exercise : contents.records[i].exercises)
            QCOMPARE(exercise.ms, -1);
        QCOMPARE(contents.records[i].sumMs, -1);
    }
    QVERIFY(contents.records[2] == timed);
    // Only one player's, and only the newest.
    QCOMPARE(HistoryFile::readBytes(old + HistoryFile::toLine(timed), QStringLiteral("Lotte")).records.size(), 2);
    const QList<SeriesRecord> newest =
        HistoryFile::readBytes(old + HistoryFile::toLine(timed), QStringLiteral("Lotte"), 1).records;
    QCOMPARE(newest.size(), 1);
    QVERIFY(newest[0] == timed);
}

void TestHistoryFile::damagedLinesAreSkippedAndDoNotSpread_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("skipped");
    const QStringList both{QStringLiteral("Lotte"), QStringLiteral("Mo de Vries, jr.")};
    QTest::newRow("missing file") << QString() << QStringList() << 0;
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringList() << 0;
    QTest::newRow("two whole series") << QStringLiteral("two_series.csv") << both << 0;
    QTest::newRow("torn last line") << QStringLiteral("torn_last_line.csv") << both << 1;
    QTest::newRow("wrong field count") << QStringLiteral("wrong_field_count.csv") << both << 1;
    QTest::newRow("no header, LF only") << QStringLiteral("no_header_lf_only.csv") << both << 0;
}

void TestHistoryFile::damagedLinesAreSkippedAndDoNotSpread()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(int, skipped);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    if (fixture == QLatin1String("empty"))
        QVERIFY(putFile(path, QByteArray()));
    else if (!fixture.isEmpty())
        QVERIFY(QFile::copy(kFixtures + fixture, path));

    HistoryFile::Contents before = HistoryFile::read(path);
    QStringList read;
    for (const SeriesRecord& record : before.records)
        read << record.name;
    QCOMPARE(read, names);
    QCOMPARE(before.skipped, skipped);

    // The next series goes in whole, and so does the one after it.
    const SeriesRecord next = easySeries(QStringLiteral("Nieuw"), 7);
    QVERIFY(HistoryFile::append(path, next));
    QVERIFY(HistoryFile::append(path, hardSeries(true)));
    const HistoryFile::Contents after = HistoryFile::read(path);
    QCOMPARE(after.skipped, skipped);
    QCOMPARE(after.records.size(), before.records.size() + 2);
    for (qsizetype i = 0; i < before.records.size(); ++i)
        QVERIFY(after.records[i] == before.records[i]);
    QVERIFY(after.records[before.records.size()] == next);
    QVERIFY(after.records.last() == hardSeries(true));
    if (fixture.isEmpty() || fixture == QLatin1String("empty"))
        QVERIFY(fileBytes(path).startsWith(HistoryFile::header()));
}

void TestHistoryFile::failedAppendLeavesTheHistoryAsItWas_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder, no history yet") << "read-only folder, new";
    QTest::newRow("read-only folder and history") << "read-only folder";
    QTest::newRow("folder is a regular file") << "folder is a file";
    QTest::newRow("history is a folder") << "file is a folder";
    QTest::newRow("disk full") << "disk full";
}

void TestHistoryFile::failedAppendLeavesTheHistoryAsItWas()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    const QByteArray old = fileBytes(kFixtures + QStringLiteral("two_series.csv"));
    QVERIFY(how.endsWith(QLatin1String("new")) || putFile(path, old));
    std::optional<FileSizeLimit> limit;
    std::optional<AsNobody> nobody;
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    if (how.startsWith(QLatin1String("read-only folder"))) {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                      | QFile::ExeOther));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
        nobody.emplace();
    } else if (how == QLatin1String("folder is a file")) {
        path = dir.filePath(QStringLiteral("geschiedenis.csv/geschiedenis.csv"));
    } else if (how == QLatin1String("file is a folder")) {
        path = dir.filePath(QStringLiteral("Data"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Data")));
    } else if (how == QLatin1String("disk full")) {
        limit.emplace(old.size() + 40);
    }

    const bool written = HistoryFile::append(path, easySeries(QStringLiteral("Nieuw"), 3));
    limit.reset();
    nobody.reset();
    QVERIFY(!written);
    const QString history = dir.filePath(QStringLiteral("geschiedenis.csv"));
    if (how.endsWith(QLatin1String("new")))
        QVERIFY(!QFileInfo::exists(history));
    else
        QCOMPARE(fileBytes(history), old);
    QCOMPARE(HistoryFile::read(history).records.size(), how.endsWith(QLatin1String("new")) ? 0 : 2);
}

void TestHistoryFile::pastTheLimitTheOldestRecordsGo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    const qint64 lineSize = HistoryFile::toLine(easySeries(QStringLiteral("A"), 0)).size();
    const qint64 limit = HistoryFile::header().size() + 10 * lineSize;
    const qint64 trimmed = HistoryFile::header().size() + 6 * lineSize;
    for (int n = 0; n < 25; ++n) {
        QVERIFY(HistoryFile::append(path, easySeries(QStringLiteral("A"), n % 10), limit, trimmed));
        QVERIFY(QFileInfo(path).size() <= limit);
    }
    // 10 records fill the file; the 11th leaves the newest 5 and itself, and
    // so on: series 10, 15 and 20 rewrite it, and 15..24 are left.
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith(HistoryFile::header()));
    const HistoryFile::Contents contents = HistoryFile::readBytes(bytes);
    QCOMPARE(contents.skipped, 0);
    QList<int> scores;
    for (const SeriesRecord& record : contents.records)
        scores << record.score;
    QCOMPARE(scores, (QList<int>{5, 6, 7, 8, 9, 0, 1, 2, 3, 4}));
    // Nothing left beside it from the rewrite but the lock's own file.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(files.size() <= 2, qPrintable(files.join(QLatin1Char(' '))));
}

void TestHistoryFile::twoGamesAppendingAtOnceLoseNothing_data()
{
    QTest::addColumn<int>("keptLines");
    QTest::newRow("appending only") << 0;
    QTest::newRow("rewriting now and then") << 40;
}

void TestHistoryFile::twoGamesAppendingAtOnceLoseNothing()
{
    // With a limit both writers rewrite the file now and then. A rewrite that
    // read the file before the other's append and replaced it after would drop
    // that record: each writer's records must be an unbroken run ending in its
    // last one.
    QFETCH(int, keptLines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    constexpr int perProcess = 60;
    const qint64 lineSize = HistoryFile::toLine(easySeries(QStringLiteral("A"), 10)).size();
    const qint64 header = HistoryFile::header().size();
    const QString limit = QString::number(keptLines ? header + keptLines * lineSize : HistoryFile::MaxBytes);
    const QString trimmed = QString::number(keptLines ? header + (keptLines - 10) * lineSize : HistoryFile::TrimmedBytes);

    QProcess a;
    QProcess b;
    for (auto [process, name] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        process->start(kHistoryWriter, {QStringLiteral("add"), path, QLatin1String(name),
                                        QString::number(perProcess), limit, trimmed});
        QVERIFY2(process->waitForReadyRead(10000), qPrintable(process->errorString()));
    }
    a.write("go\n");
    b.write("go\n");
    for (QProcess* process : {&a, &b}) {
        QVERIFY(process->waitForBytesWritten(10000));
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    const HistoryFile::Contents contents = HistoryFile::read(path);
    QCOMPARE(contents.skipped, 0);
    if (keptLines == 0)
        QCOMPARE(contents.records.size(), 2 * perProcess);
    else
        QVERIFY(contents.records.size() >= keptLines - 10 && contents.records.size() <= keptLines);
    for (const QString name : {QStringLiteral("A"), QStringLiteral("B")}) {
        QList<int> scores;
        for (const SeriesRecord& record : contents.records) {
            if (record.name == name)
                scores << record.score;
        }
        // The other writer may have finished last and filled the file alone.
        if (scores.isEmpty() && keptLines > 0)
            continue;
        QVERIFY(!scores.isEmpty());
        QCOMPARE(scores.last(), perProcess - 1);
        for (qsizetype i = 1; i < scores.size(); ++i)
            QCOMPARE(scores[i], scores[i - 1] + 1);
    }
}

void TestHistoryFile::appendWaitsForTheScoreFilesLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    QProcess holder;
    holder.start(kScoreWriter, {QStringLiteral("hold"), path});
    QVERIFY2(holder.waitForReadyRead(10000), qPrintable(holder.errorString()));
    QProcess writer;
    writer.start(kHistoryWriter, {QStringLiteral("add"), path, QStringLiteral("A"), QStringLiteral("1"),
                                  QString::number(HistoryFile::MaxBytes), QString::number(HistoryFile::TrimmedBytes)});
    QVERIFY(writer.waitForReadyRead(10000));
    writer.write("go\n");
    // Well within the lock's patience, the writer still waits.
    QVERIFY(!writer.waitForFinished(1500));
    QVERIFY(!QFileInfo::exists(path));
    // The holder dies: its lock is stale, and the writer goes on.
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(writer.waitForFinished(20000));
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(HistoryFile::read(path).records.size(), 1);
}

void TestHistoryFile::historyLivesBesideTheScores()
{
    QTemporaryDir dir;
    QCOMPARE(HistoryFile::path(Folders(dir.path(), dir.path(), Folders::Writable::Yes)),
             dir.filePath(QStringLiteral("geschiedenis.csv")));
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    QCOMPARE(HistoryFile::path(Folders(dir.path(), dir.path(), Folders::Writable::No)),
             dir.filePath(QStringLiteral("home/tafix/geschiedenis.csv")));
}

QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
