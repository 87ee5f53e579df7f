#pragma once

#include "base/Look.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QTimer;
class TafixApp;

// The intro window: title, version, the makers' logo and a few lines of text.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(TafixApp& app, QWidget* parent = nullptr);

    void Timer1_Timer();

    QFrame* FrameIntro = nullptr;
    QLabel* imgKlempo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblIntro3 = nullptr;
    QLabel* lblZant = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TafixApp& m_app;
    bool m_mayClose = false;
    std::unique_ptr<Look::FillInAfterShow> m_fillIn = std::make_unique<Look::FillInAfterShow>();
    friend class TafixApp;
};
