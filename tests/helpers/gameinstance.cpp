// Child process for the one-game-at-a-time tests.
//
//   gameinstance <folder> <key>   claims the game for that folder and display
//                                 key; prints "running" or "ended", and while
//                                 running "knock" for every later start (with
//                                 its tokens, when it had any), until it is
//                                 killed
#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: gameinstance <folder> <key>\n");
        return 2;
    }
    SingleInstance instance(args[1], args[2]);
    if (!instance.claim(StartupToken::fromEnvironment())) {
        say("ended");
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::anotherStart, [](const StartupToken& token) {
        // The token as the running game would spend it.
        say(token.isEmpty() ? "knock" : ("knock " + token.activation + ' ' + token.startupId).constData());
    });
    say("running");
    return QCoreApplication::exec();
}
