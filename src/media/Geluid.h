#pragma once

#include <QByteArray>
#include <QString>

class Folders;

namespace Geluid {

// The whole WAV file Geluid/<name> of the application folder, byte for byte;
// empty when it cannot be read. Leading and trailing spaces (0x20) are
// trimmed only where that cannot cut the image below the length its RIFF
// header declares, so a sound whose last samples are 0x20 still plays whole.
QByteArray LaadGeluid(const Folders& folders, const QString& name);

// The trimming rule on its own.
QByteArray trimSpaces(const QByteArray& image);

} // namespace Geluid
