/*
 * Only the file type counts, not whether it can be read.
 */
#include "base/SettingsFile.h"

#include <QFileInfo>

namespace SettingsFile {

bool isUsable(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

} // namespace SettingsFile
