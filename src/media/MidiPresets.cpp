/*
 * Scans a MIDI file without playing it and collects the bank and program pairs its channels
 * select. usedBy() cuts the file into chunks and hands each track to one PresetCollector, which
 * decodes the events through a TrackReader. The collector keeps its channel state from one track
 * to the next, in file order. result() then adds the starting and fallback presets and returns a
 * sorted list.
 */
#include "media/MidiPresets.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kDrumChannel = 9;

// Reads one track's events; stops quietly at anything that runs past its end.
class TrackReader {
public:
    TrackReader(const char* data, qsizetype size) : m_data(reinterpret_cast<const unsigned char*>(data)), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    bool byte(int& value)
    {
        if (m_pos >= m_size)
            return false;
        value = m_data[m_pos++];
        return true;
    }
    bool peek(int& value) const
    {
        if (m_pos >= m_size)
            return false;
        value = m_data[m_pos];
        return true;
    }
    // A variable-length quantity: seven bits a byte, at most four bytes.
    bool number(qint64& value)
    {
        // For example, the bytes 0x81 0x48 give (1 << 7) | 0x48 = 200; the clear top bit of 0x48
        // ends the number.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            int b = 0;
            if (!byte(b))
                return false;
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        // The fourth byte still announced another one, so this is not a valid quantity.
        return false;
    }
    bool skip(qint64 count)
    {
        // Comparing with the bytes that are left, instead of adding to m_pos first, keeps a huge
        // count from overflowing.
        if (count < 0 || count > m_size - m_pos)
            return false;
        m_pos += count;
        return true;
    }

private:
    const unsigned char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

struct Channel {
    int bank = 0;
    int program = 0;
};

class PresetCollector {
public:
    PresetCollector() { m_channels[kDrumChannel].bank = MidiPresets::kDrumBank; }

    void track(const char* data, qsizetype size)
    {
        TrackReader in(data, size);
        int status = 0;
        while (!in.atEnd()) {
            qint64 delta = 0;
            int first = 0;
            // The byte after the delta time is only peeked at: without its top bit it is already
            // the first data byte of a running-status event and must stay unread.
            if (!in.number(delta) || !in.peek(first))
                return;
            if (first & 0x80) {
                in.byte(first);
                // Only channel messages set the running status; meta and system-exclusive events
                // leave it as it was.
                if (first < 0xF0)
                    status = first;
            } else if (status == 0) {
                return; // running status with nothing to run on
            }
            const int event = (first & 0x80) ? first : status;
            if (event == 0xFF) { // meta event: type, length, data
                int type = 0;
                qint64 length = 0;
                if (!in.byte(type) || !in.number(length) || !in.skip(length))
                    return;
                continue;
            }
            if (event == 0xF0 || event == 0xF7) {
                qint64 length = 0;
                if (!in.number(length) || !in.skip(length))
                    return;
                // System-exclusive messages can turn any channel into a drum channel.
                m_anySysEx = true;
                continue;
            }
            if (event > 0xF0) // no other system message belongs in a file
                return;
            const int kind = event & 0xF0;
            const int channel = event & 0x0F;
            int a = 0;
            int b = 0;
            if (!in.byte(a))
                return;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel messages two. A wrong count here would put every later event out of step.
            if (kind != 0xC0 && kind != 0xD0 && !in.byte(b))
                return;
            Channel& state = m_channels[channel];
            if (kind == 0xC0) {
                state.program = a & 0x7F;
                // Stores a copy of the channel's state, so later changes do not alter it. For
                // example, 0xC3 0x28 records program 40 on channel 3 with the bank selected there
                // so far.
                m_selected.append({channel, state});
            } else if (kind == 0xB0 && a == 0 && channel != kDrumChannel) { // bank select
                state.bank = b & 0x7F;
                // Recorded at once with the present program, so a bank select with no program
                // change after it counts too.
                m_selected.append({channel, state});
            }
        }
    }

    QList<SoundFontPreset> result() const
    {
        // Every channel starts on the piano, the drum channel on the standard kit.
        QList<SoundFontPreset> presets{{0, 0}, {MidiPresets::kDrumBank, 0}};
        // Bank 8, program 40 on a melodic channel gives {8, 40} and {0, 40}, and {128, 40} as well
        // if the tune has any system-exclusive message. That flag is applied here, after all
        // tracks are read, so it also covers programs selected before the message.
        for (const auto& [channel, state] : m_selected) {
            presets.append({state.bank, state.program});
            if (channel == kDrumChannel || m_anySysEx)
                presets.append({MidiPresets::kDrumBank, state.program});
            // A missing melodic preset falls back to bank 0, then to the piano.
            if (channel != kDrumChannel)
                presets.append({0, state.program});
        }
        // std::unique drops only neighbouring repeats, so the sort must come first. The fixed
        // order also lets MidiSynth::prepare() compare two lists directly.
        std::sort(presets.begin(), presets.end());
        presets.erase(std::unique(presets.begin(), presets.end()), presets.end());
        return presets;
    }

private:
    std::array<Channel, 16> m_channels{};
    QList<std::pair<int, Channel>> m_selected;
    bool m_anySysEx = false;
};

quint32 bigEndian(const char* p)
{
    // Reads the bytes as unsigned, since a plain char of 0x80 or more could be negative and spoil
    // the sum.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

} // namespace

namespace MidiPresets {

QList<SoundFontPreset> usedBy(const QByteArray& midi)
{
    PresetCollector collector;
    qsizetype pos = 0;
    while (midi.size() - pos >= 8) {
        const QByteArray id = midi.mid(pos, 4);
        const qint64 length = bigEndian(midi.constData() + pos + 4);
        pos += 8;
        // A length that runs past the end of the file is cut to what is left, so a truncated last
        // track is still read and pos never passes the end.
        const qsizetype available = std::min<qint64>(length, midi.size() - pos);
        if (id == "MTrk")
            collector.track(midi.constData() + pos, available);
        pos += available;
    }
    return collector.result();
}

} // namespace MidiPresets
