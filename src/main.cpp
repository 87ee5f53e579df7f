#include "base/Accessibility.h"
#include "base/CommandLine.h"
#include "base/Dialogs.h"
#include "base/Language.h"
#include "base/LinkOpener.h"
#include "base/Look.h"
#include "base/RandomSource.h"
#include "base/ScreenArea.h"
#include "base/Services.h"
#include "base/Settings.h"
#include "app/SingleInstance.h"
#include "app/TafixApp.h"
#include "base/Zoom.h"
#include "media/AudioOut.h"
#include "media/MediaPlayer.h"
#include "media/SdlAudio.h"
#include "history/ClassFolder.h"
#include "history/HistoryFile.h"
#include "parents/ClassView.h"
#include "parents/frmVoortgang.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    // Taken before Qt starts, which spends them on a window of its own.
    const StartupToken token = StartupToken::fromEnvironment();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tafix"));
    // The windows' app id on Wayland (and their class on X11) names the
    // desktop entry, so docks show its icon and group the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("be.klempo.tafix"));
    // The program ends through its end screen, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    // The parents' window and the class view may be opened beside a running game.
    const bool progressOnly = CommandLine::isSet(QApplication::arguments(), QStringLiteral("voortgang"));
    const bool classOnly = CommandLine::isSet(QApplication::arguments(), QStringLiteral("klas"));
    // A second start (a double click too many) brings the running game forward.
    SingleInstance instance(SingleInstance::userFolder(), SingleInstance::displayKey());
    if (!progressOnly && !classOnly && !instance.claim(token))
        return 0;
    // The windows were laid out for these fonts; these have the same metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));

    // One zoom for every window: asked for, or as large as the main window's screen allows.
    const std::optional<double> asked =
        Zoom::asked(QApplication::arguments(), qEnvironmentVariable("TAFIX_ZOOM"));
    // On Wayland the available area is the whole output: a client is not told
    // where the panels are. Maximising first to measure would show an empty
    // window before the intro, and every window is laid out once, for one zoom.
    // Measured in the pixels windows are laid out in, whatever the desktop calls a pixel.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect free = ScreenArea::freeArea(screen);
    const bool panelsKnown = !screen || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                             || free != ScreenArea::whole(screen);
    Look::useZoom(asked    ? *asked
                  : screen ? Zoom::forScreen(free.size(), panelsKnown)
                           : 1.0);

    // The game's texts and Qt's own words (context menus, standard buttons) in one language.
    Settings settings(Settings::userPath());
    Settings systemSettings{QString(ClassFolder::SystemSettingsPath)};
    Language::install(Language::forThisRun(QApplication::arguments(), settings));

    QtDialogs dialogs;
    ProcessRandom random;
    SdlAudioOut audio;
    SdlMediaPlayer player;
    DesktopLinkOpener links;

    Services services;
    services.dialogs = &dialogs;
    services.random = &random;
    services.audio = &audio;
    services.player = &player;
    services.links = &links;
    services.settings = &settings;
    services.systemSettings = &systemSettings;
    services.givenClassFolder = ClassFolder::given(QApplication::arguments());
    services.endProgram = [&player] {
        player.release();
        SdlAudio::close();
        QApplication::exit(0);
    };

    // The teacher's class view alone, without the game; a screen reader reads
    // it as it reads the game.
    if (classOnly) {
        Accessibility::install();
        QApplication::setQuitOnLastWindowClosed(true);
        const ClassFolder::Choice classFolder =
            ClassFolder::chosen(services.givenClassFolder, settings, &systemSettings);
        ClassView view(services, classFolder.folder, HistoryFile::path(services.folders));
        view.show();
        // The keyboard in the window, so that a screen reader starts reading it.
        view.activateWindow();
        return QApplication::exec();
    }

    // The parents' window alone, without the game.
    if (progressOnly) {
        QApplication::setQuitOnLastWindowClosed(true);
        Accessibility::install();
        frmVoortgang voortgang(services);
        voortgang.show();
        // With the keyboard, also where no window manager hands it over.
        voortgang.activateWindow();
        return QApplication::exec();
    }

    TafixApp tafix(services);
    QObject::connect(&instance, &SingleInstance::anotherStart, &tafix, &TafixApp::bringToFront);
    tafix.start();
    // Set once the intro is on its way to the screen; decoding it can wait.
    QTimer::singleShot(40, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/intro.png"))); });
    return QApplication::exec();
}
