#pragma once

#include "base/BackgroundSaver.h"
#include "base/Folders.h"

#include <QList>
#include <QObject>
#include <QString>

class Dialogs;

// Brings the scores of finished series into the score file, or tells the
// player that it could not. A score is kept until it is on disk.
//
// Each save reads the file under its lock, inserts every kept score and
// writes the file, so that a score never goes in without the lock. Where the
// file goes, how long the game waits for the lock and how the save goes on in
// the background are BackgroundSaver's rules; a message box tells the player
// when the scores could not be saved.
class ScoreSaver : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString name;
        double score = 0;
        double level = 0;
    };

    ScoreSaver(const Folders& folders, Dialogs& dialogs, QObject* parent = nullptr);

    // Keeps a score until a save brings it to disk.
    void add(const Entry& entry);
    // Saves every kept score. True when they are all on disk now; false when
    // the player was told they could not be saved, or when the save goes on
    // in the background.
    bool save();

signals:
    // A save in the background brought the kept scores to disk.
    void saved();

private:
    bool writeAt(const QString& path);
    void tellPlayer();

    Folders m_folders;
    Dialogs& m_dialogs;
    QList<Entry> m_kept;
    // Last, so that it goes first: its last try still finds the kept scores.
    BackgroundSaver m_saver;
};
