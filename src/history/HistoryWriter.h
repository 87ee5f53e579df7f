#pragma once

#include "base/BackgroundSaver.h"
#include "base/Folders.h"
#include "history/SeriesRecord.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QThreadPool>

// Adds each finished series to the history, by BackgroundSaver's rules: under
// the file's lock, never through a link, never holding the game up for more
// than a moment. A series is kept until it is on disk; nothing here ever stops
// the game or shows a message, a failure is one line in the log.
//
// A history grown past its size is trimmed on a thread of its own, after the
// series went in: a full disk never costs the newest series, and the game
// never waits for the whole file to be read and written again.
class HistoryWriter : public QObject {
    Q_OBJECT
public:
    explicit HistoryWriter(const Folders& folders, QObject* parent = nullptr);
    // Waits for a trim under way.
    ~HistoryWriter() override;

    // Keeps the series and saves every kept one.
    void add(const SeriesRecord& record);

private:
    bool writeAt(const QString& path);

    Folders m_folders;
    QList<QByteArray> m_kept;
    QThreadPool m_trimmer;
    // Last, so that it goes first: its last try still finds the kept series
    // and the trimmer.
    BackgroundSaver m_saver;
};
