#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's own data files (pictures, sounds, the help text, the tunes'
// renderings) are read by their path, through a link if they were installed
// that way, but only when what is there is a regular file: a FIFO would hold
// the window until someone writes to it, and a device such as /dev/zero
// never ends.
namespace RegularFile {

// The first maxBytes bytes of the regular file at path; nothing for a FIFO, a
// device, a folder, or a file that cannot be opened or read whole.
std::optional<QByteArray> read(const QString& path, qsizetype maxBytes);

// An open read-only descriptor of the regular file at path, with its size in
// bytes; -1 for anything else. The caller closes it.
int open(const QString& path, qint64* size = nullptr);

} // namespace RegularFile
