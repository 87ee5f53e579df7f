// The zoom factor: how it is chosen, and that no picture turns soft with it.

#include "TestServices.h"

#include "anim/AnimGifPlayer.h"
#include "base/Algemeen.h"
#include "base/Look.h"
#include "base/ScreenArea.h"
#include "app/TafixApp.h"
#include "base/Zoom.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "info/frmGebruik.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks which zoom factor comes out for a screen or a request, and what the windows do with it.
// One group of tests works on numbers alone: rows of screen sizes, arguments or output modes go
// through Zoom and ScreenArea, and the results are held against exact values or bounds. The other
// group builds the real windows and measures their widgets. The factor set through Look::useZoom
// outlives a test, so those tests set it before they build a window, and cleanup sets it back.
// Functions ending in _data supply the rows for the test of the same name.
class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void playAreaFillsTheScreen_data();
    void playAreaFillsTheScreen();
    void unknownPanelsLeaveRoomForDesktops_data();
    void unknownPanelsLeaveRoomForDesktops();
    void neverSmallerThanTheDesignByItself();
    void askedOnTheCommandLineOrInTheEnvironment_data();
    void askedOnTheCommandLineOrInTheEnvironment();
    void placesAndFontsFollowTheFactor();
    void noPictureIsStretchedPastItsSource_data();
    void noPictureIsStretchedPastItsSource();
    void screenIsMeasuredInTheWindowsPixels_data();
    void screenIsMeasuredInTheWindowsPixels();
};

void TestZoom::cleanup()
{
    // QtTest calls this after every test function and every data row, also after a failure, so no
    // test starts with the factor of the one before.
    Look::useZoom(1.0);
}

// Rows need screens that hold the play area at factor 1 with the reserved room, since forScreen
// does not go below 1 and the fit would fail on smaller ones.
void TestZoom::playAreaFillsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("panelsKnown");
    QTest::newRow("800x600") << QSize(800, 600) << true;
    QTest::newRow("1280x720") << QSize(1280, 720) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << true;
    QTest::newRow("1920x1040 beside a panel") << QSize(1920, 1040) << true;
    // Wayland reports the whole output, panels and all.
    QTest::newRow("wayland 1366x768") << QSize(1366, 768) << false;
    QTest::newRow("wayland 1920x1080") << QSize(1920, 1080) << false;
    QTest::newRow("wayland 3840x2160 at scale 2") << QSize(1920, 1080) << false;
    QTest::newRow("wayland 1024x768") << QSize(1024, 768) << false;
}

void TestZoom::playAreaFillsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(bool, panelsKnown);
    const double factor = Zoom::forScreen(screen, panelsKnown);
    // With known panels only the height of a title bar is kept free. With unknown ones
    // kUnknownPanels is taken off both width and height.
    const QSize reserved = panelsKnown ? QSize(0, Zoom::kTitleBar) : Zoom::kUnknownPanels;
    const double width = Zoom::kPlayArea.width() * factor + reserved.width();
    const double height = Zoom::kPlayArea.height() * factor + reserved.height();
    // The small margin takes up floating-point rounding where a side fits exactly.
    QVERIFY2(width <= screen.width() + 1e-6 && height <= screen.height() + 1e-6,
             qPrintable(QStringLiteral("%1 x %2 does not fit").arg(width).arg(height)));
    // One side must come within half a pixel of the screen. Together with the check above this
    // makes the factor the largest one that fits.
    QVERIFY2(qAbs(width - screen.width()) < 0.5 || qAbs(height - screen.height()) < 0.5,
             qPrintable(QStringLiteral("%1 x %2 leaves room on both sides").arg(width).arg(height)));
}

void TestZoom::unknownPanelsLeaveRoomForDesktops_data()
{
    // The client area a maximised window gets: on weston (its panel and Qt's
    // own title bar) as measured; on GNOME (a 32 px top bar and Qt's title
    // bar) and Plasma (a 44 px panel and a 30 px title bar the compositor
    // draws) from those sizes.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("clientArea");
    QTest::newRow("weston 1366x768") << QSize(1366, 768) << QSize(1360, 703);
    QTest::newRow("weston 1920x1080") << QSize(1920, 1080) << QSize(1914, 1015);
    QTest::newRow("GNOME 1366x768") << QSize(1366, 768) << QSize(1360, 703);
    // 1080 less the 44 of the panel and the 30 of the title bar leaves 1006; the full width stays
    // free.
    QTest::newRow("Plasma 1920x1080") << QSize(1920, 1080) << QSize(1920, 1006);
}

void TestZoom::unknownPanelsLeaveRoomForDesktops()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, clientArea);
    const double factor = Zoom::forScreen(screen, false);
    QVERIFY(Zoom::kPlayArea.width() * factor <= clientArea.width());
    QVERIFY(Zoom::kPlayArea.height() * factor <= clientArea.height());
    // Yet the game still fills most of the screen.
    QVERIFY(Zoom::kPlayArea.height() * factor >= 0.8 * clientArea.height());
}

// The factor stops at 1 even where the screen is smaller than the play area, as at 640x480. Only
// an explicit request, such as the 0.75 among the rows below, goes under it.
void TestZoom::neverSmallerThanTheDesignByItself()
{
    QCOMPARE(Zoom::forScreen(QSize(800, 600)), 1.0);
    QCOMPARE(Zoom::forScreen(QSize(800, 570)), 1.0);
    QCOMPARE(Zoom::forScreen(QSize(640, 480)), 1.0);
}

void TestZoom::askedOnTheCommandLineOrInTheEnvironment_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    // 0 can stand for "nothing asked" because a value that small is refused as a factor anyway, as
    // the row with 0.1 shows.
    QTest::addColumn<double>("expected"); // 0: nothing asked
    const QString program = QStringLiteral("tafix");
    QTest::newRow("nothing") << QStringList{program} << QString() << 0.0;
    QTest::newRow("option") << QStringList{program, "--zoom", "1.5"} << QString() << 1.5;
    QTest::newRow("option with =") << QStringList{program, "--zoom=2.25"} << QString() << 2.25;
    QTest::newRow("environment") << QStringList{program} << QString("0.75") << 0.75;
    QTest::newRow("option before environment") << QStringList{program, "--zoom", "2"} << QString("3") << 2.0;
    QTest::newRow("option without value") << QStringList{program, "--zoom"} << QString() << 0.0;
    QTest::newRow("not a number") << QStringList{program, "--zoom", "groot"} << QString() << 0.0;
    QTest::newRow("too small") << QStringList{program, "--zoom", "0.1"} << QString() << 0.0;
    // The limits hold for the environment as well as for the option.
    QTest::newRow("too large") << QStringList{program} << QString("40") << 0.0;
    QTest::newRow("other arguments passed over")
        << QStringList{program, "--onbekend", "woord", "-x", "--voortgang", "--zoom", "1.25"} << QString() << 1.25;
    // The first option settles the matter even when it is refused: 9 is too large, and neither the
    // later 2 nor the 3 from the environment takes its place.
    QTest::newRow("first option decides") << QStringList{program, "--zoom=9", "--zoom=2"} << QString("3") << 0.0;
    // The first argument is the program's name and is skipped, even if it looks like the option.
    QTest::newRow("program name is no option") << QStringList{"--zoom=2"} << QString() << 0.0;
}

void TestZoom::askedOnTheCommandLineOrInTheEnvironment()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(double, expected);
    // The environment's value is handed over as a string, so the rows need not change the real
    // environment of the process.
    const std::optional<double> asked = Zoom::asked(arguments, environment);
    QCOMPARE(asked.value_or(0.0), expected);
}

void TestZoom::placesAndFontsFollowTheFactor()
{
    TestServices t;
    Look::useZoom(1.5);
    // There are 15 twips to a pixel at factor 1, so 12000 twips are 800 pixels, and 1200 at 1.5.
    QCOMPARE(twips(12000), 1200);
    QCOMPARE(twips(8400), 840);
    TafixApp app(t.services);
    // The width of 1575 twips is 105 pixels, or 157.5 at factor 1.5, and becomes 158. The height
    // of 735 twips goes from 49 to 73.5 and becomes 74.
    frmTafix& w = app.tafix();
    // cmdStarten: 1200,600 1575 x 735 twips, Arial 18 bold.
    QCOMPARE(w.cmdStarten->geometry(), QRect(120, 60, 158, 74));
    QCOMPARE(w.cmdStarten->font().pointSizeF(), 27.0);
    // 15.75 points are 21 pixels; zoomed, the text takes the whole pixel size below.
    QCOMPARE(QFontInfo(w.txtAntwoord1->font()).pixelSize(), 31);

    // Maximised, the play area sits in the middle of the window.
    w.show();
    // The window is shown first because Qt holds back the resize event of a hidden widget until it
    // is shown.
    w.resize(1600, 1000);
    // The play area is 1200x840 at this factor. Half of the 400 and 160 pixels left over gives
    // 200,80, and the button moves along from 120,60 to 320,140.
    QCOMPARE(Look::playOrigin(&w), QPoint(200, 80));
    QCOMPARE(w.cmdStarten->pos(), QPoint(320, 140));

    Look::useZoom(1.0);
    QCOMPARE(twips(12000), 800);
    QCOMPARE(twips(7), 0);
    QCOMPARE(twips(1065), 71);
}

void TestZoom::noPictureIsStretchedPastItsSource_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2.25") << 2.25;
    QTest::newRow("3") << 3.0;
}

// Brings up as many pictures as it can, collects their labels in shown, and compares the size each
// is drawn at with the size of its source.
void TestZoom::noPictureIsStretchedPastItsSource()
{
    QFETCH(double, factor);
    Look::useZoom(factor);
    TestServices t;
    // The shipped pictures must be in place before TafixApp is built, since the main window's
    // pictures are checked straight after.
    for (const QString& name : QDir(QStringLiteral(TAFIX_SOURCE_DIR "/data/Beeld")).entryList(QDir::Files))
        t.copyShipped(QStringLiteral("Beeld/") + name);
    TafixApp app(t.services);
    Algemeen::strNaam = QStringLiteral("Anne");

    // Every picture of the main window: start picture, die, animation, a dog,
    // a face and the toolbar.
    frmTafix& w = app.tafix();
    w.show();
    QCOMPARE(w.imgDobbelsteen->size(), QSize(Zoom::pixels(50), Zoom::pixels(46)));
    // The animation's frames are separate labels that share one object name, so they are looked up
    // as a list.
    const QList<QLabel*> frames = w.findChildren<QLabel*>(QStringLiteral("imgAnimGif_0"));
    QVERIFY(frames.size() > 6);
    // The last frames redraw the right die only, 36 pixels of the design to the right.
    QCOMPARE(frames.last()->x() - w.imgAnimGif0->x(), Zoom::pixels(36));
    // Only pointers are collected here. The labels are measured at the end, with the pictures they
    // hold by then.
    QList<QLabel*> shown = w.findChildren<QLabel*>();
    QTest::mouseClick(w.cmdStarten, Qt::LeftButton);
    // The timer handlers are called directly, so the test does not wait for the timers to run out.
    w.tmrDobbelsteen1_Timer();
    w.tmrTijd_Timer();
    QVERIFY(w.img02->isVisible());
    w.cmdGetal1_Click(0);
    // Whether the answer is right does not matter here, only that checking it brings up
    // imgControle.
    QTest::keyClicks(w.txtAntwoord1, QStringLiteral("1"));
    QTest::mouseClick(w.cmdControleer, Qt::LeftButton);
    QVERIFY(w.imgControle->isVisible());
    shown << w.img01 << w.img02 << w.imgControle;

    app.start();
    // QTRY_VERIFY keeps the event loop running until the picture is there, as it need not be set
    // when start returns.
    QTRY_VERIFY(app.intro()->imgKlempo->pixmap().width() > 0);
    shown << app.intro()->imgKlempo;
    // info and einde stay in scope until the end of the function, because shown holds pointers to
    // their labels.
    frmGebruik info(t.services, &w);
    shown << info.imgKlempo;
    frmEinde einde(t.services);
    shown << einde.imgEinde;

    // Labels without a picture are skipped below, so the count guards against a loop that passes
    // because it measured next to nothing.
    int pictures = 0;
    for (QLabel* label : std::as_const(shown)) {
        if (label->pixmap().isNull())
            continue;
        ++pictures;
        // Without the property toSize gives an invalid size, which fails the next check before it
        // can be used as a divisor.
        const QSize source = label->property(Look::kSourceSize).toSize();
        QVERIFY2(source.isValid(), qPrintable(label->objectName() + ": shown without its source size"));
        // Counted in the screen's physical pixels: a label 50 wide at a device pixel ratio of 2 is
        // drawn 100 wide.
        const QSizeF drawn = QSizeF(label->size()) * label->devicePixelRatioF();
        const double stretch = std::max(drawn.width() / source.width(), drawn.height() / source.height());
        // Enlarging by up to a quarter is allowed. A picture drawn 150 pixels wide needs a source
        // at least 120 wide.
        QVERIFY2(stretch <= 1.25, qPrintable(QStringLiteral("%1: %2 x %3 drawn from %4 x %5")
                                                 .arg(label->objectName()).arg(drawn.width()).arg(drawn.height())
                                                 .arg(source.width()).arg(source.height())));
    }
    // start picture, die, animation frames, dog, face, six icons, two logos, end picture
    QVERIFY2(pictures >= 20, qPrintable(QString::number(pictures)));
}

// This may stand before the last two methods, since the class declaration above already names
// them.
QTEST_MAIN(TestZoom)
void TestZoom::screenIsMeasuredInTheWindowsPixels_data()
{
    // reported is the size to be corrected, mode the output's size in its own pixels, scale a
    // whole number, and laidOut the expected result.
    QTest::addColumn<QSize>("reported");
    QTest::addColumn<QSize>("mode");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("laidOut");
    // GNOME's mutter names a scaled output by its monitor's pixels; a
    // maximised window there is the mode's size divided by the scale.
    QTest::newRow("mutter, 4K at scale 2") << QSize(3840, 2160) << QSize(3840, 2160) << 2 << QSize(1920, 1080);
    QTest::newRow("mutter, 4K at scale 3") << QSize(3840, 2160) << QSize(3840, 2160) << 3 << QSize(1280, 720);
    QTest::newRow("KWin, 4K at scale 2") << QSize(1920, 1080) << QSize(3840, 2160) << 2 << QSize(1920, 1080);
    // 3840 / 2560 is 1.5, but the scale arrives as 2. The reported size already differs from the
    // mode and must stay; dividing the mode by 2 would give 1920, which is too small.
    QTest::newRow("fractional 1.5, sent as 2") << QSize(2560, 1440) << QSize(3840, 2160) << 2 << QSize(2560, 1440);
    QTest::newRow("not scaled") << QSize(1366, 768) << QSize(1366, 768) << 1 << QSize(1366, 768);
}

void TestZoom::screenIsMeasuredInTheWindowsPixels()
{
    QFETCH(QSize, reported);
    QFETCH(QSize, mode);
    QFETCH(int, scale);
    QFETCH(QSize, laidOut);
    // The position is left at 0,0, as the rows vary only in mode and scale.
    const QSize measured = ScreenArea::deviceIndependent(reported, {QPoint(), mode, scale});
    QCOMPARE(measured, laidOut);
    // The play area the factor gives fits the screen the window really gets.
    const double factor = Zoom::forScreen(measured, false);
    QVERIFY(factor * Zoom::kPlayArea.width() <= laidOut.width());
    QVERIFY(factor * Zoom::kPlayArea.height() <= laidOut.height());
}

#include "tst_zoom.moc"
