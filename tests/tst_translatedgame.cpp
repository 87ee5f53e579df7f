// The game in each language, played as a child plays it: the name prompt, a
// whole series with its messages, the help window, the info window and the
// closing flow. The words the game stores in files stay Dutch.

#include "GameDriver.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "base/Language.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "game/TableChoice.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "history/HistoryFile.h"
#include "info/frmGebruik.h"
#include "parents/ProgressLook.h"
#include "parents/frmVoortgang.h"
#include "scores/frmScores1.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QStringDecoder>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The shipped texts are read as bytes, without Qt's text mode, so their line ends are still CR LF
// when they are split.
const QString kCRLF = QStringLiteral("\r\n");

// Gives the lines of a shipped file straight from the source folder, apart from the copy the game
// reads. An unreadable file gives an empty list, which the caller must check before it takes a
// line.
QStringList shippedLines(const QString& relative)
{
    QFile file(QStringLiteral(TAFIX_SOURCE_DIR "/data/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Decoding comes before splitting, so accented letters compare as characters with what the
    // game shows.
    QStringList lines = QString(QStringDecoder("windows-1252").decode(file.readAll())).split(kCRLF);
    // Splitting "a", CR LF, "b", CR LF gives "a", "b" and an empty string; that last one is no
    // line of the text.
    lines.removeLast(); // after the last line's CR LF
    return lines;
}
} // namespace

// The installed language belongs to the whole program, not to one window. So each test installs
// its language before it builds anything, and cleanup() puts Dutch back for the next.
class TestTranslatedGame : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void wholeGameInTheLanguage_data();
    void wholeGameInTheLanguage();
    void parentsChooseTheLanguageInVoortgang();
    void theParentsPageReadsAsTheLanguageWrites_data();
    void theParentsPageReadsAsTheLanguageWrites();
};

void TestTranslatedGame::cleanup()
{
    // Runs after each test and each data row, also when a check failed and left the test halfway.
    // A reset at the end of the test body would then be skipped.
    Language::install(QStringLiteral("nl"));
}

void TestTranslatedGame::wholeGameInTheLanguage_data()
{
    // The columns follow the course of the game, from name prompt to end screen. The values in
    // each row below must keep this order, as they are matched by place.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("promptTitle");
    QTest::addColumn<QString>("buddy");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("right");      // title, then the message
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("endTitle");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("questionTitle");
    QTest::addColumn<QString>("scoresTitle");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("thanks");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("agreementTitle");

    // Dutch is tested like a translation, with the same checks. Texts with line breaks are written
    // out whole, because the messages are compared character by character.
    QTest::newRow("nl") << "nl" << "JE NAAM IS ..." << "vriendje" << "Rollen" << "PRIMA !"
                        << "Je hebt het antwoord JUIST ingetikt.\r\n\r\nProbeer de volgende oefening eens.\r\n"
                           "Klik op de knop 'Rollen'."
                        << "OEPS ! FOUT !" << "EINDE VAN DE OEFENING !"
                        << "Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."
                        << "Wil je de 10 hoogste scores zien ?" << "EINDE van Tafix." << "  Tafix  -  DE TOP 10."
                        << "Sluiten" << "Bedankt," << "Data/Help.txt" << "GEBRUIKSOVEREENKOMST";
    // French keeps : ! ? with their word by a no-break space (\u00a0), and quotes in guillemets.
    QTest::newRow("fr") << "fr" << "TU T'APPELLES..." << "copain" << "Lancer" << "BRAVO\u00a0!"
                        << "Tu as tapé la BONNE réponse.\r\n\r\nEssaie l'exercice suivant.\r\n"
                           "Clique sur le bouton «\u00a0Lancer\u00a0»."
                        << "OUPS\u00a0! FAUX\u00a0!" << "FIN DE LA SÉRIE\u00a0!"
                        << "Tu as fait 10 exercices.\r\n\r\nClique sur «\u00a0Encore\u00a0» ou ferme le jeu."
                        << "Tu veux voir les 10 meilleurs scores\u00a0?" << "FIN de Tafix." << "  Tafix  -  LE TOP 10."
                        << "Fermer" << "Merci," << "Data/Help.fr.txt" << "LICENCE D'UTILISATION";
    QTest::newRow("en") << "en" << "YOUR NAME IS..." << "friend" << "Roll" << "WELL DONE!"
                        << "You typed the RIGHT answer.\r\n\r\nNow try the next sum.\r\nClick the 'Roll' button."
                        << "OOPS! WRONG!" << "END OF THE ROUND!"
                        << "You did 10 sums.\r\n\r\nClick 'Again' or close the game."
                        << "Do you want to see the 10 best scores?" << "END of Tafix." << "  Tafix  -  THE TOP 10."
                        << "Close" << "Thanks," << "Data/Help.en.txt" << "USER AGREEMENT";
}

void TestTranslatedGame::wholeGameInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, promptTitle);
    QFETCH(QString, buddy);
    QFETCH(QString, roll);
    QFETCH(QString, right);
    QFETCH(QString, rightText);
    QFETCH(QString, wrong);
    QFETCH(QString, endTitle);
    QFETCH(QString, endText);
    QFETCH(QString, question);
    QFETCH(QString, questionTitle);
    QFETCH(QString, scoresTitle);
    QFETCH(QString, close);
    QFETCH(QString, thanks);
    QFETCH(QString, helpFile);
    QFETCH(QString, agreementTitle);

    // The language goes in before GameDriver builds the game, so that its windows are made with
    // the translated texts.
    Language::install(code);
    GameDriver g;
    // All three help texts are present in every run, so the game has to choose by language and
    // cannot pass by finding just one file.
    for (const QString& help : {"Data/Help.txt", "Data/Help.fr.txt", "Data/Help.en.txt"})
        g.t.copyShipped(help);

    // The name prompt; no name typed.
    g.app->startUp();
    // No name was queued for the fake prompt, so it gives back an empty one and the game falls
    // back on the language's own word for a friend.
    QCOMPARE(g.t.dialogs.prompts.size(), 1);
    QCOMPARE(g.t.dialogs.prompts[0].title, promptTitle);
    QCOMPARE(Algemeen::strNaam, buddy);
    QCOMPARE(g.w->cmdStarten->text(), roll);

    // An easy series with the fourth answer wrong.
    g.playSeries({3});
    // Ten answers give ten messages, at 0 to 9, and the end of the series gives one more, at 10.
    // The wrong answer is therefore message 3.
    QCOMPARE(g.t.dialogs.messages.size(), 11);
    QCOMPARE(g.t.dialogs.messages[0].title, right);
    QCOMPARE(g.t.dialogs.messages[0].text, rightText);
    QCOMPARE(g.t.dialogs.messages[3].title, wrong);
    QCOMPARE(g.t.dialogs.messages[10].title, endTitle);
    QCOMPARE(g.t.dialogs.messages[10].text, endText);
    // The history keeps its Dutch words.
    QFile history(HistoryFile::path(g.t.services.folders));
    QVERIFY(history.open(QIODevice::ReadOnly));
    // The raw bytes are searched, not the records read back, since reading could hide a translated
    // word. The level and the two verdicts must be the same in every language, or a history could
    // not be read after a change of language.
    const QByteArray stored = history.readAll();
    QVERIFY(stored.contains("gemakkelijk"));
    QVERIFY(stored.contains("goed"));
    QVERIFY(stored.contains("fout"));

    // The help window scrolls the text of its language.
    frmHelp* help = g.app->openHelp();
    QVERIFY(help);
    const QStringList lines = shippedLines(helpFile);
    // Also catches a help file that could not be opened: the list would be empty and lines[1]
    // below would not exist.
    QVERIFY(lines.size() > 40);
    QCOMPARE(help->lines().mid(0, 3), QStringList(lines.mid(0, 3)));
    // Both sides count from 0, so section 1 to 1 and lines[1] are each the second line. What a
    // screen reader gets must match the text on the screen.
    QCOMPARE(Accessibility::text(help->picEinde).section(QLatin1Char('\n'), 1, 1), lines[1]);
    // Two ticks called by hand move the text up by one each, so the offset drops by exactly 2.
    // Comparing with the value before them leaves the starting place free.
    const int before = help->offset();
    help->tmrVeld_Timer();
    help->tmrVeld_Timer();
    QCOMPARE(help->offset(), before - 2);
    QCOMPARE(help->cmdEinde->text(), close);

    // The info window and its agreement.
    QTest::mouseClick(g.w->imgInfo, Qt::LeftButton);
    // The window may be a child of the game window or stand on its own, so both places are
    // searched. The loop keeps the first one it finds.
    auto* info = g.w->findChild<frmGebruik*>();
    if (!info) {
        for (QWidget* top : QApplication::topLevelWidgets())
            info = info ? info : qobject_cast<frmGebruik*>(top);
    }
    QVERIFY(info);
    QCOMPARE(info->lblGebruik->text(), agreementTitle);
    // The title stands twice, as a label and as the first line of the agreement itself, and both
    // must be translated.
    QCOMPARE(info->Text2->toPlainText().section(QLatin1Char('\n'), 0, 0), agreementTitle);
    // Closed first, so that the closing flow starts from the game window alone.
    QTest::mouseClick(info->cmdSluit, Qt::LeftButton);

    // The closing flow: the top ten, then the end screen.
    g.t.dialogs.answers.enqueue(Dialogs::Yes);
    const int asked = int(g.t.dialogs.messages.size());
    QTest::mouseClick(g.w->imgSluiten, Qt::LeftButton);
    // Exactly one message more than before: the question is asked once and nothing else pops up.
    QCOMPARE(g.t.dialogs.messages.size(), asked + 1);
    QCOMPARE(g.t.dialogs.messages.last().text, question);
    QCOMPARE(g.t.dialogs.messages.last().title, questionTitle);
    frmScores1& scores = g.app->scores1();
    QCOMPARE(scores.windowTitle(), scoresTitle);
    QCOMPARE(scores.cmdSluiten->text(), close);
    // The end screen comes only after the top ten is closed, so this click has to come before
    // endWindow() is looked at.
    QTest::mouseClick(scores.cmdSluiten, Qt::LeftButton);
    frmEinde* einde = g.app->endWindow();
    QVERIFY(einde);
    QCOMPARE(einde->Label2->text(), thanks);
    // The name given at the start, when nothing was typed, must last until the goodbye.
    QCOMPARE(einde->lblNaam->text(), buddy);
}

void TestTranslatedGame::parentsChooseTheLanguageInVoortgang()
{
    TestServices t;
    t.copyShipped("Data/scores1.dat");
    // French is installed but not saved, so the box can only take it from the language in use.
    Language::install("fr");
    frmVoortgang voortgang(t.services);
    voortgang.show();
    QCOMPARE(voortgang.windowTitle(), QString("Progrès"));
    // The group box is looked up by its object name, which stays the same in every language,
    // unlike its title.
    QCOMPARE(voortgang.findChild<QGroupBox*>("fraTaal")->title(), QString("Langue du jeu"));
    // Without a choice the box shows the language in use.
    QCOMPARE(voortgang.cboTaal->currentText(), QString("Français"));

    // Chosen with the keyboard, as a parent might: it is kept for the next start.
    voortgang.cboTaal->setFocus();
    // One key down goes from Français to English, so this step relies on the order of the list.
    QTest::keyClick(voortgang.cboTaal, Qt::Key_Down);
    QCOMPARE(voortgang.cboTaal->currentText(), QString("English"));
    QCOMPARE(Language::saved(t.settings), QString("en"));
    // Only the program name is passed, with no wish for a language, so the saved choice decides.
    QCOMPARE(Language::forThisRun({"tafix"}, t.settings), QString("en"));
    // Still French after choosing English: the choice is stored, but the running program keeps its
    // language until it starts again.
    QCOMPARE(voortgang.lblTaalUitleg->text(), QString("Dès le prochain démarrage."));
    // The tables chosen in the same file stay as they were.
    QCOMPARE(TableChoice::read(t.settings), TableChoice::defaults());

    // A new window on the same settings must show the saved English, although French is still
    // installed: a saved choice goes before the language in use.
    frmVoortgang again(t.services);
    QCOMPARE(again.cboTaal->currentText(), QString("English"));
}

void TestTranslatedGame::theParentsPageReadsAsTheLanguageWrites_data()
{
    QTest::addColumn<QString>("code");
    // Language and locale are separate columns: the language gives the words, the locale the way a
    // date is written. French has 2/01/2027 in Belgium and 02/01/2027 in France.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // With day 2 and month 1 a swap shows at once: 02/01/2027 in Britain, 1/2/2027 in the United
    // States. Single digits also show whether a zero is put in front.
    QTest::addColumn<QString>("day");   // 2 January 2027
    QTest::addColumn<QString>("once");  // a fact asked once, answered right but slowly
    QTest::newRow("nl") << "nl" << QLocale(QLocale::Dutch, QLocale::Belgium) << "Noor" << "Voortgang van Noor"
                        << "2-1-2027" << "3 x 4: 1 van de laatste 1 goed, 1 keer trager dan 5 s";
    // Two rules meet here: the name typed in small letters gets its capital, accent kept, and "de"
    // becomes "d'" before a vowel. The next rows do the same for an h and keep "de" before a
    // consonant.
    QTest::newRow("fr vowel") << "fr" << QLocale(QLocale::French, QLocale::Belgium) << "élodie"
                              << "Progrès d'Élodie" << "2/01/2027"
                              << "3 x 4\u00a0: 1 bonne réponse sur 1, dont 1 en plus de 5 secondes";
    QTest::newRow("fr h") << "fr" << QLocale(QLocale::French, QLocale::France) << "Hugo" << "Progrès d'Hugo"
                          << "02/01/2027" << "3 x 4\u00a0: 1 bonne réponse sur 1, dont 1 en plus de 5 secondes";
    QTest::newRow("fr consonant") << "fr" << QLocale(QLocale::French, QLocale::Belgium) << "Noor"
                                  << "Progrès de Noor" << "2/01/2027"
                                  << "3 x 4\u00a0: 1 bonne réponse sur 1, dont 1 en plus de 5 secondes";
    // The capital is not a French matter only: the same small é must become É in English.
    QTest::newRow("en GB") << "en" << QLocale(QLocale::English, QLocale::UnitedKingdom) << "élodie"
                           << "Élodie's progress" << "02/01/2027"
                           << "3 x 4: 1 right out of 1, 1 of them slower than 5 seconds";
    QTest::newRow("en US") << "en" << QLocale(QLocale::English, QLocale::UnitedStates) << "Noor"
                           << "Noor's progress" << "1/2/2027"
                           << "3 x 4: 1 right out of 1, 1 of them slower than 5 seconds";
}

void TestTranslatedGame::theParentsPageReadsAsTheLanguageWrites()
{
    QFETCH(QString, code);
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, day);
    QFETCH(QString, once);
    Language::install(code);
    // QLocale() without arguments gives the default locale, so this must be set before the date is
    // written below.
    QLocale::setDefault(locale);
    QCOMPARE(ProgressLook::title(name), title);
    QCOMPARE(QLocale().toString(QDate(2027, 1, 2), ProgressLook::dayFormat()), day);
    Progress::Fact fact;
    fact.k = 3;
    fact.d = 4;
    // One and the same answer counts in all three: asked once, timed once, and slow that once. The
    // tip must therefore say 1 right out of 1 and mention 1 slow answer.
    fact.asked = 1;
    fact.timed = 1;
    fact.slow = 1;
    QCOMPARE(ProgressLook::cellTip(fact), once);
}

// The tests need a QApplication for their windows, and this makes it before running them.
QTEST_MAIN(TestTranslatedGame)
#include "tst_translatedgame.moc"
