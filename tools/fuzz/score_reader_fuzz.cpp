// libFuzzer target for the score-file reader. Besides not crashing, whatever
// it reads must write out as a file that reads back to the same table, and
// writing that table again must give the same bytes.

#include "base/PlayerName.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    ScoreTable table;
    const int records = ScoreFile::readBytes(bytes, table);
    check(records >= 0 && records <= ScoreTable::Size);
    for (int i = 0; i <= ScoreTable::Size; ++i) {
        check(std::isfinite(table.dblScores[i]) && std::isfinite(table.dblNiveaus[i]));
        check(table.strNamen[i] == PlayerName::stored(table.strNamen[i]));
        check(table.listingLine(i).isEmpty() == (i == 0));
    }

    const QByteArray written = ScoreFile::toBytes(table);
    ScoreTable again;
    check(ScoreFile::readBytes(written, again) == ScoreTable::Size);
    check(again == table);
    check(ScoreFile::toBytes(again) == written);
    return 0;
}
