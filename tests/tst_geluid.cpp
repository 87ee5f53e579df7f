/*
 * Checks that a sound is loaded from the Geluid folder byte for byte, and that a name with no
 * usable sound behind it gives an empty image. Most tests come in pairs: the _data method fills
 * the rows, and Qt Test runs the method of the same name once for each. The loading tests build
 * their own TestServices, write files through it and pass its folders to LaadGeluid; the trimming
 * test calls trimSpaces directly on bytes in memory.
 */
#include "Fixtures.h"
#include "TestServices.h"

#include "media/Geluid.h"

#include <QtTest>

class TestGeluid : public QObject {
    Q_OBJECT
private slots:
    void loadsTheFileByteForByte_data();
    void loadsTheFileByteForByte();
    void missingOrEmptyFilesGiveAnEmptyImage_data();
    void missingOrEmptyFilesGiveAnEmptyImage();
    void oddFilesGiveAnEmptyImage_data();
    void oddFilesGiveAnEmptyImage();
    void trimsOnlyFillerBeyondTheDeclaredLength_data();
    void trimsOnlyFillerBeyondTheDeclaredLength();
    void aReplacedFileIsReadAgain();
};

void TestGeluid::loadsTheFileByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("plain wav") << Fixtures::wav(22050, 0.1, 440);
    // The last sample is 0x20 0x20: the sound must still play whole.
    QTest::newRow("wav ending in spaces") << Fixtures::wav(22050, 0.1, 440, true);
    QByteArray withSpace = Fixtures::wav(22050, 0.05, 440);
    // A space between other bytes must survive, since trimming may touch the ends only.
    withSpace[100] = ' ';
    QTest::newRow("space inside") << withSpace;
}

void TestGeluid::loadsTheFileByteForByte()
{
    QFETCH(QByteArray, file);
    TestServices t;
    t.writeFile("Geluid/goed.wav", file);
    const QByteArray image = Geluid::LaadGeluid(t.services.folders, "goed.wav");
    QCOMPARE(image.size(), file.size());
    QCOMPARE(image, file);
    QVERIFY(image.startsWith("RIFF"));
}

void TestGeluid::missingOrEmptyFilesGiveAnEmptyImage_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("asked");
    QTest::newRow("missing file") << "Geluid/goed.wav" << "fout.wav";
    QTest::newRow("empty file") << "Geluid/leeg.wav" << "leeg.wav";
    // Writing map/x makes map a folder, so the name asked for exists but is not a file.
    QTest::newRow("a folder") << "Geluid/map/x" << "map";
}

void TestGeluid::missingOrEmptyFilesGiveAnEmptyImage()
{
    QFETCH(QString, written);
    QFETCH(QString, asked);
    TestServices t;
    // Only the missing-file row gets a real sound, under another name than the one asked for; the
    // other rows write no bytes.
    t.writeFile(written, written.endsWith("goed.wav") ? Fixtures::wav(8000, 0.01, 440) : QByteArray());
    QVERIFY(Geluid::LaadGeluid(t.services.folders, asked).isEmpty());
}

void TestGeluid::oddFilesGiveAnEmptyImage_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("link to a FIFO") << "link to a FIFO";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    QTest::newRow("link to /dev/urandom") << "link to /dev/urandom";
}

void TestGeluid::oddFilesGiveAnEmptyImage()
{
    // Nothing waits for a writer, and an endless device is not read.
    QFETCH(QString, what);
    TestServices t;
    t.writeFile("Geluid/fout.wav", Fixtures::wav(8000, 0.01, 440));
    QVERIFY(Fixtures::putOddFile(t.path("Geluid/goed.wav"), what));
    QVERIFY(Geluid::LaadGeluid(t.services.folders, "goed.wav").isEmpty());
}

void TestGeluid::trimsOnlyFillerBeyondTheDeclaredLength_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray sound = Fixtures::wav(8000, 0.01, 440, true);
    // The sound itself ends in spaces, so the cut has to come at the declared length and not at
    // the last byte that isn't a space.
    QTest::newRow("filler after the image goes") << sound + QByteArray(700, ' ') << sound;
    QTest::newRow("declared bytes stay") << sound << sound;
    // Without a wav header there is no declared length to respect, so both ends are stripped.
    QTest::newRow("not a wav: spaces at both ends go") << QByteArray("  abc  ") << QByteArray("abc");
    QTest::newRow("only spaces") << QByteArray(10, ' ') << QByteArray();
}

void TestGeluid::trimsOnlyFillerBeyondTheDeclaredLength()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, expected);
    QCOMPARE(Geluid::trimSpaces(image), expected);
}

void TestGeluid::aReplacedFileIsReadAgain()
{
    TestServices t;
    t.writeFile("Geluid/goed.wav", Fixtures::wav(8000, 0.01, 440));
    const QByteArray first = Geluid::LaadGeluid(t.services.folders, "goed.wav");
    // Same name, but twice the length and pitch: an image remembered by name from the first load
    // would make both results equal.
    t.writeFile("Geluid/goed.wav", Fixtures::wav(8000, 0.02, 880));
    const QByteArray second = Geluid::LaadGeluid(t.services.folders, "goed.wav");
    QVERIFY(first != second);
    QCOMPARE(second, Fixtures::wav(8000, 0.02, 880));
}

QTEST_GUILESS_MAIN(TestGeluid)
#include "tst_geluid.moc"
