#pragma once

#include "media/MidiPresets.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QFile;

// A soundfont cut down to some of its presets. It is the same file with a
// smaller preset and instrument table: the samples stay where they are and
// are read from the original file. FluidSynth keeps every zone of every
// instrument it loads in memory, so a tune's few instruments take a fraction
// of the whole General MIDI set.
class SoundFontSubset {
public:
    // Nothing when the file is not a soundfont that can be cut this way;
    // it can then still be loaded whole.
    static std::optional<SoundFontSubset> make(const QString& path, const QList<SoundFontPreset>& keep);

    QString originalPath() const { return m_path; }
    qint64 size() const { return m_tableOffset + m_table.size(); }
    int presetCount() const { return m_presetCount; }
    // Copies `count` bytes at `offset` of the cut-down file into `out`; the
    // sample data comes from `original`, an open handle on the original file.
    bool read(QFile& original, qint64 offset, char* out, qint64 count) const;

private:
    QString m_path;
    QByteArray m_header;    // "RIFF", the new size, "sfbk"
    qint64 m_tableOffset = 0; // where the preset table starts, in both files
    QByteArray m_table;     // the new LIST pdta chunk
    int m_presetCount = 0;
};
