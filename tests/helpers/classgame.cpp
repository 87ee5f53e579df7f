// Child process for the share test: one PC of a class, the real game and
// class view on fake dialogs and sound, with the program folder, the settings
// and the host name of that PC.
//
//   classgame play  --app DIR --name NAME --series N [--pause-after K]
//       plays N series as NAME; with --pause-after, the last one stops after
//       K answers, says "paused" and goes on at a line on its input
//   classgame start --app DIR
//       starts the game (which sends what the class folder lacks) and ends
//   classgame view  --app DIR --pdf FILE --csv FILE
//       the class view: "child NAME SERIES" for each row, what it could not
//       read, and its PDF and CSV saved through its buttons
//   classgame slim  --app DIR --name NAME
//       "series N": how many series of NAME Slim oefenen reads on this PC
//
// The class folder comes from TAFIX_KLASMAP or the settings, as in the game.
#include "GameDriver.h"

#include "base/Settings.h"
#include "game/SeriesFlow.h"
#include "game/frmTafix.h"
#include "history/ClassFolder.h"
#include "history/ClassSync.h"
#include "history/HistoryFile.h"
#include "parents/ClassView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// The PC's own folder and settings in place of the test's temporary ones.
struct Pc {
    QString folder;
    Settings settings{Settings::userPath()};
    Settings system{QString(ClassFolder::SystemSettingsPath)};
    void setUp(Services& services)
    {
        services.folders = Folders(folder, folder, Folders::Writable::Yes);
        services.settings = &settings;
        services.systemSettings = &system;
        services.givenClassFolder = ClassFolder::given(QCoreApplication::arguments());
    }
};

// The boxes about the class folder, and those of the class view.
void sayMessages(const FakeDialogs& dialogs, const QString& title)
{
    for (const FakeDialogs::Message& message : dialogs.messages) {
        if (message.title == title)
            say(QStringLiteral("box: ") + QString(message.text).replace(QLatin1String("\r\n"), QLatin1String(" ")));
    }
}

int play(Pc& pc, const QString& name, int series, int pauseAfter)
{
    GameDriver g(name, {0.5}, [&pc](TestServices& t) { pc.setUp(t.services); });
    for (int n = 1; n <= series; ++n) {
        if (n > 1)
            QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
        // A series takes a child more than a second: two series of one child
        // that end in the same second with the same answers are one series.
        QTest::qWait(1100);
        const bool pausing = n == series && pauseAfter > 0;
        g.playSeries({}, true, [&](int answered) {
            if (!pausing || answered != pauseAfter)
                return;
            say(QStringLiteral("paused"));
            std::string line;
            std::getline(std::cin, line);
        });
        say(QStringLiteral("series %1 of %2 played").arg(n).arg(name));
    }
    QApplication::processEvents();
    sayMessages(g.t.dialogs, QStringLiteral("Klasmap"));
    return 0; // the game's end gives the class folder its last try
}

int view(Pc& pc, const QString& pdf, const QString& csv)
{
    TestServices t;
    pc.setUp(t.services);
    const ClassFolder::Choice choice =
        ClassFolder::chosen(t.services.givenClassFolder, *t.services.settings, t.services.systemSettings);
    ClassView w(t.services, choice.folder, HistoryFile::path(t.services.folders));
    w.show();
    QStringList paths{pdf, csv};
    w.askPath = [&paths](const QString&, const QString&) { return paths.takeFirst(); };
    w.sync().waitUntilIdle(20000);
    for (int waited = 0; !(w.cmdPdf->isEnabled() && w.cmdCsv->isEnabled()) && waited < 20000; waited += 50)
        QTest::qWait(50);
    for (int row = 0; row < w.tblClass->rowCount(); ++row)
        say(QStringLiteral("child %1 %2").arg(w.tblClass->verticalHeaderItem(row)->text(), w.tblClass->item(row, 0)->text()));
    if (w.lblProblems->isVisible())
        say(QStringLiteral("problems: ") + w.lblProblems->text());
    QTest::mouseClick(w.cmdPdf, Qt::LeftButton);
    QTest::mouseClick(w.cmdCsv, Qt::LeftButton);
    sayMessages(t.dialogs, w.windowTitle());
    return 0;
}

int slim(Pc& pc, const QString& name)
{
    TestServices t;
    pc.setUp(t.services);
    SeriesFlow flow(t.services, [] {});
    if (!flow.waitForClassFolder(20000))
        say(QStringLiteral("the class folder was not read"));
    say(QStringLiteral("series %1").arg(flow.historyOf(name).size()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("mode"), QStringLiteral("play, start, view or slim"));
    for (const char* option : {"app", "name", "series", "pause-after", "pdf", "csv", "klasmap"})
        parser.addOption({QString::fromLatin1(option), QString(), QStringLiteral("value")});
    parser.process(app);
    const QString mode = parser.positionalArguments().value(0);
    Pc pc;
    pc.folder = parser.value(QStringLiteral("app"));
    if (mode == QLatin1String("play"))
        return play(pc, parser.value(QStringLiteral("name")), parser.value(QStringLiteral("series")).toInt(),
                    parser.value(QStringLiteral("pause-after")).toInt());
    if (mode == QLatin1String("start")) {
        GameDriver g(QStringLiteral("start"), {0.5}, [&pc](TestServices& t) { pc.setUp(t.services); });
        say(QStringLiteral("started"));
        return 0;
    }
    if (mode == QLatin1String("view"))
        return view(pc, parser.value(QStringLiteral("pdf")), parser.value(QStringLiteral("csv")));
    if (mode == QLatin1String("slim"))
        return slim(pc, parser.value(QStringLiteral("name")));
    std::fprintf(stderr, "classgame: play, start, view or slim\n");
    return 2;
}
