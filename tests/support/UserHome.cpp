/*
 * Keeps the old environment before changing it; qgetenv gives the same empty bytes for unset and
 * empty, so a flag remembers whether XDG_DATA_HOME was set.
 */
#include "UserHome.h"

#include <QFile>

UserHome::UserHome()
    : m_oldHome(qgetenv("HOME")),
      m_oldDataHome(qgetenv("XDG_DATA_HOME")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
}

UserHome::~UserHome()
{
    qputenv("HOME", m_oldHome);
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}
