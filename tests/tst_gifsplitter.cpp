/*
 * Tests how an animated GIF is taken apart into frames that can be decoded one by one. cut
 * searches the raw bytes for the marker 00 21 F9 and puts the bytes before the first chunk in
 * front of each chunk, with its delay and offset beside it; split also decodes those pieces and,
 * given Limits, refuses a file that exceeds them. firstImageRect and firstImage look at the first
 * image of a file, its place and the number of pixels its data spells out. Most input is built
 * with GifBytes, so expected sizes, delays and colours follow from the Image lists.
 */
#include "anim/GifSplitter.h"

#include "GifBytes.h"

#include <QBuffer>
#include <QtTest>

using GifBytes::Image;

namespace {

// D[a..b] with positions counted from 1.
QByteArray range(const QByteArray& data, qsizetype from, qsizetype to)
{
    return data.mid(from - 1, to - from + 1);
}

// Filler bytes with the marker's zero byte at each of the given positions.
QByteArray withMarkersAt(qsizetype length, const QList<qsizetype>& positions)
{
    // Position p fills bytes p to p + 2, so p may be at most length - 2: in 20 bytes, 18 is the
    // last that fits. The filler 11 is no part of a marker, so no extra one can arise.
    QByteArray data(length, char(0x11));
    for (const qsizetype p : positions) {
        data[p - 1] = char(0x00);
        data[p] = char(0x21);
        data[p + 1] = char(0xF9);
    }
    return data;
}

QByteArray animFixture(const char* name)
{
    QFile file(QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/anim/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The limits of the game's own element, 71x46 pixels.
GifSplitter::Limits gameLimits()
{
    return GifSplitter::limitsFor(QSize(71, 46));
}

QList<Image> threeFrames()
{
    // The delay 256 has a zero low byte, so it comes out right only if the high byte is read too.
    // The first frame's empty pixel list comes out as colour 1. The third frame makes colour 0
    // transparent and has it at two opposite corners, with colour 3 at the others.
    return {Image{0, 0, 4, 3, 7, -1, {}},
            Image{3, 2, 1, 1, 256, -1, QByteArray(1, char(2))},
            Image{1, 0, 2, 2, 5, 0, QByteArray("\x00\x03\x03\x00", 4)}};
}

} // namespace

class TestGifSplitter : public QObject {
    Q_OBJECT
private slots:
    void cut_workedExample();
    void cut_delays_data();
    void cut_delays();
    void cut_offsets();
    void cut_layouts_data();
    void cut_layouts();
    void cut_oneMarkerFrameIsFileWithoutLastTwoBytes();
    void cut_shortChunkKeepsEarlierFrames_data();
    void cut_shortChunkKeepsEarlierFrames();
    void split_decodesEachFrameAtItsOwnSize();
    void split_stopsAtFrameThatDoesNotDecode();
    void decode_transparentColourIsSeeThrough();
    void decode_acceptsOnlyGif();
    void firstImageRect_data();
    void firstImageRect();
    void split_gameAnimation();
    void limits_data();
    void limits();
    void firstImage_pixels_data();
    void firstImage_pixels();
};

void TestGifSplitter::cut_workedExample()
{
    // The header is bytes 1 to 129, through the 21 of the first marker. A chunk starts at F9 and
    // runs through the 00 21 of the next marker, so the first frame adds bytes 130 to 541 and the
    // second 542 to 871. The last chunk stops two bytes before the end, at 990 - 2 = 988.
    const QByteArray d = withMarkersAt(990, {128, 540, 870});
    const GifSplitter::Result result = GifSplitter::cut(d);

    QVERIFY(!result.failed);
    QCOMPARE(result.frames.size(), std::size_t(3));
    const QByteArray h = range(d, 1, 129);
    QCOMPARE(result.frames[0].bytes, h + range(d, 130, 541));
    QCOMPARE(result.frames[1].bytes, h + range(d, 542, 871));
    QCOMPARE(result.frames[2].bytes, h + range(d, 872, 988));
}

void TestGifSplitter::cut_delays_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("delayMs");
    // The delay is two bytes, low one first, in hundredths of a second: 0,1 is 256 hundredths or
    // 2560 ms, and 255,255 is 65535 hundredths or 655350 ms.
    QTest::newRow("7,0") << 7 << 0 << 70;
    QTest::newRow("0,1") << 0 << 1 << 2560;
    QTest::newRow("0,0") << 0 << 0 << 0;
    QTest::newRow("largest") << 255 << 255 << 655350;
}

void TestGifSplitter::cut_delays()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, delayMs);
    // The same delay on the first and on a later frame.
    const int cs = high * 256 + low;
    const QByteArray data = GifBytes::gif(4, 4, {Image{0, 0, 1, 1, cs}, Image{0, 0, 1, 1, cs}});

    const GifSplitter::Result result = GifSplitter::cut(data);
    QVERIFY(!result.failed);
    QCOMPARE(result.frames.size(), std::size_t(2));
    QCOMPARE(result.frames[0].delayMs, delayMs);
    QCOMPARE(result.frames[1].delayMs, delayMs);
}

void TestGifSplitter::cut_offsets()
{
    // The third frame needs both bytes of its offsets: 300 is 44 + 256 and 258 is 2 + 256, so the
    // low bytes alone would give 44 and 2.
    const QByteArray data = GifBytes::gif(
        400, 300, {Image{5, 6, 1, 1, 1}, Image{3, 2, 1, 1, 1}, Image{300, 258, 1, 1, 1}});

    const GifSplitter::Result result = GifSplitter::cut(data);
    QCOMPARE(result.frames.size(), std::size_t(3));
    // The first frame's own offset is never read.
    QCOMPARE(result.frames[0].left, 0);
    QCOMPARE(result.frames[0].top, 0);
    QCOMPARE(result.frames[1].left, 3);
    QCOMPARE(result.frames[1].top, 2);
    QCOMPARE(result.frames[2].left, 300);
    QCOMPARE(result.frames[2].top, 258);
}

void TestGifSplitter::cut_layouts_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("failed");

    QTest::newRow("three frames") << GifBytes::gif(4, 3, threeFrames()) << 3 << false;
    QTest::newRow("one marker") << GifBytes::gif(2, 2, {Image{0, 0, 2, 2, 10}}) << 1 << false;
    // Without the looping extension the palette's last byte stands before the
    // first frame, so its marker is missing and the file falls in one less piece.
    QTest::newRow("no looping extension")
        << GifBytes::gif(4, 3, threeFrames(), false) << 2 << false;
    QTest::newRow("no marker at all") << QByteArray("GIF89a and nothing more") << 1 << false;
    QTest::newRow("empty") << QByteArray() << 0 << true;
    QTest::newRow("three bytes") << QByteArray("GIF") << 0 << true;
    // F9 is byte 20 while the last chunk must stop at byte 18, so nothing is left of it.
    QTest::newRow("marker at the very end") << withMarkersAt(20, {18}) << 0 << true;
    // The first chunk is bytes 3 to 5, F9 00 21, which is shorter than the five bytes a first
    // frame needs for its delay.
    QTest::newRow("markers only") << withMarkersAt(9, {1, 4, 7}) << 0 << true;
}

void TestGifSplitter::cut_layouts()
{
    QFETCH(QByteArray, data);
    QFETCH(int, frames);
    QFETCH(bool, failed);

    const GifSplitter::Result result = GifSplitter::cut(data);
    QCOMPARE(int(result.frames.size()), frames);
    QCOMPARE(result.failed, failed);
}

void TestGifSplitter::cut_oneMarkerFrameIsFileWithoutLastTwoBytes()
{
    const QByteArray data = GifBytes::gif(2, 2, {Image{0, 0, 2, 2, 10}});
    const GifSplitter::Result result = GifSplitter::cut(data);
    QCOMPARE(result.frames.size(), std::size_t(1));
    // Header and single chunk join without a gap. The two bytes that fall off are the zero closing
    // the image data and the trailer 3B.
    QCOMPARE(result.frames[0].bytes, data.left(data.size() - 2));

    // With no marker, the header is the first byte alone and the last chunk
    // runs from the second byte, so the frame is again all but the last two.
    const QByteArray plain("GIF89a and nothing more");
    QCOMPARE(GifSplitter::cut(plain).frames[0].bytes, plain.left(plain.size() - 2));
}

void TestGifSplitter::cut_shortChunkKeepsEarlierFrames_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("failed");

    const QByteArray head = GifBytes::head(4, 4);
    const QByteArray first = GifBytes::frame(Image{0, 0, 1, 1, 7});
    // A chunk runs from the label byte F9 on; the file's last two bytes are left
    // out. The first frame reads up to its 5th byte, the others up to their 12th.
    QTest::newRow("first frame, 4 bytes")
        << head + QByteArray("\x21\xF9\x04\x00\x07\x00\x3B", 7) << 0 << true;
    QTest::newRow("first frame, 5 bytes")
        << head + QByteArray("\x21\xF9\x04\x00\x07\x00\x00\x3B", 8) << 1 << false;
    // A later frame's offset stands behind the descriptor byte 2C, as left 03 00 and top 02 00.
    // With 11 bytes the high byte of top is missing, so this frame is dropped and the result
    // marked failed, while the first frame stays.
    QTest::newRow("second frame, 11 bytes")
        << head + first + QByteArray("\x21\xF9\x04\x00\x07\x00\x00\x00\x2C\x03\x00\x02\x00\x3B", 14)
        << 1 << true;
    QTest::newRow("second frame, 12 bytes")
        << head + first
               + QByteArray("\x21\xF9\x04\x00\x07\x00\x00\x00\x2C\x03\x00\x02\x00\x00\x3B", 15)
        << 2 << false;
}

void TestGifSplitter::cut_shortChunkKeepsEarlierFrames()
{
    QFETCH(QByteArray, data);
    QFETCH(int, frames);
    QFETCH(bool, failed);

    const GifSplitter::Result result = GifSplitter::cut(data);
    QCOMPARE(result.failed, failed);
    QCOMPARE(int(result.frames.size()), frames);
    if (frames == 2) {
        QCOMPARE(result.frames[1].left, 3);
        QCOMPARE(result.frames[1].top, 2);
    }
}

void TestGifSplitter::split_decodesEachFrameAtItsOwnSize()
{
    // Each piece carries the 4x3 screen size in its copied header, yet the later images come back
    // as 1x1 and 2x2. A frame is not painted onto the screen; placing it by left and top is left
    // to the caller.
    const GifSplitter::Result result = GifSplitter::split(GifBytes::gif(4, 3, threeFrames()));

    QVERIFY(!result.failed);
    QCOMPARE(result.frames.size(), std::size_t(3));
    QCOMPARE(result.frames[0].image.size(), QSize(4, 3));
    QCOMPARE(result.frames[1].image.size(), QSize(1, 1));
    QCOMPARE(result.frames[2].image.size(), QSize(2, 2));
    QCOMPARE(result.frames[0].image.pixelColor(3, 2), GifBytes::colour(1));
    QCOMPARE(result.frames[1].image.pixelColor(0, 0), GifBytes::colour(2));
    QCOMPARE(result.frames[2].image.pixelColor(1, 0), GifBytes::colour(3));
    QCOMPARE(result.frames[1].delayMs, 2560);
    QCOMPARE(result.frames[1].left, 3);
}

void TestGifSplitter::split_stopsAtFrameThatDoesNotDecode()
{
    QByteArray second = GifBytes::frame(Image{0, 0, 1, 1, 7});
    // Byte 18 follows the 8 bytes of the graphic control extension and the 10 of the image
    // descriptor.
    second[18] = char(0x0F); // LZW minimum code size beyond what GIF allows
    const QByteArray data = GifBytes::head(4, 4) + GifBytes::frame(Image{0, 0, 2, 2, 7}) + second
                            + GifBytes::frame(Image{0, 0, 1, 1, 7}) + QByteArray(1, char(0x3B));

    // cut does not mind the damaged image data and finds three pieces. split ends at the second,
    // so the third is lost as well although nothing in it is damaged.
    QCOMPARE(GifSplitter::cut(data).frames.size(), std::size_t(3));
    const GifSplitter::Result result = GifSplitter::split(data);
    QVERIFY(result.failed);
    QCOMPARE(result.frames.size(), std::size_t(1));
    QCOMPARE(result.frames[0].image.size(), QSize(2, 2));
}

void TestGifSplitter::decode_transparentColourIsSeeThrough()
{
    const GifSplitter::Result result = GifSplitter::split(GifBytes::gif(4, 3, threeFrames()));
    QCOMPARE(result.frames.size(), std::size_t(3));
    const QImage& image = result.frames[2].image;
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(1, 0)), 255);
}

void TestGifSplitter::decode_acceptsOnlyGif()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));

    // The PNG is a sound picture that Qt itself wrote, so a null image here means refused for its
    // format, not for damage. The last check passes a header with no image after it.
    QVERIFY(GifSplitter::decode(png).isNull());
    QVERIFY(GifSplitter::decode(QByteArray()).isNull());
    QVERIFY(GifSplitter::decode(GifBytes::head(2, 2)).isNull());
}

void TestGifSplitter::firstImageRect_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<QRect>("rect");

    const QByteArray whole = GifBytes::gif(9, 9, {Image{3, 2, 4, 5, 0}});
    QTest::newRow("after extensions") << whole << QRect(3, 2, 4, 5);
    // Eight of the descriptor's ten bytes remain: the mark 2C, left, top, width and the low byte
    // of the height. Half a height is not used, so the answer is an empty rectangle.
    const qsizetype descriptor = whole.indexOf(char(0x2C));
    QTest::newRow("descriptor cut short") << whole.left(descriptor + 8) << QRect();
    QTest::newRow("extension cut short") << whole.left(GifBytes::head(9, 9).size() + 3) << QRect();
    QTest::newRow("screen descriptor only") << whole.left(13) << QRect();
    QTest::newRow("too short for a screen") << QByteArray("GIF89a") << QRect();
    QTest::newRow("palette larger than the file")
        << QByteArray("GIF89a\x01\x00\x01\x00\x87\x00\x00\x2C", 14) << QRect();
    // In this row and the one above, a stray 2C must not pass for an image. Above, the flags 87
    // announce 256 colours, 768 bytes, and the 2C is the single byte left. Here 44 opens neither
    // an extension (21) nor an image, and the search must not go on past it.
    QTest::newRow("unknown block") << GifBytes::head(9, 9) + QByteArray("\x44\x2C", 2) << QRect();
}

void TestGifSplitter::firstImageRect()
{
    QFETCH(QByteArray, gif);
    QFETCH(QRect, rect);
    QCOMPARE(GifSplitter::firstImageRect(gif), rect);
}

void TestGifSplitter::split_gameAnimation()
{
    QFile file(QStringLiteral(TAFIX_SOURCE_DIR "/data/Beeld/dobbelstenen.gif"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("the game's animation is not in the tree");
    const QByteArray data = file.readAll();

    const GifSplitter::Result cut = GifSplitter::cut(data);
    const GifSplitter::Result split = GifSplitter::split(data);
    QVERIFY(!split.failed);
    QVERIFY(split.frames.size() >= 2);
    QCOMPARE(split.frames.size(), cut.frames.size());
    QCOMPARE(GifSplitter::split(data, gameLimits()).frames.size(), split.frames.size());
    // The data of every frame spells out exactly the frame's pixels.
    for (const GifSplitter::Frame& frame : cut.frames) {
        const GifSplitter::ImageInfo image = GifSplitter::firstImage(frame.bytes);
        QCOMPARE(image.pixels, qint64(image.rect.width()) * image.rect.height());
    }
    // Every frame stays inside the element's design size of 71x46, drawn at three times.
    for (const GifSplitter::Frame& frame : split.frames) {
        QVERIFY(!frame.image.isNull());
        QVERIFY(frame.delayMs > 0);
        // Offset and size count together: a frame at left 200 may be at most 13 pixels wide, as
        // 200 + 13 = 213.
        QVERIFY(QRect(0, 0, 3 * 71, 3 * 46).contains(QRect(QPoint(frame.left, frame.top), frame.image.size())));
    }
    QCOMPARE(split.frames.front().image.size(), QSize(3 * 71, 3 * 46));
}

void TestGifSplitter::limits_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("frames"); // -1: refused

    const QList<Image> sixtyFour(64, Image{0, 0, 1, 1, 5});
    const QList<Image> sixtyFourFilling(64, Image{0, 0, 213, 138, 5, -1, {}, true});
    QList<Image> sixtyFive = sixtyFour;
    sixtyFive << Image{0, 0, 1, 1, 5};
    QTest::newRow("64 frames") << GifBytes::gif(71, 46, sixtyFour) << 64;
    QTest::newRow("65 frames") << GifBytes::gif(71, 46, sixtyFive) << -1;
    QTest::newRow("screen 213x138") << GifBytes::gif(213, 138, {Image{0, 0, 213, 138, 5}}) << 1;
    QTest::newRow("64 frames filling 213x138") << GifBytes::gif(213, 138, sixtyFourFilling) << 64;
    QTest::newRow("screen 214x138") << GifBytes::gif(214, 138, {Image{0, 0, 1, 1, 5}}) << -1;
    QTest::newRow("screen 213x139") << GifBytes::gif(213, 139, {Image{0, 0, 1, 1, 5}}) << -1;
    // An empty screen lets no wider image through.
    QTest::newRow("image beyond an empty screen") << GifBytes::gif(0, 0, {Image{0, 0, 214, 1, 5}}) << -1;
    // Left 200 plus width 14 is 214, beyond both the screen's 71 and the 213 allowed, though the
    // image itself is small.
    QTest::newRow("image placed beyond the screen") << GifBytes::gif(71, 46, {Image{200, 0, 14, 1, 5}}) << -1;
    // A long header is handed to the picture loader once per frame.
    const QByteArray comment = QByteArray("\x21\xFE", 2) + QByteArray(255, 'c').prepend(char(255)).repeated(70)
                               + QByteArray(1, char(0));
    // The comment's closing zero and the first frame's 21 F9 form the first marker, so the whole
    // comment counts as header: 2 + 70 * 256 + 1 = 17923 bytes. Sixty copies of that pass a
    // million bytes, while 60 frames stay below the 64 allowed, so their number is not what
    // refuses the file.
    QByteArray longHeader = GifBytes::head(71, 46) + comment;
    for (int k = 0; k < 60; ++k)
        longHeader += GifBytes::frame(Image{0, 0, 1, 1, 5});
    QTest::newRow("header of 18 KB, 60 times") << longHeader + QByteArray(1, char(0x3B)) << -1;
    QTest::newRow("huge screen") << animFixture("huge_screen.gif") << -1;
    QTest::newRow("200 frames") << animFixture("many_frames.gif") << -1;
    QTest::newRow("LZW bomb") << animFixture("lzw_bomb.gif") << -1;
    // Some encoders pad an image's data: a little more than the image holds is let through.
    const auto padded = [](qint64 extra) {
        // A 4x4 image needs 16 pixels; extra is how many colour indices the data spells out beyond
        // those.
        return GifBytes::gif(71, 46, {Image{0, 0, 4, 4, 5, -1, QByteArray(16 + extra, char(2))}});
    };
    QTest::newRow("data padded by the spare pixels") << padded(GifSplitter::SparePixels) << 1;
    QTest::newRow("data one pixel beyond the spare") << padded(GifSplitter::SparePixels + 1) << -1;
}

void TestGifSplitter::limits()
{
    QFETCH(QByteArray, data);
    QFETCH(int, frames);
    // Empty data fails in split too, so a fixture that cannot be read would otherwise look like a
    // refusal.
    QVERIFY(!data.isEmpty());

    const GifSplitter::Result result = GifSplitter::split(data, gameLimits());
    // A refusal leaves no frames at all, unlike a frame that does not decode, where split keeps
    // the earlier ones. So -1 means failed with a count of 0.
    QCOMPARE(result.failed, frames < 0);
    QCOMPARE(int(result.frames.size()), std::max(frames, 0));
}

void TestGifSplitter::firstImage_pixels_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<qint64>("pixels");

    QTest::newRow("one pixel") << GifBytes::gif(4, 4, {Image{0, 0, 1, 1, 0}}) << qint64(1);
    QTest::newRow("4x3") << GifBytes::gif(4, 3, threeFrames()) << qint64(12);
    QTest::newRow("LZW bomb") << animFixture("lzw_bomb.gif") << qint64(8370186);
    QTest::newRow("compressed 213x138") << GifBytes::gif(213, 138, {Image{0, 0, 213, 138, 0, -1, {}, true}})
                                        << qint64(213 * 138);
    QByteArray unknownCode = GifBytes::gif(4, 4, {Image{0, 0, 1, 1, 0}});
    // The first code after the clear code names a string the table does not hold yet.
    const qsizetype data = unknownCode.indexOf(QByteArray("\x00\x02\x02", 3)) + 3;
    // Minimum code size 2 gives codes 0 to 3 for colours, 4 for clear and 5 for end, read three
    // bits at a time from the low end. 3C is binary 00 111 100, so 4 comes first and then 7, which
    // the table cannot hold straight after a clear.
    unknownCode[data] = char(0x3C); // clear (4), then code 7
    QTest::newRow("code beyond the table") << unknownCode << qint64(-1);
    QByteArray badMinimum = GifBytes::gif(4, 4, {Image{0, 0, 1, 1, 0}});
    // data was found in the other GIF, but both are built from the same arguments, so it fits
    // here. Before the first code stands the sub-block length, and before that the minimum code
    // size.
    badMinimum[data - 2] = char(0x0F);
    QTest::newRow("minimum code size 15") << badMinimum << qint64(-1);
}

void TestGifSplitter::firstImage_pixels()
{
    QFETCH(QByteArray, gif);
    QFETCH(qint64, pixels);
    // The count comes from reading the LZW codes, not from the rectangle, which the last two rows
    // leave intact; -1 sets broken data apart from a real count.
    QCOMPARE(GifSplitter::firstImage(gif).pixels, pixels);
}

QTEST_MAIN(TestGifSplitter)
#include "tst_gifsplitter.moc"
