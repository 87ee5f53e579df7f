/*
 * Builds test files in memory and puts files, or things that are not regular files, on disk. The
 * WAV, MIDI and soundfont builders make the body first, because the lengths and indices written
 * ahead of it come from its size. The soundfont goes further: its tables point into one another by
 * record number, so the order in which they grow matters. No state is kept between calls; each
 * builder returns a fresh byte array, and a picture is encoded by Qt.
 */
#include "Fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cmath>
#include <sys/stat.h>

namespace Fixtures {

namespace {
// The parameter type fixes how many bytes are written, and the order is little-endian on any host,
// as RIFF files need.
void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
} // namespace

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly without Append also truncates, so nothing of a longer old file stays behind the new
// bytes.
bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool putOddFile(const QString& path, const QString& what)
{
    // mkfifo and QFile::link both fail when the name is taken, so an old file goes first. The
    // result is ignored because there may be none.
    QFile::remove(path);
    if (what == QLatin1String("FIFO"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    if (what == QLatin1String("link to a FIFO")) {
        const QString fifo = path + QStringLiteral(".fifo");
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0 && QFile::link(fifo, path);
    }
    // Dropping the 8 characters of "link to " leaves the target, such as /dev/zero.
    if (what.startsWith(QLatin1String("link to /dev/")))
        return QFile::link(what.sliced(8), path);
    if (what == QLatin1String("folder"))
        return QDir().mkpath(path);
    return false;
}

QByteArray wav(int sampleRate, double seconds, double frequency, bool endsInSpaces)
{
    // 8000 Hz for 0.05 s gives 400 samples, so 800 data bytes and a RIFF size of 836.
    const int samples = int(sampleRate * seconds);
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        put16(data, quint16(qint16(12000 * std::sin(2 * M_PI * frequency * i / sampleRate))));
    // A sample is two bytes, so this replaces exactly the last one. The size check covers a sound
    // too short to have any sample.
    if (endsInSpaces && data.size() >= 2) {
        data[data.size() - 1] = ' ';
        data[data.size() - 2] = ' ';
    }
    QByteArray out("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    put32(out, quint32(36 + data.size()));
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, quint32(sampleRate));
    // Bytes a second: one channel of 2-byte samples.
    put32(out, quint32(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, quint32(data.size()));
    out.append(data);
    return out;
}

QByteArray midi(const char* trackEventsHex)
{
    // The added event has a delta time of 0 and must come before the length is taken: 4 event
    // bytes give a track length of 8.
    const QByteArray track = QByteArray::fromHex(QByteArray(trackEventsHex).replace(' ', "")) + QByteArray::fromHex("00FF2F00");
    QByteArray out = QByteArray::fromHex("4D546864 00000006 0000 0001 0060"); // MThd, format 0, one track
    out += "MTrk";
    char length[4];
    // MIDI lengths are big-endian, unlike those in the RIFF builders, so put32 would be wrong
    // here.
    qToBigEndian(quint32(track.size()), length);
    out.append(length, 4);
    return out + track;
}

namespace {
// The size counts the body only. RIFF wants a pad byte after an odd body and none is added here,
// so keep bodies even, as soundFont does.
QByteArray riffChunk(const char* id, const QByteArray& body)
{
    QByteArray out(id, 4);
    put32(out, quint32(body.size()));
    return out + body;
}

// Names fill a fixed 20-byte field: shorter ones are padded with zeros, longer ones cut. Any other
// length would shift the rest of the record.
QByteArray name20(const char* name)
{
    QByteArray out(name);
    out.resize(20, '\0');
    return out;
}

void generator(QByteArray& out, quint16 oper, quint16 amount)
{
    put16(out, oper);
    put16(out, amount);
}

void bag(QByteArray& out, quint16 gen, quint16 mod)
{
    put16(out, gen);
    put16(out, mod);
}
} // namespace

QByteArray soundFont()
{
    constexpr quint16 kInstrument = 41;
    constexpr quint16 kSampleId = 53;
    QByteArray samples;
    // A period of 50 samples at 22050 Hz is a tone of 441 Hz; 200 samples hold four periods.
    for (int i = 0; i < 200; ++i)
        put16(samples, quint16(qint16(8000 * std::sin(2 * M_PI * i / 50.0))));
    samples += QByteArray(92, '\0'); // 46 zero samples after each sample, as the format asks

    QByteArray phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
    auto preset = [&](const char* name, quint16 program, quint16 bank, std::initializer_list<quint16> instruments) {
        phdr += name20(name);
        put16(phdr, program);
        put16(phdr, bank);
        // Index of the preset's first zone, taken before its zones are added. A preset has no zone
        // count: it ends where the next record's index starts. The four records get 0, 1, 3 and 4.
        put16(phdr, quint16(pbag.size() / 4));
        put32(phdr, 0);
        put32(phdr, 0);
        put32(phdr, 0);
        for (quint16 instrument : instruments) {
            bag(pbag, quint16(pgen.size() / 4), 0);
            generator(pgen, kInstrument, instrument);
        }
    };
    preset("Piano", 0, 0, {0});
    preset("Violin", 40, 0, {1, 2});
    preset("Drums", 0, 128, {2});
    // The closing record only marks where the zones of Drums end. It has no instruments, and the
    // bag and generator after it close their tables in the same way.
    preset("EOP", 0, 0, {});
    bag(pbag, quint16(pgen.size() / 4), 0);
    generator(pgen, 0, 0);
    pmod = QByteArray(10, '\0');

    for (const char* name : {"Piano-i", "Violin-i", "Kit-i", "EOI"}) {
        inst += name20(name);
        put16(inst, quint16(ibag.size() / 4));
        if (qstrcmp(name, "EOI") == 0)
            break;
        // Two zones each: one high, one low, both on sample 0.
        for (quint16 range : {quint16(0x3F00), quint16(0x7F40)}) {
            // Each zone adds two generators, so the zones start at 0, 2, 4 and so on, and the
            // closing bag points at 12.
            bag(ibag, quint16(igen.size() / 4), 0);
            // The low byte is the lowest key: 0x3F00 covers keys 0 to 63 and 0x7F40 covers 64 to
            // 127. The format wants the key range first in a zone and the sample last.
            generator(igen, 43, range); // key range
            generator(igen, kSampleId, 0);
        }
    }
    bag(ibag, quint16(igen.size() / 4), 0);
    generator(igen, 0, 0);
    imod = QByteArray(10, '\0');

    for (const char* name : {"Sine", "EOS"}) {
        const bool last = qstrcmp(name, "EOS") == 0;
        shdr += name20(name);
        put32(shdr, 0);          // start
        // The end is counted in samples and leaves out the 46 zeros. The loop from 8 to 58 is
        // exactly one period, so it joins without a click.
        put32(shdr, last ? 0 : 200); // end
        put32(shdr, last ? 0 : 8);   // loop start
        put32(shdr, last ? 0 : 58);  // loop end
        put32(shdr, last ? 0 : 22050);
        shdr += char(last ? 0 : 60); // original pitch
        shdr += char(0);             // correction
        put16(shdr, 0);              // sample link
        put16(shdr, last ? 0 : 1);   // mono
    }

    QByteArray version;
    put16(version, 2);
    put16(version, 1);
    // The name carries two zeros to end it and keep its length even.
    const QByteArray info = "INFO" + riffChunk("ifil", version) + riffChunk("INAM", QByteArray("Test\0\0", 6));
    const QByteArray sdta = "sdta" + riffChunk("smpl", samples);
    const QByteArray pdta = "pdta" + riffChunk("phdr", phdr) + riffChunk("pbag", pbag) + riffChunk("pmod", pmod)
        + riffChunk("pgen", pgen) + riffChunk("inst", inst) + riffChunk("ibag", ibag) + riffChunk("imod", imod)
        + riffChunk("igen", igen) + riffChunk("shdr", shdr);
    return riffChunk("RIFF", "sfbk" + riffChunk("LIST", info) + riffChunk("LIST", sdta) + riffChunk("LIST", pdta));
}

QByteArray picture(const char* format, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, and must be open before the image is saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes no GIF; a PNG under a .gif name loads just the same.
    image.save(&buffer, qstrcmp(format, "GIF") == 0 ? "PNG" : format);
    return bytes;
}

} // namespace Fixtures
