#include "app/frmIntro.h"

#include "base/Algemeen.h"
#include "base/Look.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

frmIntro::frmIntro(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    Look::name(this, QStringLiteral("frmIntro"), Algemeen::AppTitle);
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    resize(twips(5760), twips(5130));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A fixed dialog border, since there is no title bar.
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Panel);
    border->setFrameShadow(QFrame::Raised);
    border->setLineWidth(Look::line(2));
    border->setGeometry(rect());
    border->setAttribute(Qt::WA_TransparentForMouseEvents);

    FrameIntro = new QFrame(this);
    Look::name(FrameIntro, QStringLiteral("FrameIntro"), Algemeen::AppTitle);
    FrameIntro->setFrameShape(QFrame::Box);
    FrameIntro->setFrameShadow(QFrame::Sunken);
    Look::setBackground(FrameIntro, QStringLiteral("#E0E0E0"));
    Look::place(FrameIntro, 240, 120, 5280, 4770);

    imgKlempo = Look::image(FrameIntro, QStringLiteral("imgKlempo"), tr("KLEMPO"), true);
    Look::place(imgKlempo, 120, 240, 3255, 2175);
    // The picture plugins take a moment to load: the window shows first, and
    // the logo follows a few milliseconds later.
    QTimer::singleShot(40, this, [this] { Look::showPixmap(imgKlempo, Look::resourcePicture(QStringLiteral(":/res/klempo.gif"))); });

    Label1 = Look::label(FrameIntro, QStringLiteral("Label1"), Algemeen::AppTitle, QStringLiteral("#FF0000"),
                         Look::font(32.25, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Centred on its design place, a little wider so the big title is never cut.
    Look::place(Label1, 3480, 240, 1680, 1605);

    lblVersion = Look::label(FrameIntro, QStringLiteral("lblVersion"), tr("Versie 1.0"),
                             QStringLiteral("#0000FF"), Look::font(12, true));
    lblVersion->setAlignment(Qt::AlignCenter);
    // Its design size: measuring the text here would set up the fonts before
    // the window can show.
    Look::place(lblVersion, 3600, 2160, 1125, 285);

    lblIntro3 = Look::label(FrameIntro, QStringLiteral("lblIntro3"),
                            tr("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KLEMPO\""
                               " VOOR MEER UITLEG."),
                            QStringLiteral("#0000FF"), Look::font(9.75, true));
    lblIntro3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblIntro3->setWordWrap(true);
    Look::place(lblIntro3, 120, 3480, 5055, 615);

    lblZant = Look::label(FrameIntro, QStringLiteral("lblZant"),
                          tr("Met dank aan : All Internet Community - ..."), QStringLiteral("#FF0000"),
                          Look::font(9.75, true));
    Look::place(lblZant, 600, 4200, 4215, 375);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    Timer1->start();
    // The window maps first; its contents follow as soon as it is on its way.
    m_fillIn->endCollecting(this);
    QTimer::singleShot(0, this, [this] { m_fillIn.reset(); });
}

void frmIntro::Timer1_Timer()
{
    // The sequence runs once, even while the name prompt keeps the loop turning.
    Timer1->stop();
    emit timeUp();
}

void frmIntro::closeWhenDone()
{
    m_mayClose = true;
    close();
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    // The intro cannot be closed or skipped.
    if (m_mayClose)
        event->accept();
    else
        event->ignore();
}
