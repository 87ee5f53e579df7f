#include "media/RenderedTune.h"


#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr char kMagic[8] = {'T', 'A', 'F', 'I', 'X', 'P', 'C', 'M'};
constexpr std::uint32_t kVersion = 2;
// Ten minutes of a tune, and ten seconds of ringing out, are more than any tune needs.
constexpr std::int64_t kMostSeconds = 600;
constexpr std::int64_t kMostTailSeconds = 10;
// FluidSynth's own block; the end of a pass is found to within one.
constexpr int kBlockFrames = 64;
// A repeat differs from the first pass only while the notes of the pass
// before still ring: so long of it is kept.
constexpr std::int64_t kHeadSeconds = 10;

std::int64_t headFramesFor(std::int64_t passFrames, int rate)
{
    return std::min(passFrames, kHeadSeconds * rate / kBlockFrames * kBlockFrames);
}

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t rate;
    std::uint32_t channels;
    std::uint32_t reserved;
    std::int64_t passFrames;
    std::int64_t tailFrames;
    char key[16];    // the digest the file is named after
    char digest[16]; // of the samples
    std::int64_t headFrames;
    char padding[48];
};
static_assert(sizeof(Header) == 128);

QByteArray keyOf(const QByteArray& tune, const MidiSynth::Settings& settings)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QFileInfo font(settings.soundFont);
    hash.addData(QByteArrayLiteral("tafix rendering 2\n"));
    hash.addData(QStringLiteral("%1\n%2\n%3\n%4 %5 %6 %7\n")
                     .arg(font.absoluteFilePath())
                     .arg(font.size())
                     .arg(font.lastModified().toMSecsSinceEpoch())
                     .arg(settings.rate)
                     .arg(settings.channels)
                     .arg(settings.gain, 0, 'g', 17)
                     .arg(settings.voices)
                     .toUtf8());
    hash.addData(tune);
    return hash.result();
}

bool readHeader(QFile& file, Header& header)
{
    return file.read(reinterpret_cast<char*>(&header), sizeof header) == qint64(sizeof header);
}

bool fits(const Header& header, const MidiSynth::Settings& settings, qint64 fileSize)
{
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion
        || header.rate != std::uint32_t(settings.rate) || header.channels != std::uint32_t(settings.channels))
        return false;
    if (header.passFrames <= 0 || header.passFrames > kMostSeconds * settings.rate || header.tailFrames < 0
        || header.tailFrames > kMostTailSeconds * settings.rate)
        return false;
    if (header.headFrames != headFramesFor(header.passFrames, settings.rate))
        return false;
    const qint64 bytes = (header.passFrames + header.headFrames + header.tailFrames) * settings.channels
                         * qint64(sizeof(std::int16_t));
    return fileSize == qint64(sizeof(Header)) + bytes;
}

// Opens a regular file whose header fits these settings and its size.
bool openFitting(QFile& file, const QString& path, const MidiSynth::Settings& settings, Header& header)
{
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && readHeader(file, header)
           && fits(header, settings, file.size());
}

} // namespace

RenderedTune::~RenderedTune() = default;

QString RenderedTune::cacheFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/tafix");
}

QString RenderedTune::cachePath(const QByteArray& tune, const MidiSynth::Settings& settings)
{
    return cacheFolder() + QLatin1Char('/') + QString::fromLatin1(keyOf(tune, settings).toHex())
           + QStringLiteral(".pcm");
}

bool RenderedTune::render(const QByteArray& tune, const MidiSynth::Settings& settings, const QString& path,
                          const std::atomic<bool>& cancel)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // The very synthesizer that plays live, so the rendering sounds the same.
    MidiSynth synth;
    if (!synth.start(settings))
        return false;
    synth.prepare(tune);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.rate = std::uint32_t(settings.rate);
    header.channels = std::uint32_t(settings.channels);
    std::memcpy(header.key, keyOf(tune, settings).constData(), sizeof header.key);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);

    QCryptographicHash digest(QCryptographicHash::Md5);
    std::vector<std::int16_t> block(std::size_t(kBlockFrames) * settings.channels);
    const auto writeBlock = [&](bool keep = true) {
        std::fill(block.begin(), block.end(), 0);
        synth.render(reinterpret_cast<std::uint8_t*>(block.data()), int(block.size() * sizeof(std::int16_t)));
        if (!keep)
            return true;
        const QByteArrayView bytes(reinterpret_cast<const char*>(block.data()),
                                   qsizetype(block.size() * sizeof(std::int16_t)));
        digest.addData(bytes);
        return out.write(bytes.data(), bytes.size()) == bytes.size();
    };
    // Played twice: the first pass up to where the tune starts again, the
    // start of the repeat (with what still rings from the pass before), and
    // the ringing out after the last pass.
    synth.play(tune, 2);
    const std::int64_t most = kMostSeconds * settings.rate;
    bool ok = true;
    bool repeated = false;
    while (ok && !cancel && !repeated && synth.isPlaying() && header.passFrames < most) {
        const int before = synth.tick();
        ok = writeBlock();
        repeated = synth.tick() < before;
        if (!repeated)
            header.passFrames += kBlockFrames;
    }
    ok = ok && repeated;
    // The block in which the tune started again belongs to the repeat.
    header.headFrames = headFramesFor(header.passFrames, settings.rate);
    for (std::int64_t f = kBlockFrames; ok && !cancel && f < header.passFrames; f += kBlockFrames)
        ok = writeBlock(f < header.headFrames);
    while (ok && !cancel && (synth.isPlaying() || synth.isSounding())
           && header.tailFrames < kMostTailSeconds * settings.rate - kBlockFrames) {
        ok = writeBlock();
        header.tailFrames += kBlockFrames;
    }
    std::memcpy(header.digest, digest.result().constData(), sizeof header.digest);
    ok = ok && !cancel && header.passFrames > 0 && out.seek(0)
         && out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header);
    if (ok && out.commit())
        return true;
    out.cancelWriting();
    return false;
}

bool RenderedTune::looksValid(const QString& path, const MidiSynth::Settings& settings)
{
    QFile file;
    Header header;
    return openFitting(file, path, settings, header);
}

std::unique_ptr<RenderedTune> RenderedTune::open(const QString& path, const MidiSynth::Settings& settings)
{
    std::unique_ptr<RenderedTune> tune(new RenderedTune);
    QFile& file = tune->m_file;
    Header header;
    if (!openFitting(file, path, settings, header))
        return nullptr;
    // Read, not through the mapping: the pages stay in the file cache and
    // count towards the game's memory only as they are played.
    QCryptographicHash digest(QCryptographicHash::Md5);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 got = 0; (got = file.read(chunk.data(), chunk.size())) > 0;)
        digest.addData(QByteArrayView(chunk.constData(), got));
    if (digest.result() != QByteArray(header.digest, sizeof header.digest))
        return nullptr;
    const qint64 bytes = file.size() - qint64(sizeof header);
    const uchar* mapped = file.map(sizeof header, bytes);
    if (!mapped)
        return nullptr;
    tune->m_samples = reinterpret_cast<const std::int16_t*>(mapped);
    tune->m_channels = settings.channels;
    tune->m_passFrames = header.passFrames;
    tune->m_tailFrames = header.tailFrames;
    tune->m_headFrames = header.headFrames;
    return tune;
}

int RenderedTune::copyFrames(std::int64_t f, int times, std::int16_t* out, int count) const
{
    int copied = 0;
    const std::int64_t passes = m_passFrames * std::max(times, 1);
    while (copied < count && f < passes + m_tailFrames) {
        // The first pass, a repeat, or the ringing out after the last pass.
        std::int64_t at = 0;
        std::int64_t left = 0;
        const std::int64_t inRepeat = (f - m_passFrames) % m_passFrames;
        if (f < m_passFrames) {
            at = f;
            left = m_passFrames - f;
        } else if (f < passes && inRepeat < m_headFrames) {
            at = m_passFrames + inRepeat;
            left = m_headFrames - inRepeat;
        } else if (f < passes) {
            at = inRepeat;
            left = m_passFrames - inRepeat;
        } else {
            at = m_passFrames + m_headFrames + (f - passes);
            left = m_tailFrames - (f - passes);
        }
        const int n = int(std::min<std::int64_t>(left, count - copied));
        std::memcpy(out + std::size_t(copied) * m_channels, m_samples + at * m_channels,
                    std::size_t(n) * m_channels * sizeof(std::int16_t));
        forgetBefore(at + n);
        copied += n;
        f += n;
    }
    return copied;
}

void RenderedTune::forgetBefore(std::int64_t frame) const
{
    // Each time the music has played on by a few hundred kilobytes, the pages
    // behind it leave the game's memory; they stay in the file cache for the
    // next pass.
    constexpr std::uintptr_t kStep = 256 * 1024;
    const auto base = reinterpret_cast<std::uintptr_t>(m_samples);
    const std::uintptr_t end = base + std::uintptr_t(frame) * m_channels * sizeof(std::int16_t);
    const std::uintptr_t upTo = end / kStep * kStep;
    const std::uintptr_t from = (base + kStep - 1) / kStep * kStep;
    if (upTo <= from || upTo == m_forgotten)
        return;
    const std::uintptr_t start = m_forgotten > from && m_forgotten < upTo ? m_forgotten : upTo - kStep;
    madvise(reinterpret_cast<void*>(start), upTo - start, MADV_DONTNEED);
    m_forgotten = upTo;
}
