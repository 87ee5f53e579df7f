// Which language the game speaks: the system's locale, the command line, the
// TAFIX_TAAL variable and the parents' choice; and where the texts that are
// data files live in each language.

#include "base/Dialogs.h"
#include "base/Language.h"
#include "base/Settings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks how the language is chosen, how it leads to file names, and what changes once it is
// installed. The choice is tested with plain strings passed to fromLocale and asked, where an
// empty result of asked means that nobody asked for a known language. The later tests call
// Language::install, which changes the whole process: the translations, the default locale and the
// file that existing picks. Dutch is the language to fall back on throughout, and cleanup restores
// it between tests.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void localeChoosesTheLanguage_data();
    void localeChoosesTheLanguage();
    void askedLanguageOverridesTheLocale_data();
    void askedLanguageOverridesTheLocale();
    void parentsChoiceIsKeptBesideTheOtherSettings();
    void otherLanguagesPutTheirCodeBeforeTheExtension_data();
    void otherLanguagesPutTheirCodeBeforeTheExtension();
    void aMissingTranslatedFileFallsBackToTheDutchOne();
    void installingSwitchesTheGameAndQtTexts_data();
    void installingSwitchesTheGameAndQtTexts();
    void realDialogsSpeakTheLanguage_data();
    void realDialogsSpeakTheLanguage();
};

// Qt Test runs this after every test function and after every data row, so a row that installs
// French does not leave the next one in French.
void TestLanguage::cleanup()
{
    Language::install(QStringLiteral("nl"));
}

void TestLanguage::localeChoosesTheLanguage_data()
{
    // The columns stand in the order in which fromLocale takes them. The locale is the first of
    // LC_ALL, LC_MESSAGES and LANG that is not empty; LANGUAGE goes before it, but only when that
    // locale is not C or POSIX.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing set") << "" << "" << "" << "" << "nl";
    QTest::newRow("Flemish") << "" << "" << "" << "nl_BE.UTF-8" << "nl";
    QTest::newRow("Walloon") << "" << "" << "" << "fr_BE.UTF-8" << "fr";
    QTest::newRow("British") << "" << "" << "" << "en_GB.UTF-8" << "en";
    // There is no territory or encoding here, so the part after the @ has to be cut off by itself
    // to leave "fr".
    QTest::newRow("plain language, modifier") << "" << "" << "" << "fr@euro" << "fr";
    QTest::newRow("German gets Dutch") << "" << "" << "" << "de_DE.UTF-8" << "nl";
    QTest::newRow("C gets Dutch") << "" << "" << "" << "C.UTF-8" << "nl";
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "en_US.UTF-8" << "fr_BE.UTF-8" << "en";
    QTest::newRow("LC_ALL before both") << "" << "nl_NL.UTF-8" << "en_US.UTF-8" << "fr_BE.UTF-8" << "nl";
    // The first variable that is set decides, even when its language is unknown. German gives
    // Dutch here, and the French in LANG is not tried as a second chance.
    QTest::newRow("LC_ALL German: Dutch, not LANG") << "" << "de_DE.UTF-8" << "" << "fr_BE.UTF-8" << "nl";
    // In the list an unknown language is skipped: "de" is passed over, "fr" is the first known one
    // and "en" is no longer looked at.
    QTest::newRow("LANGUAGE list, first known wins") << "de:fr:en" << "" << "" << "nl_BE.UTF-8" << "fr";
    QTest::newRow("LANGUAGE with territories") << "en_GB:nl" << "" << "" << "fr_BE.UTF-8" << "en";
    // When nothing in the list is known, the locale still counts, so fr_BE gives French rather
    // than the Dutch fallback.
    QTest::newRow("LANGUAGE nothing known: locale") << "de:es" << "" << "" << "fr_BE.UTF-8" << "fr";
    QTest::newRow("LANGUAGE ignored under C") << "fr" << "C" << "" << "" << "nl";
    // As gettext (glibc) does it: LANGUAGE is ignored only when the locale is
    // C or POSIX, which it also is when nothing is set; C.UTF-8 is not C.
    QTest::newRow("LANGUAGE ignored under POSIX") << "fr" << "" << "POSIX" << "C.UTF-8" << "nl";
    QTest::newRow("LANGUAGE ignored with no locale set") << "fr" << "" << "" << "" << "nl";
    QTest::newRow("LANGUAGE counts under C.UTF-8") << "fr" << "" << "" << "C.UTF-8" << "fr";
    QTest::newRow("LANGUAGE counts under C.utf8") << "en:fr" << "" << "" << "C.utf8" << "en";
    // LC_ALL is the locale that counts and it is plain C, so the French of LANGUAGE is ignored.
    // The next row swaps the two values and the outcome turns around.
    QTest::newRow("LC_ALL=C over LANG=C.UTF-8") << "fr" << "C" << "" << "C.UTF-8" << "nl";
    QTest::newRow("LC_ALL=C.UTF-8 over LANG=C") << "fr" << "C.UTF-8" << "" << "C" << "fr";
}

void TestLanguage::localeChoosesTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    // The values go in as arguments, so the result does not depend on the environment in which the
    // test itself runs.
    QCOMPARE(Language::fromLocale(language, lcAll, lcMessages, lang), expected);
}

void TestLanguage::askedLanguageOverridesTheLocale_data()
{
    // The sources are tried in the order of the columns: the command line, the variable, then the
    // saved choice. An unknown value does not stop the search but passes it on to the next source.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing asked") << QStringList{"tafix"} << "" << "" << "";
    QTest::newRow("--taal fr") << QStringList{"tafix", "--taal", "fr"} << "en" << "nl" << "fr";
    QTest::newRow("--taal=en") << QStringList{"tafix", "--zoom", "2", "--taal=en"} << "" << "" << "en";
    QTest::newRow("--taal upper case") << QStringList{"tafix", "--taal", "FR"} << "" << "" << "fr";
    QTest::newRow("--taal unknown: variable") << QStringList{"tafix", "--taal", "de"} << "en" << "" << "en";
    QTest::newRow("other arguments passed over")
        << QStringList{"tafix", "--onbekend", "-x", "woord", "--taal", "en", "meer"} << "" << "" << "en";
    // Within the command line the same rule holds: "de" is skipped, "fr" is taken, and the later
    // "en" does not replace it.
    QTest::newRow("first known --taal") << QStringList{"tafix", "--taal=de", "--taal", "fr", "--taal=en"}
                                        << "" << "" << "fr";
    // With no word after it the option counts as not given, and the saved French is used.
    QTest::newRow("--taal without a value") << QStringList{"tafix", "--taal"} << "" << "fr" << "fr";
    QTest::newRow("TAFIX_TAAL before the parents") << QStringList{"tafix"} << "nl" << "fr" << "nl";
    QTest::newRow("the parents' choice") << QStringList{"tafix"} << "" << "en" << "en";
    // All three sources have a value but none is a known code, so the answer is empty, the same as
    // when nothing was asked.
    QTest::newRow("nonsense everywhere") << QStringList{"tafix", "--taal", "x"} << "klingon" << "?" << "";
}

void TestLanguage::askedLanguageOverridesTheLocale()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, saved);
    QFETCH(QString, expected);
    QCOMPARE(Language::asked(arguments, environment, saved), expected);
}

void TestLanguage::parentsChoiceIsKeptBesideTheOtherSettings()
{
    QTemporaryDir dir;
    const QString conf = dir.filePath("tafix/tafix.conf");
    // Opening a file for writing does not create its folder, so the folder has to be there first.
    QDir().mkpath(dir.filePath("tafix"));
    {
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[dobbelsteen]\ntafels=2 5 10\n");
    }
    // The block above has closed the file by now, so its text is on disk before the settings are
    // read from it.
    Settings settings(conf);
    QCOMPARE(Language::saved(settings), QString());
    QVERIFY(Language::save(settings, "fr"));
    QCOMPARE(Language::saved(settings), QString("fr"));
    // An unknown code is refused with false and leaves the earlier choice standing; the line below
    // would show it if "de" had been written or the French wiped out.
    QVERIFY(!Language::save(settings, "de"));
    QCOMPARE(Language::saved(settings), QString("fr"));
    // The other settings stay as they were.
    QFile file(conf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads the raw file instead of asking the settings, to see that saving the language kept the
    // line of the tables as it was written.
    QVERIFY(file.readAll().contains("tafels=2 5 10"));
    // The choice counts for the next start, after the command line and the variable.
    QCOMPARE(Language::forThisRun({"tafix", "--taal", "en"}, settings), QString("en"));
}

void TestLanguage::otherLanguagesPutTheirCodeBeforeTheExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Dutch keeps the name") << "/g/Data/Help.txt" << "nl" << "/g/Data/Help.txt";
    QTest::newRow("French help") << "/g/Data/Help.txt" << "fr" << "/g/Data/Help.fr.txt";
    QTest::newRow("English agreement") << ":/res/Gebruik.txt" << "en" << ":/res/Gebruik.en.txt";
    // Only a dot in the file name itself starts an extension. The one in "/g.1" does not, so the
    // code goes at the very end.
    QTest::newRow("dot in a folder") << "/g.1/Data/Help" << "fr" << "/g.1/Data/Help.fr";
    // A code that is not known leaves the path alone instead of producing a name like Help.de.txt.
    QTest::newRow("unknown language") << "/g/Help.txt" << "de" << "/g/Help.txt";
}

void TestLanguage::otherLanguagesPutTheirCodeBeforeTheExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(Language::localized(path, code), expected);
}

void TestLanguage::aMissingTranslatedFileFallsBackToTheDutchOne()
{
    QTemporaryDir dir;
    const QString help = dir.filePath("Help.txt");
    // Opening for writing creates an empty file, and the temporary object closes it at once. Its
    // content does not matter, since existing is only asked which file is there.
    QFile(help).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Help.en.txt")).open(QIODevice::WriteOnly);
    Language::install("en");
    QCOMPARE(Language::existing(help), dir.filePath("Help.en.txt"));
    // There is an English file in the folder but no French one, so French has to fall back on the
    // plain name.
    Language::install("fr");
    QCOMPARE(Language::existing(help), help);
    // The agreements built into the program are there in every language.
    for (const QString& code : Language::known()) {
        Language::install(code);
        QVERIFY(QFile::exists(Language::existing(":/res/Gebruik.txt")));
        // Existing alone would not prove a translation, because a missing one falls back to the
        // Dutch file, which is there. Comparing with the localized name catches that.
        QCOMPARE(Language::existing(":/res/Gebruik.txt"), Language::localized(":/res/Gebruik.txt", code));
    }
}

void TestLanguage::installingSwitchesTheGameAndQtTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("qtCancel");
    QTest::addColumn<QString>("locale");
    QTest::newRow("nl") << "nl" << "Ja" << "Annuleren" << "nl";
    QTest::newRow("fr") << "fr" << "Oui" << "Annuler" << "fr";
    QTest::newRow("en") << "en" << "Yes" << "Cancel" << "en";
    // The installed language differs from the code that was asked for, which is why the table has
    // a separate column for the locale.
    QTest::newRow("unknown is Dutch") << "de" << "Ja" << "Annuleren" << "nl";
}

void TestLanguage::installingSwitchesTheGameAndQtTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, yes);
    QFETCH(QString, qtCancel);
    QFETCH(QString, locale);
    Language::install(code);
    QCOMPARE(Language::current(), locale);
    QCOMPARE(QCoreApplication::translate("Dialogs", "Ja"), yes);
    // Qt's own buttons, from Qt's translations.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
    // The name of the default locale can carry a territory, such as fr_FR, so it is reduced to a
    // language before comparing.
    QCOMPARE(Language::ofLocale(QLocale().name()), locale);
}

void TestLanguage::realDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QStringList>("prompt");
    // The captions are in alphabetical order, as the test sorts them, and say nothing about the
    // order of the buttons on the screen. French therefore has "Non" before "Oui".
    QTest::newRow("nl") << "nl" << QStringList{"Ja", "Nee"} << QStringList{"Annuleren", "OK"};
    QTest::newRow("fr") << "fr" << QStringList{"Non", "Oui"} << QStringList{"Annuler", "OK"};
    QTest::newRow("en") << "en" << QStringList{"No", "Yes"} << QStringList{"Cancel", "OK"};
}

void TestLanguage::realDialogsSpeakTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, question);
    QFETCH(QStringList, prompt);
    Language::install(code);
    // The buttons of the box that is open, read and then the box closed.
    const auto buttonsOfOpenBox = [](QStringList& captions) {
        // The timer has to be set before the dialog opens, because MsgBox and InputBox return only
        // once the box is closed. The timer fires inside the event loop of the box, reads its
        // buttons and closes it. The list is captured by reference and must live until then.
        QTimer::singleShot(0, [&captions] {
            QWidget* box = QApplication::activeModalWidget();
            // Without an open box nothing is added, and the comparison with the expected captions
            // fails on an empty list.
            if (!box)
                return;
            for (const QPushButton* button : box->findChildren<QPushButton*>())
                captions << button->text();
            captions.sort();
            box->close();
        });
    };
    QtDialogs dialogs;
    QStringList shown;
    buttonsOfOpenBox(shown);
    dialogs.MsgBox("?", Dialogs::YesNo, "?");
    QCOMPARE(shown, question);
    // The captions are appended, so those of the first box have to go before the second is read.
    shown.clear();
    buttonsOfOpenBox(shown);
    dialogs.InputBox("?", "?", 15);
    QCOMPARE(shown, prompt);
}

// The real dialogs need a QApplication, which this macro creates when the widgets module is in
// use.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
