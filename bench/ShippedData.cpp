/*
 * Copies the readable files under the shipped data folder, subfolders included, into the temporary
 * folder, and reads them back from there. Later writes through the class thus change the copy.
 */
#include "ShippedData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <cstdlib>

ShippedData::ShippedData()
{
    const QDir source(QStringLiteral(TAFIX_DATA_DIR));
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    int copied = 0;
    while (files.hasNext()) {
        const QString from = files.next();
        QFile file(from);
        // A file that cannot be opened is skipped; the program stops only when nothing at all was
        // copied.
        if (file.open(QIODevice::ReadOnly)) {
            m_test.writeFile(source.relativeFilePath(from), file.readAll());
            ++copied;
        }
    }
    // Timing the steps on missing files would measure only the failure paths.
    if (copied == 0) {
        std::fprintf(stderr, "tafix_bench: no data files in %s\n", TAFIX_DATA_DIR);
        std::exit(1);
    }
}

QByteArray ShippedData::read(const QString& relative) const
{
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
