/*
 * Checks the calculations behind a scrolling help text: the colour and height of a line, the
 * moment a pass ends, the background gradient, and the reading of the text file. Apart from the
 * file tests, which write into one shared temporary folder, the tests call HelpScroll's functions
 * with plain values or an image in memory, so no window is opened. Paired _data methods supply the
 * rows, mostly placed on both sides of a boundary.
 */
#include "Fixtures.h"

#include "help/HelpScroll.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestHelpScroll : public QObject {
    Q_OBJECT
private slots:
    void textColour_data();
    void textColour();
    void roundHalfEven_data();
    void roundHalfEven();
    void lineY();
    void passEnds_data();
    void passEnds();
    void gradient_data();
    void gradient();
    void readHelpText_data();
    void readHelpText();
    void readHelpText_noText_data();
    void readHelpText_noText();
    void readHelpText_keepsFirst3000Lines();

private:
    // Lives as long as the test object, so files stay behind between rows. Tests must therefore
    // overwrite a name or pick a new one.
    QTemporaryDir m_dir;
};

void TestHelpScroll::textColour_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");

    // The expected red and green fit y * 255 / 235, rounded: 100 gives 108.51 and so 109, and 235
    // gives exactly 255.
    QTest::newRow("31") << 31 << QColor(34, 34, 255);
    QTest::newRow("100") << 100 << QColor(109, 109, 255);
    QTest::newRow("200") << 200 << QColor(217, 217, 255);
    QTest::newRow("234") << 234 << QColor(254, 254, 255);
    QTest::newRow("235") << 235 << QColor(255, 255, 255);
    // The same sum would give 264.8 here, more than a colour channel can hold.
    QTest::newRow("244, capped") << 244 << QColor(255, 255, 255);
    QTest::newRow("245") << 245 << QColor(255, 255, 255);
    QTest::newRow("far below") << 5000 << QColor(255, 255, 255);
    // The text turns black at once here: one pixel lower, at 31, it is still blue with 34 for red
    // and green.
    QTest::newRow("30") << 30 << QColor(0, 0, 0);
    QTest::newRow("0") << 0 << QColor(0, 0, 0);
    QTest::newRow("above the top") << -40 << QColor(0, 0, 0);
}

void TestHelpScroll::textColour()
{
    QFETCH(int, y);
    QFETCH(QColor, colour);
    QCOMPARE(HelpScroll::textColour(y), colour);
}

void TestHelpScroll::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // A value halfway between two integers goes to the even one, so 0.5 drops to 0 while 1.5 rises
    // to 2. 2.51 is past halfway and simply goes to the nearest, 3.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("254.5") << 254.5 << 254;
    QTest::newRow("2.51") << 2.51 << 3;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
}

void TestHelpScroll::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(HelpScroll::roundHalfEven(value), rounded);
}

void TestHelpScroll::lineY()
{
    // Line 1 lies one line spacing (12 + 6) below the offset.
    QCOMPARE(HelpScroll::lineY(12, 1, 281), 299);
    QCOMPARE(HelpScroll::lineY(12, 3, 0), 54);
    // A negative offset is a text scrolled past the top: -100 + 2 * 18 = -64.
    QCOMPARE(HelpScroll::lineY(12, 2, -100), -64);
    // The extra 6 stays the same when the size changes: 2 * (10 + 6) = 32.
    QCOMPARE(HelpScroll::lineY(10, 2, 0), 32);
}

void TestHelpScroll::passEnds_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("ends");

    // Two conditions must hold together: the line is the last one, and it lies above -25. At
    // exactly -25 the pass still goes on.
    QTest::newRow("last line at -25") << -25 << 4 << 4 << false;
    QTest::newRow("last line at -26") << -26 << 4 << 4 << true;
    QTest::newRow("last line far above") << -5000 << 4 << 4 << true;
    QTest::newRow("last line still showing") << 10 << 4 << 4 << false;
    QTest::newRow("an earlier line at -26") << -26 << 3 << 4 << false;
}

void TestHelpScroll::passEnds()
{
    QFETCH(int, y);
    QFETCH(int, line);
    QFETCH(int, lineCount);
    QFETCH(bool, ends);
    QCOMPARE(HelpScroll::passEnds(y, line, lineCount), ends);
}

void TestHelpScroll::gradient_data()
{
    QTest::addColumn<QSize>("size");
    // On a few rows each row spans many bands, so the top row is only near #0000FF.
    QTest::addColumn<bool>("exactTop");
    QTest::newRow("help window") << QSize(561, 281) << true;
    QTest::newRow("tall") << QSize(3, 1000) << true;
    QTest::newRow("small") << QSize(7, 9) << false;
}

void TestHelpScroll::gradient()
{
    QFETCH(QSize, size);
    QFETCH(bool, exactTop);
    QImage image(size, QImage::Format_RGB32);
    // Grey has red and green in it, so a row left unpainted fails the checks for zero red and
    // green below.
    image.fill(QColor("#C0C0C0"));

    HelpScroll::TekenAchtergrond(image);

    // Whole-number fall in blue per row: 255 / 280 = 0 for the help window, 255 / 8 = 31 for the
    // image of 9 rows.
    const int slope = 255 / (size.height() - 1);
    if (exactTop)
        QCOMPARE(image.pixelColor(0, 0), QColor("#0000FF"));
    // For 9 rows this accepts 224 or more; for the two larger images the slope is 0, so it asks
    // for the full 255.
    QVERIFY(image.pixelColor(0, 0).blue() >= 255 - slope);
    QCOMPARE(image.pixelColor(0, size.height() - 1), QColor("#000000"));
    QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), QColor("#000000"));

    // Starting from full blue puts the top row under the same step limit as the others.
    int previous = 255;
    // Blue may stay level or fall, but not rise. The largest step allowed is 0 + 0 + 2 = 2 for 281
    // rows, and 31 + 9 + 2 = 42 for 9 rows.
    for (int y = 0; y < size.height(); ++y) {
        const QColor row = image.pixelColor(0, y);
        QCOMPARE(row.red(), 0);
        QCOMPARE(row.green(), 0);
        QVERIFY2(row.blue() <= previous, qPrintable(QStringLiteral("row %1").arg(y)));
        // Smooth: no step between rows larger than the slope and one band need.
        QVERIFY2(previous - row.blue() <= slope + 1275 / (15 * size.height()) + 2,
                 qPrintable(QStringLiteral("row %1").arg(y)));
        // The left and right edge must match, which shows that a row is painted across its full
        // width.
        QCOMPARE(image.pixelColor(size.width() - 1, y), row);
        previous = row.blue();
    }
    // Halfway down, blue should be about half. The margin is 3 for 281 rows and 28 + 3 = 31 for 9
    // rows, where one row covers much more of the fall.
    const int middle = image.pixelColor(0, size.height() / 2).blue();
    QVERIFY2(qAbs(middle - 128) <= 255 / size.height() + 3, qPrintable(QString::number(middle)));
}

void TestHelpScroll::readHelpText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << QByteArray("TAFIX\r\nOefen\r\n") << QStringList{"TAFIX", "Oefen"};
    QTest::newRow("no end on last line") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QByteArray("a\r\n\r\n\r\nb\r\n") << QStringList{"a", "", "", "b"};
    // The first CR ends "a"; the CR LF after it is one line end, which closes an empty line.
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("lone LF stays in the line") << QByteArray("a\nb\r\n") << QStringList{"a\nb"};
    // A line end on its own makes one empty line, whereas an empty file has no lines at all.
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The bytes 80, 93 and 94 are the euro sign and curly quotes in Windows-1252 but control
    // characters in Latin-1, so this row tells the two apart.
    QTest::newRow("Windows-1252")
        << QByteArray("caf\xE9 \x80 \x93ok\x94\r\n") << QStringList{QString::fromUtf8("café € “ok”")};
}

void TestHelpScroll::readHelpText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    const QString path = m_dir.filePath(QStringLiteral("Help.txt"));
    QFile file(path);
    // All rows use the same Help.txt, so it is emptied first; otherwise a short text would keep
    // the tail of a longer one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // QFile buffers what is written, so the file must be closed before readHelpText opens it by
    // its path.
    file.close();

    QCOMPARE(HelpScroll::readHelpText(path), lines);
}

void TestHelpScroll::readHelpText_noText_data()
{
    QTest::addColumn<QString>("what"); // "missing", or what Fixtures::putOddFile puts there
    QTest::newRow("missing file") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("link to a FIFO") << "link to a FIFO";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    QTest::newRow("link to /dev/urandom") << "link to /dev/urandom";
}

void TestHelpScroll::readHelpText_noText()
{
    // Nothing waits for a writer, and a device is not taken for a text.
    QFETCH(QString, what);
    // The row's name serves as the file name, which gives each odd file its own place. A slash
    // would be read as a folder, so "link to /dev/zero" becomes "link to _dev_zero".
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u'_'));
    if (what != QLatin1String("missing"))
        QVERIFY(Fixtures::putOddFile(path, what));
    QVERIFY(HelpScroll::readHelpText(path).isEmpty());
}

void TestHelpScroll::readHelpText_keepsFirst3000Lines()
{
    QByteArray bytes;
    // A hundred lines more than are kept, numbered so that the first and last line returned show
    // that the end was cut and not the beginning.
    for (int k = 1; k <= 3100; ++k)
        bytes += "regel " + QByteArray::number(k) + "\r\n";
    const QString path = m_dir.filePath(QStringLiteral("Lang.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const QStringList lines = HelpScroll::readHelpText(path);
    QCOMPARE(lines.size(), 3000);
    QCOMPARE(lines.first(), QStringLiteral("regel 1"));
    QCOMPARE(lines.last(), QStringLiteral("regel 3000"));
}

QTEST_MAIN(TestHelpScroll)
#include "tst_helpscroll.moc"
