#pragma once

#include "TestServices.h"

#include <QString>

#include <functional>
#include <memory>

class TafixApp;
class frmTafix;

// The main window on fake services, played as a child plays it: click
// "Rollen", let the die turn, click the exercise, type, click "Juist ?".
struct GameDriver {
    // Every die step takes the next of these numbers.
    explicit GameDriver(QList<double> dieNumbers = {0.5});
    // The game as a child starts it: the intro, the name prompt answered
    // with name, then the main window. `before` runs before the game is
    // made: it may put other files or real services in place.
    GameDriver(const QString& name, QList<double> dieNumbers,
               const std::function<void(TestServices&)>& before = {});
    ~GameDriver();

    void roll();
    void answer(const QString& text);
    // k and d of the exercise in a row, from its button.
    int multiplier(int row) const;
    int dieValue(int row) const;
    // Rolls and answers ten exercises, right unless the row is in wrongRows,
    // then the sum at the hard level. afterAnswer runs after each answer, with
    // the number of answers so far.
    void playSeries(const QList<int>& wrongRows = {}, bool sumRight = true,
                    const std::function<void(int answered)>& afterAnswer = {});

    TestServices t;
    std::unique_ptr<TafixApp> app;
    frmTafix* w = nullptr;
};
