#include "base/Settings.h"

#include "base/FileLock.h"
#include "base/SafeFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtDebug>

#include <optional>

namespace {

// QSettings opens files by name, with a lock that waits 30 s for a stale one
// and a save that writes through links; so it only ever sees a private copy,
// and serves as the reader and writer of the INI text, nothing more.
class IniText {
public:
    explicit IniText(const QByteArray& bytes)
    {
        if (!m_dir.isValid())
            return;
        const QString path = m_dir.filePath(QStringLiteral("tafix.conf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return;
        file.close();
        m_settings.emplace(path, QSettings::IniFormat);
    }

    bool isValid() const { return m_settings.has_value(); }
    QSettings& settings() { return *m_settings; }

    // The text after the changes; nothing when it could not be made.
    std::optional<QByteArray> bytes()
    {
        m_settings->sync();
        if (m_settings->status() == QSettings::AccessError)
            return std::nullopt;
        QFile file(m_settings->fileName());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
    std::optional<QSettings> m_settings;
};

// The file's text, "" when it is too large; nothing when it is not a regular
// file or cannot be read.
std::optional<QByteArray> readCapped(const SafeFolder& folder, const QString& name)
{
    std::optional<QByteArray> bytes = folder.read(name, Settings::MaxBytes + 1);
    if (!bytes)
        return std::nullopt;
    if (bytes->size() > Settings::MaxBytes) {
        qWarning().noquote() << "Tafix:" << folder.path() + QLatin1Char('/') + name
                             << "is larger than" << Settings::MaxBytes << "bytes; the defaults are used";
        return QByteArray();
    }
    return bytes;
}

} // namespace

Settings::Settings(QString path) : m_path(std::move(path))
{
}

QString Settings::userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tafix/tafix.conf");
}

QString Settings::value(const QString& key) const
{
    const QFileInfo info(m_path);
    const SafeFolder folder(info.path());
    const std::optional<QByteArray> bytes = readCapped(folder, info.fileName());
    if (!bytes)
        return {};
    IniText text(*bytes);
    return text.isValid() ? text.settings().value(key).toString() : QString();
}

bool Settings::setValue(const QString& key, const QString& value)
{
    const QFileInfo info(m_path);
    const QString name = info.fileName();
    SafeFolder folder(info.path(), true);
    const FileLock lock(m_path, LockWaitMs);
    if (!lock.isLocked())
        return false;
    const SafeFolder::Kind kind = folder.kind(name);
    if (kind != SafeFolder::Kind::File && kind != SafeFolder::Kind::Missing) {
        qWarning().noquote() << "Tafix: cannot save" << m_path << "- something other than a file is in its place";
        return false;
    }

    // Read anew under the lock: what another copy saved a moment ago stays.
    // A file that cannot be read is not replaced, lest its choices be lost.
    const std::optional<QByteArray> old = kind == SafeFolder::Kind::File ? readCapped(folder, name) : QByteArray();
    if (!old)
        return false;
    IniText text(*old);
    if (!text.isValid())
        return false;
    if (value.isEmpty())
        text.settings().remove(key);
    else
        text.settings().setValue(key, value);
    const std::optional<QByteArray> bytes = text.bytes();
    QString error;
    if (bytes && folder.replace(name, *bytes, &error))
        return true;
    qWarning().noquote() << "Tafix: cannot save" << m_path << error;
    return false;
}
