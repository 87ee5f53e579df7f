#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page the game's text files were written in on
// earlier installations. Qt 6.4's QStringConverter has no such codec.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the control characters with the same value, as Windows does, so every
// byte string decodes and encodes back to itself.

QString fromCp1252(const QByteArray& bytes);

// False (and *out left untouched) when some character has no byte in the code page.
bool toCp1252(const QString& text, QByteArray* out);
