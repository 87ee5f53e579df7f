/*
 * Plays the multiplication game through its main window and checks what the player sees, hears and
 * gets stored. Each test builds its own GameDriver, which holds the window, the app object and
 * fake services for dialogs, sound, music, random numbers and files. A series goes from roll to
 * answer ten times: the roll shows an exercise, the answer marks its row and adds points. The easy
 * level ends there, while the hard level still asks for the sum of the products; the score is
 * stored at that end. With the die fixed at 4, most expected products are four times the
 * multiplier.
 */
#include "Contrast.h"
#include "Fixtures.h"
#include "GameDriver.h"

#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "scores/frmScores1.h"
#include "media/frmMuziek.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// Expected texts after an answer with more exercises to follow. They are compared whole, so the CR
// LF pairs count too.
const QString kPrima = "Je hebt het antwoord JUIST ingetikt.\r\n\r\nProbeer de volgende oefening eens.\r\n"
                       "Klik op de knop 'Rollen'.";
const QString kFout = "Je hebt het antwoord NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n\r\n"
                      "Probeer de volgende oefening eens.\r\nKlik op de knop 'Rollen'.";

// One main window on fake services. Every die roll gives r = 0.5, a 4.
using Game = GameDriver;
} // namespace

// No slot relies on what an earlier one left behind; the player's name, which lives outside the
// window, is set by the test that needs it.
class TestFrmTafix : public QObject {
    Q_OBJECT
private slots:
    void loadStepShowsTheStartOfASeries();
    void startPictureIsDecodedAgainOnlyWhenItsFileChanged();
    void oddPictureFilesLeaveTheGamePlayable_data();
    void oddPictureFilesLeaveTheGamePlayable();
    void titleRotatesEveryTick();
    void rollShowsTheScoreAndTheNextExercise();
    void easySeries_data();
    void easySeries();
    void hardSeriesEndsWithTheSum_data();
    void hardSeriesEndsWithTheSum();
    void seriesEndPutsTheScoreInTheTopTen_data();
    void seriesEndPutsTheScoreInTheTopTen();
    void noEleventhAnswerAfterAnEasySeries();
    void resetInTheMiddleOfASeriesStartsAgain();
    void resetDuringARollKeepsTheDieTurning();
    void switchingLevelMidSeriesFillsTheOtherList();
    void answerBoxTakesOnlyDigits_data();
    void answerBoxTakesOnlyDigits();
    void enterPressesJuist();
    void answeredRowsStayReadableOnGreenAndRed();
    void soundFollowsTheSoundOption();
    void dogPictureCountsUpAndJumpsAfterFourteen();
    void settingsPanelClosingStartsANewSeriesAtTheChosenLevel();
    void musicPanelPlaysTheChosenTuneOnlyAfterOk();
    void musicIconSwitchesTheMusic();
};

void TestFrmTafix::loadStepShowsTheStartOfASeries()
{
    Game g;
    frmTafix& w = *g.w;
    // No title tick has come yet, so the name is not in the title.
    QCOMPARE(w.windowTitle(), QString("- "));
    QVERIFY(w.img01->isVisible());
    QVERIFY(!w.img02->isVisible());
    QVERIFY(w.cmdStarten->isVisible() && w.cmdStarten->isEnabled());
    QVERIFY(w.lblOpdracht->isVisible());
    QCOMPARE(w.lblOpdracht->text(), QString("Laat de dobbelsteen rollen."));
    for (int i = 0; i < 10; ++i) {
        QVERIFY(!w.cmdGetal1[i]->isVisible());
        QVERIFY(!w.lblGetal1[i]->isVisible());
        QVERIFY(w.cmdGetal1[i]->styleSheet().contains("#00FFFF"));
        QCOMPARE(w.txtOplossing[i], QString("0"));
    }
    // The list type is written out because the pointers are of different widget classes, from
    // which no common type would be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.fraAntwoord, w.fraAntwoord2, w.cmdOpnieuw, w.lbl1,
                                                           w.lblScore, w.imgControle, w.lblOpdracht2,
                                                           w.lblOpdracht3, w.fraMuziek, w.fraInstellen})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QCOMPARE(w.lblScore->text(), QString("0"));
    QCOMPARE(w.intNiveau, 1);
    QVERIFY(w.opt1->isChecked());
    QVERIFY(w.chkGeluid->isChecked());
    QVERIFY(!w.tmrTijd->isActive());
    QVERIFY(!w.tmrDobbelsteen1->isActive());
    QVERIFY(w.tmrTitel->isActive());
    // The whole sound file is in memory once the window has loaded; later the sounds played are
    // compared with these same bytes.
    QCOMPARE(w.vGoedWav, Fixtures::wav(8000, 0.05, 880));
    // Only the range is checked: the dog pictures are numbered 1 to 14.
    QVERIFY(w.intPrentNr >= 1 && w.intPrentNr <= 14);
}

void TestFrmTafix::startPictureIsDecodedAgainOnlyWhenItsFileChanged()
{
    Game g;
    frmTafix& w = *g.w;
    g.t.writeFile("Beeld/hondje.gif", Fixtures::picture("PNG", 48, 55, Qt::red));
    w.Form_Load();
    // A newly decoded pixmap gets a new cache key, so an unchanged key proves that the picture was
    // reused.
    const qint64 first = w.img01->pixmap().cacheKey();
    QCOMPARE(w.img01->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    g.playSeries();
    // Starting over shows the start picture again, which is where a needless second decode would
    // show up.
    QTest::mouseClick(w.cmdOpnieuw, Qt::LeftButton);
    QVERIFY(w.img01->isVisible());
    QCOMPARE(w.img01->pixmap().cacheKey(), first);

    // Name and dimensions stay the same, so the change has to be noticed from something else.
    g.t.writeFile("Beeld/hondje.gif", Fixtures::picture("PNG", 48, 55, Qt::blue));
    w.Form_Load();
    QCOMPARE(w.img01->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    // A missing file must clear the picture and not leave the earlier one standing.
    QFile::remove(g.t.path("Beeld/hondje.gif"));
    w.Form_Load();
    QVERIFY(w.img01->pixmap().isNull());
}

void TestFrmTafix::oddPictureFilesLeaveTheGamePlayable_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("what"); // as Fixtures::putOddFile takes it
    QStringList dice;
    for (int i = 1; i <= 10; ++i)
        dice << QStringLiteral("Beeld/dobbelsteen%1.jpg").arg(i);
    QTest::newRow("start picture a FIFO") << QStringList{"Beeld/hondje.gif"} << "FIFO";
    QTest::newRow("start picture a link to /dev/zero") << QStringList{"Beeld/hondje.gif"} << "link to /dev/zero";
    QTest::newRow("die pictures FIFOs") << dice << "FIFO";
    QTest::newRow("die pictures links to /dev/urandom") << dice << "link to /dev/urandom";
}

void TestFrmTafix::oddPictureFilesLeaveTheGamePlayable()
{
    // Nothing waits for a writer or reads an endless device: the picture
    // stays empty and the series is played as ever.
    QFETCH(QStringList, files);
    QFETCH(QString, what);
    Game g;
    frmTafix& w = *g.w;
    for (const QString& file : files)
        QVERIFY(Fixtures::putOddFile(g.t.path(file), what));
    // The files were swapped after the window had loaded, so the load step has to run again to
    // meet them.
    w.Form_Load();
    g.playSeries();
    QVERIFY(w.cmdOpnieuw->isVisible());
    // Each row replaces one kind of picture, and the check goes to the label that shows that kind.
    if (files.first().contains(QLatin1String("hondje")))
        QVERIFY(w.img01->pixmap().isNull());
    else
        QVERIFY(w.imgDobbelsteen->pixmap().isNull());
}

// The title is a ring of 35 characters: 30 spaces and "Tafix". Each tick moves the first character
// to the end, so one tick leaves 29 spaces in front and one behind, and 35 ticks bring the
// starting text back.
void TestFrmTafix::titleRotatesEveryTick()
{
    Game g;
    g.w->tmrTitel_Timer();
    QCOMPARE(g.w->windowTitle(), QString(29, ' ') + "Tafix ");
    // One tick is done already; 34 more complete the round.
    for (int i = 1; i < 35; ++i)
        g.w->tmrTitel_Timer();
    QCOMPARE(g.w->windowTitle(), QString(30, ' ') + "Tafix");
}

// Waits for the real timers, so events have to be processed: the waiting macro does that until the
// first row appears or five seconds have passed.
void TestFrmTafix::rollShowsTheScoreAndTheNextExercise()
{
    Game g;
    frmTafix& w = *g.w;
    QTest::mouseClick(w.cmdStarten, Qt::LeftButton);
    QVERIFY(!w.cmdStarten->isEnabled());
    QVERIFY(w.tmrTijd->isActive() && w.tmrDobbelsteen1->isActive());
    QVERIFY(!w.lblOpdracht->isVisible());
    // The real timers end the roll after three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(w.cmdGetal1[0]->isVisible(), 5000);
    QVERIFY(!w.tmrTijd->isActive() && !w.tmrDobbelsteen1->isActive());
    QVERIFY(w.lbl1->isVisible() && w.lblScore->isVisible());
    QCOMPARE(w.cmdGetal1[0]->text(), QString("1 x 4 = ?"));
    QCOMPARE(w.lblVraag->text(), QString("1 x 4 = "));
    // The solution is filled in together with the exercise but stays hidden until the row has been
    // answered.
    QCOMPARE(w.lblGetal1[0]->text(), QString("1 x 4 = 4"));
    QVERIFY(!w.lblGetal1[0]->isVisible());
    QVERIFY(w.lblOpdracht3->isVisible());
    QVERIFY(w.img02->isVisible() && !w.img01->isVisible());
    QCOMPARE(w.vDobbelsteen, 4.0f);
    // Running sum of the products so far, which the hard level asks for at the end.
    QCOMPARE(w.txtTotaal, QString("4"));
}

void TestFrmTafix::easySeries_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("titles");
    const QStringList right = {"4", "8", "12", "16", "20", "24", "28", "32", "36", "40"};
    QStringList allPrima(10, "PRIMA !");
    // Eleven titles: one for each answer and one for the end of the series.
    QTest::newRow("all right") << right << 10 << (QStringList(allPrima) << "EINDE VAN DE OEFENING !");
    QStringList mixed = right;
    mixed[0] = "04"; // a leading zero is wrong
    mixed[9] = "";   // so is an empty box
    QStringList mixedTitles = allPrima;
    mixedTitles[0] = mixedTitles[9] = "OEPS ! FOUT !";
    QTest::newRow("two wrong") << mixed << 8 << (mixedTitles << "EINDE VAN DE OEFENING !");
}

void TestFrmTafix::easySeries()
{
    QFETCH(QStringList, answers);
    QFETCH(int, points);
    QFETCH(QStringList, titles);
    Game g;
    frmTafix& w = *g.w;
    for (int i = 0; i < 10; ++i) {
        g.roll();
        QCOMPARE(w.intOefNr, i);
        // At the easy level the multipliers come in order: row 0 holds 1 x 4 and row 9 holds 10 x
        // 4.
        QCOMPARE(g.multiplier(i), i + 1);
        g.answer(answers[i]);
        // Compared as text, so "04" counts as wrong here although its value is 4.
        const bool right = answers[i] == QString::number(4 * (i + 1));
        QVERIFY(w.lblGetal1[i]->isVisible());
        QVERIFY(!w.cmdGetal1[i]->isEnabled());
        QVERIFY(w.cmdGetal1[i]->styleSheet().contains(right ? "#80FF80" : "#FF8080"));
        QVERIFY(w.imgControle->isVisible());
        // The tenth answer ends the series, so rolling again is expected after the first nine
        // only.
        if (i < 9) {
            QVERIFY(!w.fraAntwoord->isVisible());
            QVERIFY(w.cmdStarten->isEnabled());
            QVERIFY(w.lblOpdracht->isVisible());
        }
    }
    QCOMPARE(w.lblScore->text().toInt(), points);
    // The text is checked as well, since toInt() would also accept "08".
    QCOMPARE(w.lblScore->text(), QString::number(points));
    QCOMPARE(g.t.dialogs.titles(), titles);
    QCOMPARE(g.t.dialogs.messages.first().text, answers[0] == "4" ? kPrima : kFout);
    // A right answer is reported with style 64, a wrong one with 48.
    QCOMPARE(g.t.dialogs.messages.first().style, answers[0] == "4" ? 64 : 48);
    QCOMPARE(g.t.dialogs.messages.last().text,
             QString("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
    QCOMPARE(g.t.dialogs.messages.last().style, 64);
    QVERIFY(w.cmdOpnieuw->isVisible() && w.cmdOpnieuw->isEnabled());
    QVERIFY(!w.cmdStarten->isEnabled());
}

// Ten right answers at two points each make 20, and the right sum adds 10. That sum is 4 x (1 + 2
// + ... + 10) = 4 x 55 = 220, whatever the order of the multipliers.
void TestFrmTafix::hardSeriesEndsWithTheSum_data()
{
    QTest::addColumn<QString>("sum");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("lastText");
    QTest::newRow("right sum") << "220" << 30
                               << "Je hebt het antwoord JUIST ingetikt.\r\n\r\nKlik op 'Nog eens' of sluit af.";
    QTest::newRow("wrong sum") << "221" << 20
                               << "Je hebt het antwoord NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !\r\n"
                                  "Het juiste antwoord was 220 .\r\n\r\nKlik op 'Nog eens' of sluit af.";
}

void TestFrmTafix::hardSeriesEndsWithTheSum()
{
    QFETCH(QString, sum);
    QFETCH(int, points);
    QFETCH(QString, lastText);
    Game g;
    frmTafix& w = *g.w;
    w.imgInstellen->activate();
    QTest::mouseClick(w.opt2, Qt::LeftButton);
    // intNiveau takes over the chosen level when this button closes the panel.
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    QCOMPARE(w.intNiveau, 2);
    QSet<int> multipliers;
    for (int i = 0; i < 10; ++i) {
        g.roll();
        const int k = g.multiplier(i);
        multipliers.insert(k);
        g.answer(QString::number(4 * k));
    }
    // Ten different values between 1 and 10 mean that each occurs exactly once, so no exercise is
    // repeated.
    QCOMPARE(multipliers.size(), 10);
    QCOMPARE(*std::min_element(multipliers.begin(), multipliers.end()), 1);
    QCOMPARE(*std::max_element(multipliers.begin(), multipliers.end()), 10);
    QCOMPARE(w.lblScore->text().toInt(), 20);
    // The tenth answer opens the sum panel instead of ending the series.
    QCOMPARE(g.t.dialogs.titles(), QStringList(10, "PRIMA !"));
    QVERIFY(!w.fraAntwoord->isVisible());
    QVERIFY(w.fraAntwoord2->isVisible() && w.fraAntwoord2->isEnabled());
    QCOMPARE(w.txtTotaal, QString("220"));
    QTest::keyClicks(w.txtAntwoord2, sum);
    QTest::mouseClick(w.cmdControleer2, Qt::LeftButton);
    QCOMPARE(w.lblScore->text().toInt(), points);
    QCOMPARE(w.lblScore->text(), QString::number(points));
    QCOMPARE(g.t.dialogs.messages.last().title, QString("EINDE VAN DE OEFENING !"));
    QCOMPARE(g.t.dialogs.messages.last().style, 64);
    QCOMPARE(g.t.dialogs.messages.last().text, lastText);
    // With the button off, the sum cannot earn its points twice.
    QVERIFY(!w.cmdControleer2->isEnabled());
    QVERIFY(w.cmdOpnieuw->isVisible());
}

// A record holds the quoted name, the points and the level. Against the stored 12 and 3 points, an
// easy 10 comes second and a hard 30 first. An empty name is stored as "vriendje".
void TestFrmTafix::seriesEndPutsTheScoreInTheTopTen_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("easy") << false << "Lotte" << QByteArray("\"Lotte\",10,1\r\n");
    QTest::newRow("hard") << true << "Mo" << QByteArray("\"Mo\",30,2\r\n");
    QTest::newRow("no name") << false << "" << QByteArray("\"vriendje\",10,1\r\n");
}

void TestFrmTafix::seriesEndPutsTheScoreInTheTopTen()
{
    QFETCH(bool, hard);
    QFETCH(QString, name);
    QFETCH(QByteArray, record);
    Game g;
    g.t.writeFile("Data/scores1.dat", QByteArray("\"Anna\",12,1\r\n\"Bo\",3,1\r\n"));
    // Has to be set before the series ends, because the record is made from it at that moment.
    Algemeen::strNaam = name;
    frmTafix& w = *g.w;
    if (hard) {
        // The panel need not be open: setChecked() and click() also act on widgets that are not
        // shown.
        w.opt2->setChecked(true);
        w.cmdInstellen->click();
    }
    for (int i = 0; i < 10; ++i) {
        g.roll();
        // Checked before each answer: the scores window must not be loaded while the series is
        // still running.
        QVERIFY(!g.app->isScores1Loaded());
        g.answer(QString::number(4 * g.multiplier(i)));
    }
    // At the hard level the tenth answer stores nothing yet; checking the sum does.
    if (hard) {
        QVERIFY(!g.app->isScores1Loaded());
        QTest::keyClicks(w.txtAntwoord2, "220");
        QTest::mouseClick(w.cmdControleer2, Qt::LeftButton);
    }
    QFile file(g.t.path("Data/scores1.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR on each record, and the final line end gives an empty eleventh
    // entry. The LF is put back for the comparisons below.
    const QList<QByteArray> records = file.readAll().split('\n');
    QCOMPARE(records.size(), 11); // ten records and nothing after the last line end
    QCOMPARE(records[0] + '\n', QByteArray(hard ? record : QByteArray("\"Anna\",12,1\r\n")));
    QCOMPARE(records[1] + '\n', QByteArray(hard ? "\"Anna\",12,1\r\n" : record));
    QCOMPARE(records[2] + '\n', QByteArray("\"Bo\",3,1\r\n"));
    // Places without a score are written as empty records, which keeps the table at ten.
    QCOMPARE(records[3] + '\n', QByteArray("\"\",0,0\r\n"));
    QCOMPARE(Algemeen::strNaam, name.isEmpty() ? QString("vriendje") : name);
    // The scores window is loaded, hidden, with the stored table listed.
    QVERIFY(g.app->isScores1Loaded());
    QVERIFY(!g.app->scores1().isVisible());
    QCOMPARE(g.app->scores1().lstScores->count(), 10);
    // The list follows the order of the file: item 0 for the hard score, item 1 for the easy one.
    QVERIFY(g.app->scores1().lstScores->item(hard ? 0 : 1)->text().contains(name.isEmpty() ? "vriendje" : name));
}

void TestFrmTafix::noEleventhAnswerAfterAnEasySeries()
{
    Game g;
    frmTafix& w = *g.w;
    for (int i = 0; i < 10; ++i) {
        g.roll();
        g.answer(QString::number(4 * (i + 1)));
    }
    const int messages = g.t.dialogs.messages.size();
    // A direct call gets past the disabled button, so the slot itself has to refuse an eleventh
    // answer. Return in the answer box is tried as a second way in.
    w.cmdControleer_Click();
    QTest::keyClick(w.txtAntwoord1, Qt::Key_Return);
    // intGemaakt counts the answers given, while intOefNr is the index of the current row; after a
    // full series they stay at 10 and 9.
    QCOMPARE(w.intGemaakt, 10);
    QCOMPARE(w.lblScore->text().toInt(), 10);
    QCOMPARE(w.intOefNr, 9);
    QCOMPARE(g.t.dialogs.messages.size(), messages);
    QVERIFY(!w.cmdControleer->isEnabled());
}

void TestFrmTafix::resetInTheMiddleOfASeriesStartsAgain()
{
    Game g;
    frmTafix& w = *g.w;
    for (int i = 0; i < 3; ++i) {
        g.roll();
        g.answer(QString::number(4 * (i + 1)));
    }
    QCOMPARE(w.lblScore->text().toInt(), 3);
    w.imgInstellen->activate();
    // Closing the panel starts a new series even when the level has not been changed.
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    QCOMPARE(w.lblScore->text().toInt(), 0);
    QCOMPARE(w.intGemaakt, 0);
    QVERIFY(!w.cmdGetal1[0]->isVisible());
    QVERIFY(!w.fraInstellen->isVisible() && !w.fraInstellen2->isVisible());
    g.t.random.values = {0.9}; // a 6 from now on
    g.roll();
    QCOMPARE(w.intOefNr, 0);
    QCOMPARE(w.cmdGetal1[0]->text(), QString("1 x 6 = ?"));
    // 6 and not 30: the 4 + 8 + 12 = 24 of the abandoned exercises is gone from the sum.
    QCOMPARE(w.txtTotaal, QString("6"));
}

void TestFrmTafix::resetDuringARollKeepsTheDieTurning()
{
    Game g;
    frmTafix& w = *g.w;
    QTest::mouseClick(w.cmdStarten, Qt::LeftButton);
    // The reset stops the timer that ends the roll but not the one that turns the die, which runs
    // on until the next roll is over.
    w.cmdInstellen->click();
    QVERIFY(!w.tmrTijd->isActive());
    QVERIFY(w.tmrDobbelsteen1->isActive());
    QVERIFY(w.cmdStarten->isEnabled());
    g.roll();
    QVERIFY(!w.tmrDobbelsteen1->isActive());
    // The interrupted roll does not count: the next one still fills the first row.
    QCOMPARE(w.intOefNr, 0);
    QVERIFY(w.cmdGetal1[0]->isVisible());
}

void TestFrmTafix::switchingLevelMidSeriesFillsTheOtherList()
{
    Game g;
    frmTafix& w = *g.w;
    g.roll();
    g.answer("4");
    // The hard level is chosen but the panel is not closed: the series goes on.
    w.imgInstellen->activate();
    QTest::mouseClick(w.opt2, Qt::LeftButton);
    QVERIFY(w.lstGetallen2.isEmpty());
    g.roll();
    QCOMPARE(w.intOefNr, 1);
    // The list gets its ten entries at the first hard roll, whenever that comes. An entry is one
    // less than its multiplier, and the exercise uses the entry at its own index, here the second,
    // so the first is passed over.
    QCOMPARE(w.lstGetallen2.size(), 10);
    const int k = g.multiplier(1);
    QCOMPARE(k, w.lstGetallen2.at(1).toInt() + 1);
    QCOMPARE(w.cmdGetal1[1]->text(), QString("%1 x 4 = ?").arg(k));
    g.answer(QString::number(4 * k));
    QCOMPARE(w.lblScore->text().toInt(), 3); // 1 for the easy answer, 2 for the hard one
    // The exercises follow the option buttons at once, but intNiveau waits until the panel is
    // closed.
    QCOMPARE(w.intNiveau, 1);
}

// Each refused character gives its own message, so a space and a minus make two. A third digit is
// dropped without any message.
void TestFrmTafix::answerBoxTakesOnlyDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("warnings");
    QTest::newRow("digits") << "42" << "42" << 0;
    QTest::newRow("at most two") << "123" << "12" << 0;
    QTest::newRow("letter") << "4a" << "4" << 1;
    QTest::newRow("space and minus") << " -7" << "7" << 2;
}

void TestFrmTafix::answerBoxTakesOnlyDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, warnings);
    Game g;
    g.roll();
    QTest::mouseClick(g.w->cmdGetal1[0], Qt::LeftButton);
    QVERIFY(g.w->fraAntwoord->isVisible());
    QVERIFY(!g.w->lblOpdracht3->isVisible());
    QTest::keyClicks(g.w->txtAntwoord1, typed);
    QCOMPARE(g.w->txtAntwoord1->text(), text);
    QCOMPARE(g.t.dialogs.messages.size(), warnings);
    for (const auto& m : g.t.dialogs.messages) {
        QCOMPARE(m.title, QString("OPGELET !"));
        QCOMPARE(m.text, QString("Je mag enkel CIJFERS intikken !"));
        QCOMPARE(m.style, 48);
    }
    // Backspace is a key press too and must not be reported as a wrong character.
    QTest::keyClick(g.w->txtAntwoord1, Qt::Key_Backspace);
    QCOMPARE(g.w->txtAntwoord1->text(), text.chopped(1));
    QCOMPARE(g.t.dialogs.messages.size(), warnings);
}

void TestFrmTafix::enterPressesJuist()
{
    Game g;
    g.roll();
    QTest::mouseClick(g.w->cmdGetal1[0], Qt::LeftButton);
    QTest::keyClicks(g.w->txtAntwoord1, "4");
    QTest::keyClick(g.w->txtAntwoord1, Qt::Key_Return);
    // One key press must check the answer exactly once: one exercise done, one point.
    QCOMPARE(g.w->intGemaakt, 1);
    QCOMPARE(g.w->lblScore->text().toInt(), 1);
}

// Answered rows are disabled, and a widget style may paint disabled text in a paler colour. The
// contrast is therefore measured on the pixels actually drawn.
void TestFrmTafix::answeredRowsStayReadableOnGreenAndRed()
{
    Game g;
    g.roll();
    g.answer("4");
    g.roll();
    // 2 x 4 is 8, so this answer turns the second row red.
    g.answer("5");
    const struct {
        int row;
        QColor back;
    } rows[] = {{0, QColor("#80FF80")}, {1, QColor("#FF8080")}};
    for (const auto& row : rows) {
        QPushButton* button = g.w->cmdGetal1[row.row];
        QVERIFY(!button->isEnabled());
        const QImage shown = button->grab().toImage();
        // Inside the raised border, where only the exercise is drawn.
        const int border = 4 * std::max(1, qRound(shown.devicePixelRatio()));
        const AreaColours colours = areaColours(shown, shown.rect().adjusted(border, border, -border, -border));
        QCOMPARE(colours.background, row.back);
        const double ratio = contrastRatio(colours.strongest, colours.background);
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1 on %2: %3:1").arg(colours.strongest.name(),
                                                                        colours.background.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

void TestFrmTafix::soundFollowsTheSoundOption()
{
    Game g;
    g.roll();
    g.answer("4");
    g.roll();
    g.answer("5");
    // The bytes tell the two sounds apart, and their order follows the answers: 4 is right for 1 x
    // 4, 5 is wrong for 2 x 4.
    QCOMPARE(g.t.audio.played, QList<QByteArray>({g.w->vGoedWav, g.w->strFoutWav}));
    QCOMPARE(g.t.audio.flags, QList<unsigned>({4u, 4u}));
    // Unticked: the very next check is silent, without closing the panel.
    g.w->imgInstellen->activate();
    QTest::mouseClick(g.w->chkGeluid, Qt::LeftButton);
    g.roll();
    g.answer("12");
    QCOMPARE(g.t.audio.played.size(), 2);
    // Exercises 1 and 3 were right, so the silent check has still scored its point.
    QCOMPARE(g.w->lblScore->text().toInt(), 2);
}

void TestFrmTafix::dogPictureCountsUpAndJumpsAfterFourteen()
{
    Game g;
    // Each picture has its own colour, so the one shown can be told apart.
    const auto colourOf = [](int picture) { return QColor::fromHsv((picture * 25) % 360, 255, 255); };
    for (int i = 1; i <= 14; ++i)
        g.t.writeFile(QString("Beeld/hond%1.jpg").arg(i), Fixtures::picture("JPG", 40, 30, colourOf(i)));
    const auto shows = [&](int picture) {
        const QImage shown = g.w->img02->pixmap().toImage();
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        // Neighbouring pictures differ by 25 degrees of hue, for example 325 for picture 13 and
        // 350 for 14. A tolerance of 8 absorbs the JPEG loss without mixing them up.
        return std::abs(centre.hsvHue() - colourOf(picture).hsvHue()) < 8;
    };
    // Placed just below the end of the range, so that two rolls reach 14.
    g.w->intPrentNr = 12;
    g.roll();
    QCOMPARE(g.w->intPrentNr, 13);
    QVERIFY(shows(13));
    // The stretched picture is kept at the size it is shown at, not beside its original.
    QCOMPARE(g.w->img02->pixmap().deviceIndependentSize().toSize(), g.w->img02->size());
    g.answer("4");
    g.roll();
    QCOMPARE(g.w->intPrentNr, 14);
    g.answer("8");
    // After 14 the next picture comes from the random source instead of counting on; 0.0 picks the
    // first.
    g.t.random.values = {0.0};
    g.roll();
    QCOMPARE(g.w->intPrentNr, 1);
    QVERIFY(shows(1));
}

void TestFrmTafix::settingsPanelClosingStartsANewSeriesAtTheChosenLevel()
{
    Game g;
    frmTafix& w = *g.w;
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QVERIFY(w.fraInstellen->isVisible() && w.fraInstellen2->isVisible());
    // A second click on the icon leaves the panel open; it is the button in the panel that closes
    // it.
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QVERIFY(w.fraInstellen->isVisible());
    QTest::mouseClick(w.opt2, Qt::LeftButton);
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    QVERIFY(!w.fraInstellen->isVisible() && !w.fraInstellen2->isVisible());
    QCOMPARE(w.intNiveau, 2);
    g.roll();
    QCOMPARE(w.lstGetallen2.size(), 10);
    QCOMPARE(g.multiplier(0), w.lstGetallen2.at(0).toInt() + 1);
}

void TestFrmTafix::musicPanelPlaysTheChosenTuneOnlyAfterOk()
{
    Game g;
    frmTafix& w = *g.w;
    // Asking for the music window already starts the player, so the log is cleared further down,
    // before a tune is chosen.
    g.app->music();
    QTest::mouseClick(w.imgMuziek2, Qt::LeftButton);
    QVERIFY(w.fraMuziek->isVisible());
    QVERIFY(!w.imgMuziek2->isEnabled());
    g.t.player.log.clear();
    QTest::mouseClick(w.optMuziek[6], Qt::LeftButton);
    QVERIFY(w.optMuziek[6]->isChecked());
    // The choice is only noted here, as text; the player hears nothing of it until OK is pressed.
    QCOMPARE(g.app->music().txtMuziek, QString("6"));
    QVERIFY(g.t.player.log.isEmpty());
    QTest::mouseClick(w.cmdMuziekKeuze, Qt::LeftButton);
    QVERIFY(!w.fraMuziek->isVisible());
    QVERIFY(w.imgMuziek2->isEnabled());
    QCOMPARE(g.t.player.fileName, g.t.path("Geluid/singingrain.mid"));
    QCOMPARE(g.t.player.state, 2);
    // The choice stays selected for the next time the panel opens.
    QTest::mouseClick(w.imgMuziek2, Qt::LeftButton);
    QVERIFY(w.optMuziek[6]->isChecked());
}

// The icon switches between player state 2, in which a tune is on, and state 0, in which it is
// off.
void TestFrmTafix::musicIconSwitchesTheMusic()
{
    Game g;
    g.app->music();
    QCOMPARE(g.t.player.state, 2);
    QTest::mouseClick(g.w->imgMuziek, Qt::LeftButton);
    QCOMPARE(g.t.player.state, 0);
    QTest::mouseClick(g.w->imgMuziek, Qt::LeftButton);
    QCOMPARE(g.t.player.state, 2);
}

QTEST_MAIN(TestFrmTafix)
#include "tst_frmtafix.moc"
