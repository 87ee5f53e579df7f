#include "app/frmEinde.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/Look.h"
#include "base/Services.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

frmEinde::frmEinde(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_services(services)
{
    // A screen reader reads the thanks and the closing words as the screen
    // opens. Before the name: naming it makes its accessible interface.
    Accessibility::announceOnOpen(this);
    Look::name(this, QStringLiteral("frmEinde"));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    setGeometry(twips(60), twips(360), twips(15630), twips(10905));
    Look::centrePlayArea(this);

    imgEinde = Look::image(this, QStringLiteral("imgEinde"), tr("hondje"), true);
    Look::place(imgEinde, 3480, 0, 5055, 5655);
    Label2 = Look::label(this, QStringLiteral("Label2"), tr("Bedankt,"), QStringLiteral("#0000C0"),
                         Look::font(20.25, true));
    Look::place(Label2, 3960, 5760, 1815, 495);
    lblNaam = Look::label(this, QStringLiteral("lblNaam"), tr("vriendje"), QStringLiteral("#FF0000"),
                          Look::font(20.25, true));
    lblNaam->setAlignment(Qt::AlignCenter);
    Look::move(lblNaam, 5880, 5760);
    Look::autoSize(lblNaam);
    // The runs of spaces are there to put each sentence on a line of its own;
    // line breaks do that whatever the font's exact widths.
    QString sentences = closingWords();
    sentences.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\n"));
    Label1 = Look::label(this, QStringLiteral("Label1"), sentences, QStringLiteral("#0000C0"),
                         Look::font(15.75, true));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A little taller than its design size, so the fourth line is never cut.
    Look::place(Label1, 3960, 6360, 4815, 1680);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // With a screen reader listening, it gets the time to read the screen out.
    Timer1->setInterval(QAccessible::isActive() ? 11000 : 3500);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    Timer1->start();

    Form_Load();
}

QString frmEinde::closingWords()
{
    return tr("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' '))
        + tr("Fijn zo !") + QString(16, QLatin1Char(' '))
        + tr("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
        + tr("tot een volgende keer !");
}

void frmEinde::Form_Load()
{
    setWindowTitle(QStringLiteral("  ") + Algemeen::AppTitle + QStringLiteral("."));
    lblNaam->setText(Algemeen::strNaam.isEmpty() ? tr("vriendje") : Algemeen::strNaam);
    Look::autoSize(lblNaam);
    // Without the picture the thanks and the closing words still show.
    Look::showPicture(imgEinde, m_services.folders.inApplication(QStringLiteral("Beeld/hondje.gif")));
}

void frmEinde::Timer1_Timer()
{
    if (m_services.endProgram)
        m_services.endProgram();
}

void frmEinde::closeEvent(QCloseEvent* event)
{
    // The end screen closes by itself, with the rest of the program.
    event->ignore();
}
