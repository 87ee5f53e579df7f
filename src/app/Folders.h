#pragma once

#include <QString>

// The two folders the game reads from. The application folder holds Beeld,
// Geluid and Data; the tunes and the dice animation are looked up in the
// current folder, as the game has always done. An empty folder means the
// real one: the program's own folder, or the process's working directory.
class Folders {
public:
    Folders() = default;
    Folders(QString applicationFolder, QString currentFolder);

    QString applicationFolder() const;
    QString currentFolder() const;

    // A path inside the application folder, e.g. inApplication("Beeld/hond1.jpg").
    QString inApplication(const QString& relative) const;
    QString inCurrent(const QString& relative) const;

private:
    QString m_application;
    QString m_current;
};
