#pragma once

#include "base/Look.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QTimer;

// The intro window: title, version, the makers' logo and a few lines of text.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(QWidget* parent = nullptr);

    void Timer1_Timer();
    // Once the start-up sequence is done, the intro may close.
    void closeWhenDone();

    QFrame* FrameIntro = nullptr;
    QLabel* imgKlempo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIntro3 = nullptr;
    QLabel* lblZant = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    // The intro's time is up: the start-up sequence runs (once).
    void timeUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_mayClose = false;
    std::unique_ptr<Look::FillInAfterShow> m_fillIn = std::make_unique<Look::FillInAfterShow>();
};
