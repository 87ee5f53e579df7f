// The teacher's class view: the grid of children against the tables, a
// child's page on a click, the class as PDF and CSV, the choice for the whole
// class, what it could not read, and the window whole on every screen.

#include "Fixtures.h"
#include "AccessibleTree.h"
#include "LayoutCheck.h"
#include "TestServices.h"

#include "base/Accessibility.h"
#include "base/Language.h"
#include "base/Look.h"
#include "base/PlayerName.h"
#include "base/ScreenFit.h"
#include "history/ClassFolder.h"
#include "history/ClassReader.h"
#include "history/ClassSync.h"
#include "history/ClassWriter.h"
#include "parents/ClassLook.h"
#include "parents/ClassReport.h"
#include "parents/ClassView.h"
#include "parents/DiplomaBox.h"
#include "parents/ProgressPage.h"
#include "practice/ClassOverview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using Fixtures::fileBytes;

// A series of table 7 with one fact wrong, 8 x 7 unless told otherwise, answered one too high. Its
// time is counted back from now, because the view measures what is recent by the real clock; a
// fixed date would drop out of the recent errors in time. n spaces the series ten minutes apart.
SeriesRecord series(const QString& name, int n, int wrongK = 8)
{
    SeriesRecord record;
    record.time = QDateTime::currentDateTime().addDays(-3).addSecs(600 * n);
    record.name = name;
    for (int k = 1; k <= 10; ++k) {
        const bool right = k != wrongK;
        record.exercises[k - 1] = {k, 7, QString::number(7 * k + (right ? 0 : 1)), right, 2500};
        record.score += right ? 1 : 0;
    }
    return record;
}

// A class folder in which Lotte played two series on pc1 and one on pc2, and
// Sam one on pc2.
struct Classroom {
    QTemporaryDir dir;
    // The last part of the path matters: the view makes the class's name of it, as in "Klas
    // 4B.pdf".
    QString folder() const { return dir.filePath(QStringLiteral("4B")); }
    QString history() const { return dir.filePath(QStringLiteral("geschiedenis.csv")); }
    // Writes as the given PC would, in a file under its host name and with a lock of its own
    // outside the class folder. A failing QCOMPARE leaves this helper and marks the test as
    // failed, but does not stop the test that called it.
    void send(const QString& host, const QList<SeriesRecord>& records) const
    {
        ClassWriter writer(folder(), ClassFolder::seriesFileName(host, QStringLiteral("leerling")),
                           dir.filePath(QStringLiteral("lock-") + host));
        QCOMPARE(writer.send(records), ClassWriter::Outcome::Sent);
    }
    // The same for diplomas, which have their own file per PC beside the series.
    void earned(const QString& host, const QList<Diploma>& diplomas) const
    {
        QCOMPARE(ClassWriter::writeDiplomas(folder(), ClassFolder::diplomaFileName(host, QStringLiteral("leerling")),
                                            diplomas),
                 ClassWriter::Outcome::Sent);
    }
    // The numbers the tests count on: Lotte has 3 series and 8 x 7 wrong in each; Sam has 1, with
    // 6 x 7 wrong and 8 x 7 right.
    Classroom()
    {
        QDir().mkpath(folder());
        send(QStringLiteral("pc1"), {series("Lotte", 1), series("Lotte", 2)});
        send(QStringLiteral("pc2"), {series("Lotte", 3), series("Sam", 4, 6)});
    }
};

struct View {
    // Declared before w, so the services are still there when the view that uses them is
    // destroyed.
    TestServices t;
    std::unique_ptr<ClassView> w;
    QStringList asked;
    // The path the faked file dialog gives back. It is read at the moment of asking, so a test
    // sets it just before the click; left empty it means cancelled.
    QString answer;
    // Returns with the folder read and shown, so tests may look at the grid straight away. A room
    // must therefore have its files, damaged ones too, before its View is made.
    View(const Classroom& room)
    {
        w = std::make_unique<ClassView>(t.services, room.folder(), room.history());
        // Takes the place of the file dialog, which would block the test, and keeps each suggested
        // path for checking.
        w->askPath = [this](const QString& suggestion, const QString&) {
            asked << suggestion;
            return answer;
        };
        w->show();
        // First the reading in the background has to end, then its result has to reach the window;
        // cmdPdf being enabled is the sign of the second.
        QVERIFY(w->sync().waitUntilIdle(5000));
        QTRY_VERIFY(w->cmdPdf->isEnabled());
    }
};

// A click on the box itself, where a child or a teacher clicks.
void clickBox(QCheckBox* box)
{
    // QTest clicks the middle of a widget by default, which in a wide check box can lie past its
    // text. Half the height in from the left edge lands on the box itself.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// Each row as name and number of series, such as "Lotte 3", so one comparison covers the names,
// the counts and their order.
QStringList rowsOf(const QTableWidget* grid)
{
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->verticalHeaderItem(row)->text() + QLatin1Char(' ') + grid->item(row, 0)->text();
    return rows;
}

} // namespace

class tst_ClassView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyChildIsARowWithItsSeriesFromEveryPc();
    void aCellSaysWhatItShowsToAScreenReader();
    void aClickOnAChildOpensItsProgressPage();
    void theClassGoesIntoAPdfAndACsv();
    void aFileThatCannotBeMadeIsTold();
    void theTeachersChoiceGoesToTheFolderAndComesBack();
    void everyPcsDiplomasShowOncePerChild_data();
    void everyPcsDiplomasShowOncePerChild();
    void aChildsDiplomaIsPrintedFromTheClassView();
    void whatCouldNotBeReadIsSaid_data();
    void whatCouldNotBeReadIsSaid();
    void thePdfHoldsAWholeClassOnOnePage_data();
    void thePdfHoldsAWholeClassOnOnePage();
    void wholeOnEveryScreen_data();
    void wholeOnEveryScreen();
};

void tst_ClassView::initTestCase()
{
    // Once for the whole run, before a view is made.
    Accessibility::install();
}

// Runs before each test and each data row. wholeOnEveryScreen() changes the language and the zoom,
// and the texts compared elsewhere are Dutch.
void tst_ClassView::init()
{
    Language::install(QStringLiteral("nl"));
    Look::useZoom(1.0);
}

void tst_ClassView::everyChildIsARowWithItsSeriesFromEveryPc()
{
    Classroom room;
    View v(room);
    QCOMPARE(rowsOf(v.w->tblClass), (QStringList{"Lotte 3", "Sam 1"}));
    // The number of series in column 0 and then ten tables, so column d is table d with no shift.
    QCOMPARE(v.w->tblClass->columnCount(), 11);
    QCOMPARE(v.w->tblClass->horizontalHeaderItem(7)->text(), QStringLiteral("7"));
    QCOMPARE(v.w->tblClass->horizontalHeaderItem(7)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("tafel 7"));
    // Table 7 was asked, table 3 never: grey and empty.
    QVERIFY(v.w->tblClass->item(0, 7)->text().endsWith(QStringLiteral("/10")));
    QCOMPARE(v.w->tblClass->item(0, 3)->text(), QString());
    QCOMPARE(v.w->tblClass->item(0, 3)->background().color(), QColor(QStringLiteral("#D9D9D9")));
    QCOMPARE(v.w->lblSummary->text(), QStringLiteral("2 kinderen, 4 reeksen."));
    // 8 x 7 was asked in all four series. Lotte had it wrong three times and Sam right once, hence
    // 3 of 4.
    QVERIFY(v.w->lblWrong->text().startsWith(QStringLiteral("8 x 7: 3 fout (4 keer gevraagd)")));
    QVERIFY(!v.w->lblProblems->isVisible());
}

void tst_ClassView::aCellSaysWhatItShowsToAScreenReader()
{
    Classroom room;
    View v(room);
    QCOMPARE(v.w->tblClass->item(1, 3)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Sam, tafel van 3: nog niet gevraagd"));
    QVERIFY(v.w->tblClass->item(1, 7)->data(Qt::AccessibleTextRole).toString().startsWith(
        QStringLiteral("Sam, tafel van 7: ")));
    QCOMPARE(v.w->tblClass->item(0, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Lotte: 3 reeksen"));
    // As the screen reader gets it: each cell says whose it is and which table.
    QAccessibleTableInterface* table = accessibleOf(v.w->tblClass)->tableInterface();
    QVERIFY(table);
    QAccessibleInterface* cell = table->cellAt(1, 3);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Sam, tafel van 3: nog niet gevraagd"));
    // Compared as text with an empty string, so that a failure prints what differs.
    QCOMPARE(whatDiffersFromTheScreen(v.w.get()).join('\n'), QString());
}

void tst_ClassView::aClickOnAChildOpensItsProgressPage()
{
    Classroom room;
    View v(room);
    QTableWidget* grid = v.w->tblClass;
    // visualItemRect() counts in the viewport's coordinates, so the click has to go to the
    // viewport and not to the grid.
    const QRect cell = grid->visualItemRect(grid->item(0, 7));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_VERIFY(v.w->childWindow() && v.w->childWindow()->isVisible());
    QCOMPARE(v.w->childWindow()->windowTitle(), QStringLiteral("Voortgang van Lotte"));
    const auto* page = v.w->childWindow()->findChild<ProgressPage*>();
    QVERIFY(page);
    // Three series from two PCs: the page has the child's whole history, not that of one PC.
    QVERIFY(page->lblSamenvatting->text().startsWith(QStringLiteral("3 reeksen gespeeld")));
    // By keyboard: Sam's row, then Enter.
    grid->setFocus();
    // The current cell alone opens nothing to wait for; it is Enter that changes the page from
    // Lotte to Sam.
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_COMPARE(v.w->childWindow()->windowTitle(), QStringLiteral("Voortgang van Sam"));
}

void tst_ClassView::theClassGoesIntoAPdfAndACsv()
{
    Classroom room;
    View v(room);
    v.answer = room.dir.filePath(QStringLiteral("klas.pdf"));
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.asked.size(), 1);
    // The suggestion carries the folder's name; the file itself goes to the path the faked dialog
    // answered with.
    QVERIFY(v.asked[0].endsWith(QStringLiteral("Klas 4B.pdf")));
    QVERIFY(fileBytes(v.answer).startsWith("%PDF"));
    QCOMPARE(v.t.dialogs.messages.size(), 1);
    // The message names the file that was made, so the teacher can find it.
    QVERIFY(v.t.dialogs.messages[0].text.contains(v.answer));

    v.answer = room.dir.filePath(QStringLiteral("klas.csv"));
    QTest::mouseClick(v.w->cmdCsv, Qt::LeftButton);
    const QList<QByteArray> lines = fileBytes(v.answer).split('\n');
    // A header, 100 facts for each of the two children, and the empty piece after the last line
    // end.
    QCOMPARE(lines.size(), 1 + 2 * 100 + 1);
    // After the fact come asked, right, wrong and slow: Lotte had 8 x 7 three times and wrong
    // three times. The line has no PC in it, as the series are taken together.
    QVERIFY(lines.contains("\"Lotte\",7,8 x 7,3,0,3,0,nee\r"));
    QVERIFY(lines.contains("\"Sam\",7,6 x 7,1,0,1,0,nee\r"));
    QCOMPARE(v.t.dialogs.messages.size(), 2);
    // Cancelled: nothing is written, nothing said.
    v.answer.clear();
    QTest::mouseClick(v.w->cmdCsv, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 2);
}

void tst_ClassView::aFileThatCannotBeMadeIsTold()
{
    Classroom room;
    View v(room);
    // A folder at the chosen path makes writing a file there fail for any user, also where
    // permissions would not stop it.
    QVERIFY(QDir().mkpath(room.dir.filePath(QStringLiteral("a folder.csv"))));
    v.answer = room.dir.filePath(QStringLiteral("a folder.csv"));
    QTest::mouseClick(v.w->cmdCsv, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 1);
    QVERIFY(v.t.dialogs.messages[0].text.contains(QStringLiteral("kon niet gemaakt worden")));
}

void tst_ClassView::theTeachersChoiceGoesToTheFolderAndComesBack()
{
    Classroom room;
    {
        // A scope of its own, so the first view is gone before the folder is read back: what comes
        // back can then come from the folder alone.
        View v(room);
        // A new view has tables 1 to 6 ticked, so these clicks untick them and leave none.
        for (int table : {1, 2, 3, 4, 5, 6})
            clickBox(v.w->chkTable[table - 1]);
        QTest::mouseClick(v.w->cmdChoose, Qt::LeftButton);
        // Compared at once: the refusal does not wait on the folder.
        QCOMPARE(v.w->lblChoice->text(), QStringLiteral("Kies minstens één tafel."));
        // Indexes count from 0, so these are tables 7 and 8.
        clickBox(v.w->chkTable[6]);
        clickBox(v.w->chkTable[7]);
        clickBox(v.w->chkSlimOefenen);
        QTest::mouseClick(v.w->cmdChoose, Qt::LeftButton);
        // Polled, because the choice is written to the folder before the text can say so.
        QTRY_COMPARE(v.w->lblChoice->text(),
                     QStringLiteral("Bewaard. Elke pc volgt deze keuze vanaf de volgende reeks."));
    }
    // A reader apart from the view, which sees what another PC would find in the folder. The
    // choice is tested for being there before it is used.
    ClassReader reader(room.folder());
    reader.refresh();
    QVERIFY(reader.choice());
    QCOMPARE(reader.choice()->tables, (QList<int>{7, 8}));
    QVERIFY(reader.choice()->slimOefenen);
    // The next time the view opens it shows the class's choice.
    View again(room);
    // Table 7 is not ticked in a view without a choice, as the clicks above show, so this tick
    // comes from the folder.
    QTRY_VERIFY(again.w->chkTable[6]->isChecked());
    QVERIFY(!again.w->chkTable[0]->isChecked());
    QVERIFY(again.w->chkSlimOefenen->isChecked());
}

void tst_ClassView::everyPcsDiplomasShowOncePerChild_data()
{
    // damage says what is wrong with pc3's file and said what the view must tell about it. An
    // empty said means that no problem may be shown: torn lines are passed over in silence, while
    // a file that cannot be used at all is named.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    QTest::newRow("none") << "" << "";
    QTest::newRow("junk") << "junk" << "tafix-diplomas_leerling@pc3.csv is geen bestand van Tafix";
    QTest::newRow("a FIFO") << "FIFO" << "tafix-diplomas_leerling@pc3.csv is geen gewoon bestand";
    QTest::newRow("a link") << "link" << "tafix-diplomas_leerling@pc3.csv is geen gewoon bestand";
    QTest::newRow("too big") << "huge" << "tafix-diplomas_leerling@pc3.csv is te groot en is niet gelezen";
    QTest::newRow("torn and hostile lines") << "torn" << "";
}

void tst_ClassView::everyPcsDiplomasShowOncePerChild()
{
    QFETCH(QString, damage);
    QFETCH(QString, said);
    Classroom room;
    // Lotte earned table 7 on pc1, and later again on pc2, whose files did
    // not know it yet; Sam earned table 3 on pc2.
    room.earned(QStringLiteral("pc1"), {{QStringLiteral("Lotte"), 7, QDate(2027, 1, 2)}});
    room.earned(QStringLiteral("pc2"),
                {{QStringLiteral("Sam"), 3, QDate(2027, 1, 4)}, {QStringLiteral("Lotte"), 7, QDate(2027, 1, 9)}});
    const QString bad = room.folder() + QLatin1Char('/') + ClassFolder::diplomaFileName("pc3", "leerling");
    // A whole and valid file, in which Sam earned table 6. The cases below leave it as it is, add
    // to it, or put it behind a link, so whether the 6 shows tells if the file was used.
    const QByteArray pc3 = DiplomaFile::header() + DiplomaFile::toLine({QStringLiteral("Sam"), 6, QDate(2027, 1, 3)});
    if (damage.isEmpty() || damage == QLatin1String("junk") || damage == QLatin1String("huge")
        || damage == QLatin1String("torn")) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The junk starts with a good line but has no header, so the file is refused as a whole.
        // The huge one is sound at the start but longer than MaxBytes. The torn one adds table 11,
        // 30 February, a line without a date and one cut off halfway: none of them may show, and
        // the 6 before them must.
        if (damage == QLatin1String("junk"))
            file.write(QByteArray("6,2027-01-03,\"Sam\"\r\n") + QByteArray(1000, 'j'));
        else if (damage == QLatin1String("huge"))
            file.write(pc3 + QByteArray(DiplomaFile::MaxBytes, 'x'));
        else if (damage.isEmpty())
            file.write(pc3);
        else
            file.write(pc3 + "11,2027-01-03,\"Sam\"\r\n3,2027-02-30,\"Lotte\"\r\n7,not a date\r\n4,2027-01-0");
    } else if (damage == QLatin1String("FIFO")) {
        // Opening a FIFO to read waits until someone writes to it, and nobody does here. The view
        // has to see what kind of file it is first, or View would time out in its wait.
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
    } else if (damage == QLatin1String("link")) {
        // The file behind the link is valid and lies outside the class folder, so being a link is
        // the one reason to refuse it.
        const QString elsewhere = room.dir.filePath(QStringLiteral("elders.csv"));
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pc3);
        file.close();
        QVERIFY(QFile::link(elsewhere, bad));
    }
    View v(room);
    QTableWidget* grid = v.w->tblClass;
    // A star on the tables earned, on whichever PC; the count of what is known now beside it.
    QCOMPARE(grid->item(0, 7)->text().left(1), QStringLiteral("\u2605"));
    QVERIFY(grid->item(0, 7)->text().endsWith(QStringLiteral("/10")));
    // Sam was never asked table 3, so there is no count and the star stands alone. For table 7 it
    // is the other way round: a count and no star.
    QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("\u2605"));
    QVERIFY(!grid->item(1, 7)->text().contains(QStringLiteral("\u2605")));
    // The day it was first earned.
    const QString firstDay = QLocale().toString(QDate(2027, 1, 2), QLocale::ShortFormat);
    // 2 January from pc1, not the 9th from pc2. The format follows the locale of the machine, so
    // the expected text is made with the same one.
    QVERIFY2(grid->item(0, 7)->data(Qt::AccessibleTextRole).toString().endsWith(
                 QStringLiteral(", tafeldiploma op %1").arg(firstDay)),
             qPrintable(grid->item(0, 7)->data(Qt::AccessibleTextRole).toString()));
    // Sam's table 6 stands in pc3's file, which is read when it is whole and when just some of its
    // lines are bad.
    const bool sixToo = damage.isEmpty() || damage == QLatin1String("torn");
    QStringList lines;
    for (int i = 0; i < v.w->lstDiplomas->count(); ++i)
        lines << v.w->lstDiplomas->item(i)->text();
    // In order of table, not of day: 3, earned on the 4th, comes before 6, earned on the 3rd. The
    // no-break space keeps a table and its day on one line.
    const QString sam = QStringLiteral("Sam: 3\u00A0(%1)").arg(QLocale().toString(QDate(2027, 1, 4), QLocale::ShortFormat))
                        + (sixToo ? QStringLiteral(", 6\u00A0(%1)").arg(QLocale().toString(QDate(2027, 1, 3),
                                                                                             QLocale::ShortFormat))
                                  : QString());
    QCOMPARE(lines, (QStringList{QStringLiteral("Lotte: 7\u00A0(%1)").arg(firstDay), sam}));
    // This line decides for the rows with an empty said, as a text always contains the empty
    // string; the next one tells the damaged files apart.
    QCOMPARE(v.w->lblProblems->isVisible(), !said.isEmpty());
    QVERIFY2(v.w->lblProblems->text().contains(said), qPrintable(v.w->lblProblems->text()));
}

void tst_ClassView::aChildsDiplomaIsPrintedFromTheClassView()
{
    Classroom room;
    // Sam's table 3 is the one diploma in the class, so the list has one line, and row 0 is his.
    room.earned(QStringLiteral("pc2"), {{QStringLiteral("Sam"), 3, QDate(2027, 1, 4)}});
    View v(room);
    // No diploma yet: the list says so, and opens nothing.
    QCOMPARE(v.w->lstDiplomas->count(), 1);
    // Sam's line, then Enter: Sam's page with the diploma to print under it.
    QListWidget* list = v.w->lstDiplomas;
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(v.w->childWindow() && v.w->childWindow()->isVisible());
    QCOMPARE(v.w->childWindow()->windowTitle(), QStringLiteral("Voortgang van Sam"));
    // Looked up once and used again below for Lotte.
    auto* box = v.w->childWindow()->findChild<DiplomaBox*>();
    QVERIFY(box);
    QVERIFY(!box->chkDiplomaVenster); // the child's window is this PC's to switch, in Voortgang
    QCOMPARE(box->cboDiplomas->count(), 1);
    QVERIFY(box->cboDiplomas->itemText(0).startsWith(QStringLiteral("tafel van 3: ")));
    v.answer = room.dir.filePath(QStringLiteral("diploma.pdf"));
    QTest::mouseClick(box->cmdDiplomaAfdrukken, Qt::LeftButton);
    // The box asks for its path through the view's askPath, so the suggestion ends up in the same
    // list.
    QVERIFY(v.asked.last().endsWith(QStringLiteral("Diploma tafel van 3 Sam.pdf")));
    QVERIFY(fileBytes(v.answer).startsWith("%PDF"));
    QCOMPARE(v.t.dialogs.messages.size(), 1);
    QVERIFY(v.t.dialogs.messages[0].text.contains(v.answer));
    // Lotte, by a click in the grid, has none to print.
    const QRect cell = v.w->tblClass->visualItemRect(v.w->tblClass->item(0, 7));
    QTest::mouseClick(v.w->tblClass->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_COMPARE(v.w->childWindow()->windowTitle(), QStringLiteral("Voortgang van Lotte"));
    // The same box as Sam's: the child window is kept and filled anew, so his diploma must be gone
    // from it and the button switched off.
    QCOMPARE(box->cboDiplomas->count(), 0);
    QVERIFY(!box->cmdDiplomaAfdrukken->isEnabled());
}

void tst_ClassView::whatCouldNotBeReadIsSaid_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    // The folder being gone has a row too. There the text speaks of the folder, not of a file.
    QTest::newRow("a FIFO") << "FIFO" << "tafix-reeksen_leerling@pc3.csv is geen gewoon bestand";
    QTest::newRow("junk") << "junk" << "tafix-reeksen_leerling@pc3.csv is geen bestand van Tafix";
    QTest::newRow("no folder") << "no folder" << "is niet te vinden of niet te openen";
}

void tst_ClassView::whatCouldNotBeReadIsSaid()
{
    QFETCH(QString, damage);
    QFETCH(QString, said);
    Classroom room;
    const QString bad = room.folder() + QLatin1Char('/') + ClassFolder::seriesFileName("pc3", "leerling");
    if (damage == QLatin1String("FIFO")) {
        // As with the diplomas, reading this would wait for a writer that never comes.
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0644), 0);
    } else if (damage == QLatin1String("junk")) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A megabyte without a header or a single line end.
        file.write(QByteArray(1024 * 1024, 'j'));
    } else {
        // Done before the view is made, so it never sees the folder.
        QVERIFY(QDir(room.folder()).removeRecursively());
    }
    View v(room);
    // No polling needed: View has already waited until the reading was over.
    QVERIFY(v.w->lblProblems->isVisible());
    QVERIFY2(v.w->lblProblems->text().contains(said), qPrintable(v.w->lblProblems->text()));
    // One bad file does not cost the others: Lotte and Sam still show. Without the folder there is
    // nothing to show, and the grid is empty.
    QCOMPARE(v.w->tblClass->rowCount(), damage == QLatin1String("no folder") ? 0 : 2);
}

void tst_ClassView::thePdfHoldsAWholeClassOnOnePage_data()
{
    QTest::addColumn<int>("children");
    QTest::newRow("a class of 30") << 30;
    QTest::newRow("two classes together, 60") << 60;
}

void tst_ClassView::thePdfHoldsAWholeClassOnOnePage()
{
    QFETCH(int, children);
    QList<SeriesRecord> records;
    QList<Diploma> diplomas;
    for (int i = 0; i < children; ++i) {
        // Padded to two digits, so the names are equally long and differ from 00 on.
        const QString name = QStringLiteral("Kind met een lange naam %1").arg(i, 2, 10, QLatin1Char('0'));
        records << series(name, i);
        // Every table earned: the longest list of diplomas a class can have.
        for (int d = 1; d <= 10; ++d)
            diplomas << Diploma{name, d, QDate(2027, 1, 1).addDays(d)};
    }
    // Made from records in memory, without a folder: this test is about the space on the page.
    const ClassOverview overview(records, QDateTime::currentDateTime(), diplomas);
    const ClassReport report(QStringLiteral("/school/4B"), overview, QDateTime::currentDateTime());
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("x.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    QPainter painter(&writer);
    // The part of the A4 sheet within the margins of 15 mm, in dots at 300 to the inch. The report
    // has to stay inside it.
    const QRectF page(painter.viewport());
    // paint() returns where it put each part, by name, so the layout can be checked without
    // reading the PDF back.
    const QMap<QString, QRectF> places = report.paint(painter, page);
    painter.end();
    // The name of the part is printed on failure, as the loop alone would not tell which one ran
    // off the page.
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        QVERIFY2(page.contains(it.value()), qPrintable(it.key()));
    // From top to bottom, each part has to end before the next begins, so a long list of children
    // may not run into what follows it.
    QVERIFY(places.value("tafels").bottom() < places.value("legende").top());
    QVERIFY(places.value("legende").bottom() < places.value("fouten kop").top());
    QVERIFY(places.value("fouten").bottom() < places.value("diploma's kop").top());
    // QMap::value() gives an empty rectangle for a name it does not have, so this also fails when
    // the diplomas were not painted.
    QVERIFY(places.value("diploma's").height() > 0);
}

void tst_ClassView::wholeOnEveryScreen_data()
{
    // The rows come with the columns language, factor and screen that the test fetches.
    addEveryScreenRows();
}

void tst_ClassView::wholeOnEveryScreen()
{
    QFETCH(QString, language);
    QFETCH(double, factor);
    // Whether a text fits depends on the width of its letters, so without the expected fonts the
    // outcome would say nothing about the view.
    QFETCH(QSize, screen);
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QSKIP("Liberation fonts are not installed");
    // In the place of what init() set; the next init() puts it back.
    Language::install(language);
    Look::useZoom(factor);
    Classroom room;
    QList<SeriesRecord> many;
    // i % 10 + 1 moves the wrong fact through 1 to 10, so the children do not all miss the same
    // one.
    for (int i = 0; i < 28; ++i)
        many << series(QStringLiteral("Kind %1").arg(i), 10 + i, i % 10 + 1);
    // A name as long as a child may type it must not push the tables away.
    many << series(QString(PlayerName::MaxLength, QLatin1Char('W')), 40);
    room.send(QStringLiteral("pc3"), many);
    View v(room);
    // 28 children, the long name, and Lotte and Sam from the room itself.
    QCOMPARE(v.w->tblClass->rowCount(), 31);
    // Room for a window frame: 2 on the left, right and bottom and 30 for the title bar. The
    // window may thus be at most the screen less 4 wide and less 32 high.
    const QMargins frame(2, 30, 2, 2);
    v.w->resize(ScreenFit::centred(v.w->wantedSize(), QRect(QPoint(), screen), frame).size());
    QVERIFY(v.w->width() + frame.left() + frame.right() <= screen.width());
    QVERIFY(v.w->height() + frame.top() + frame.bottom() <= screen.height());
    // Lets the new size reach the layout before positions are read from it.
    QApplication::processEvents();
    // Every column in view: only the rows of a big class may scroll.
    const QTableWidget* grid = v.w->tblClass;
    // Both are needed: the scroll bar shows that the grid does not have to scroll sideways, the
    // loop which column would fall off if one did.
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    for (int column = 0; column < grid->columnCount(); ++column)
        QVERIFY2(grid->columnViewportPosition(column) + grid->columnWidth(column) <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("column %1").arg(column)));
    // On a small screen the other controls may not squeeze the grid to less than five rows.
    QVERIFY(grid->viewport()->height() >= 5 * grid->rowHeight(0));
    // A cell holds its widest text, a table earned and known whole, without
    // cutting it short: the text and the margins the style keeps around it.
    const int textMargin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // From 1, as column 0 holds the number of series and not a table.
    for (int d = 1; d <= 10; ++d)
        QVERIFY(QFontMetrics(grid->font()).horizontalAdvance(ClassLook::widestCell()) + 2 * textMargin
                < grid->columnWidth(d));
    // Joined to one string, so a failure lists the controls that do not fit.
    QCOMPARE(controlsThatDoNotFit(v.w.get()).join(','), QString());
    // The keyboard's ring lies over the control it marks, as it should.
    QStringList overlapping = overlappingControls(v.w.get());
    // Just the pairs with the ring are dropped; two controls that overlap each other still fail
    // the test.
    overlapping.removeIf([](const QString& pair) { return pair.contains(QLatin1String("focusRing")); });
    QCOMPARE(overlapping.join(','), QString());
}

// The view, its fonts and its screen reader texts need a full QApplication.
QTEST_MAIN(tst_ClassView)
#include "tst_classview.moc"
