// Checks the data files and built-in pictures that Tafix ships: their formats,
// sizes and the layouts the program relies on.

#include "media/ShippedRendering.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

#include <map>
#include <set>
#include <vector>

namespace {

// Builds paths from the source tree, so the tests do not depend on the directory they are started
// in.
QString sourcePath(const char* relative)
{
    return QStringLiteral(TAFIX_SOURCE_DIR "/") + QString::fromLatin1(relative);
}

// Gives an empty array when the file cannot be opened, the same result as for an empty file, so
// callers that need contents check the size.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads four bytes with the lowest first: 2C 01 00 00 gives 300. There is no range check here, so
// the caller must know that at + 3 lies inside the data.
quint32 le32(const QByteArray& d, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    // The top byte is widened to unsigned before the shift, because a value of 0x80 or more
    // shifted by 24 would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
}

quint16 le16(const QByteArray& d, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint16(p[0] | (p[1] << 8));
}

// Highest byte first, as MIDI headers store their numbers. The cursor test also uses it to get a
// mask row with its leftmost pixel in the top bit.
quint32 be32(const QByteArray& d, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    return (quint32(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Highest byte first: 01 E0 gives 480.
quint16 be16(const QByteArray& d, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData()) + at;
    return quint16((p[0] << 8) | p[1]);
}

// Plain char may be signed, in which case 0xFF would read as -1 and comparisons such as b == 0xFF
// would fail; the cast keeps bytes at 0 to 255.
uchar byteAt(const QByteArray& d, qsizetype at)
{
    return static_cast<uchar>(d.at(at));
}

// Lines of a CR LF text, without their line ends.
QList<QByteArray> crlfLines(const QByteArray& data)
{
    // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece after the last LF. That piece is no
    // line and is dropped, which leaves "a" and "b".
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The last byte goes whatever it is, so the result is right only for text whose lines all end
    // in CR LF; texts() checks that for the shipped files.
    for (QByteArray& line : lines)
        line.chop(1); // the CR
    return lines;
}

// Result of reading a Standard MIDI File.
struct MidiInfo {
    // Empty means the whole file was read; otherwise the other fields hold only what was gathered
    // before the problem.
    QString error;
    int format = -1;
    int tracks = 0;
    double seconds = 0.0;
    // Channels 0 to 15 on which at least one note starts; a set, so its size is the number of
    // different channels.
    std::set<int> noteChannels;
    int programChanges = 0;
    // Each track's name and the pitches of its notes in the order they start.
    std::map<QByteArray, QList<int>> trackNotes;
};

// Reads a variable-length quantity: seven bits per byte, highest first, with the top bit set on
// every byte but the last. 81 48 gives 1 * 128 + 72 = 200. pos moves past the bytes read. ok is
// only ever cleared, so the caller has to start it as true.
quint32 readVlq(const QByteArray& d, qsizetype& pos, qsizetype end, bool& ok)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= end) {
            ok = false;
            return 0;
        }
        const uchar b = byteAt(d, pos++);
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    // Four bytes is the longest form the MIDI file format allows, so a fourth byte that still
    // announces another one is an error.
    ok = false;
    return 0;
}

// Walks every chunk and event; the length in seconds comes from the tempo map
// (all FF 51 events of all tracks) and the last end-of-track.
MidiInfo readMidi(const QByteArray& d)
{
    MidiInfo info;
    // The size test comes first, since the reads below go up to byte 13. The header chunk is 4
    // bytes of name, 4 of length and 6 of data, so the next chunk starts at 14.
    if (d.size() < 14 || d.left(4) != "MThd" || be32(d, 4) != 6) {
        info.error = "no MThd header of length 6";
        return info;
    }
    info.format = be16(d, 8);
    const int declaredTracks = be16(d, 10);
    const int division = be16(d, 12);
    // With the top bit set the field counts time-code frames instead of ticks per quarter, and
    // zero would be a division by zero in the length calculation.
    if (division == 0 || (division & 0x8000)) {
        info.error = "division is not in ticks per quarter note";
        return info;
    }
    // Sorted by tick, because tempo events may come from several tracks and the sum at the end
    // must walk them in time order. Of two events on one tick the later read wins.
    std::map<quint64, quint32> tempos; // tick -> microseconds per quarter
    quint64 lastTick = 0;
    qsizetype pos = 14;
    while (pos < d.size()) {
        // A chunk needs eight bytes for its name and length before either may be read.
        if (pos + 8 > d.size()) {
            info.error = "a chunk header runs past the end of the file";
            return info;
        }
        const QByteArray id = d.mid(pos, 4);
        const quint32 length = be32(d, pos + 4);
        const qsizetype start = pos + 8;
        const qsizetype end = start + length;
        if (end > d.size()) {
            info.error = "a chunk runs past the end of the file";
            return info;
        }
        // Moves on to the next chunk before this one is parsed, so an unknown chunk is skipped by
        // the continue below and a track cannot shift where the next one starts.
        pos = end;
        if (id != "MTrk")
            continue;
        ++info.tracks;
        // Time, running status and the end flag belong to one track and start afresh in each,
        // since the tracks play side by side from tick 0.
        quint64 tick = 0;
        qsizetype p = start;
        int status = 0;
        bool ended = false;
        bool ok = true;
        QByteArray trackName;
        QList<int> notes;
        while (p < end && !ended) {
            // Every event starts with the time since the previous one in ticks, so adding them up
            // gives its absolute position. A delta with no event after it is an error too.
            tick += readVlq(d, p, end, ok);
            if (!ok || p >= end) {
                info.error = "bad delta time";
                return info;
            }
            uchar b = byteAt(d, p);
            // A meta event is FF, a type byte, a length and then that many bytes. The length lets
            // types that are of no interest here be stepped over.
            if (b == 0xFF) {
                if (p + 2 > end) {
                    info.error = "truncated meta event";
                    return info;
                }
                const uchar type = byteAt(d, p + 1);
                p += 2;
                // Leaves p on the first data byte, where the tempo, the name and the skip below
                // expect it.
                const quint32 len = readVlq(d, p, end, ok);
                if (!ok || p + len > end) {
                    info.error = "truncated meta event";
                    return info;
                }
                // The tempo is three bytes, highest first: 07 A1 20 gives 500000 microseconds per
                // quarter, or 120 quarters per minute.
                if (type == 0x51 && len == 3)
                    tempos[tick] = (byteAt(d, p) << 16) | (byteAt(d, p + 1) << 8) | byteAt(d, p + 2);
                if (type == 0x03)
                    trackName = d.mid(p, len);
                // Stops the loop after this event; the check behind the loop then sees whether
                // bytes are left over.
                if (type == 0x2F)
                    ended = true;
                p += len;
                continue;
            }
            // System exclusive data also carries its own length and is skipped whole, as its bytes
            // are not channel events.
            if (b == 0xF0 || b == 0xF7) {
                ++p;
                const quint32 len = readVlq(d, p, end, ok);
                if (!ok || p + len > end) {
                    info.error = "truncated sysex";
                    return info;
                }
                p += len;
                continue;
            }
            // A byte with the top bit set is a new status. Without it the byte is already data and
            // the previous status applies again, so p must stay where it is.
            if (b & 0x80) {
                status = b;
                ++p;
            } else if (!status) {
                info.error = "running status without a status byte";
                return info;
            }
            // The high half of the status is the kind of event, the low half the channel: 0x93 is
            // a note-on on channel 3.
            const int kind = status & 0xF0;
            // Program change and channel pressure have one data byte, the other channel events
            // two. A wrong count here would make every later event in the track read out of step.
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (p + dataBytes > end) {
                info.error = "truncated channel event";
                return info;
            }
            // A note-on with velocity 0 means note-off by convention, so it is not counted as a
            // note that starts.
            if (kind == 0x90 && byteAt(d, p + 1) > 0) {
                info.noteChannels.insert(status & 0x0F);
                notes.append(byteAt(d, p));
            }
            if (kind == 0xC0)
                ++info.programChanges;
            p += dataBytes;
        }
        // The end event must be present and must be the last thing in the chunk; leaving the loop
        // only because the data ran out is not enough.
        if (!ended || p != end) {
            info.error = "a track does not end with its end-of-track event";
            return info;
        }
        // The tune lasts as long as its longest track.
        lastTick = std::max(lastTick, tick);
        // Tracks with the same name share one entry and the last one read stays.
        info.trackNotes[trackName] = notes;
    }
    if (info.tracks != declaredTracks) {
        info.error = QStringLiteral("header says %1 tracks, file has %2").arg(declaredTracks).arg(info.tracks);
        return info;
    }
    // Adds up the stretches between tempo changes. With 480 ticks per quarter, 960 ticks at 500000
    // take 1.0 s; if the tempo then becomes 250000, another 960 ticks take 0.5 s, so the tune
    // lasts 1.5 s.
    double seconds = 0.0;
    quint64 at = 0;
    // The format's default of 120 quarters per minute, valid until the first tempo event.
    quint32 tempo = 500000;
    for (const auto& [tick, value] : tempos) {
        // A change at or after the end has no notes left to time. Going on would also put at
        // beyond lastTick, and the unsigned subtraction below would wrap round to a huge number.
        if (tick >= lastTick)
            break;
        seconds += double(tick - at) * tempo / division / 1e6;
        at = tick;
        tempo = value;
    }
    seconds += double(lastTick - at) * tempo / division / 1e6;
    info.seconds = seconds;
    return info;
}

// "C4" is middle C (MIDI 60); black keys are written as sharps.
QString noteName(int pitch)
{
    // Pitch 61 gives 61 % 12 = 1, so C#, and 61 / 12 - 1 = 4, so "C#4". A flat therefore comes out
    // under its sharp name, as A#4 for B flat.
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return QString::fromLatin1(names[pitch % 12]) + QString::number(pitch / 12 - 1);
}

// Positions of the 00 21 F9 marker that separates the frames of an animation.
QList<qsizetype> markerPositions(const QByteArray& d)
{
    // The length is given because the marker starts with a zero byte, which would otherwise end
    // the string at once.
    static const QByteArray marker("\x00\x21\xF9", 3);
    QList<qsizetype> found;
    // Each position is that of the 00, and the search resumes one byte further on. Bytes in the
    // picture data that happen to match are found as well.
    for (qsizetype at = d.indexOf(marker); at >= 0; at = d.indexOf(marker, at + 1))
        found.append(at);
    return found;
}

// The game cuts the file at each 00 21 F9: the header is everything up to and
// including the first marker's 00 21, frame i is the header + F9... up to the
// next marker's 00 21 (the last one up to the trailer).
QByteArray framePiece(const QByteArray& d, const QList<qsizetype>& markers, int i)
{
    // With markers at 800 and 2000, frame 0 is bytes 0 to 801 followed by 802 to 2001. The 00 at
    // 2000 closes the frame's own data and the 21 after it goes along as a stray byte. The last
    // frame stops one byte before the end of the file, so no piece contains the trailer.
    const qsizetype from = markers[i] + 2;
    const qsizetype to = (i + 1 < markers.size()) ? markers[i + 1] + 2 : d.size() - 1;
    return d.left(markers.first() + 2) + d.mid(from, to - from);
}

// Decodes one piece as the picture loader sees it; errorText says why not.
QImage decodePiece(QByteArray piece, QString* errorText = nullptr)
{
    // The buffer needs an array it can hold a pointer to, which is why the piece is taken by
    // value; it has to outlive the reader below.
    QBuffer buffer(&piece);
    buffer.open(QIODevice::ReadOnly);
    // The format is named so that the piece is judged as a GIF. On failure the image stays null,
    // and that is what callers test.
    QImageReader reader(&buffer, "gif");
    QImage image;
    if (!reader.read(&image) && errorText)
        *errorText = reader.errorString();
    return image;
}

// Counts separate spots of ink by flood fill: each unseen ink pixel starts a new spot, and
// everything connected to it is marked before the scan goes on. Pixels that touch only at a corner
// do not connect. The area must lie inside the image, as pixels are read without a further check.
int darkBlobs(const QImage& image, const QRect& area)
{
    const auto isInk = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        // Red is tested apart from dark because a clear red can be lighter than the grey limit:
        // pure (255, 100, 100) has a grey value of about 146.
        const bool dark = qGray(c.rgb()) < 110;
        const bool red = c.red() > 150 && c.green() < 110 && c.blue() < 110;
        return dark || red;
    };
    // One flag per pixel, row after row: in a picture 150 wide, (27, 21) is entry 21 * 150 + 27 =
    // 3177.
    std::vector<bool> seen(size_t(image.width() * image.height()), false);
    int blobs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[size_t(y * image.width() + x)] || !isInk(x, y))
                continue;
            ++blobs;
            QList<QPoint> todo{QPoint(x, y)};
            // Marked when queued rather than when taken out, so a pixel with several ink
            // neighbours enters the list once.
            seen[size_t(y * image.width() + x)] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    // The area is tested first, so a neighbour outside it is never used as an
                    // index or looked up in the image.
                    if (!area.contains(q) || seen[size_t(q.y() * image.width() + q.x())] || !isInk(q.x(), q.y()))
                        continue;
                    seen[size_t(q.y() * image.width() + q.x())] = true;
                    todo.append(q);
                }
            }
        }
    }
    return blobs;
}

} // namespace

// Reads the shipped files straight from the source tree. The slots share no state, so each can run
// alone; those with a _data partner run once for every row.
class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void toolbarIconsAreTransparentAroundTheirDrawing_data();
    void toolbarIconsAreTransparentAroundTheirDrawing();
    void dieFacesShowTheirPips_data();
    void dieFacesShowTheirPips();
    void diceAnimationHasTheSplitterLayout();
    void diceAnimationFramesDecodeOnTheirOwn();
    void diceAnimationIsSeeThroughAroundTheSameTray();
    void sounds_data();
    void sounds();
    void tunes_data();
    void tunes();
    void tunesPlayTheirWrittenMelodies_data();
    void tunesPlayTheirWrittenMelodies();
    void texts_data();
    void texts();
    void helpTextFitsTheScroller();
    void helpTextExplainsTheControls_data();
    void helpTextExplainsTheControls();
    void helpTextPromisesOnlyTheDiesTables();
    void agreementHasItsShape();
    void scoreFileHoldsTenEmptyRecords();
    void handCursor();
    void scalableIcon();
};

void TestDataFiles::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // A lower bound on the number of different colours, to catch a blank or single-coloured
    // picture.
    QTest::addColumn<int>("minColours");

    QTest::newRow("hondje") << sourcePath("data/Beeld/hondje.gif") << QByteArray("gif") << QSize(1200, 1375) << 5;
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("data/Beeld/dobbelsteen%1.jpg").arg(i);
        QTest::newRow(qPrintable(name)) << sourcePath(qPrintable(name)) << QByteArray("jpeg") << QSize(150, 138) << 5;
    }
    for (int i = 1; i <= 14; ++i) {
        const QString name = QStringLiteral("data/Beeld/hond%1.jpg").arg(i);
        QTest::newRow(qPrintable(name)) << sourcePath(qPrintable(name)) << QByteArray("jpeg") << QSize(925, 1063) << 5;
    }
    QTest::newRow("dobbelstenen") << sourcePath("data/Beeld/dobbelstenen.gif") << QByteArray("gif") << QSize(213, 138) << 5;
    QTest::newRow("klempo") << sourcePath("src/res/klempo.gif") << QByteArray("gif") << QSize(720, 408) << 5;
    for (const char* icon : {"info", "muziek", "muziek2", "help", "instellen", "sluiten"}) {
        const QString name = QStringLiteral("src/res/%1.gif").arg(QLatin1String(icon));
        QTest::newRow(icon) << sourcePath(qPrintable(name)) << QByteArray("gif") << QSize(126, 126) << 5;
    }
    QTest::newRow("goed") << sourcePath("src/res/goed.gif") << QByteArray("gif") << QSize(147, 147) << 5;
    QTest::newRow("fout") << sourcePath("src/res/fout.gif") << QByteArray("gif") << QSize(147, 147) << 5;
    QTest::newRow("intro") << sourcePath("src/res/intro.png") << QByteArray("png") << QSize(64, 64) << 5;
    // The hand has few colours, so it gets a lower bound than the others.
    QTest::newRow("hand") << sourcePath("src/res/hand.png") << QByteArray("png") << QSize(96, 96) << 3;
}

void TestDataFiles::pictures()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, minColours);

    QImageReader reader(path);
    // Rests on the contents and not just on the extension: a PNG saved as .gif reports png and
    // fails.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(image.size(), size);
    // A finished picture is not one flat colour.
    std::set<QRgb> colours;
    // Compares exact values, so two shades that look alike count as two colours.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= size_t(minColours), qPrintable(path));
}

void TestDataFiles::toolbarIconsAreTransparentAroundTheirDrawing_data()
{
    QTest::addColumn<QString>("path");
    // True for pictures that need a see-through surround, false for the two faces, which must fill
    // their whole square.
    QTest::addColumn<bool>("transparent");
    for (const char* icon : {"info", "muziek", "muziek2", "help", "instellen", "sluiten"})
        QTest::newRow(icon) << sourcePath(qPrintable(QStringLiteral("src/res/%1.gif").arg(QLatin1String(icon))))
                            << true;
    QTest::newRow("goed") << sourcePath("src/res/goed.gif") << false;
    QTest::newRow("fout") << sourcePath("src/res/fout.gif") << false;
}

void TestDataFiles::toolbarIconsAreTransparentAroundTheirDrawing()
{
    QFETCH(QString, path);
    QFETCH(bool, transparent);
    // Converted so that every pixel has an alpha value, whatever form the file stores its colours
    // in.
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    int clear = 0;
    int solid = 0;
    // Only an alpha of exactly 0 counts as clear.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (qAlpha(image.pixel(x, y)) == 0 ? clear : solid) += 1;
    if (transparent) {
        // The drawing must cover over a fifth of the square: for 126 by 126 pixels that is more
        // than 3175. It catches an icon that is nearly all transparent.
        QVERIFY2(clear > 0 && solid > image.width() * image.height() / 5, qPrintable(path));
    } else {
        QCOMPARE(clear, 0);
        // the faces sit on a blue square: its corner is blue
        const QColor corner = image.pixelColor(0, 0);
        QVERIFY(corner.blue() > 150 && corner.red() < 100);
        // Half the width and a quarter of the height, so (73, 36) in a picture of 147 by 147:
        // above the centre.
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 4);
        QVERIFY2(middle.red() > 200 && middle.green() > 180 && middle.blue() < 100, "the face is yellow");
    }
}

void TestDataFiles::dieFacesShowTheirPips_data()
{
    QTest::addColumn<int>("face");
    for (int i = 1; i <= 6; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

// Counts the spots inside the die and compares the number with the face. The area of 96 by 96
// starting at (27, 21) is centred on (75, 69), the middle of a picture of 150 by 138, and leaves
// the die's border out.
void TestDataFiles::dieFacesShowTheirPips()
{
    QFETCH(int, face);
    const QImage image(sourcePath(qPrintable(QStringLiteral("data/Beeld/dobbelsteen%1.jpg").arg(face))));
    QVERIFY(!image.isNull());
    // the window background shows around the die
    for (const QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 137), QPoint(149, 137)}) {
        // JPEG does not keep colours exactly, so each channel may be 10 off from 224, which allows
        // 214 to 234.
        const QColor c = image.pixelColor(corner);
        QVERIFY2(qAbs(c.red() - 0xE0) <= 10 && qAbs(c.green() - 0xE0) <= 10 && qAbs(c.blue() - 0xE0) <= 10,
                 qPrintable(QStringLiteral("corner %1,%2 is %3").arg(corner.x()).arg(corner.y()).arg(c.name())));
    }
    // inside the die's border every pip is a separate spot
    QCOMPARE(darkBlobs(image, QRect(27, 21, 96, 96)), face);
}

// Checks the byte layout that framePiece() depends on: a marker before every frame, fixed offsets
// behind it and a file that ends in exactly one trailer byte.
void TestDataFiles::diceAnimationHasTheSplitterLayout()
{
    const QByteArray d = readAll(sourcePath("data/Beeld/dobbelstenen.gif"));
    // The signature takes 6 bytes and the screen descriptor 7, so the fields read below all lie in
    // the first 13.
    QVERIFY(d.size() > 13);
    QVERIFY(d.startsWith("GIF89a"));
    // Width and height of the logical screen, stored low byte first.
    QCOMPARE(int(le16(d, 6)), 213);
    QCOMPARE(int(le16(d, 8)), 138);
    QVERIFY2(byteAt(d, 10) & 0x80, "a global colour table is present");

    const QList<qsizetype> markers = markerPositions(d);
    QVERIFY(!markers.isEmpty());
    const qsizetype netscape = d.indexOf("NETSCAPE2.0");
    // Being before the first marker, the extension becomes part of the header that is copied in
    // front of every piece.
    QVERIFY2(netscape > 0 && netscape < markers.first(), "looping extension comes before the first frame");

    QImageReader reader(sourcePath("data/Beeld/dobbelstenen.gif"));
    const int frames = reader.imageCount();
    QVERIFY2(frames >= 6 && frames <= 12, qPrintable(QString::number(frames)));
    // More markers than frames would mean the three bytes also occur elsewhere, and the file would
    // be cut in the middle of a picture.
    QCOMPARE(markers.size(), qsizetype(frames));

    // Offsets count from the marker's 00. For a marker at 800 the delay is at 805, the image
    // separator at 809, the frame's left edge at 810 and its packed flags at 818.
    for (qsizetype at : markers) {
        // 00 | 21 F9 04 packed delay-lo delay-hi transparent 00 | 2C image descriptor
        QVERIFY(at + 21 < d.size());
        // The control block has a fixed size of 4, then a closing 00 and directly after it the
        // image separator 2C. Any other block in between would shift the offsets used below.
        QCOMPARE(int(byteAt(d, at + 3)), 0x04);
        QCOMPARE(int(byteAt(d, at + 8)), 0x00);
        QCOMPARE(int(byteAt(d, at + 9)), 0x2C);
        // GIF delays count hundredths of a second, so 2 to 100 means 20 ms to 1 s.
        const int delay = le16(d, at + 5);
        QVERIFY2(delay >= 2 && delay <= 100, qPrintable(QString::number(delay)));
        const int left = le16(d, at + 10), top = le16(d, at + 12);
        const int width = le16(d, at + 14), height = le16(d, at + 16);
        // Every frame must fit the screen of 213 by 138, because its rectangle is later used to
        // address pixels of the first frame.
        QVERIFY(width > 0 && height > 0 && left + width <= 213 && top + height <= 138);
        // The header copied to each piece carries the global table, so a piece has its colours
        // with it.
        QVERIFY2(!(byteAt(d, at + 18) & 0x80), "frames use the global colour table");
        if (at == markers.first())
            QCOMPARE(QRect(left, top, width, height), QRect(0, 0, 213, 138));
    }
    // The 00 closes the last frame's data and 3B is the trailer. Cutting off exactly one byte
    // therefore leaves the last piece with its data properly closed.
    QVERIFY(d.endsWith(QByteArray("\x00\x3B", 2)));

    const QImage first = reader.read();
    QCOMPARE(first.size(), QSize(213, 138));
}

// Each piece the game cuts from the animation must decode.
void TestDataFiles::diceAnimationFramesDecodeOnTheirOwn()
{
    // Cuts the file with framePiece() and gives every piece to the decoder as a file of its own,
    // without a trailer.
    const QByteArray d = readAll(sourcePath("data/Beeld/dobbelstenen.gif"));
    const QList<qsizetype> markers = markerPositions(d);
    QVERIFY(markers.size() >= 6);
    QImage previous;
    int different = 0;
    for (int i = 0; i < markers.size(); ++i) {
        QString error;
        const QImage image = decodePiece(framePiece(d, markers, i), &error);
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("frame %1: %2").arg(i + 1).arg(error)));
        // Each frame is compared with the one before it, so the first has nothing to differ from.
        if (!previous.isNull() && image != previous)
            ++different;
        previous = image;
    }
    // With 8 frames there are 7 comparisons, and at least 4 of them must show a change.
    QVERIFY2(different >= markers.size() / 2, "the dice move from frame to frame");
}

// The animation stands on the start picture and on the window, so it is
// see-through around its tray. The game leaves every frame of a cycle on screen
// under the later ones: each frame must cover the same pixels, or the dice of
// earlier frames would show through as a trail.
void TestDataFiles::diceAnimationIsSeeThroughAroundTheSameTray()
{
    const QByteArray d = readAll(sourcePath("data/Beeld/dobbelstenen.gif"));
    const QList<qsizetype> markers = markerPositions(d);
    QVERIFY(markers.size() >= 6);
    QImage tray;
    for (int i = 0; i < markers.size(); ++i) {
        // Bit 0 of the packed byte, four bytes after the marker's 00, says that the transparent
        // colour index is in use.
        QVERIFY2(byteAt(d, markers[i] + 4) & 0x01, "the frame has a see-through colour");
        QImage frame = decodePiece(framePiece(d, markers, i)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!frame.isNull());
        // The frame's place on the logical screen, from its image descriptor.
        const QPoint offset(le16(d, markers[i] + 10), le16(d, markers[i] + 12));
        const QSize size(le16(d, markers[i] + 14), le16(d, markers[i] + 16));
        // Qt hands a frame over on the whole logical screen; the game keeps its own rectangle.
        if (frame.size() != size)
            frame = frame.copy(QRect(offset, size));
        // The first frame is the reference for the later ones: clear in all four corners and solid
        // in the middle, so that an empty or fully solid picture cannot pass.
        if (i == 0) {
            tray = frame;
            const int right = tray.width() - 1;
            const int bottom = tray.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                QCOMPARE(qAlpha(tray.pixel(corner)), 0);
            QCOMPARE(qAlpha(tray.pixel(tray.width() / 2, tray.height() / 2)), 255);
            continue;
        }
        // A later frame may cover a smaller rectangle, so its offset is added to reach the same
        // spot in the first frame: at offset (10, 5) its pixel (0, 0) is compared with (10, 5).
        // Only the alpha has to match; the colours are free to differ.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                QVERIFY2(qAlpha(frame.pixel(x, y)) == qAlpha(tray.pixel(offset + QPoint(x, y))),
                         qPrintable(QStringLiteral("frame %1 differs from the tray at %2,%3")
                                        .arg(i + 1).arg(offset.x() + x).arg(offset.y() + y)));
    }
}

void TestDataFiles::sounds_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("goed") << sourcePath("data/Geluid/goed.wav");
    QTest::newRow("fout") << sourcePath("data/Geluid/fout.wav");
}

void TestDataFiles::sounds()
{
    QFETCH(QString, path);
    const QByteArray d = readAll(path);
    // 44 bytes is the size of the plain WAV header, so a file must be longer than that to hold any
    // samples.
    QVERIFY(d.size() > 44);
    QCOMPARE(d.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the eight bytes of its own name and length.
    QCOMPARE(qsizetype(le32(d, 4)), d.size() - 8);
    QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));

    // Chunks start after "RIFF", the size and "WAVE". They are walked by their lengths, so others
    // may stand around the two that matter.
    qsizetype pos = 12;
    bool haveFormat = false;
    int channels = 0, rate = 0, bits = 0, blockAlign = 0;
    quint32 byteRate = 0;
    qsizetype dataStart = -1, dataSize = 0;
    while (pos + 8 <= d.size()) {
        const QByteArray id = d.mid(pos, 4);
        const quint32 size = le32(d, pos + 4);
        // Checked before the contents are read, and it also keeps the walk from stepping outside
        // the file.
        QVERIFY2(pos + 8 + size <= quint64(d.size()), qPrintable("chunk " + id + " runs past the end"));
        if (id == "fmt ") {
            QVERIFY(size >= 16);
            QCOMPARE(int(le16(d, pos + 8)), 1); // PCM
            channels = le16(d, pos + 10);
            rate = int(le32(d, pos + 12));
            byteRate = le32(d, pos + 16);
            blockAlign = le16(d, pos + 20);
            bits = le16(d, pos + 22);
            haveFormat = true;
        } else if (id == "data") {
            dataStart = pos + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length and the pad byte is not part of the size: a size of
        // 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    // The walk must end exactly at the end of the file, so no loose bytes may follow the last
    // chunk.
    QCOMPARE(pos, d.size());
    QVERIFY(haveFormat);
    QVERIFY(dataStart > 0);
    QVERIFY(channels == 1 || channels == 2);
    QVERIFY(rate == 44100 || rate == 22050);
    QCOMPARE(bits, 16);
    // 16-bit samples take two bytes for each channel.
    QCOMPARE(blockAlign, channels * 2);
    // The header repeats what follows from its other fields: 44100 Hz in stereo gives 44100 * 4 =
    // 176400 bytes per second.
    QCOMPARE(byteRate, quint32(rate * blockAlign));
    // A remainder would mean that the data stops halfway through a sample frame.
    QCOMPARE(dataSize % blockAlign, qsizetype(0));

    // Mono at 44100 Hz uses 88200 bytes per second, so 44100 bytes of data last half a second.
    const double seconds = double(dataSize) / byteRate;
    QVERIFY2(seconds > 0.2 && seconds <= 1.0, qPrintable(QString::number(seconds)));

    // The highest peak over all channels. A sample is made signed and then widened to int before
    // qAbs, as -32768 has no positive counterpart in 16 bits.
    int loudest = 0;
    for (qsizetype at = dataStart; at + 1 < dataStart + dataSize; at += 2)
        loudest = std::max(loudest, qAbs(int(qint16(le16(d, at)))));
    // Their loudness is set by tools/make_sounds.py, below the music: peaks stay above -22 dBFS.
    QVERIFY2(loudest > 2600, "the sound is clearly audible");
    // The limit is the largest 16-bit sample, so a peak at either end of the range fails.
    QVERIFY2(loudest < 32767, "the sound does not clip");
}

void TestDataFiles::tunes_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"wilucome", "ballet", "highreel", "furelise2", "duits", "singingrain", "pipeswed",
                             "cooleys"})
        QTest::newRow(name) << sourcePath(qPrintable(QStringLiteral("data/Geluid/%1.mid").arg(QLatin1String(name))));
}

void TestDataFiles::tunes()
{
    QFETCH(QString, path);
    const QByteArray d = readAll(path);
    // The notes, channels and length all come from this one pass; its error is checked first
    // because the other fields mean little after a failure.
    const MidiInfo info = readMidi(d);
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    QVERIFY(info.format == 0 || info.format == 1);
    // The length follows the tempo changes in the file and runs to the end of its longest track.
    QVERIFY2(info.seconds >= 30.0 && info.seconds <= 120.0, qPrintable(QString::number(info.seconds)));
    QVERIFY2(info.noteChannels.size() >= 2, "melody and accompaniment");
    QVERIFY2(info.programChanges >= 1, "General MIDI instruments are chosen");
    // Each shipped tune plays from its rendering: a tune changed without
    // rendering it again would quietly fall back to the live synthesizer.
    QVERIFY2(!ShippedRendering::find(path, d).isEmpty(),
             qPrintable(ShippedRendering::fileNameFor(path, d) + QStringLiteral(" is missing: run tools/render-tunes")));
}

// The opening bars of every melody, written out note by note from the tunes
// as they are known (the traditional tunes, Beethoven's score) or as they were
// composed for the game, so that a slip in the generator's notation shows.
void TestDataFiles::tunesPlayTheirWrittenMelodies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<QString>("melody");

    // Names the row after file and track, since a file gives several rows. The track text must
    // equal the name stored in the MIDI file byte for byte, as it is used as the key.
    const auto row = [](const char* file, const char* track, const char* melody) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(file), QLatin1String(track))))
            << sourcePath(qPrintable(QStringLiteral("data/Geluid/%1.mid").arg(QLatin1String(file))))
            << QByteArray(track) << QString::fromLatin1(melody);
    };
    // Cooley's reel: a pick-up D, then the A part in E dorian.
    row("cooleys", "Melodie",
        "D4 | E4 B4 B4 A4 B4 E4 B4 | B4 A4 B4 D5 B4 A4 G4 | F#4 D4 A4 D4 B4 D4 A4 D4 | F#4 D4 A4 D4 D5 A4 F#4 D4");
    // The second voice is written without the melody's pick-up: its first note is the first one of
    // the full bar.
    row("cooleys", "Tweede stem", "E4 B4 B4 A4 B4 E4 B4 | B4 A4 B4 D5 B4 A4 G4 | F#4 D4 A4 D4 B4 D4 A4 D4");
    // The Irish Washerwoman in G.
    row("wilucome", "Melodie",
        "D5 C5 | B4 G4 G4 D4 G4 G4 | B4 G4 B4 D5 C5 B4 | C5 A4 A4 E4 A4 A4 | C5 B4 C5 E5 D5 C5");
    row("wilucome", "Tweede stem", "B4 G4 G4 D4 G4 G4 | B4 G4 B4 D5 C5 B4 | C5 A4 A4 E4 A4 A4");
    // The Kesh in G.
    row("pipeswed", "Melodie",
        "D4 | G4 A4 G4 G4 A4 B4 | A4 B4 A4 A4 B4 D5 | E5 D5 D5 G5 D5 D5 | E5 D5 B4 D5 B4 A4");
    row("pipeswed", "Tweede stem", "G4 A4 G4 G4 A4 B4 | A4 B4 A4 A4 B4 D5 | E5 D5 D5 G5 D5 D5");
    // The Wind That Shakes the Barley in D.
    row("highreel", "Melodie", "F#4 G4 | A4 A4 B4 A4 F#4 E4 D4 | B4 B4 A4 B4 C#5 D5 B4 | A4 A4 B4 A4 F#4 E4 D4");
    row("highreel", "Tweede stem", "A4 A4 B4 A4 F#4 E4 D4 | B4 B4 A4 B4 C#5 D5 B4");
    // Fur Elise: the fifth note after the trill figure is D natural.
    row("furelise2", "Rechterhand",
        "E5 D#5 | E5 D#5 E5 B4 D5 C5 | A4 C4 E4 A4 | B4 E4 G#4 B4 | C5 E4 E5 D#5 | E5 D#5 E5 B4 D5 C5 | A4 C4 E4 A4 "
        "| B4 E4 C5 B4 | A4 E5 D#5 | E5 D#5 E5 B4 D5 C5");
    // The left hand is a track of its own, so its notes are listed without regard to where they
    // fall under the right hand.
    row("furelise2", "Linkerhand", "A2 E3 A3 | E2 E3 G#3 | A2 E3 A3 | A2 E3 A3 | E2 E3 G#3 | A2 E3 A3");
    // Our own tunes, as composed.
    row("ballet", "Fluit", "C5 E5 G5 | C6 B5 A5 G5 | A5 F5 A5 | G5 E5 | F5 D5 F5 | E5 C5 E5 | D5 G5 B4 | C5");
    row("ballet", "Hobo", "B4 D5 G5 | F5 E5 D5 C5 | E5 G5 C6 | B5 G5 | A5 F#5 A5 | G5 D5 B4 | C5 A4 F#4 | G4");
    // The B flat in this tune is written A#4, because noteName() produces only sharps and the
    // comparison is on text.
    row("duits", "Accordeon", "A4 C5 F5 | A5 G5 F5 | G5 E5 C5 | A#4 G4 E4 | F4 A4 C5 | F5 E5 D5 | C5 A#4 G4 | F4");
    // The clarinet has the accordion's first four bars an octave lower.
    row("duits", "Klarinet", "A3 C4 F4 | A4 G4 F4 | G4 E4 C4 | A#3 G3 E3");
    row("singingrain", "Marimba", "G5 G5 E5 G5 G5 E5 | A5 G5 F5 E5 D5 | F5 F5 D5 F5 F5 D5 | E5 D5 C5 B4 C5");
    // The music box has the marimba's first two bars an octave higher.
    row("singingrain", "Speeldoos", "G6 G6 E6 G6 G6 E6 | A6 G6 F6 E6 D6");
}

// Compares only the order of the pitches, as text; lengths, rests and the notes after the written
// part are left out.
void TestDataFiles::tunesPlayTheirWrittenMelodies()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, track);
    QFETCH(QString, melody);

    const MidiInfo info = readMidi(readAll(path));
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
    const auto found = info.trackNotes.find(track);
    QVERIFY2(found != info.trackNotes.end(), "the tune has this track");
    // The bar lines only help the reader.
    QStringList expected = melody.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The bars must go before the notes are counted, because the size of this list decides how
    // many played notes are compared.
    expected.removeAll(QStringLiteral("|"));
    QStringList played;
    // mid() stops at the end of a shorter track, which then gives a shorter text and fails the
    // comparison.
    for (int pitch : found->second.mid(0, expected.size()))
        played << noteName(pitch);
    // Joined to one text so that a failure shows both melodies side by side.
    QCOMPARE(played.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
}

void TestDataFiles::texts_data()
{
    QTest::addColumn<QString>("path");
    // Whether the file must contain bytes above 0x7F. It works both ways: the help and the
    // agreement must have them, the score file must not.
    QTest::addColumn<bool>("accented");
    QTest::newRow("Help.txt") << sourcePath("data/Data/Help.txt") << true;
    QTest::newRow("Gebruik.txt") << sourcePath("src/res/Gebruik.txt") << true;
    QTest::newRow("scores1.dat") << sourcePath("data/Data/scores1.dat") << false;
}

void TestDataFiles::texts()
{
    QFETCH(QString, path);
    QFETCH(bool, accented);
    const QByteArray d = readAll(path);
    QVERIFY(!d.isEmpty());
    QVERIFY2(d.endsWith("\r\n"), "the last line ends in CR LF too");
    // CR and LF are checked from both sides, so that neither occurs without the other. Code that
    // splits on LF and drops one byte depends on this.
    for (qsizetype i = 0; i < d.size(); ++i) {
        if (d[i] == '\n')
            QVERIFY2(i > 0 && d[i - 1] == '\r', qPrintable(QStringLiteral("lone LF at byte %1").arg(i)));
        if (d[i] == '\r')
            QVERIFY2(i + 1 < d.size() && d[i + 1] == '\n', qPrintable(QStringLiteral("lone CR at byte %1").arg(i)));
    }
    bool nonAscii = false;
    for (char c : d) {
        // Unsigned, as otherwise an accented byte could be negative and b >= 0x80 would never
        // hold.
        const uchar b = static_cast<uchar>(c);
        nonAscii = nonAscii || b >= 0x80;
        // bytes that Windows-1252 leaves undefined
        QVERIFY(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D);
        QVERIFY2(b >= 0x20 || b == '\r' || b == '\n', "no control characters");
    }
    QCOMPARE(nonAscii, accented);
    if (nonAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder does its work when the result becomes a QString, so this line must come
        // before hasError() is asked.
        const QString asUtf8 = utf8(d);
        // A lone 0xEB followed by an ordinary letter is not valid UTF-8, so real single-byte text
        // has to give an error here.
        QVERIFY2(utf8.hasError(), "single-byte Windows-1252, not UTF-8");
        // Latin-1 and Windows-1252 agree from 0xA0 up, so both letters looked for, 0xEB and 0xE9,
        // come out right.
        const QString text = QStringDecoder(QStringDecoder::Latin1)(d);
        QVERIFY2(text.contains(QChar(0xEB)) || text.contains(QChar(0xE9)), "real Dutch accents (e.g. \u00EB)");
    }
}

void TestDataFiles::helpTextFitsTheScroller()
{
    const QList<QByteArray> lines = crlfLines(readAll(sourcePath("data/Data/Help.txt")));
    QVERIFY2(lines.size() >= 40 && lines.size() <= 120, qPrintable(QString::number(lines.size())));
    int empty = 0;
    // Lines of nothing but spaces count as empty here.
    for (const QByteArray& line : lines)
        empty += line.trimmed().isEmpty() ? 1 : 0;
    QVERIFY(empty >= 5);

    const QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
    const QFontMetrics metrics(font);
    const QString family = QFontInfo(font).family();
    // Widths depend on the font that is really used. Liberation Sans has the same widths as Arial,
    // so the pixel limit applies to both; with any other font a result would say nothing about the
    // text.
    const bool arialLike = family.contains(QLatin1String("Arial")) || family.contains(QLatin1String("Liberation Sans"));
    int widest = 0;
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromLatin1(raw);
        // This limit does not depend on fonts, so it is checked on every machine.
        QVERIFY2(line.size() <= 60, qPrintable(line));
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    if (arialLike)
        QVERIFY2(widest <= 560, qPrintable(QString::number(widest)));
    else
        qInfo("no Arial or Liberation Sans here (got %s): only the line lengths were checked", qPrintable(family));
}

void TestDataFiles::helpTextExplainsTheControls_data()
{
    QTest::addColumn<QString>("words");
    // Each phrase is a row of its own, so a failure names the one that is gone. Spaces and
    // capitals must match: "Juist ?" has a space before the question mark.
    for (const char* words : {"Rollen", "blauwe knop", "cijfers", "Juist ?", "Gemakkelijk", "Moeilijk",
                              "1 punt", "2 punten", "10 punten extra", "TOP 10", "luidspreker", "muzieknoten",
                              "O.K.", "INSTELLINGEN", "Sluiten", "Nog eens", "AFSLUITEN",
                              "van 1 tot en met 6", "1 x tot en met 10 x"})
        QTest::newRow(words) << QString::fromLatin1(words);
}

void TestDataFiles::helpTextExplainsTheControls()
{
    QFETCH(QString, words);
    // Latin-1 has a character for every byte, so accents elsewhere in the text cannot disturb the
    // search.
    const QString text = QStringDecoder(QStringDecoder::Latin1)(readAll(sourcePath("data/Data/Help.txt")));
    QVERIFY2(text.contains(words), qPrintable(words));
}

// The die chooses the table, so the tables run from 1 to 6 only.
void TestDataFiles::helpTextPromisesOnlyTheDiesTables()
{
    // The counterpart of the row "van 1 tot en met 6" above: that one must be in the text, these
    // two must not.
    const QString text = QStringDecoder(QStringDecoder::Latin1)(readAll(sourcePath("data/Data/Help.txt")));
    QVERIFY(!text.contains(QLatin1String("tafels van 1 tot en met 10")));
    QVERIFY(!text.contains(QLatin1String("tafel van 7")));
}

void TestDataFiles::agreementHasItsShape()
{
    const QByteArray d = readAll(sourcePath("src/res/Gebruik.txt"));
    const QList<QByteArray> lines = crlfLines(d);
    // Counts the empty lines too; nine of the fifty are empty, as checked below.
    QCOMPARE(lines.size(), qsizetype(50));
    int empty = 0;
    qsizetype longest = 0;
    int sections = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        empty += line.isEmpty() ? 1 : 0;
        // Measured in bytes without the line end, which equals characters in a single-byte text.
        longest = std::max(longest, line.size());
        // every numbered section stands apart by one empty line, like the others
        if (QRegularExpression(QStringLiteral("^\\d+\\. ")).match(QString::fromLatin1(line)).hasMatch()) {
            ++sections;
            QVERIFY2(i > 0 && lines[i - 1].isEmpty(), line.constData());
        }
        // Also rules out an empty last line, because there must be a line after it.
        if (line.isEmpty())
            QVERIFY2(i + 1 < lines.size() && !lines[i + 1].isEmpty(), "one empty line between parts, not two");
    }
    QVERIFY(sections >= 5);
    QCOMPARE(empty, 9);
    QVERIFY2(longest >= 150 && longest <= 170, qPrintable(QString::number(longest)));
    // The total includes two bytes of line end for each of the 50 lines, so 100 bytes in all.
    QVERIFY2(d.size() >= 5150 && d.size() <= 5250, qPrintable(QString::number(d.size())));
    QCOMPARE(lines.first(), QByteArray("GEBRUIKSOVEREENKOMST"));
    QVERIFY(d.contains("KLEMPO"));
}

void TestDataFiles::scoreFileHoldsTenEmptyRecords()
{
    const QByteArray d = readAll(sourcePath("data/Data/scores1.dat"));
    const QList<QByteArray> lines = crlfLines(d);
    QCOMPARE(lines.size(), qsizetype(10));
    for (const QByteArray& line : lines)
        QCOMPARE(line, QByteArray("\"\",0,0"));
    // An empty record is 6 characters plus CR LF, so 8 bytes, and ten of them make 80. This also
    // confirms that every line end is two bytes.
    QCOMPARE(d.size(), qsizetype(10 * 8));
}

void TestDataFiles::handCursor()
{
    const QByteArray d = readAll(sourcePath("src/res/hand.cur"));
    // 6 bytes of file header and 16 for the single directory entry make 22, followed by a bitmap
    // header of 40.
    QVERIFY(d.size() > 22 + 40);
    QCOMPARE(int(le16(d, 0)), 0);
    QCOMPARE(int(le16(d, 2)), 2); // a cursor, not an icon
    QCOMPARE(int(le16(d, 4)), 1);
    QCOMPARE(int(byteAt(d, 6)), 32);
    QCOMPARE(int(byteAt(d, 7)), 32);
    // The number of colours, which fits the 4 bits per pixel checked further down.
    QCOMPARE(int(byteAt(d, 8)), 16);
    // In a cursor file these two fields of the directory entry hold the hot spot; in an icon the
    // same place has another meaning.
    QCOMPARE(int(le16(d, 10)), 13); // hot spot
    QCOMPARE(int(le16(d, 12)), 5);
    // Size and place of the image data. Together they must end exactly at the end of the file.
    const quint32 size = le32(d, 14);
    const quint32 offset = le32(d, 18);
    QCOMPARE(qsizetype(offset + size), d.size());
    QCOMPARE(le32(d, offset), quint32(40));
    QCOMPARE(int(le32(d, offset + 4)), 32);
    // The bitmap header gives twice the real height, 2 * 32, because the mask lies behind the
    // colour rows.
    QCOMPARE(int(le32(d, offset + 8)), 64); // colour bitmap and mask
    QCOMPARE(int(le16(d, offset + 14)), 4);
    // 40 header + 16 colours + 32 rows of 16 bytes + 32 rows of 4 bytes of mask
    QCOMPARE(size, quint32(40 + 64 + 512 + 128));

    // The PNG twin, at three times: the hot spot is on the black outline of the
    // finger tip, the corners are see-through and the hand itself is white.
    const QImage large = QImage(sourcePath("src/res/hand.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(large.size(), QSize(96, 96));
    const QImage png = large.scaled(32, 32); // every third pixel: the art's own pixels
    // The same point as the hot spot in the cursor file, so moving one without the other fails
    // here.
    QCOMPARE(png.pixel(13, 5), qRgba(0, 0, 0, 255));
    // One pixel higher is already clear, which makes the hot spot the very tip.
    QCOMPARE(qAlpha(png.pixel(13, 4)), 0);
    QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    QCOMPARE(png.pixel(13, 8), qRgba(255, 255, 255, 255));

    // The mask of the cursor agrees with the PNG's transparency.
    const qsizetype maskStart = offset + 40 + 64 + 512;
    for (int y = 0; y < 32; ++y) {
        // Bitmap rows are stored from the bottom up: the top row y = 0 is the last one, 31 * 4 =
        // 124 bytes into the mask.
        const quint32 row = be32(d, maskStart + (31 - y) * 4);
        for (int x = 0; x < 32; ++x) {
            // The leftmost pixel is the highest bit, so x = 13 tests 0x00040000. A set bit lets
            // the screen show through.
            const bool clear = row & (0x80000000u >> x);
            QCOMPARE(clear, qAlpha(png.pixel(x, y)) == 0);
        }
    }
}

void TestDataFiles::scalableIcon()
{
    const QByteArray d = readAll(sourcePath("src/res/tafix.svg"));
    // The file has to begin with the element itself, without an XML declaration or comment before
    // it.
    QVERIFY(d.startsWith("<svg"));
    QVERIFY(d.contains("viewBox=\"0 0 64 64\""));
    QVERIFY(d.trimmed().endsWith("</svg>"));
    // Reading SVG depends on a Qt plugin that may not be installed; without it only the text of
    // the file is checked.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        QImageReader reader(sourcePath("src/res/tafix.svg"));
        // Must be set before read(), as the drawing is rendered at that size.
        reader.setScaledSize(QSize(64, 64));
        QVERIFY(!reader.read().isNull());
    }
}

// Also creates the application object, which the font checks need.
QTEST_MAIN(TestDataFiles)
#include "media/ShippedRendering.h"
#include "tst_datafiles.moc"
