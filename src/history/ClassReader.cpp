/*
 * Keeps a picture of a class folder in memory and brings it up to date on each refresh. The names
 * of ours are listed in sorted order and split by kind: series files go through readFile, which
 * reads on from where it stopped, diploma files through readDiplomas, which compares a stamp
 * first, and choices are read afresh. What each file gave stays in m_files and m_diplomaFiles, and
 * the combined lists are rebuilt from those when something changed. There is no locking here, so
 * one thread at a time may use a reader.
 */
#include "history/ClassReader.h"

#include "base/SafeFolder.h"
#include "history/ClassFolder.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kTailBytes = 64;

// The names in an open folder, without following anything.
QStringList namesIn(int folderFd)
{
    QStringList names;
    // closedir also closes the descriptor it was given, so it gets a copy and the caller's stays
    // open. A copy shares its read position with the original, which is why the listing is rewound
    // before the first readdir.
    const int fd = ::dup(folderFd);
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (ClassFolder::kindOf(name) != ClassFolder::Kind::Other)
            names << name;
    }
    ::closedir(dir);
    // readdir gives names in no fixed order. Sorting makes the outcome repeatable: which files
    // fall past the limit, and which of two choices made at the same moment holds.
    names.sort();
    return names;
}

// Compares only as far as both go, so a file whose header is still being written passes as long as
// it agrees so far, and an empty start passes too. A byte order mark in front is skipped.
bool startsAsClassFile(QByteArrayView bytes)
{
    const QByteArray header = ClassLine::header();
    const QByteArrayView start = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    const qsizetype length = std::min(start.size(), header.size());
    return start.first(length) == QByteArrayView(header).first(length);
}

} // namespace

ClassReader::ClassReader(QString folder) : m_folder(std::move(folder))
{
}

bool ClassReader::refresh()
{
    Report report;
    const QString path = ClassFolder::resolved(m_folder);
    const SafeFolder folder(path);
    report.folderFound = !path.isEmpty() && folder.isOpen();
    const QStringList names = report.folderFound ? namesIn(folder.fd()) : QStringList();

    bool changed = false;
    QSet<QString> seen;
    int seriesFiles = 0;
    std::optional<ClassChoice> newest;
    QSet<QString> diplomaFiles;
    for (const QString& name : names) {
        const ClassFolder::Kind kind = ClassFolder::kindOf(name);
        if (kind == ClassFolder::Kind::Diplomas) {
            if (diplomaFiles.size() >= ClassFolder::MaxFiles)
                continue;
            diplomaFiles.insert(name);
            DiplomaState& state = m_diplomaFiles[name];
            // A failed read clears the stamp, so a file that becomes unreadable counts as a change
            // once, not at every refresh after that.
            const QByteArray stamp = state.stamp;
            Trouble trouble = Trouble::Unreadable;
            if (readDiplomas(folder, name, state, trouble))
                ++report.diplomaFiles;
            else
                report.problems << Problem{name, trouble};
            changed = changed || state.stamp != stamp;
            continue;
        }
        if (kind == ClassFolder::Kind::Choice) {
            const std::optional<QByteArray> text = folder.read(name, ClassFolder::MaxChoiceBytes);
            const std::optional<ClassChoice> choice = text ? ClassChoice::fromText(*text) : std::nullopt;
            // Strictly newer: with equal times the first file by name holds. Text that is read but
            // is no whole choice is passed over without being reported.
            if (choice && (!newest || choice->chosen > newest->chosen))
                newest = choice;
            else if (!text)
                report.problems << Problem{name, folder.kind(name) == SafeFolder::Kind::File ? Trouble::Unreadable
                                                                                            : Trouble::NotAFile};
            continue;
        }
        if (++seriesFiles > ClassFolder::MaxFiles)
            continue;
        // Marked as seen before it is opened: when opening fails, the series read from this file
        // earlier stay, as the clean-up below drops only names that were not seen.
        seen.insert(name);
        const int fd = folder.openFile(name, O_RDONLY);
        if (fd < 0) {
            report.problems << Problem{name, folder.kind(name) == SafeFolder::Kind::File ? Trouble::Unreadable
                                                                                        : Trouble::NotAFile};
            continue;
        }
        FileState& state = m_files[name];
        // readFile stands first so that it runs for every file; after an already true changed, the
        // || would skip it.
        changed = readFile(fd, state) || changed;
        ::close(fd);
        if (!state.ours) {
            report.problems << Problem{name, Trouble::NotOurs};
            continue;
        }
        if (state.from > 0)
            report.problems << Problem{name, Trouble::TooBig};
        ++report.files;
        report.skippedLines += state.skipped;
    }
    // For this trouble the name holds a number, not a file: 2003 series files give "3".
    if (seriesFiles > ClassFolder::MaxFiles)
        report.problems << Problem{QString::number(seriesFiles - ClassFolder::MaxFiles), Trouble::TooMany};
    // Files that are gone (or were passed over) no longer count.
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (seen.contains(it.key())) {
            ++it;
        } else {
            it = m_files.erase(it);
            changed = true;
        }
    }
    for (auto it = m_diplomaFiles.begin(); it != m_diplomaFiles.end();) {
        if (diplomaFiles.contains(it.key())) {
            ++it;
        } else {
            it = m_diplomaFiles.erase(it);
            changed = true;
        }
    }
    if (changed) {
        QList<Diploma> all;
        for (const DiplomaState& state : std::as_const(m_diplomaFiles))
            all += state.diplomas;
        m_diplomas = DiplomaFile::united(all);
    }
    if (newest != m_choice) {
        m_choice = newest;
        changed = true;
    }
    // Replaced at every refresh, also when false is returned: a new problem alone does not count
    // as a change.
    m_report = report;
    if (changed) {
        // A list of its own: the loop below moves entries out of it, while those in m_files must
        // stay whole for the next rebuild. Files come in order of name, so of a series found in
        // two files the first one's entry is kept, and the stable sort leaves series of the same
        // time in that order.
        QList<ClassLine::Entry> all;
        for (const FileState& state : std::as_const(m_files))
            all += state.entries;
        m_entries.clear();
        QSet<QByteArray> ids;
        ids.reserve(all.size());
        for (ClassLine::Entry& entry : all) {
            if (!ids.contains(entry.id)) {
                ids.insert(entry.id);
                m_entries << std::move(entry);
            }
        }
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const ClassLine::Entry& a, const ClassLine::Entry& b) {
            return a.record.time < b.record.time;
        });
    }
    return changed;
}

bool ClassReader::readFile(int fd, FileState& state)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    const qint64 size = st.st_size;
    // The file counts as grown only when it is no shorter than the part read and the bytes just
    // before that point are still the same. Otherwise the state is dropped and the file is read
    // from its start again, so that no series of the old contents stays behind.
    const bool asLeft = state.read > 0 && size >= state.read
                        && SafeFolder::readAt(fd, state.read - state.tail.size(), state.tail.size()) == state.tail;
    bool changed = false;
    if (state.read > 0 && !asLeft) {
        state = FileState();
        changed = true;
    }
    if (state.read == 0) {
        if (!startsAsClassFile(SafeFolder::readAt(fd, 0, ClassLine::header().size()))) {
            // An empty file, or one being made, may still become one.
            const bool wasOurs = state.ours;
            state.ours = size == 0;
            return changed || wasOurs != state.ours;
        }
        state.ours = true;
        // A file of 20 MiB starts at 4 MiB, so its last 16 MiB are read. A from past 0 is also
        // what makes refresh report the file as too big.
        state.from = std::max<qint64>(0, size - ClassFolder::MaxFileBytes);
        state.read = state.from;
    }
    if (size <= state.read)
        return changed;
    // At most MaxFileBytes at a time; what a file grew beyond that waits for the next refresh.
    QByteArray bytes = SafeFolder::readAt(fd, state.read, std::min(size - state.read, ClassFolder::MaxFileBytes));
    qsizetype start = 0;
    // A file read from its middle starts at its first whole line.
    if (state.read == state.from && state.from > 0)
        start = bytes.indexOf('\n') + 1;
    // One past the last line end. Bytes after it are not counted in state.read, so a torn line is
    // read again from its first byte once it has grown.
    const qsizetype whole = bytes.lastIndexOf('\n') + 1;
    if (whole <= start)
        return changed;
    const ClassLine::Contents contents = ClassLine::read(QByteArrayView(bytes).sliced(start, whole - start));
    state.entries += contents.entries;
    state.skipped += contents.skipped;
    state.read += whole;
    state.tail = QByteArrayView(bytes).first(whole).last(std::min<qsizetype>(whole, kTailBytes)).toByteArray();
    return true;
}

bool ClassReader::readDiplomas(const SafeFolder& folder, const QString& name, DiplomaState& state, Trouble& trouble)
{
    const int fd = folder.openFile(name, O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        state = DiplomaState();
        state.trouble = fd < 0 && folder.kind(name) != SafeFolder::Kind::File ? Trouble::NotAFile : Trouble::Unreadable;
        trouble = state.trouble;
        return false;
    }
    // Taken from the open file before its contents are read: a later change gives another stamp,
    // and the next refresh reads the file again.
    const QByteArray stamp = QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_size))
                             + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
                             + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
    if (stamp != state.stamp) {
        // One byte past the limit tells a file too large to be a PC's diplomas.
        const QByteArray bytes =
            st.st_size <= DiplomaFile::MaxBytes ? SafeFolder::readAt(fd, 0, DiplomaFile::MaxBytes + 1) : QByteArray();
        // Starts from nothing, so no diplomas or ok of the earlier contents survive. The trouble
        // is kept with the stamp, which lets an unchanged bad file be reported again without being
        // read.
        state = DiplomaState();
        state.stamp = stamp;
        if (st.st_size > DiplomaFile::MaxBytes || bytes.size() > DiplomaFile::MaxBytes) {
            state.trouble = Trouble::Oversized;
        } else if (!bytes.isEmpty() && !DiplomaFile::startsAsOne(bytes)) {
            // An empty file may be one being made; anything else must start as ours.
            state.trouble = Trouble::NotOurs;
        } else {
            // A torn last line is no diploma yet.
            state.diplomas = DiplomaFile::parse(QByteArrayView(bytes).first(bytes.lastIndexOf('\n') + 1));
            state.ok = true;
        }
    }
    ::close(fd);
    trouble = state.trouble;
    return state.ok;
}
