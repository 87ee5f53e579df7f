/*
 * Plays the game through its own widgets, with fake services underneath. Both constructors prepare
 * the files and die numbers before the app is made; one shows the main window directly, the other
 * goes through the start, the name prompt and the intro. A series then repeats a roll, reading the
 * exercise from its button, and an answer. Timer handlers are called directly, so no test waits
 * for a clock.
 */
#include "GameDriver.h"

#include "Fixtures.h"

#include "app/TafixApp.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
void prepare(TestServices& t, QList<double> dieNumbers)
{
    t.random.values = std::move(dieNumbers);
    t.writeFile("Geluid/goed.wav", Fixtures::wav(8000, 0.05, 880));
    t.writeFile("Geluid/fout.wav", Fixtures::wav(8000, 0.05, 220));
    t.copyShipped("Beeld/dobbelstenen.gif");
}
} // namespace

GameDriver::GameDriver(QList<double> dieNumbers)
{
    prepare(t, std::move(dieNumbers));
    app = std::make_unique<TafixApp>(t.services);
    w = &app->tafix();
    w->show();
}

GameDriver::GameDriver(const QString& name, QList<double> dieNumbers,
                       const std::function<void(TestServices&)>& before)
{
    prepare(t, std::move(dieNumbers));
    t.copyShipped("Data/Help.txt");
    // The name must be queued before start, which is where the prompt is answered.
    t.dialogs.names.enqueue(name);
    if (before)
        before(t);
    app = std::make_unique<TafixApp>(t.services);
    app->start();
    app->intro()->Timer1_Timer();
    w = &app->tafix();
}

// Defined here because the header only declares TafixApp, and unique_ptr needs the whole type to
// delete it.
GameDriver::~GameDriver() = default;

void GameDriver::roll()
{
    QTest::mouseClick(w->cmdStarten, Qt::LeftButton);
    w->tmrDobbelsteen1_Timer();
    w->tmrDobbelsteen1_Timer();
    w->tmrTijd_Timer();
}

void GameDriver::answer(const QString& text)
{
    // The row comes from the game's own counter, so an answer always goes to the exercise the game
    // is at.
    QTest::mouseClick(w->cmdGetal1[w->intOefNr], Qt::LeftButton);
    // keyClicks adds to what the field holds, so an earlier answer has to go first.
    w->txtAntwoord1->clear();
    QTest::keyClicks(w->txtAntwoord1, text);
    QTest::mouseClick(w->cmdControleer, Qt::LeftButton);
}

// The caption is split at spaces: "7 x 8" gives 7 as field 0 and 8 as field 2. Text that is not a
// number gives 0.
int GameDriver::multiplier(int row) const
{
    return w->cmdGetal1[row]->text().section(QLatin1Char(' '), 0, 0).toInt();
}

int GameDriver::dieValue(int row) const
{
    return w->cmdGetal1[row]->text().section(QLatin1Char(' '), 2, 2).toInt();
}

void GameDriver::playSeries(const QList<int>& wrongRows, bool sumRight,
                            const std::function<void(int answered)>& afterAnswer)
{
    int sum = 0;
    for (int row = 0; row < 10; ++row) {
        roll();
        const int product = multiplier(row) * dieValue(row);
        // The sum takes the right product even when a wrong answer is typed: for 7 x 8 in a wrong
        // row, 57 is typed and 56 added.
        sum += product;
        answer(QString::number(wrongRows.contains(row) ? product + 1 : product));
        if (afterAnswer)
            afterAnswer(row + 1);
    }
    if (w->cmdControleer2->isEnabled()) {
        QTest::keyClicks(w->txtAntwoord2, QString::number(sumRight ? sum : sum + 1));
        QTest::mouseClick(w->cmdControleer2, Qt::LeftButton);
    }
}
