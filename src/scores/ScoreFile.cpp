#include "scores/ScoreFile.h"

#include "base/Folders.h"
#include "base/FileLock.h"
#include "base/PlayerName.h"
#include "base/SafeFolder.h"
#include "base/StoragePlace.h"
#include "scores/ScoreTable.h"

#include <QFileInfo>
#include <QList>
#include <QStringConverter>
#include <QStringView>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

bool isBlank(QByteArrayView line)
{
    for (const char ch : line) {
        const auto b = static_cast<unsigned char>(ch);
        if (b > 0x20 && b != 0x7F)
            return false;
    }
    return true;
}

// Cuts a line to MaxLineBytes without splitting a UTF-8 sequence.
QByteArrayView capped(QByteArrayView line)
{
    if (line.size() <= ScoreFile::MaxLineBytes)
        return line;
    qsizetype end = ScoreFile::MaxLineBytes;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80; ++back)
        --end;
    return line.first(end);
}

// The non-blank lines, at most ten; CR LF, LF and CR alone all end a line.
QList<QByteArrayView> recordLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype pos = 0;
    while (pos < bytes.size() && lines.size() < ScoreTable::Size) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArrayView line = bytes.sliced(pos, end - pos);
        if (!isBlank(line))
            lines << capped(line);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return lines;
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoding runs only when its result is turned into a string.
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The fields of one record: a field ends at a comma or at the end of the line;
// one that starts with a double quote runs to the next double quote, and what
// follows that quote up to the comma is ignored.
class FieldReader {
public:
    explicit FieldReader(QStringView line) : m_line(line) {}

    QString next()
    {
        while (m_pos < m_line.size() && isSpace(m_line[m_pos]))
            ++m_pos;
        if (m_pos >= m_line.size()) {
            m_pos = m_line.size() + 1;
            return {};
        }
        if (m_line[m_pos] == QLatin1Char('"')) {
            const qsizetype close = m_line.indexOf(QLatin1Char('"'), m_pos + 1);
            if (close < 0) {
                const QString value = m_line.sliced(m_pos + 1).toString();
                m_pos = m_line.size() + 1;
                return value;
            }
            const QString value = m_line.sliced(m_pos + 1, close - m_pos - 1).toString();
            const qsizetype comma = m_line.indexOf(QLatin1Char(','), close + 1);
            m_pos = comma < 0 ? m_line.size() + 1 : comma + 1;
            return value;
        }
        const qsizetype comma = m_line.indexOf(QLatin1Char(','), m_pos);
        const qsizetype end = comma < 0 ? m_line.size() : comma;
        const QString value = m_line.sliced(m_pos, end - m_pos).trimmed().toString();
        m_pos = end + 1;
        return value;
    }

private:
    QStringView m_line;
    qsizetype m_pos = 0;
};

double numberField(const QString& field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// A player's own score file starts as a copy of the program's. It is made
// under the lock and never replaces anything, so two copies of the game
// starting at once cannot overwrite each other's or the player's scores. Only
// a regular file is copied, never what a link points to.
void seed(const QString& shipped, const QString& own)
{
    const QFileInfo ownInfo(own);
    // A folder that cannot be made shows when the score is saved.
    SafeFolder folder(ownInfo.path(), true);
    if (!folder.isOpen() || folder.kind(ownInfo.fileName()) != SafeFolder::Kind::Missing)
        return;
    const QFileInfo shippedInfo(shipped);
    const std::optional<QByteArray> bytes
        = SafeFolder(shippedInfo.path()).read(shippedInfo.fileName(), ScoreFile::MaxFileBytes);
    if (!bytes)
        return;
    const FileLock lock(own, 0);
    if (lock.isLocked())
        folder.create(ownInfo.fileName(), *bytes);
}

} // namespace

QString ScoreFile::path(const Folders& folders)
{
    const QString beside = StoragePlace::besideProgram(folders, RelativePath);
    return beside.isEmpty() ? userPath(folders) : beside;
}

QString ScoreFile::userPath(const Folders& folders)
{
    const QString own = StoragePlace::inUserFolder(RelativePath);
    const QString shipped = folders.inApplication(RelativePath);
    if (own != shipped)
        seed(shipped, own);
    return own;
}

int ScoreFile::readBytes(const QByteArray& bytes, ScoreTable& table)
{
    QByteArrayView view(bytes.constData(), std::min(bytes.size(), MaxFileBytes));
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    const QList<QByteArrayView> lines = recordLines(view);
    // Files from earlier installations are Windows-1252; a file that reads as
    // UTF-8 is taken as UTF-8.
    const bool utf8 = std::all_of(lines.cbegin(), lines.cend(), isUtf8);

    int i = 0;
    for (const QByteArrayView line : lines) {
        const QString text = utf8 ? QString::fromUtf8(line) : QStringDecoder("windows-1252").decode(line);
        FieldReader fields(text);
        ++i;
        table.strNamen[i] = PlayerName::stored(fields.next());
        table.dblScores[i] = numberField(fields.next());
        table.dblNiveaus[i] = numberField(fields.next());
    }
    return i;
}

void ScoreFile::read(const QString& path, ScoreTable& table)
{
    const QFileInfo info(path);
    const std::optional<QByteArray> bytes = SafeFolder(info.path()).read(info.fileName(), MaxFileBytes);
    if (bytes)
        readBytes(*bytes, table);
}

void ScoreFile::readShown(const Folders& folders, ScoreTable& table)
{
    QString place = path(folders);
    const QFileInfo info(place);
    if (SafeFolder(info.path()).kind(info.fileName()) != SafeFolder::Kind::File)
        place = folders.inApplication(RelativePath);
    read(place, table);
}

QByteArray ScoreFile::toBytes(const ScoreTable& table)
{
    QString text;
    for (int i = 1; i <= ScoreTable::Size; ++i) {
        text += QLatin1Char('"') + PlayerName::stored(table.strNamen[i]) + QStringLiteral("\",")
            + ScoreTable::numberText(table.dblScores[i]) + QLatin1Char(',')
            + ScoreTable::numberText(table.dblNiveaus[i]) + QStringLiteral("\r\n");
    }

    // Windows-1252 as before whenever the names allow it. UTF-8 for names
    // beyond it, and also when the Windows-1252 bytes would happen to form
    // valid UTF-8 (e.g. "Ã©"), since the reader would take them as UTF-8.
    QStringEncoder cp1252Encoder("windows-1252");
    const QByteArray cp1252 = cp1252Encoder.encode(text);
    if (cp1252Encoder.isValid() && !cp1252Encoder.hasError()) {
        const bool ascii = std::all_of(cp1252.cbegin(), cp1252.cend(),
                                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
        if (ascii || !isUtf8(cp1252))
            return cp1252;
    }
    QStringEncoder encoder(QStringConverter::Utf8);
    return encoder(text);
}

bool ScoreFile::write(const QString& path, const ScoreTable& table)
{
    const QFileInfo info(path);
    SafeFolder folder(info.path());
    QString error;
    if (!folder.replace(info.fileName(), toBytes(table), &error)) {
        qWarning().noquote() << "Tafix: cannot save the scores to" << path << "-" << error;
        return false;
    }
    return true;
}
