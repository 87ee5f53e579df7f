/*
 * Makes a smaller soundfont by rewriting only its preset table. make() walks the top-level lists
 * to "pdta", parseTable() splits that into its nine record lists, and cut() builds new lists with
 * the wanted presets, the instruments they use and all sample headers. The sample data is not
 * copied: read() presents one continuous file, joined from the new header, the original's middle
 * part and the new table. Since the table comes last, offsets into the samples stay right.
 */
#include "media/SoundFontSubset.h"

#include <QFile>
#include <QMap>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace {

// The sub-chunks of the preset table, in the order the format requires, with
// the size of one record of each.
enum Part { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, PartCount };
constexpr std::array<const char*, PartCount> kPartNames{"phdr", "pbag", "pmod", "pgen", "inst",
                                                       "ibag", "imod", "igen", "shdr"};
constexpr std::array<int, PartCount> kRecordSizes{38, 4, 10, 4, 22, 4, 10, 4, 46};

// Generators that point into another list.
constexpr quint16 kInstrumentGenerator = 41;

quint16 word(const QByteArray& data, qsizetype at)
{
    // The casts to quint8 matter where char is signed: a byte of 0xFF would otherwise spread its
    // sign over the high byte. The bytes 34 12 give 0x1234.
    return quint16(quint8(data[at]) | (quint8(data[at + 1]) << 8));
}

quint32 dword(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

void putWord(QByteArray& data, qsizetype at, quint16 value)
{
    data[at] = char(value & 0xFF);
    data[at + 1] = char(value >> 8);
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    // No padding byte is added, because all record sizes are even and so each body built here has
    // an even length.
    return QByteArray(id, 4) + littleEndian(quint32(body.size())) + body;
}

struct Table {
    std::array<QByteArray, PartCount> parts;

    int count(Part part) const { return int(parts[part].size() / kRecordSizes[part]); }
    QByteArray record(Part part, int index) const
    {
        return parts[part].mid(qsizetype(index) * kRecordSizes[part], kRecordSizes[part]);
    }
    // The index a header or bag record points at, e.g. a preset's first bag.
    quint16 index(Part part, int record, int field) const
    {
        // Does no range check of its own; callers must make sure the record exists.
        return word(parts[part], qsizetype(record) * kRecordSizes[part] + field);
    }
};

std::optional<Table> parseTable(const QByteArray& body)
{
    Table table;
    std::array<bool, PartCount> seen{};
    qsizetype pos = 0;
    while (body.size() - pos >= 8) {
        const QByteArray id = body.mid(pos, 4);
        const quint32 length = dword(body.constData() + pos + 4);
        pos += 8;
        // A chunk that claims more bytes than are left makes the whole table invalid.
        if (length > body.size() - pos)
            return std::nullopt;
        for (int part = 0; part < PartCount; ++part) {
            if (id == kPartNames[part]) {
                table.parts[part] = body.mid(pos, length);
                seen[part] = true;
            }
        }
        // Chunks start at even offsets: a length of 7 moves on by 8.
        pos += length + (length & 1);
    }
    // A list holding just its terminal record has a count of 1 and is accepted as empty.
    for (int part = 0; part < PartCount; ++part) {
        // Each list ends in a terminal record.
        if (!seen[part] || table.parts[part].size() % kRecordSizes[part] != 0 || table.count(Part(part)) < 1)
            return std::nullopt;
    }
    return table;
}

// Copies the zones [first, last) of a preset or instrument with their
// generators and modulators, renumbering what the new lists point at.
class ZoneCopier {
public:
    // Keeps a reference to the source table, which must outlive the copier.
    ZoneCopier(const Table& from, Part bag, Part mod, Part gen) : m_from(from), m_bag(bag), m_mod(mod), m_gen(gen) {}

    // False when an index runs outside its list.
    bool copy(int firstBag, int lastBag, const QMap<int, int>& instrumentMap)
    {
        // lastBag must be an existing record too, since each zone's end is read from the bag after
        // it. With 5 bags, terminal included, lastBag may be at most 4.
        if (firstBag > lastBag || lastBag >= m_from.count(m_bag))
            return false;
        for (int bag = firstBag; bag < lastBag; ++bag) {
            const int gens = m_from.index(m_bag, bag, 0);
            const int gensEnd = m_from.index(m_bag, bag + 1, 0);
            const int mods = m_from.index(m_bag, bag, 2);
            const int modsEnd = m_from.index(m_bag, bag + 1, 2);
            if (gens > gensEnd || gensEnd >= m_from.count(m_gen) || mods > modsEnd || modsEnd >= m_from.count(m_mod))
                return false;
            QByteArray bagRecord(4, '\0');
            // The new zone starts where the copied lists end now: 48 bytes of generators make its
            // first generator number 12.
            putWord(bagRecord, 0, quint16(m_gens.size() / 4));
            putWord(bagRecord, 2, quint16(m_mods.size() / 10));
            m_bags += bagRecord;
            for (int g = gens; g < gensEnd; ++g) {
                QByteArray generator = m_from.record(m_gen, g);
                // Only preset zones name instruments. Instrument zones keep their sample numbers,
                // as the sample list is copied whole.
                if (m_bag == Pbag && word(generator, 0) == kInstrumentGenerator) {
                    const auto it = instrumentMap.find(word(generator, 2));
                    if (it == instrumentMap.end())
                        return false;
                    putWord(generator, 2, quint16(*it));
                }
                m_gens += generator;
            }
            for (int m = mods; m < modsEnd; ++m)
                m_mods += m_from.record(m_mod, m);
        }
        return true;
    }

    int bagCount() const { return int(m_bags.size() / 4); }

    // The three lists, each closed by a terminal record as the original's.
    void finish(Table& to) const
    {
        // The last zone has no successor to mark its end, so the terminal bag carries the total
        // counts.
        QByteArray terminal(4, '\0');
        putWord(terminal, 0, quint16(m_gens.size() / 4));
        putWord(terminal, 2, quint16(m_mods.size() / 10));
        to.parts[m_bag] = m_bags + terminal;
        to.parts[m_gen] = m_gens + m_from.record(m_gen, m_from.count(m_gen) - 1);
        to.parts[m_mod] = m_mods + m_from.record(m_mod, m_from.count(m_mod) - 1);
    }

private:
    const Table& m_from;
    Part m_bag, m_mod, m_gen;
    QByteArray m_bags, m_gens, m_mods;
};

// The instruments the kept presets' zones play.
std::optional<std::set<int>> instrumentsOf(const Table& table, const QList<int>& presets)
{
    // A set, so that an instrument shared by several presets is kept once, and in ascending order.
    std::set<int> used;
    for (int preset : presets) {
        const int firstBag = table.index(Phdr, preset, 24);
        const int lastBag = table.index(Phdr, preset + 1, 24);
        if (firstBag > lastBag || lastBag >= table.count(Pbag))
            return std::nullopt;
        for (int bag = firstBag; bag < lastBag; ++bag) {
            const int gensEnd = table.index(Pbag, bag + 1, 0);
            if (gensEnd >= table.count(Pgen))
                return std::nullopt;
            for (int g = table.index(Pbag, bag, 0); g < gensEnd; ++g) {
                if (table.index(Pgen, g, 0) == kInstrumentGenerator) {
                    const int instrument = table.index(Pgen, g, 2);
                    // The last record is the terminal one, not an instrument: of 5 records, only 0
                    // to 3 may be used.
                    if (instrument >= table.count(Inst) - 1)
                        return std::nullopt;
                    used.insert(instrument);
                }
            }
        }
    }
    return used;
}

std::optional<Table> cut(const Table& from, const QList<SoundFontPreset>& keep, int& presetCount)
{
    QList<int> presets;
    // Leaves out the terminal header. Wanted presets that the soundfont lacks are passed over
    // without an error.
    for (int p = 0; p + 1 < from.count(Phdr); ++p) {
        const SoundFontPreset preset{from.index(Phdr, p, 22), from.index(Phdr, p, 20)};
        // Needs keep in sorted order, which make() sees to.
        if (std::binary_search(keep.begin(), keep.end(), preset))
            presets.append(p);
    }
    const auto instruments = instrumentsOf(from, presets);
    if (!instruments)
        return std::nullopt;
    // Closes the gaps in the numbering: instruments 3, 7 and 12 become 0, 1 and 2. The instrument
    // loop below goes through the same set in the same order, so the records land at these
    // numbers.
    QMap<int, int> instrumentMap;
    for (int instrument : *instruments)
        instrumentMap.insert(instrument, int(instrumentMap.size()));

    Table to;
    ZoneCopier presetZones(from, Pbag, Pmod, Pgen);
    for (int p : presets) {
        QByteArray header = from.record(Phdr, p);
        // Must come before copy(), while the bag count still equals the index of this preset's
        // first zone.
        putWord(header, 24, quint16(presetZones.bagCount()));
        to.parts[Phdr] += header;
        if (!presetZones.copy(from.index(Phdr, p, 24), from.index(Phdr, p + 1, 24), instrumentMap))
            return std::nullopt;
    }
    // The terminal header points past the last bag copied, which ends the last preset's range.
    QByteArray endOfPresets = from.record(Phdr, from.count(Phdr) - 1);
    putWord(endOfPresets, 24, quint16(presetZones.bagCount()));
    to.parts[Phdr] += endOfPresets;
    presetZones.finish(to);

    ZoneCopier instrumentZones(from, Ibag, Imod, Igen);
    for (int i : *instruments) {
        QByteArray header = from.record(Inst, i);
        putWord(header, 20, quint16(instrumentZones.bagCount()));
        to.parts[Inst] += header;
        if (!instrumentZones.copy(from.index(Inst, i, 20), from.index(Inst, i + 1, 20), {}))
            return std::nullopt;
    }
    QByteArray endOfInstruments = from.record(Inst, from.count(Inst) - 1);
    putWord(endOfInstruments, 20, quint16(instrumentZones.bagCount()));
    to.parts[Inst] += endOfInstruments;
    instrumentZones.finish(to);

    // Copied unchanged, so sample numbers and the offsets into the sample data stay valid.
    to.parts[Shdr] = from.parts[Shdr];
    presetCount = int(presets.size());
    return to;
}

} // namespace

std::optional<SoundFontSubset> SoundFontSubset::make(const QString& path, const QList<SoundFontPreset>& keep)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "sfbk")
        return std::nullopt;
    // The top-level lists: INFO, sdta, pdta. The preset table must come last,
    // so that replacing it moves nothing else.
    qint64 pos = 12;
    while (pos + 12 <= fileSize) {
        file.seek(pos);
        const QByteArray head = file.read(12);
        if (head.size() != 12)
            return std::nullopt;
        const qint64 length = dword(head.constData() + 4);
        // The length leaves out the 8 bytes of tag and size, and an odd one is followed by a
        // padding byte.
        const qint64 next = pos + 8 + length + (length & 1);
        if (head.startsWith("LIST") && head.mid(8, 4) == "pdta") {
            // Refuses a table with another list behind it, but lets a single stray byte at the end
            // pass.
            if (next < fileSize - 1 || length < 4 || pos + 8 + length > fileSize)
                return std::nullopt;
            // The file stands just after "pdta", whose four bytes are part of length.
            const auto table = parseTable(file.read(length - 4));
            if (!table)
                return std::nullopt;
            QList<SoundFontPreset> sortedKeep = keep;
            std::sort(sortedKeep.begin(), sortedKeep.end());
            SoundFontSubset subset;
            const auto smaller = cut(*table, sortedKeep, subset.m_presetCount);
            if (!smaller)
                return std::nullopt;
            QByteArray body = "pdta";
            for (int part = 0; part < PartCount; ++part)
                body += chunk(kPartNames[part], smaller->parts[part]);
            subset.m_path = path;
            subset.m_tableOffset = pos;
            subset.m_table = chunk("LIST", body);
            // Comes last because the total size depends on the new table. The RIFF size does not
            // count its own first 8 bytes.
            subset.m_header = "RIFF" + littleEndian(quint32(subset.size() - 8)) + "sfbk";
            return subset;
        }
        pos = next;
    }
    return std::nullopt;
}

bool SoundFontSubset::read(QFile& original, qint64 offset, char* out, qint64 count) const
{
    if (offset < 0 || count < 0 || offset + count > size())
        return false;
    // Each round serves one stretch, up to its border. With the table at 1000, a read of 30 bytes
    // from 990 takes 10 from the original and then 20 from the new table.
    while (count > 0) {
        qint64 done = 0;
        if (offset < m_header.size()) {
            done = std::min<qint64>(count, m_header.size() - offset);
            std::memcpy(out, m_header.constData() + offset, size_t(done));
        } else if (offset < m_tableOffset) {
            done = std::min<qint64>(count, m_tableOffset - offset);
            // A short read from the original fails the whole call, though out may already be
            // partly filled.
            if (!original.seek(offset) || original.read(out, done) != done)
                return false;
        } else {
            done = count;
            std::memcpy(out, m_table.constData() + (offset - m_tableOffset), size_t(done));
        }
        out += done;
        offset += done;
        count -= done;
    }
    return true;
}
