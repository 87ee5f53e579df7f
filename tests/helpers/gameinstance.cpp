// Child process for the one-game-at-a-time tests.
//
//   gameinstance <folder> <key>   claims the game for that folder and display
//                                 key; prints "running" or "ended", and while
//                                 running "knock" for every later start, until
//                                 it is killed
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
    if (!instance.claim()) {
        say("ended");
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::anotherStart, [] { say("knock"); });
    say("running");
    return QCoreApplication::exec();
}
