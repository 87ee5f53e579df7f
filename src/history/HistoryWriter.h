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
// than a moment, and in the user's own folder when the one beside the program
// cannot be written. A series is kept until it is on disk; nothing here ever
// stops the game. Only when a series could be kept nowhere does a message box
// say so.
//
// A history grown past its size is trimmed on a thread of its own, after the
// series went in: a full disk never costs the newest series, and the game
// never waits for the whole file to be read and written again.
class Dialogs;

class HistoryWriter : public QObject {
    Q_OBJECT
public:
    // Tells through dialogs, which outlives it, when a series could not be saved.
    HistoryWriter(const Folders& folders, Dialogs& dialogs, QObject* parent = nullptr);
    // Waits for a trim under way.
    ~HistoryWriter() override;

    // Keeps the series and saves every kept one.
    void add(const SeriesRecord& record);

private:
    bool writeAt(const QString& path);
    void tellPlayer();

    Folders m_folders;
    Dialogs& m_dialogs;
    QList<QByteArray> m_kept;
    QThreadPool m_trimmer;
    // Last, so that it goes first: its last try still finds the kept series
    // and the trimmer.
    BackgroundSaver m_saver;
};
