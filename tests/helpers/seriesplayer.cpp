// Child process for the tests that kill the game in play.
//
//   seriesplayer    plays series after series as Anna, the way a child plays
//                   them, on fake services over a temporary application
//                   folder, until it is killed. Prints "folder <path>" first,
//                   then "shown <n>" while the n-th end box is open.
#include "GameDriver.h"

#include "game/frmTafix.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    GameDriver game(QStringLiteral("Anna"), {0.1, 0.5, 0.9, 0.3, 0.7});
    game.t.dir.setAutoRemove(false);
    std::printf("folder %s\n", qPrintable(game.t.dir.path()));
    std::fflush(stdout);
    int shown = 0;
    game.t.dialogs.whileOpen = [&] {
        if (game.t.dialogs.messages.last().title.startsWith(QStringLiteral("EINDE"))) {
            std::printf("shown %d\n", ++shown);
            std::fflush(stdout);
        }
    };
    for (;;) {
        game.playSeries();
        QTest::mouseClick(game.w->cmdOpnieuw, Qt::LeftButton);
    }
}
