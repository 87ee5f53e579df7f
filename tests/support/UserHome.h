#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points HOME and XDG_DATA_HOME into a fresh temporary folder for as long as it
// lives, so that the user's own score file of a test never touches the real
// one, and puts both back as they were afterwards.
class UserHome {
public:
    UserHome();
    ~UserHome();
    UserHome(const UserHome&) = delete;
    UserHome& operator=(const UserHome&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // $XDG_DATA_HOME as set here.
    QString dataHome() const { return m_dir.filePath(QStringLiteral("xdg-data")); }
    // The user's own score file under this home.
    QString scoreFile() const { return dataHome() + QStringLiteral("/tafix/Data/scores1.dat"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldDataHome;
    bool m_hadDataHome = false;
};
