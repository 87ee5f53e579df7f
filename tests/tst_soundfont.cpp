// Which instruments a tune needs, and the cut-down soundfont that holds just those.

#include "Fixtures.h"
#include "TestServices.h"

#include "media/FluidApi.h"
#include "media/MidiPresets.h"
#include "media/SoundFontFiles.h"
#include "media/SoundFontSubset.h"

#include <QtTest>

#include <memory>
#include <vector>

using Presets = QList<SoundFontPreset>;
// Needed to use the type as a column of test data. The macro has to stand outside any namespace,
// hence before the one below.
Q_DECLARE_METATYPE(Presets)

namespace {

constexpr char kTimGM6mb[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Soundfont numbers are little-endian whatever the machine. Neither this nor word checks bounds,
// so the caller must stay inside the data.
quint32 dword(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 word(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// The sub-chunks of a soundfont's preset table, by name.
QMap<QByteArray, QByteArray> presetTable(const QByteArray& soundFont)
{
    QMap<QByteArray, QByteArray> parts;
    // The preset table is the last list of the file. "LIST" and a length take eight bytes, so the
    // list's type stands at offset 8 and its first sub-chunk at 12.
    const qsizetype list = soundFont.lastIndexOf("LIST");
    if (list < 0 || soundFont.mid(list + 8, 4) != "pdta")
        return parts;
    qsizetype pos = list + 12;
    while (pos + 8 <= soundFont.size()) {
        const quint32 length = dword(soundFont, pos + 4);
        parts.insert(soundFont.mid(pos, 4), soundFont.mid(pos + 8, length));
        // Skips the name, the length and the data. No padding byte is needed, since the records of
        // this table all have an even size.
        pos += 8 + length;
    }
    return parts;
}

QStringList names(const QByteArray& records, int recordSize)
{
    QStringList out;
    for (qsizetype at = 0; at + recordSize <= records.size(); at += recordSize)
        out << QString::fromLatin1(records.mid(at, 20).constData());
    return out;
}

QByteArray readAll(const SoundFontSubset& subset)
{
    // The subset reads from the original file, so that file must still exist. Any failure gives an
    // empty array, which fails the caller's checks.
    QFile original(subset.originalPath());
    if (!original.open(QIODevice::ReadOnly))
        return {};
    QByteArray out(subset.size(), '\0');
    if (!subset.read(original, 0, out.data(), out.size()))
        return {};
    return out;
}

// Renders the first seconds of a tune offline, as the game's synthesizer is set up.
std::vector<qint16> render(const FluidApi& fluid, const QByteArray& soundFont, const QByteArray& tune)
{
    fluid_settings_t* settings = fluid.newSettings();
    fluid.setNum(settings, "synth.sample-rate", 44100);
    fluid.setInt(settings, "synth.dynamic-sample-loading", 1);
    // Ties the tune's clock to the samples rendered instead of to real time, so that two
    // renderings can be compared sample by sample.
    fluid.setStr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = fluid.newSynth(settings);
    // The loader must be added before loading, or a published name would be looked for as an
    // ordinary file.
    SoundFontFiles::addLoader(fluid, synth, settings);
    std::vector<qint16> out;
    if (fluid.loadSoundFont(synth, soundFont.constData(), 1) != FLUID_FAILED) {
        fluid_player_t* player = fluid.newPlayer(synth);
        fluid.addTune(player, tune.constData(), size_t(tune.size()));
        fluid.play(player);
        constexpr int kBlock = 1024;
        // 172 blocks of 1024 frames are 176128 frames, just under four seconds at 44100 Hz, times
        // two for left and right.
        out.resize(2 * kBlock * 172); // four seconds
        for (size_t frame = 0; frame * 2 < out.size(); frame += kBlock)
            fluid.writeS16(synth, kBlock, out.data(), int(frame * 2), 2, out.data(), int(frame * 2 + 1), 2);
        // The player uses the synthesizer and the synthesizer uses the settings, so they are
        // deleted in that order. If loading failed, out is still empty.
        fluid.deletePlayer(player);
    }
    fluid.deleteSynth(synth);
    fluid.deleteSettings(settings);
    return out;
}

} // namespace

class TestSoundFont : public QObject {
    Q_OBJECT
private slots:
    void presetsATuneCanSelect_data();
    void presetsATuneCanSelect();
    void subsetKeepsOnlyTheChosenPresets();
    void subsetReadsLikeAFile();
    void unusableSoundFontsGiveNoSubset_data();
    void unusableSoundFontsGiveNoSubset();
    void shippedTunesSoundTheSameFromTheSubset();

private:
    // Keeps the written soundfonts on disk for as long as the test object lives. A name used
    // again, as for the rows of bad files, is written anew.
    TestServices m_files;
    QString write(const QString& name, const QByteArray& bytes)
    {
        m_files.writeFile(name, bytes);
        return m_files.path(name);
    }
};

void TestSoundFont::presetsATuneCanSelect_data()
{
    QTest::addColumn<QByteArray>("tune");
    QTest::addColumn<Presets>("expected");
    // Bank 0 and drum bank 128, both with program 0, are what channels play before any change, so
    // they are part of every expectation.
    const Presets start{{0, 0}, {128, 0}};
    QTest::newRow("no program change") << Fixtures::midi("00903C64 6080 3C00") << start;
    // The bytes are hexadecimal: C0 28 picks program 40 on the first channel and C1 49 program 73
    // on the second.
    QTest::newRow("program on two channels")
        << Fixtures::midi("00C028 00C149") << Presets{{0, 0}, {0, 40}, {0, 73}, {128, 0}};
    // The 29 has no status byte of its own and repeats the program change before it, which gives
    // program 41.
    QTest::newRow("running status") << Fixtures::midi("00C028 0029") << Presets{{0, 0}, {0, 40}, {0, 41}, {128, 0}};
    // Every bank seen is combined with every program seen on the channel: banks 0 and 8 with
    // programs 0 and 5 make four presets, more than the tune may really play.
    QTest::newRow("bank select, then program")
        << Fixtures::midi("00B10008 00C105") << Presets{{0, 0}, {0, 5}, {8, 0}, {8, 5}, {128, 0}};
    // The drum channel stays in bank 128, so its bank select to 5 adds nothing.
    QTest::newRow("drum channel") << Fixtures::midi("00C919 00B90005") << Presets{{0, 0}, {128, 0}, {128, 25}};
    // A program-change byte inside a meta event's data is not a program change.
    QTest::newRow("meta data skipped") << Fixtures::midi("00FF5103C01122 00C002") << Presets{{0, 0}, {0, 2}, {128, 0}};
    // System-exclusive messages can make a melodic channel play drums.
    QTest::newRow("system exclusive")
        << Fixtures::midi("00F00541104212F7 00C20A") << Presets{{0, 0}, {0, 10}, {128, 0}, {128, 10}};
    // What was read before the cut still counts, so program 40 stays in the result.
    QTest::newRow("cut off mid-event") << Fixtures::midi("00C028 00C1").left(30) << Presets{{0, 0}, {0, 40}, {128, 0}};
    // Data that cannot be read as MIDI gives the starting presets and not an empty list.
    QTest::newRow("not MIDI at all") << QByteArray("RIFF....WAVEfmt ") << start;
    QTest::newRow("empty") << QByteArray() << start;
}

void TestSoundFont::presetsATuneCanSelect()
{
    QFETCH(QByteArray, tune);
    QFETCH(Presets, expected);
    // Compares lists, so the result must also be sorted by bank and then program, without
    // duplicates.
    QCOMPARE(MidiPresets::usedBy(tune), expected);
}

void TestSoundFont::subsetKeepsOnlyTheChosenPresets()
{
    const QByteArray whole = Fixtures::soundFont();
    const QString path = write("klein.sf2", whole);
    // There is no preset 5 in bank 5 here. It is left out without making the whole subset fail, so
    // the count is 1.
    const auto subset = SoundFontSubset::make(path, {{0, 40}, {5, 5}});
    QVERIFY(subset.has_value());
    QCOMPARE(subset->presetCount(), 1);
    const QByteArray cut = readAll(*subset);
    QCOMPARE(cut.size(), subset->size());
    QCOMPARE(cut.left(4), QByteArray("RIFF"));
    // A RIFF length does not count the name and the length field themselves, hence the 8.
    QCOMPARE(qint64(dword(cut, 4)), subset->size() - 8);

    const auto table = presetTable(cut);
    // The closing records EOP and EOI must survive the cut, as they mark where the last real entry
    // ends.
    QCOMPARE(names(table["phdr"], 38), QStringList({"Violin", "EOP"}));
    // The violin plays instruments 1 and 2; they are now the first two.
    QCOMPARE(names(table["inst"], 22), QStringList({"Violin-i", "Kit-i", "EOI"}));
    const QByteArray pgen = table["pgen"];
    // Two links to an instrument and a closing record, four bytes each. The number of the
    // instrument is the second word of a record, so it sits at 2 and at 6.
    QCOMPARE(pgen.size(), 3 * 4);
    QCOMPARE(word(pgen, 2), quint16(0));
    QCOMPARE(word(pgen, 6), quint16(1));
    // Each instrument keeps its two zones, on the same sample.
    QCOMPARE(table["ibag"].size(), 5 * 4);
    QCOMPARE(word(table["igen"], 6), quint16(0));
    // The sample headers are copied unchanged, so the sample numbers in the instruments stay valid
    // without renumbering.
    QCOMPARE(table["shdr"], presetTable(whole)["shdr"]);
    // Everything before the preset table, the samples included, is the original.
    const qsizetype tableAt = whole.lastIndexOf("LIST");
    // Starts at 8 because the length in the first eight bytes has to differ.
    QCOMPARE(cut.mid(8, tableAt - 8), whole.mid(8, tableAt - 8));

    // And FluidSynth takes it as a soundfont.
    const FluidApi* fluid = fluidApi();
    QVERIFY(fluid);
    fluid_settings_t* settings = fluid->newSettings();
    fluid_synth_t* synth = fluid->newSynth(settings);
    QVERIFY(SoundFontFiles::addLoader(*fluid, synth, settings));
    const QByteArray name = SoundFontFiles::publish(std::make_shared<const SoundFontSubset>(*subset));
    const int id = fluid->loadSoundFont(synth, name.constData(), 1);
    // The name is needed during loading only and is withdrawn straight after it.
    SoundFontFiles::withdraw(name);
    fluid->deleteSynth(synth);
    fluid->deleteSettings(settings);
    // Checked last, because a failing QVERIFY returns at once and would skip the deletes above.
    QVERIFY(id != FLUID_FAILED);
}

void TestSoundFont::subsetReadsLikeAFile()
{
    const QString path = write("lezen.sf2", Fixtures::soundFont());
    const auto subset = SoundFontSubset::make(path, {{0, 0}});
    QVERIFY(subset.has_value());
    const QByteArray all = readAll(*subset);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Reads that start and end anywhere, across the parts it is made of.
    for (qint64 offset : {qint64(0), qint64(5), qint64(11), qint64(300), subset->size() - 40}) {
        for (qint64 count : {qint64(1), qint64(7), qint64(400)}) {
            // Cut to what is left: 400 bytes asked at 40 before the end become 40.
            const qint64 n = std::min(count, subset->size() - offset);
            QByteArray part(n, '\0');
            QVERIFY(subset->read(original, offset, part.data(), n));
            QCOMPARE(part, all.mid(offset, n));
        }
    }
    char byte = 0;
    // The offset equal to the size is the first one past the end, so even a single byte must be
    // refused there.
    QVERIFY(!subset->read(original, subset->size(), &byte, 1));
    QVERIFY(!subset->read(original, -1, &byte, 1));
}

void TestSoundFont::unusableSoundFontsGiveNoSubset_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = Fixtures::soundFont();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a WAV file") << Fixtures::wav(22050, 0.1, 440);
    QTest::newRow("cut off in the table") << good.left(good.size() - 30);
    QTest::newRow("table not last") << good + "LIST" + QByteArray::fromHex("04000000") + "junk";
    QByteArray wrongInstrument = good;
    // Steps over the name and length of the chunk. Two bytes further is the low byte of the first
    // instrument number.
    const qsizetype pgen = wrongInstrument.indexOf("pgen") + 8;
    wrongInstrument[pgen + 2] = char(9); // the piano plays an instrument that is not there
    QTest::newRow("missing instrument") << wrongInstrument;
}

void TestSoundFont::unusableSoundFontsGiveNoSubset()
{
    QFETCH(QByteArray, bytes);
    const QString path = write("kapot.sf2", bytes);
    // Both presets are asked for, so one broken preset spoils the whole subset, even though the
    // violin is still good.
    QVERIFY(!SoundFontSubset::make(path, {{0, 0}, {0, 40}}).has_value());
    QVERIFY(!SoundFontSubset::make(m_files.path("bestaat-niet.sf2"), {{0, 0}}).has_value());
}

void TestSoundFont::shippedTunesSoundTheSameFromTheSubset()
{
    if (!QFile::exists(QLatin1String(kTimGM6mb)))
        QSKIP("the TimGM6mb soundfont is not installed");
    const FluidApi* fluid = fluidApi();
    QVERIFY(fluid);
    const QDir tunes(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid"));
    const QStringList files = tunes.entryList({QStringLiteral("*.mid")});
    // Without this, an empty or wrong folder would let the loop pass without testing a single
    // tune.
    QVERIFY(files.size() >= 8);
    for (const QString& file : files) {
        QFile tuneFile(tunes.filePath(file));
        QVERIFY(tuneFile.open(QIODevice::ReadOnly));
        const QByteArray tune = tuneFile.readAll();
        auto subset = SoundFontSubset::make(QLatin1String(kTimGM6mb), MidiPresets::usedBy(tune));
        QVERIFY2(subset.has_value(), qPrintable(file));
        // Keeps the comparison meaningful: a subset with nearly all presets would sound the same
        // without proving much.
        QVERIFY2(subset->presetCount() < 20, qPrintable(file));
        // The subset is moved from here and not used again. The name must stay published until the
        // second rendering is done.
        const QByteArray name = SoundFontFiles::publish(std::make_shared<const SoundFontSubset>(std::move(*subset)));
        const std::vector<qint16> fromWhole = render(*fluid, kTimGM6mb, tune);
        const std::vector<qint16> fromSubset = render(*fluid, name, tune);
        SoundFontFiles::withdraw(name);
        // Two failed loads would both give empty results and count as equal, so emptiness is ruled
        // out first.
        QVERIFY2(!fromWhole.empty() && fromWhole == fromSubset, qPrintable(file));
        // Two silent renderings would be equal as well, so at least one sample must exceed 1000 of
        // the possible 32767.
        QVERIFY2(std::any_of(fromWhole.begin(), fromWhole.end(), [](qint16 s) { return std::abs(s) > 1000; }),
                 qPrintable(file));
    }
}

// Nothing here opens a window, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSoundFont)
#include "tst_soundfont.moc"
