#include "anim/AnimGifPlayer.h"
#include "anim/GifSplitter.h"

#include "Fixtures.h"
#include "GifBytes.h"
#include "TestServices.h"

#include "base/Algemeen.h"
#include "base/Zoom.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using GifBytes::Image;

namespace {

// Every written GIF goes to this one path, so a second load replaces the file of the first. The
// tests for a new split and for the same file again depend on that.
const QString kPath = QStringLiteral("Beeld/dobbelstenen.gif");
// At 15 twips a pixel this is the point (680, 504) in the window.
const QPoint kElement0(twips(10200), twips(7560));

// A main window stand-in with element 0 where the real one puts it.
struct Stage {
    // Element 0 needs its geometry before the player is built around it: its 71x46 pixels (1065
    // and 690 twips) are the design size that the picture limits are measured by.
    Stage()
    {
        window.resize(800, 600);
        element0 = new QLabel(&window);
        element0->setObjectName(QStringLiteral("imgAnimGif"));
        element0->setGeometry(QRect(kElement0, QSize(twips(1065), twips(690))));
        player = std::make_unique<AnimGifPlayer>(element0, services.dialogs, services.services.folders);
    }

    void write(const QByteArray& gif) const { services.writeFile(kPath, gif); }
    void load(const QByteArray& gif)
    {
        write(gif);
        player->LaadAnimGif(kPath);
    }
    int elementCount() const { return int(player->imgAnimGif.size()); }
    // What the window shows at a point of the first frame.
    QColor seen(QPoint inFrame) { return window.grab().toImage().pixelColor(kElement0 + inFrame); }
    QLabel* element(int k) const { return player->imgAnimGif.at(std::size_t(k)); }

    // Declared first because the player is built from its dialogs and folders. Members are
    // destroyed in reverse order, so the player goes first, then the window with its labels, and
    // the services last.
    TestServices services;
    QWidget window;
    // Owned by the window as its child, so it is not deleted here.
    QLabel* element0 = nullptr;
    std::unique_ptr<AnimGifPlayer> player;
};

// Delays of 30, 50 and 70 ms; frame 2 lies at (3,2), frame 3 at (1,0).
QByteArray threeFrames(int firstDelayCs = 3)
{
    // Delays are in hundredths of a second, so 3 becomes 30 ms. Frame 3 has colour index 0 as
    // see-through, and its rows are 0 3 and 3 0: its top left and bottom right pixels let frame 1
    // through. The length 4 has to be given because the literal starts with a zero byte, where a
    // plain C string would end.
    return GifBytes::gif(4, 3,
                         {Image{0, 0, 4, 3, firstDelayCs, -1, {}},
                          Image{3, 2, 1, 1, 5, -1, QByteArray(1, char(2))},
                          Image{1, 0, 2, 2, 7, 0, QByteArray("\x00\x03\x03\x00", 4)}});
}

QByteArray twoFrames()
{
    // Differs from threeFrames() in frame count, sizes, offsets and first delay, so anything left
    // over from that picture shows up in a comparison.
    return GifBytes::gif(6, 6, {Image{0, 0, 6, 6, 4}, Image{2, 1, 2, 2, 6}});
}

// The largest difference of a colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// How far what the window shows, where the animation lies, is from its
// shown elements' pictures stacked in order over the window's background.
int differenceFromStack(Stage& stage, const QImage& shown)
{
    QRect place;
    for (const QLabel* element : stage.player->imgAnimGif)
        place |= element->geometry();
    QImage expected(stage.window.size(), QImage::Format_RGB32);
    expected.fill(stage.window.palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        for (int k = 0; k < stage.elementCount(); ++k) {
            if (stage.player->isShown(std::size_t(k)) && !stage.element(k)->pixmap().isNull())
                painter.drawPixmap(stage.element(k)->geometry(), stage.element(k)->pixmap());
        }
    }
    const QImage seen = shown.convertToFormat(QImage::Format_RGB32);
    return largestDifference(seen.copy(place), expected.copy(place));
}

int differenceFromStack(Stage& stage)
{
    return differenceFromStack(stage, stage.window.grab().toImage());
}

QByteArray animFixture(const char* name)
{
    // A file that cannot be opened gives an empty array.
    QFile file(QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/anim/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAnimGifPlayer : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void split_buildsOneElementPerFrame();
    void split_firstFrameOffsetLeavesElement0InPlace();
    void split_transparentPixelsShowThrough();
    void tick_showsFramesThenHidesAllButElement0();
    void tick_oneFrameKeepsElement0();
    void resplit_removesOldElements();
    void sameFileAgain_startsOverWithTheSameElements();
    void missingFile_changesNothing_data();
    void missingFile_changesNothing();
    void missingFile_laterRunBuildsNormally();
    void failure_stopsAndKeepsPlayerState_data();
    void failure_stopsAndKeepsPlayerState();
    void refusedFile_gamePlaysOnWithTheNextGoodOne();
    void limitsFollowElement0sDesignSize();
    void interval_data();
    void interval();
    void strayTickAfterFailure_staysInRange();
    void shippedDice_showEveryFrameAsStacked_data();
    void shippedDice_showEveryFrameAsStacked();
    void shippedDice_onAnX11DisplayAsStacked();
    void damagedFileAfterTheDice_showsWhatIsLeft();
};

void TestAnimGifPlayer::initialState()
{
    Stage stage;
    QCOMPARE(stage.elementCount(), 1);
    QCOMPARE(stage.element(0), stage.element0);
    QVERIFY(!stage.player->tmrAnimGif->isActive());
    QCOMPARE(stage.player->tmrAnimGif->interval(), 0);
}

void TestAnimGifPlayer::split_buildsOneElementPerFrame()
{
    Stage stage;
    stage.load(threeFrames());

    QVERIFY(stage.services.dialogs.messages.isEmpty());
    QCOMPARE(stage.elementCount(), 3);
    // Both are indexes and not counts: three frames give a last index of 2.
    QCOMPARE(stage.player->lngBeeld(), 0);
    QCOMPARE(stage.player->lngLaatsteBeeld(), 2);
    QVERIFY(stage.player->tmrAnimGif->isActive());
    QCOMPARE(stage.player->tmrAnimGif->interval(), 30);

    // Natural sizes, places shifted by the frames' offsets in pixels.
    QCOMPARE(stage.element(0)->geometry(), QRect(kElement0, QSize(4, 3)));
    // In window coordinates that is (680 + 3, 504 + 2) = (683, 506).
    QCOMPARE(stage.element(1)->geometry(), QRect(kElement0 + QPoint(3, 2), QSize(1, 1)));
    QCOMPARE(stage.element(2)->geometry(), QRect(kElement0 + QPoint(1, 0), QSize(2, 2)));
    QCOMPARE(stage.element(1)->pixmap().toImage().pixelColor(0, 0), GifBytes::colour(2));

    // The window is never shown, so isVisible() would be false for all labels. isHidden() tells
    // whether the label itself was hidden.
    QVERIFY(!stage.element(0)->isHidden());
    QVERIFY(!stage.player->isShown(1));
    QVERIFY(!stage.player->isShown(2));
    // Added labels must be siblings of element 0, because their places and their stacking order
    // only mean something within the same parent.
    QCOMPARE(stage.element(1)->parentWidget(), &stage.window);

    QCOMPARE(AnimGifPlayer::delayOf(stage.element(0)), 30);
    QCOMPARE(AnimGifPlayer::delayOf(stage.element(1)), 50);
    QCOMPARE(AnimGifPlayer::delayOf(stage.element(2)), 70);

    // A later element lies above the earlier ones.
    const QObjectList order = stage.window.children();
    // Siblings are painted in the order of children(), so a higher index means drawn later and on
    // top.
    QVERIFY(order.indexOf(stage.element(2)) > order.indexOf(stage.element(1)));
    QVERIFY(order.indexOf(stage.element(1)) > order.indexOf(stage.element(0)));
}

void TestAnimGifPlayer::split_firstFrameOffsetLeavesElement0InPlace()
{
    Stage stage;
    stage.load(GifBytes::gif(20, 20, {Image{5, 6, 2, 2, 4}, Image{3, 2, 1, 1, 4}}));

    // The first frame's own offset (5,6) is ignored, and the second is not corrected for it
    // either: frame 2 lands at (3,2) from element 0, not at (3 - 5, 2 - 6).
    QCOMPARE(stage.element(0)->pos(), kElement0);
    QCOMPARE(stage.element(0)->size(), QSize(2, 2));
    QCOMPARE(stage.element(1)->pos(), kElement0 + QPoint(3, 2));
}

void TestAnimGifPlayer::split_transparentPixelsShowThrough()
{
    Stage stage;
    stage.load(threeFrames());
    const QImage third = stage.element(2)->pixmap().toImage();
    // Colour index 0 is the frame's transparent one, so the first pixel must have alpha 0 while
    // its neighbour keeps colour 3.
    QCOMPARE(qAlpha(third.pixel(0, 0)), 0);
    QCOMPARE(third.pixelColor(1, 0), GifBytes::colour(3));
    QVERIFY(!stage.element(2)->autoFillBackground());
    // Only a frame without see-through pixels may claim to cover what lies below.
    QVERIFY(!stage.element(2)->testAttribute(Qt::WA_OpaquePaintEvent));
    // Stated as an equivalence, so the check holds whether or not the opaque frame's pixmap ends
    // up with an alpha channel on this platform.
    QVERIFY(stage.element(0)->testAttribute(Qt::WA_OpaquePaintEvent)
            == !stage.element(0)->pixmap().hasAlphaChannel());
}

void TestAnimGifPlayer::tick_showsFramesThenHidesAllButElement0()
{
    Stage stage;
    stage.load(threeFrames());
    AnimGifPlayer& player = *stage.player;

    // What must hold after one tick: the current index, which added frames are visible, and the
    // delay now waited for.
    struct Expected {
        int beeld;
        bool shown1;
        bool shown2;
        int interval;
    };
    // Two full rounds: each tick adds the next frame and waits its delay; after
    // the last, all added frames vanish at once.
    const Expected steps[] = {{1, true, false, 50}, {2, true, true, 70}, {0, false, false, 30},
                              {1, true, false, 50}, {2, true, true, 70}, {0, false, false, 30}};
    for (const Expected& step : steps) {
        // Called directly in place of a timeout, so each pass of the loop is exactly one tick.
        player.tmrAnimGif_Timer();
        QCOMPARE(player.lngBeeld(), step.beeld);
        QVERIFY(!stage.element(0)->isHidden());
        QCOMPARE(stage.player->isShown(1), step.shown1);
        QCOMPARE(stage.player->isShown(2), step.shown2);
        QCOMPARE(player.tmrAnimGif->interval(), step.interval);
        // On screen: the green pixel of frame 2, the blue of frame 3, and the
        // first frame's red through frame 3's see-through pixel.
        QCOMPARE(stage.seen({3, 2}), GifBytes::colour(step.shown1 ? 2 : 1));
        // Frame 3 starts at (1,0), so (2,0) is its pixel (1,0), which is painted, and (1,0) is its
        // see-through pixel (0,0).
        QCOMPARE(stage.seen({2, 0}), GifBytes::colour(step.shown2 ? 3 : 1));
        QCOMPARE(stage.seen({1, 0}), GifBytes::colour(1));
    }
    QCOMPARE(player.lngLaatsteBeeld(), 2);
}

void TestAnimGifPlayer::tick_oneFrameKeepsElement0()
{
    Stage stage;
    stage.load(GifBytes::gif(2, 2, {Image{0, 0, 2, 2, 25}}));
    QCOMPARE(stage.elementCount(), 1);
    QCOMPARE(stage.player->lngLaatsteBeeld(), 0);

    // A value no frame has, so the 250 ms found below must have been set by the tick itself.
    stage.player->tmrAnimGif->setInterval(999);
    for (int k = 0; k < 3; ++k) {
        stage.player->tmrAnimGif_Timer();
        QCOMPARE(stage.player->lngBeeld(), 0);
        QVERIFY(!stage.element(0)->isHidden());
        QCOMPARE(stage.player->tmrAnimGif->interval(), 250);
    }
}

void TestAnimGifPlayer::resplit_removesOldElements()
{
    Stage stage;
    stage.load(threeFrames());
    // A QPointer turns null when its label is deleted. It is checked straight after the load, with
    // no event loop in between, so a deletion put off until later would fail.
    const QPointer<QLabel> old1 = stage.element(1);
    const QPointer<QLabel> old2 = stage.element(2);
    // Moves to frame index 1 first, so that the 0 expected after the second load proves a reset.
    stage.player->tmrAnimGif_Timer();

    stage.load(twoFrames());
    QVERIFY(old1.isNull());
    QVERIFY(old2.isNull());
    QCOMPARE(stage.elementCount(), 2);
    // Counts the labels on the window itself, which would reveal one that was dropped from the
    // list but not deleted.
    QCOMPARE(stage.window.findChildren<QLabel*>().size(), 2);
    QCOMPARE(stage.player->lngBeeld(), 0);
    QCOMPARE(stage.player->lngLaatsteBeeld(), 1);
    QCOMPARE(stage.element(0)->size(), QSize(6, 6));
    QCOMPARE(stage.element(1)->geometry(), QRect(kElement0 + QPoint(2, 1), QSize(2, 2)));
    QVERIFY(!stage.player->isShown(1));
    QCOMPARE(stage.player->tmrAnimGif->interval(), 40);
}

void TestAnimGifPlayer::sameFileAgain_startsOverWithTheSameElements()
{
    Stage stage;
    stage.load(threeFrames());
    // Copies the pointers, so the later comparison is about the same label objects and not just
    // the same number of them.
    const std::vector<QLabel*> before = stage.player->imgAnimGif;
    stage.player->tmrAnimGif_Timer();
    stage.player->tmrAnimGif_Timer();
    QCOMPARE(stage.seen({2, 0}), GifBytes::colour(3));

    // A new series: the same file, so the same elements, from the first frame.
    stage.player->LaadAnimGif(kPath);
    QVERIFY(stage.player->imgAnimGif == before);
    QCOMPARE(stage.player->lngBeeld(), 0);
    QCOMPARE(stage.player->lngLaatsteBeeld(), 2);
    QVERIFY(!stage.player->isShown(1) && !stage.player->isShown(2));
    QCOMPARE(stage.seen({2, 0}), GifBytes::colour(1));
    QVERIFY(stage.player->tmrAnimGif->isActive());
    QCOMPARE(stage.player->tmrAnimGif->interval(), 30);

    // Changed on disk, with the same size: split anew.
    stage.load(threeFrames(4));
    QCOMPARE(stage.elementCount(), 3);
    // The delay is a fixed-width field, so 4 instead of 3 changes the contents and not the length.
    // The player therefore cannot tell the two files apart by size alone.
    QVERIFY(stage.element(1) != before[1]);
    QCOMPARE(stage.player->tmrAnimGif->interval(), 40);
    QVERIFY(stage.services.dialogs.messages.isEmpty());
}

void TestAnimGifPlayer::missingFile_changesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("odd"); // what Fixtures::putOddFile puts at the path first, if anything
    QTest::newRow("empty path") << QString() << QString();
    QTest::newRow("no such file") << QStringLiteral("Beeld/weg.gif") << QString();
    QTest::newRow("a folder") << QStringLiteral("Beeld") << QString();
    // Nothing waits for a writer, and an endless device is not read.
    QTest::newRow("a FIFO") << QStringLiteral("Beeld/fifo.gif") << QStringLiteral("FIFO");
    QTest::newRow("link to /dev/zero") << QStringLiteral("Beeld/zero.gif") << QStringLiteral("link to /dev/zero");
}

void TestAnimGifPlayer::missingFile_changesNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, odd);
    Stage stage;
    if (!odd.isEmpty())
        QVERIFY(Fixtures::putOddFile(stage.services.path(path), odd));
    stage.load(threeFrames());
    stage.player->tmrAnimGif_Timer();
    const std::vector<QLabel*> before = stage.player->imgAnimGif;

    stage.player->LaadAnimGif(path);

    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    const FakeDialogs::Message& box = stage.services.dialogs.messages.first();
    QCOMPARE(box.text, QStringLiteral("Bestand niet gevonden."));
    QCOMPARE(box.style, 48);
    QCOMPARE(box.title, QStringLiteral("OEPS ! EEN FOUT !"));
    // The running animation keeps running where it was.
    QVERIFY(stage.player->tmrAnimGif->isActive());
    QVERIFY(stage.player->imgAnimGif == before);
    QCOMPARE(stage.player->lngBeeld(), 1);
    QVERIFY(stage.player->isShown(1));
}

void TestAnimGifPlayer::missingFile_laterRunBuildsNormally()
{
    Stage stage;
    stage.player->LaadAnimGif(kPath);
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    QVERIFY(!stage.player->tmrAnimGif->isActive());
    QVERIFY(stage.element0->pixmap().isNull());

    stage.load(threeFrames());
    // The messages add up over the test, so a count that stays at 1 means the second load reported
    // nothing.
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    QCOMPARE(stage.elementCount(), 3);
    QVERIFY(stage.player->tmrAnimGif->isActive());
}

void TestAnimGifPlayer::failure_stopsAndKeepsPlayerState_data()
{
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<int>("elements");
    QTest::addColumn<QSize>("element0Size");

    const QByteArray head = GifBytes::head(5, 5);
    const QByteArray first = GifBytes::frame(Image{0, 0, 5, 5, 9});
    QByteArray broken = GifBytes::frame(Image{0, 0, 1, 1, 9});
    // Index 18 follows from the layout: 8 bytes of graphic control block, then 10 bytes of image
    // descriptor, then this byte.
    broken[18] = char(0x0F); // LZW minimum code size beyond what GIF allows

    // The second chunk has a complete control block but the trailer follows at once, with no
    // image. Only the first frame's element remains.
    QTest::newRow("second chunk too short")
        << head + first + QByteArray("\x21\xF9\x04\x00\x07\x00\x00\x00\x3B", 9) << 1 << QSize(5, 5);
    // A good frame follows the broken one, and the count of 1 shows that splitting stops at the
    // failure and does not skip over it.
    QTest::newRow("second frame does not decode")
        << head + first + broken + GifBytes::frame(Image{0, 0, 1, 1, 9}) + QByteArray(1, char(0x3B))
        << 1 << QSize(5, 5);
    // Elements made before the failure stay: the first frame and one added frame give 2.
    QTest::newRow("third frame does not decode")
        << head + first + GifBytes::frame(Image{1, 1, 2, 2, 9}) + broken + QByteArray(1, char(0x3B))
        << 2 << QSize(5, 5);
    // Element 0 keeps the picture it had.
    QTest::newRow("first chunk too short") << head + QByteArray("\x21\xF9\x04\x00\x3B", 5) << 1
                                           << QSize(4, 3);
    QTest::newRow("not a GIF") << QByteArray("just some text, no picture") << 1 << QSize(4, 3);
    QTest::newRow("empty file") << QByteArray() << 1 << QSize(4, 3);
    // Far beyond what the element can show: refused before any frame is made.
    QTest::newRow("screen of 65535x100") << animFixture("huge_screen.gif") << 1 << QSize(4, 3);
    QTest::newRow("200 frames") << animFixture("many_frames.gif") << 1 << QSize(4, 3);
    QTest::newRow("LZW data of millions of pixels") << animFixture("lzw_bomb.gif") << 1 << QSize(4, 3);
    // The data begins with a picture that loads in other tests, so the length alone is the reason
    // for refusal: MaxBytes of padding plus the GIF itself is above the limit.
    QTest::newRow("larger than 1 MiB")
        << threeFrames() + QByteArray(GifSplitter::MaxBytes, char(0x3B)) << 1 << QSize(4, 3);
}

void TestAnimGifPlayer::refusedFile_gamePlaysOnWithTheNextGoodOne()
{
    Stage stage;
    stage.load(animFixture("huge_screen.gif"));
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    QVERIFY(!stage.player->tmrAnimGif->isActive());

    // As when the settings panel closes with the file mended.
    stage.load(threeFrames());
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    QCOMPARE(stage.elementCount(), 3);
    QVERIFY(stage.player->tmrAnimGif->isActive());
}

void TestAnimGifPlayer::limitsFollowElement0sDesignSize()
{
    // Three times the element's 71x46 each way is accepted, one pixel more is not,
    // and the element's size once a picture has resized it does not count.
    Stage stage;
    // 3 x 71 = 213 and 3 x 46 = 138. Accepting this picture also shrinks element 0 to 2x2 for the
    // next step.
    stage.load(GifBytes::gif(213, 138, {Image{0, 0, 2, 2, 4}}));
    QCOMPARE(stage.services.dialogs.messages.size(), 0);
    QCOMPARE(stage.element(0)->size(), QSize(2, 2));
    // If the limit followed the current 2x2 size, it would now be 6x6 and this picture would be
    // refused.
    stage.load(GifBytes::gif(213, 138, {Image{0, 0, 213, 138, 4}}));
    QCOMPARE(stage.services.dialogs.messages.size(), 0);
    // Element 0 is now 213 wide. A limit taken from that would be 639 and let 214 pass, so the
    // refusal shows that the design size still counts.
    stage.load(GifBytes::gif(214, 138, {Image{0, 0, 2, 2, 4}}));
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
}

void TestAnimGifPlayer::failure_stopsAndKeepsPlayerState()
{
    QFETCH(QByteArray, gif);
    QFETCH(int, elements);
    QFETCH(QSize, element0Size);

    Stage stage;
    stage.load(threeFrames());
    // Leaves the current index at 1 and the last index at 2, the values that must survive the
    // failed load.
    stage.player->tmrAnimGif_Timer();

    stage.load(gif);

    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    QCOMPARE(stage.services.dialogs.messages.first().text, QStringLiteral("Bestand niet gevonden."));
    QCOMPARE(stage.services.dialogs.messages.first().title, QStringLiteral("OEPS ! EEN FOUT !"));
    QCOMPARE(stage.services.dialogs.messages.first().style, 48);
    QVERIFY(!stage.player->tmrAnimGif->isActive());
    QCOMPARE(stage.player->lngBeeld(), 1);
    // Keeps the old picture's last index even where fewer elements are left, so the two can
    // disagree after a failure.
    QCOMPARE(stage.player->lngLaatsteBeeld(), 2);
    QCOMPARE(stage.elementCount(), elements);
    QCOMPARE(stage.element(0)->size(), element0Size);
    // Starts at 1 because element 0 stays visible. With one element there is nothing to check.
    for (int k = 1; k < elements; ++k)
        QVERIFY(!stage.player->isShown(k));
}

void TestAnimGifPlayer::interval_data()
{
    QTest::addColumn<int>("firstDelayCs");
    QTest::addColumn<int>("interval");

    QTest::newRow("70 ms") << 7 << 70;
    // 256 has a low byte of 0 and a high byte of 1, so reading only the low byte would give a
    // delay of 0.
    QTest::newRow("2560 ms") << 256 << 2560;
    // 3276 x 10 = 32760 still fits below 32767, while one hundredth more makes 32770.
    QTest::newRow("largest 16-bit") << 3276 << 32760;
    // Too long for the interval: the one from before stays (here the first split's 30 ms).
    QTest::newRow("beyond 16 bits") << 3277 << 30;
    // Very short delays play at 100 ms instead of spinning.
    QTest::newRow("0 ms") << 0 << 100;
    QTest::newRow("10 ms") << 1 << 100;
    QTest::newRow("20 ms") << 2 << 20;
}

void TestAnimGifPlayer::interval()
{
    QFETCH(int, firstDelayCs);
    QFETCH(int, interval);

    Stage stage;
    // Sets the interval to a known 30 ms, which the row with the too long delay expects to find
    // unchanged.
    stage.load(threeFrames());
    stage.load(threeFrames(firstDelayCs));

    QVERIFY(stage.player->tmrAnimGif->isActive());
    QCOMPARE(stage.player->tmrAnimGif->interval(), interval);
    // The label keeps the delay as the file gives it, also where the timer runs at another value:
    // 0 stays 0 while the interval is 100.
    QCOMPARE(AnimGifPlayer::delayOf(stage.element(0)), firstDelayCs * 10);
    // A full round comes back to element 0's delay, short ones raised alike.
    for (int k = 0; k < 3; ++k)
        stage.player->tmrAnimGif_Timer();
    // The expected value is worked out from element 0's delay and not taken from the column, since
    // the 30 ms in the row for 3277 is a leftover of the earlier load.
    QCOMPARE(stage.player->tmrAnimGif->interval(), AnimGifPlayer::intervalFor(firstDelayCs * 10));
}

void TestAnimGifPlayer::strayTickAfterFailure_staysInRange()
{
    Stage stage;
    stage.load(threeFrames());
    // Fails at the second chunk, which leaves one element while the last index is still 2 from the
    // picture before.
    stage.load(GifBytes::head(5, 5) + GifBytes::frame(Image{0, 0, 5, 5, 9})
               + QByteArray("\x21\xF9\x04\x00\x07\x00\x00\x00\x3B", 9));
    QCOMPARE(stage.elementCount(), 1);
    QCOMPARE(stage.player->lngLaatsteBeeld(), 2);

    // Four ticks are more than a full round of the old three frames. None may step to index 1 or
    // 2, where no element exists any more.
    for (int k = 0; k < 4; ++k) {
        stage.player->tmrAnimGif_Timer();
        QCOMPARE(stage.player->lngBeeld(), 0);
    }
}

void TestAnimGifPlayer::shippedDice_showEveryFrameAsStacked_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("design size") << 1.0;
    // A 1920 x 1080 screen: every frame scaled, with soft edges.
    QTest::newRow("zoomed") << 1080.0 / 560 - 40.0 / 560;
}

// Whatever paints the animation, the window shows at each step the stacked
// elements' pictures, the later over the earlier, over the window itself.
void TestAnimGifPlayer::shippedDice_showEveryFrameAsStacked()
{
    QFETCH(double, zoom);
    const double before = Zoom::factor();
    Zoom::setFactor(zoom);
    {
        Stage stage;
        stage.services.copyShipped(kPath);
        stage.player->LaadAnimGif(kPath);
        QVERIFY(stage.services.dialogs.messages.isEmpty());
        QVERIFY(stage.elementCount() > 2);

        // Two rounds: the step back to the first frame as well.
        for (int tick = 0; tick < 2 * stage.elementCount(); ++tick) {
            // The soft edges of the scaled frames, blended together once
            // instead of one over the other on the window, round a little
            // differently: at most three levels of 255 after eight frames.
            QVERIFY2(differenceFromStack(stage) <= 3, qPrintable(QStringLiteral("tick %1").arg(tick)));
            stage.player->tmrAnimGif_Timer();
        }
    }
    Zoom::setFactor(before);
}

// On X11 the X server shows the steps itself: what the display shows at each
// step must be the stacked pictures as well. Run again on an Xvfb of its own.
void TestAnimGifPlayer::shippedDice_onAnX11DisplayAsStacked()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        QProcess server;
        // The server picks a free display and names it on its output.
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        QVERIFY(server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
        const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("shippedDice_onAnX11DisplayAsStacked")});
        const bool finished = game.waitForFinished(120000);
        server.terminate();
        server.waitForFinished();
        QVERIFY(finished);
        QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, game.readAll().constData());
        return;
    }
    Stage stage;
    stage.services.copyShipped(kPath);
    stage.player->LaadAnimGif(kPath);
    stage.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    const auto onDisplay = [&stage] {
        QCoreApplication::processEvents();
        return stage.window.screen()->grabWindow(stage.window.winId()).toImage();
    };
    // Qt paints the window first, a moment after it is shown.
    QTRY_VERIFY_WITH_TIMEOUT(differenceFromStack(stage, onDisplay()) <= 3, 10000);
    // The first step on screen gives the animation its own window, which Qt
    // maps and paints a moment later.
    stage.player->tmrAnimGif_Timer();
    QTRY_VERIFY_WITH_TIMEOUT(differenceFromStack(stage, onDisplay()) <= 3, 10000);
    for (int tick = 1; tick < 2 * stage.elementCount(); ++tick) {
        stage.player->tmrAnimGif_Timer();
        QVERIFY2(differenceFromStack(stage, onDisplay()) <= 3, qPrintable(QStringLiteral("tick %1").arg(tick)));
    }
    // What lies beneath changes: the steps are shown over the new background.
    QPalette palette = stage.window.palette();
    palette.setColor(QPalette::Window, Qt::darkCyan);
    stage.window.setPalette(palette);
    QTRY_VERIFY_WITH_TIMEOUT(differenceFromStack(stage, onDisplay()) <= 3, 10000);
    for (int tick = 0; tick < stage.elementCount(); ++tick) {
        stage.player->tmrAnimGif_Timer();
        QVERIFY2(differenceFromStack(stage, onDisplay()) <= 3, qPrintable(QStringLiteral("new background, tick %1").arg(tick)));
    }
}

void TestAnimGifPlayer::damagedFileAfterTheDice_showsWhatIsLeft()
{
    Stage stage;
    stage.services.copyShipped(kPath);
    stage.player->LaadAnimGif(kPath);
    for (int tick = 0; tick < 3; ++tick)
        stage.player->tmrAnimGif_Timer();

    // Its third frame does not decode: the two before it stay, the timer stops.
    QByteArray broken = GifBytes::frame(Image{0, 0, 1, 1, 9});
    broken[18] = char(0x0F);
    stage.load(GifBytes::head(5, 5) + GifBytes::frame(Image{0, 0, 5, 5, 9})
               + GifBytes::frame(Image{1, 1, 2, 2, 9}) + broken + QByteArray(1, char(0x3B)));
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    QCOMPARE(stage.elementCount(), 2);
    QVERIFY(!stage.player->tmrAnimGif->isActive());
    QCOMPARE(differenceFromStack(stage), 0);
    stage.player->tmrAnimGif_Timer();
    QCOMPARE(differenceFromStack(stage), 0);

    // Mended: the dice roll again, as stacked.
    stage.services.copyShipped(kPath);
    stage.player->LaadAnimGif(kPath);
    QCOMPARE(stage.services.dialogs.messages.size(), 1);
    for (int tick = 0; tick < stage.elementCount(); ++tick) {
        QCOMPARE(differenceFromStack(stage), 0);
        stage.player->tmrAnimGif_Timer();
    }
}

// Labels and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(TestAnimGifPlayer)
#include "tst_animgifplayer.moc"
