// The user's settings file: every choice comes back as it was kept, files of
// older copies read as before, and no damage to the file's place (a link, a
// FIFO, a huge file, a stale or a held lock) hangs the game, changes another
// file or loses a choice another copy kept.

#include "FileDamage.h"
#include "TestServices.h"

#include "base/Language.h"
#include "base/Settings.h"
#include "game/TableChoice.h"
#include "parents/SlimOefenenBox.h"
#include "parents/frmVoortgang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTest>

#include <thread>

namespace {

// The text behind every planted link. Its table 7 is neither the default choice nor a table the
// damage test keeps or writes, so a read that follows a link shows up in the result, and a write
// that follows one changes these bytes.
const QByteArray kShellFile = "#!/bin/sh\n# a parent's own script\n[dobbelsteen]\ntafels=7\ntaal=fr\nexit 0\n";

// Tests write raw bytes here and read them back through t.settings, so this must stay the same
// place as t.settings.path().
const QString kFile = QStringLiteral("config/tafix/tafix.conf");
const QString kTarget = QStringLiteral("notes/script.sh");

// A settings file that keeps the table of 7 and French, padded with empty
// lines to the given size, or stretched to it without data (a sparse file).
void putPadded(const TestServices& t, qint64 size, bool sparse)
{
    // These 42 bytes stand at the front, well within the limit. A reader that merely cut a large
    // file off at the limit would still find table 7, so getting the defaults shows that the whole
    // file was refused.
    const QByteArray text = "[General]\ntaal=fr\n\n[dobbelsteen]\ntafels=7\n";
    t.writeFile(kFile, sparse ? text : text + QByteArray(size - text.size(), '\n'));
    // Growing the file by resize takes almost no disk space for the 2 GiB row. The result is not
    // looked at here; the caller compares the size instead.
    if (sparse)
        QFile::resize(t.path(kFile), size);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each row. The class has no fields, so nothing passes from one row to the next through it.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void everyChoiceComesBackAsItWasKept_data();
    void everyChoiceComesBackAsItWasKept();
    void slimOefenenIsKeptForEachChildAlone_data();
    void slimOefenenIsKeptForEachChildAlone();
    void filesOfOlderCopiesReadAsBefore_data();
    void filesOfOlderCopiesReadAsBefore();
    void aChangeKeepsWhatItDoesNotKnow();
    void aFileTooLargeGivesTheDefaults_data();
    void aFileTooLargeGivesTheDefaults();
    void damagedPlaceIsLeftAsItIs_data();
    void damagedPlaceIsLeftAsItIs();
    void twoWritersAtOnceLoseNothing();
    void parentsWindowSaysWhenAChoiceCannotBeKept_data();
    void parentsWindowSaysWhenAChoiceCannotBeKept();
};

void TestSettings::everyChoiceComesBackAsItWasKept_data()
{
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<QString>("language");
    // Kept apart from the tables written, because reading gives a tidied list.
    QTest::addColumn<QList<int>>("readTables");
    QTest::newRow("one table, French") << QList<int>{7} << "fr" << QList<int>{7};
    QTest::newRow("all ten, English") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "en"
                                      << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // 9, 3, 9 comes back as 3, 9: sorted, with the double one dropped.
    QTest::newRow("unsorted, twice, Dutch") << QList<int>{9, 3, 9} << "nl" << QList<int>{3, 9};
    // 0 and 11 both lie outside 1 to 10, so no table is left. The write still reports success, and
    // the read falls back to the defaults.
    QTest::newRow("none valid gives the plain die") << QList<int>{0, 11} << "fr" << TableChoice::defaults();
}

void TestSettings::everyChoiceComesBackAsItWasKept()
{
    QFETCH(QList<int>, tables);
    QFETCH(QString, language);
    QFETCH(QList<int>, readTables);
    TestServices t;
    // The starting point: without a choice kept, the tables are the defaults and the language is
    // an empty string.
    QCOMPARE(TableChoice::read(t.settings), TableChoice::defaults());
    QCOMPARE(Language::saved(t.settings), QString());
    QVERIFY(TableChoice::write(t.settings, tables));
    QVERIFY(Language::save(t.settings, language));
    QVERIFY(TableChoice::writeSlimOefenen(t.settings, QStringLiteral("Anna"), true));
    // Read by another object, as the game reads what the parents' window kept.
    const Settings other(t.settings.path());
    // All three choices are checked after the last write, so a save that drops what an earlier one
    // kept is caught.
    QCOMPARE(TableChoice::read(other), readTables);
    QCOMPARE(Language::saved(other), language);
    QVERIFY(TableChoice::slimOefenen(other, QStringLiteral("Anna")));
    // A file QSettings itself reads the same way.
    const QSettings plain(t.settings.path(), QSettings::IniFormat);
    // QSettings files a key without a group under [General], so the plain name taal finds it.
    QCOMPARE(plain.value(QStringLiteral("taal")).toString(), language);
}

void TestSettings::slimOefenenIsKeptForEachChildAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Anna";
    QTest::newRow("diacritic") << "Élise";
    QTest::newRow("comma and space") << "Mo de Vries, jr.";
    // Each of these means something in a settings file: a slash parts groups, an equals sign ends
    // the key, a semicolon starts a comment, brackets name a group and %20 reads as a space.
    // Unescaped, the name would come back as another key or not at all.
    QTest::newRow("characters of the file format") << "a/b=c;d[e]\"%20\\";
    QTest::newRow("beyond Latin-1") << "Ζωή 名前";
    QTest::newRow("leading space") << " Bram";
}

void TestSettings::slimOefenenIsKeptForEachChildAlone()
{
    QFETCH(QString, name);
    TestServices t;
    QVERIFY(TableChoice::write(t.settings, {3, 4}));
    // Off before the write, so the value read after it can only come from that write.
    QVERIFY(!TableChoice::slimOefenen(t.settings, name));
    QVERIFY(TableChoice::writeSlimOefenen(t.settings, name, true));
    QVERIFY(TableChoice::slimOefenen(t.settings, name));
    // Another child, or the same name written otherwise, is not turned on.
    QVERIFY(!TableChoice::slimOefenen(t.settings, QStringLiteral("Anna2")));
    // Anna is asked for as ANNA. A name already in capitals is tried in small letters, since its
    // upper case would be the name itself and the check would wrongly fail.
    QVERIFY(!TableChoice::slimOefenen(t.settings, name.toUpper() == name ? name.toLower() : name.toUpper()));
    QVERIFY(TableChoice::writeSlimOefenen(t.settings, QStringLiteral("Anna2"), true));
    QVERIFY(TableChoice::writeSlimOefenen(t.settings, name, false));
    QVERIFY(!TableChoice::slimOefenen(t.settings, name));
    QVERIFY(TableChoice::slimOefenen(t.settings, QStringLiteral("Anna2")));
    // Four changes to the children's choices have passed over the file by now, and the tables must
    // have survived them all.
    QCOMPARE(TableChoice::read(t.settings), (QList<int>{3, 4}));
}

void TestSettings::filesOfOlderCopiesReadAsBefore_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<QString>("language");
    // The names that must read as turned on. In the first row the É is escaped twice: %25 stands
    // for a percent sign, so %25C3%2589lise becomes %C3%89lise, and C3 89 are the UTF-8 bytes of
    // É.
    QTest::addColumn<QStringList>("slim");
    // As the game wrote it with QSettings before this class.
    QTest::newRow("written by the game") << QByteArray("[General]\ntaal=fr\n\n[dobbelsteen]\ntafels=3 7 9\n\n"
                                                       "[slimoefenen]\nAnna=aan\n%25C3%2589lise=aan\n")
                                         << QList<int>{3, 7, 9} << "fr" << QStringList{"Anna", "Élise"};
    QTest::newRow("only the tables") << QByteArray("[dobbelsteen]\ntafels=2 5 10\n") << QList<int>{2, 5, 10}
                                     << QString() << QStringList();
    // Differs from the game's own output in its comment line, CRLF line ends, spaces around the
    // equals sign and order of groups. A carriage return left on the value would make the language
    // differ from en.
    QTest::newRow("edited by hand on Windows") << QByteArray("; keuze\r\n[dobbelsteen]\r\ntafels = 4 6\r\n\r\n"
                                                             "[General]\r\ntaal = en\r\n")
                                               << QList<int>{4, 6} << "en" << QStringList();
    QTest::newRow("not a settings file") << QByteArray("\x01\x02garbage\n=") << TableChoice::defaults()
                                         << QString() << QStringList();
    QTest::newRow("empty") << QByteArray() << TableChoice::defaults() << QString() << QStringList();
}

void TestSettings::filesOfOlderCopiesReadAsBefore()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, tables);
    QFETCH(QString, language);
    QFETCH(QStringList, slim);
    TestServices t;
    // The bytes go in past the Settings class, so reading is tested without help from its own
    // writer.
    t.writeFile(kFile, text);
    QCOMPARE(TableChoice::read(t.settings), tables);
    QCOMPARE(Language::saved(t.settings), language);
    for (const QString& name : slim)
        QVERIFY2(TableChoice::slimOefenen(t.settings, name), qPrintable(name));
    // No row names Bram, so he must be off until the write below.
    QVERIFY(!TableChoice::slimOefenen(t.settings, QStringLiteral("Bram")));
    // And the next change keeps what was there.
    QVERIFY(TableChoice::writeSlimOefenen(t.settings, QStringLiteral("Bram"), true));
    // For the garbage and empty rows this means that adding a child brings no other tables and no
    // language along.
    QCOMPARE(TableChoice::read(t.settings), tables);
    QCOMPARE(Language::saved(t.settings), language);
    for (const QString& name : slim)
        QVERIFY2(TableChoice::slimOefenen(t.settings, name), qPrintable(name));
}

void TestSettings::aChangeKeepsWhatItDoesNotKnow()
{
    TestServices t;
    // A key a later copy of the game may keep, beside the ones known here.
    t.writeFile(kFile, "[General]\nklasmap=/srv/klas 3\n\n[dobbelsteen]\ntafels=8\n");
    // Owner-only, so that a save which puts a new file in place with the usual permissions is
    // noticed.
    QVERIFY(QFile::setPermissions(t.settings.path(), QFile::ReadOwner | QFile::WriteOwner));
    // Read back rather than compared with the flags set above, because Qt also reports the current
    // user's rights, which were not named there.
    const QFile::Permissions own = QFile::permissions(t.settings.path());
    QVERIFY(Language::save(t.settings, QStringLiteral("en")));
    QCOMPARE(t.settings.value(QStringLiteral("klasmap")), QStringLiteral("/srv/klas 3"));
    QCOMPARE(TableChoice::read(t.settings), QList<int>{8});
    // The file keeps its permissions, and nothing is left beside it.
    QCOMPARE(QFile::permissions(t.settings.path()), own);
    QCOMPARE(QDir(QFileInfo(t.settings.path()).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"tafix.conf"});
}

void TestSettings::aFileTooLargeGivesTheDefaults_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<QList<int>>("tables");
    // The limit itself is still accepted; only a larger file is refused.
    QTest::newRow("at the limit") << qint64(Settings::MaxBytes) << false << QList<int>{7};
    QTest::newRow("one byte past it") << qint64(Settings::MaxBytes + 1) << false << TableChoice::defaults();
    // Read whole, this one would take gigabytes of memory before the name prompt.
    QTest::newRow("2 GiB") << (qint64(2) << 30) << true << TableChoice::defaults();
}

void TestSettings::aFileTooLargeGivesTheDefaults()
{
    QFETCH(qint64, size);
    QFETCH(bool, sparse);
    QFETCH(QList<int>, tables);
    TestServices t;
    putPadded(t, size, sparse);
    QCOMPARE(QFileInfo(t.settings.path()).size(), size);
    QCOMPARE(TableChoice::read(t.settings), tables);
    // A refused file must lose its language along with its tables; half a file is never used.
    QCOMPARE(Language::saved(t.settings), tables == TableChoice::defaults() ? QString() : QStringLiteral("fr"));
    // A parent's next choice makes it a settings file again.
    QVERIFY(TableChoice::write(t.settings, {4}));
    QCOMPARE(TableChoice::read(t.settings), QList<int>{4});
    // The padding has to go as well: a file saved at its old size would sit at the limit or past
    // it, and the choice could be unreadable the next time.
    QVERIFY(QFileInfo(t.settings.path()).size() < Settings::MaxBytes);
}

void TestSettings::damagedPlaceIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("damage");
    // Whether a write must succeed in that place. Where it must not, it has to say so by returning
    // false.
    QTest::addColumn<bool>("writable");
    QTest::newRow("no folder") << "no folder" << true;
    // An empty lock, as a copy killed while saving leaves it: taken at once.
    QTest::newRow("killed while saving") << "killed" << true;
    QTest::newRow("held by another copy") << "lock held" << false;
    QTest::newRow("link at the file") << "link at file" << false;
    QTest::newRow("link at the lock") << "link at lock" << false;
    QTest::newRow("link at the folder") << "folder link" << false;
    // Opening a FIFO for reading normally waits for a writer, so a reader that does not look first
    // would hang here.
    QTest::newRow("FIFO") << "FIFO" << false;
    QTest::newRow("folder at the file") << "folder" << false;
    QTest::newRow("file at the folder") << "file at folder" << false;
    QTest::newRow("read-only") << "read-only" << false;
}

void TestSettings::damagedPlaceIsLeftAsItIs()
{
    QFETCH(QString, damage);
    QFETCH(bool, writable);
    TestServices t;
    // Table 2 here, 7 in the link's target and 5, 6 in the write: whichever list is read tells
    // where it came from.
    const QByteArray kept = "[dobbelsteen]\ntafels=2\n";
    t.writeFile(kFile, kept);
    const QString target = t.path(kTarget);
    t.writeFile(kTarget, kShellFile);
    FileDamage place(t.settings.path(), target);
    QVERIFY(place.apply(damage));
    // Taken after the damage is done. isFile() looks through a link and is true for one that
    // points at the script, hence the second test.
    const bool regular = QFileInfo(t.settings.path()).isFile() && !QFileInfo(t.settings.path()).isSymLink();

    // Never read through a link or from a FIFO: the target's table 7 stays unseen.
    QCOMPARE(TableChoice::read(t.settings), regular ? QList<int>{2} : TableChoice::defaults());
    QCOMPARE(TableChoice::write(t.settings, {5, 6}), writable);
    place.release();
    QCOMPARE(t.readFile(kTarget), kShellFile);
    QVERIFY(!QFileInfo(target).isSymLink());
    if (writable) {
        QCOMPARE(TableChoice::read(t.settings), (QList<int>{5, 6}));
        QVERIFY(!QFileInfo::exists(t.settings.path() + QStringLiteral(".lock")));
        QVERIFY(!QFileInfo::exists(t.settings.path() + QStringLiteral(".k1LL3d")));
    } else if (regular) {
        // A refused write leaves the old file byte for byte, not just readable.
        QCOMPARE(t.readFile(kFile), kept);
    }
}

void TestSettings::twoWritersAtOnceLoseNothing()
{
    // Two writers (the game and the parents' window beside it), each through
    // its own object, each keeping choices of its own at the same time.
    TestServices t;
    constexpr int kEach = 25;
    // Each thread fills only its own row, and the rows are read after both joins, so no lock is
    // needed.
    bool kept[2][kEach] = {};
    // The outcome is only noted here and checked later in the test's own thread, because a failing
    // QVERIFY just returns from the function it stands in and would not end the test.
    auto writer = [&](int who) {
        Settings settings(t.settings.path());
        for (int i = 0; i < kEach; ++i)
            kept[who][i] = TableChoice::writeSlimOefenen(settings, QStringLiteral("kind %1-%2").arg(who).arg(i), true);
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    first.join();
    second.join();
    // A write may be refused while the other writer is busy, so the successes are counted rather
    // than all 50 expected.
    int written = 0;
    for (int who = 0; who < 2; ++who) {
        for (int i = 0; i < kEach; ++i) {
            // Every choice said to be kept is there.
            if (kept[who][i]) {
                ++written;
                QVERIFY2(TableChoice::slimOefenen(t.settings, QStringLiteral("kind %1-%2").arg(who).arg(i)),
                         qPrintable(QStringLiteral("kind %1-%2").arg(who).arg(i)));
            }
        }
    }
    // One writer can keep at most 25, so 26 or more proves that both got through.
    QVERIFY(written > kEach);
}

void TestSettings::parentsWindowSaysWhenAChoiceCannotBeKept_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("link at the file") << "link at file";
    QTest::newRow("held by another copy") << "lock held";
}

void TestSettings::parentsWindowSaysWhenAChoiceCannotBeKept()
{
    QFETCH(QString, damage);
    TestServices t;
    // The messages below are compared as Dutch text, so the language is fixed before the window is
    // made.
    Language::install(QStringLiteral("nl"));
    QVERIFY(QFile::copy(QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/progress.csv"),
                        t.path(QStringLiteral("geschiedenis.csv"))));
    const QString target = t.path(kTarget);
    t.writeFile(kTarget, kShellFile);
    t.writeFile(kFile, "[dobbelsteen]\ntafels=1 2 3 4 5 6\n");
    // The damage is in place before the window is built, so the window opens on it as well as
    // saving to it.
    FileDamage place(t.settings.path(), target);
    QVERIFY(place.apply(damage));

    frmVoortgang window(t.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString notKept = QStringLiteral("De keuze kon niet bewaard worden.");
    QTest::mouseClick(window.chkTafel[7], Qt::LeftButton);
    QCOMPARE(window.lblTafelsUitleg->text(), notKept);
    window.cboTaal->setFocus();
    // On a closed combo box this key picks the next entry, which sets off the save.
    QTest::keyClick(window.cboTaal, Qt::Key_Down);
    QCOMPARE(window.lblTaalUitleg->text(), notKept);
    // A disabled frame would ignore the click below, and the missing message would then point to
    // the wrong cause.
    QVERIFY(window.fraSlimOefenen->isEnabled());
    QCheckBox* slim = window.fraSlimOefenen->chkSlimOefenen;
    // Clicked near the left edge, on the box itself: a check box does not react in the empty space
    // past its label, where the middle of a wide one may fall.
    QTest::mouseClick(slim, Qt::LeftButton, {}, QPoint(10, slim->height() / 2));
    QCOMPARE(window.fraSlimOefenen->lblSlimVolgende->text(), notKept);
    place.release();
    // None of the three refused choices may have reached the script through the link.
    QCOMPARE(t.readFile(kTarget), kShellFile);
}

// The window test needs a QApplication, which this macro makes when the program is built with Qt
// Widgets.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
