#pragma once

#include <QString>

namespace SettingsFile {

// QSettings opens whatever is at the name and waits there: a FIFO in the
// file's place would hang the game. Only a regular file, or none, is used.
bool isUsable(const QString& path);

} // namespace SettingsFile
