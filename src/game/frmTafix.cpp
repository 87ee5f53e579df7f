#include "game/frmTafix.h"

#include "anim/AnimGifPlayer.h"
#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "base/Dialogs.h"
#include "base/Look.h"
#include "base/RandomSource.h"
#include "base/Services.h"
#include "game/Oefening.h"
#include "game/TableChoice.h"
#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"
#include "practice/PracticeSession.h"
#include "media/AudioOut.h"
#include "media/Geluid.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "info/frmGebruik.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSaver.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include <tuple>

namespace {
const QString kCyaan = QStringLiteral("#00FFFF");
const QString kGoedKleur = QStringLiteral("#80FF80");
const QString kFoutKleur = QStringLiteral("#FF8080");
// An answered row takes no more clicks, but its exercise stays readable on green and on red.
const QString kBeantwoordTekst = QStringLiteral("#303030");
const QString kGeel = QStringLiteral("#FFFF00");
const QString kStrook = QStringLiteral("#FFFFC0");
const QString kCRLF = QStringLiteral("\r\n");
} // namespace

frmTafix::frmTafix(const Services& services, frmMuziek& muziek, ScoresWindow scores1, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(services), m_muziek(muziek), m_scores1(std::move(scores1)), m_scores(std::make_unique<ScoreTable>())
{
    Look::name(this, QStringLiteral("frmTafix"), Algemeen::AppTitle);
    setWindowTitle(QStringLiteral("- "));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    setGeometry(twips(135), twips(510), twips(19080), twips(12990));
    Look::centrePlayArea(this);
    for (auto& t : txtGetal2)
        t = QStringLiteral("0");

    bouwOefenzone();
    bouwWerkbalk();
    bouwPanelen();
    bouwTimers();
    toonMuziekStand();
    m_opslag = new ScoreSaver(m_services.folders, *m_services.dialogs, this);
    connect(m_opslag, &ScoreSaver::saved, this, &frmTafix::LeesScores);
    m_geschiedenis = new HistoryWriter(m_services.folders, this);

    Form_Load();
}

frmTafix::~frmTafix() = default;

// ---- building the window -----------------------------------------------------------

void frmTafix::bouwOefenzone()
{
    img01 = Look::image(this, QStringLiteral("img01"), tr("hondje"), true);
    Look::place(img01, 4320, 120, 7095, 8175);
    img02 = Look::image(this, QStringLiteral("img02"), tr("hond"), true);
    Look::place(img02, 6360, 1080, 5535, 6375);
    img02->setFrameShape(QFrame::Box);
    img02->setLineWidth(Look::line(1));

    imgDobbelsteen = Look::image(this, QStringLiteral("imgDobbelsteen"), tr("dobbelsteen"), false);
    Look::place(imgDobbelsteen, 240, 600, 750, 690);

    cmdStarten = Look::button(this, QStringLiteral("cmdStarten"), tr("Rollen"), kGeel,
                              Look::font(18, true));
    Look::place(cmdStarten, 1200, 600, 1575, 735);
    connect(cmdStarten, &QPushButton::clicked, this, &frmTafix::cmdStarten_Click);

    const QFont vet = Look::font(15.75, true);
    const QFont vetOnderlijnd = Look::font(15.75, true, true);
    lblOpdracht = Look::autoLabel(this, QStringLiteral("lblOpdracht"), tr("Laat de dobbelsteen rollen."),
                                  QStringLiteral("#000080"), vetOnderlijnd, 240, 120);
    lblOpdracht->hide();
    lblOpdracht3 = Look::autoLabel(this, QStringLiteral("lblOpdracht3"),
                                   tr("Klik op de blauwe knop en los op."), QStringLiteral("#C00000"),
                                   vet, 3120, 600);
    lblOpdracht2 = Look::autoLabel(this, QStringLiteral("lblOpdracht2"), tr("Het juiste antwoord :"),
                                   QStringLiteral("#000080"), vetOnderlijnd, 3120, 960);
    lblOpdracht2->hide();

    for (int i = 0; i < 10; ++i) {
        const QString kleur = i == 4 ? kGoedKleur : i == 5 ? kFoutKleur : kCyaan;
        cmdGetal1[i] = Look::button(this, QStringLiteral("cmdGetal1_%1").arg(i), QStringLiteral("10 x 5 = ?"),
                                    kleur, vet);
        Look::place(cmdGetal1[i], 1080, 1440 + 600 * i, 1815, 495);
        connect(cmdGetal1[i], &QPushButton::clicked, this, [this, i] { cmdGetal1_Click(i); });

        lblGetal1[i] = Look::autoLabel(this, QStringLiteral("lblGetal1_%1").arg(i), QStringLiteral("10 x 5 = 50"),
                                       QStringLiteral("#000080"), vet, i == 9 ? 3600 : 3720, 1560 + 600 * i);
        lblGetal1[i]->hide();
    }

    const QFont uitleg = Look::font(14.25);
    const AntwoordKader kader1 = maakAntwoordKader(
        {QStringLiteral("fraAntwoord"), QStringLiteral("txtAntwoord1"), tr("antwoord"),
         QStringLiteral("cmdControleer"), QRect(7560, 1200, 3015, 2295), QRect(1440, 840, 615, 465), 1440, 2},
        [&](QGroupBox* kader) {
            Label6 = Look::autoLabel(kader, QStringLiteral("Label6"), tr("vul het gele vakje in"),
                                     QStringLiteral("#000080"), uitleg, 120, 360);
            lblVraag = Look::autoLabel(kader, QStringLiteral("lblVraag"), QStringLiteral("10 x 5 = "),
                                       QStringLiteral("#000080"), vet, 120, 900);
        });
    fraAntwoord = kader1.kader;
    txtAntwoord1 = kader1.vak;
    cmdControleer = kader1.knop;
    txtAntwoord1->setText(QStringLiteral("50"));
    connect(cmdControleer, &QPushButton::clicked, this, &frmTafix::cmdControleer_Click);

    const AntwoordKader kader2 = maakAntwoordKader(
        {QStringLiteral("fraAntwoord2"), QStringLiteral("txtAntwoord2"), tr("som van alle uitkomsten"),
         QStringLiteral("cmdControleer2"), QRect(7560, 3720, 3015, 2655), QRect(1080, 1200, 855, 465), 1800, 3},
        [&](QGroupBox* kader) {
            Label4 = Look::autoLabel(kader, QStringLiteral("Label4"), tr("tel alle 10 uitkomsten"),
                                     QStringLiteral("#000080"), uitleg, 120, 360);
            Label5 = Look::autoLabel(kader, QStringLiteral("Label5"), tr("samen en vul in :"),
                                     QStringLiteral("#000080"), uitleg, 120, 720);
        });
    fraAntwoord2 = kader2.kader;
    txtAntwoord2 = kader2.vak;
    cmdControleer2 = kader2.knop;
    txtAntwoord2->setText(QStringLiteral("500"));
    connect(cmdControleer2, &QPushButton::clicked, this, &frmTafix::cmdControleer2_Click);

    cmdOpnieuw = Look::button(this, QStringLiteral("cmdOpnieuw"), tr("Nog eens"),
                              QStringLiteral("#00FF00"), Look::font(18, true));
    Look::place(cmdOpnieuw, 8040, 6600, 2055, 735);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &frmTafix::cmdOpnieuw_Click);
    cmdOpnieuw->hide();

    lbl1 = Look::label(this, QStringLiteral("lbl1"), tr("Je punten :"), QStringLiteral("#0000FF"), vet);
    Look::place(lbl1, 5880, 7800, 1935, 375);
    lbl1->hide();
    lblScore = Look::label(this, QStringLiteral("lblScore"), QStringLiteral("0"), QStringLiteral("#C00000"),
                           Look::font(27.75, true));
    Look::place(lblScore, 7800, 7560, 615, 615);
    // A screen reader hears the score as "Je punten :".
    lbl1->setBuddy(lblScore);
    lblScore->hide();
    imgControle = Look::image(this, QStringLiteral("imgControle"), tr("goed of fout"), true);
    Look::place(imgControle, 8760, 7560, 735, 735);

    imgAnimGif0 = Look::image(this, QStringLiteral("imgAnimGif_0"), tr("rollende dobbelstenen"), false);
    Look::place(imgAnimGif0, 10200, 7560, 1065, 690);
    m_animatie = new AnimGifPlayer(imgAnimGif0, *m_services.dialogs, m_services.folders, this);
}

frmTafix::AntwoordKader frmTafix::maakAntwoordKader(const AntwoordOntwerp& ontwerp,
                                                     const std::function<void(QGroupBox*)>& uitleg)
{
    AntwoordKader gebouwd;
    gebouwd.kader = Look::frame(this, ontwerp.kader, tr("reken even uit :"), QStringLiteral("#C0FFFF"),
                                QStringLiteral("#C00000"), Look::font(14.25, false, true));
    const QRect& plaats = ontwerp.plaats;
    Look::place(gebouwd.kader, plaats.x(), plaats.y(), plaats.width(), plaats.height());
    // The frame's own words come before the box, as a reader goes through them.
    uitleg(gebouwd.kader);

    auto* vak = new QLineEdit(gebouwd.kader);
    Look::name(vak, ontwerp.vak, ontwerp.omschrijving);
    vak->setMaxLength(ontwerp.maxLengte);
    vak->setAlignment(Qt::AlignCenter);
    vak->setFont(Look::font(15.75, true));
    vak->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }").arg(kStrook));
    // Every key passes the digit filter; a child needs no cut-and-paste menu.
    vak->installEventFilter(this);
    vak->setContextMenuPolicy(Qt::NoContextMenu);
    const QRect& vakPlaats = ontwerp.vakPlaats;
    Look::place(vak, vakPlaats.x(), vakPlaats.y(), vakPlaats.width(), vakPlaats.height());
    gebouwd.vak = vak;

    gebouwd.knop = Look::button(gebouwd.kader, ontwerp.knop, tr("Juist ?"), kGeel, Look::font(18, true));
    Look::place(gebouwd.knop, 720, ontwerp.knopTop, 1575, 735);
    gebouwd.kader->hide();
    return gebouwd;
}

void frmTafix::bouwWerkbalk()
{
    shp1 = new QWidget(this);
    Look::name(shp1, QStringLiteral("shp1"), tr("werkbalk"));
    Look::setBackground(shp1, kStrook);
    Look::place(shp1, 240, 7440, 4455, 855);
    // The strip is part of the background: a click on it reaches the window.
    shp1->setAttribute(Qt::WA_TransparentForMouseEvents);

    struct Icon {
        ClickableImage** control;
        const char* name;
        int left;
        const char* picture;
        const char* tooltip;
        void (frmTafix::*handler)();
    };
    const Icon icons[] = {
        {&imgInfo, "imgInfo", 360, "info.gif", QT_TR_NOOP("Over KLEMPO"), &frmTafix::imgInfo_Click},
        {&imgMuziek, "imgMuziek", 1080, "muziek.gif", QT_TR_NOOP("MUZIEK : aan / uit"), &frmTafix::imgMuziek_Click},
        {&imgMuziek2, "imgMuziek2", 1800, "muziek2.gif", QT_TR_NOOP("ACHTERGRONDMUZIEK : maak je keuze"),
         &frmTafix::imgMuziek2_Click},
        {&imgHelp, "imgHelp", 2520, "help.gif", QT_TR_NOOP("HELP : Uitleg"), &frmTafix::imgHelp_Click},
        {&imgInstellen, "imgInstellen", 3240, "instellen.gif", QT_TR_NOOP("INSTELLINGEN"), &frmTafix::imgInstellen_Click},
        {&imgSluiten, "imgSluiten", 3960, "sluiten.gif", QT_TR_NOOP("AFSLUITEN"), &frmTafix::imgSluiten_Click},
    };
    for (const Icon& icon : icons) {
        auto* image = new ClickableImage(this);
        // Read out under its tooltip.
        Look::name(image, QString::fromLatin1(icon.name));
        image->setToolTip(tr(icon.tooltip));
        image->setAlignment(Qt::AlignCenter);
        image->setCursor(Qt::PointingHandCursor);
        Look::place(image, icon.left, 7560, 630, 630);
        Look::showPixmap(image, QPixmap(QStringLiteral(":/res/") + QString::fromLatin1(icon.picture)));
        connect(image, &ClickableImage::clicked, this, icon.handler);
        *icon.control = image;
    }
    // From the keyboard, help comes up as one window that takes the keyboard;
    // a click on the icon opens one more, as it always has.
    new QShortcut(QKeySequence::HelpContents, this, this, &frmTafix::helpMetToetsenbord);
    imgHelp->installEventFilter(this);
}

void frmTafix::bouwPanelen()
{
    fraMuziek = Look::frame(this, QStringLiteral("fraMuziek"), tr(" Kies de muziek :"), kStrook,
                            QStringLiteral("#000080"), Look::font(12, true));
    Look::place(fraMuziek, 240, 3840, 2295, 3495);
    struct Keuze {
        int index;
        const char* caption;
        const char* tag;
        int top;
        int width;
    };
    // In the order they stand on screen: index 6 lies above index 5.
    const Keuze keuzes[] = {
        {0, QT_TR_NOOP("even dansen ?"), "5", 360, 1935},   {1, QT_TR_NOOP("Iers deuntje 1"), "1", 720, 1815},
        {2, QT_TR_NOOP("kleine symfonie"), "2", 1080, 1935}, {3, QT_TR_NOOP("Iers deuntje 2"), "7", 1440, 1815},
        {4, QT_TR_NOOP("piano-muziek"), "4", 1800, 1815},   {6, QT_TR_NOOP("regendansje"), "6", 2160, 1815},
        {5, QT_TR_NOOP("Iers deuntje 3"), "3", 2520, 1815},
    };
    const QFont sansSerif = Look::font(12, false, false, QStringLiteral("MS Sans Serif"));
    for (const Keuze& k : keuzes) {
        auto* option = new QRadioButton(tr(k.caption), fraMuziek);
        Look::name(option, QStringLiteral("optMuziek_%1").arg(k.index));
        option->setProperty("Tag", QString::fromLatin1(k.tag));
        option->setFont(sansSerif);
        Look::setColours(option, kStrook, QStringLiteral("#000000"));
        // As wide as the frame allows, so no caption is cut.
        Look::place(option, 120, k.top, std::max(k.width, 2055), 345);
        connect(option, &QRadioButton::clicked, this, [this, i = k.index] { optMuziek_Click(i); });
        optMuziek[k.index] = option;
    }
    // The panel tab order follows the screen, not the indexes.
    for (size_t i = 0; i + 1 < std::size(keuzes); ++i)
        setTabOrder(optMuziek[keuzes[i].index], optMuziek[keuzes[i + 1].index]);
    cmdMuziekKeuze = Look::button(fraMuziek, QStringLiteral("cmdMuziekKeuze"), tr("O.K."),
                                  QStringLiteral("#E0E0E0"), sansSerif);
    Look::place(cmdMuziekKeuze, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmTafix::cmdMuziekKeuze_Click);
    fraMuziek->hide();

    const QFont paneelKop = Look::font(14.25);
    const QFont keuzeLetter = Look::font(15.75, true);
    fraInstellen2 = Look::frame(this, QStringLiteral("fraInstellen2"), tr("soort oefeningen ? "), kStrook,
                                QStringLiteral("#0000C0"), paneelKop);
    Look::place(fraInstellen2, 1800, 4560, 2895, 1335);
    opt1 = new QRadioButton(tr("gemakkelijk"), fraInstellen2);
    Look::name(opt1, QStringLiteral("opt1"));
    Look::place(opt1, 120, 360, 2535, 390);
    opt2 = new QRadioButton(tr("moeilijk"), fraInstellen2);
    Look::name(opt2, QStringLiteral("opt2"));
    Look::place(opt2, 120, 840, 2175, 390);
    for (QRadioButton* option : {opt1, opt2}) {
        option->setFont(keuzeLetter);
        Look::setColours(option, kStrook, QStringLiteral("#C00000"));
    }
    opt1->setChecked(true);
    fraInstellen2->hide();

    fraInstellen = Look::frame(this, QStringLiteral("fraInstellen"), tr("geluiden ?"), kStrook,
                               QStringLiteral("#0000C0"), paneelKop);
    Look::place(fraInstellen, 1800, 5880, 2895, 1455);
    chkGeluid = new QCheckBox(tr("aan / uit"), fraInstellen);
    Look::name(chkGeluid, QStringLiteral("chkGeluid"), tr("geluiden aan / uit"));
    chkGeluid->setFont(keuzeLetter);
    Look::setColours(chkGeluid, kStrook, QStringLiteral("#C00000"));
    // A little taller than its design place, so the bold caption is not cut.
    Look::place(chkGeluid, 120, 420, 1935, 375);
    chkGeluid->setChecked(true);
    cmdInstellen = Look::button(fraInstellen, QStringLiteral("cmdInstellen"), tr("Sluiten"),
                                QStringLiteral("#00FF00"), Look::font(15.75));
    Look::place(cmdInstellen, 960, 840, 1095, 495);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTafix::cmdInstellen_Click);
    fraInstellen->hide();
}

void frmTafix::bouwTimers()
{
    tmrTitel = new QTimer(this);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmTafix::tmrTitel_Timer);
    tmrTitel->start();

    tmrTijd = new QTimer(this);
    tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
    tmrTijd->setInterval(3000);
    connect(tmrTijd, &QTimer::timeout, this, &frmTafix::tmrTijd_Timer);
    tmrTijd->start();

    tmrDobbelsteen1 = new QTimer(this);
    tmrDobbelsteen1->setObjectName(QStringLiteral("tmrDobbelsteen1"));
    tmrDobbelsteen1->setInterval(60);
    connect(tmrDobbelsteen1, &QTimer::timeout, this, &frmTafix::tmrDobbelsteen1_Timer);
}

// ---- load/reset step ------------------------------------------------------------------

void frmTafix::Form_Load()
{
    strTitel = QString(30, QLatin1Char(' ')) + Algemeen::AppTitle;
    // Every series starts with it: decoded again only when its file changed.
    Look::showPictureOnce(img01, m_services.folders.inApplication(QStringLiteral("Beeld/hondje.gif")));
    img01->show();
    img02->hide();
    toonDobbelsteen(6);
    txtAnimGif = QStringLiteral("Beeld/dobbelstenen.gif");
    LaadAnimGif();
    intGemaakt = 0;
    txtAantalOef = QStringLiteral("10");
    intScore = 0;
    lblScore->setText(Oefening::getal(intScore));
    tmrTijd->stop();
    const QCursor hand = Look::handCursor();
    for (int i = 0; i < 10; ++i) {
        cmdGetal1[i]->setCursor(hand);
        Look::setButtonColour(cmdGetal1[i], kCyaan);
        txtGetal2[i] = QStringLiteral("0");
        txtOplossing[i] = QStringLiteral("0");
    }
    intOefNr = 0;
    txtStarten = QStringLiteral("0");
    txtTotaal = QStringLiteral("0");
    txtAntwoord1->clear();
    txtAntwoord2->clear();
    lblOpdracht->show();
    VerbergOefeningen();
    zetBedieningTerug();
    vGoedWav = Geluid::LaadGeluid(m_services.folders, QStringLiteral("goed.wav"));
    strFoutWav = Geluid::LaadGeluid(m_services.folders, QStringLiteral("fout.wav"));
    if (opt1->isChecked())
        intNiveau = 1;
    if (opt2->isChecked())
        intNiveau = 2;
    m_services.random->Randomize();
    intPrentNr = randomWhole(m_services.random->Rnd(), 14);
    m_tafels = TableChoice::read();
    txtAntwoord1->setMaxLength(m_tafels.contains(10) ? 3 : 2);
    m_reeks = {};
    cmdStarten->show();
    cmdStarten->setEnabled(true);
    imgDobbelsteen->setFocusPolicy(Qt::NoFocus);
    cmdStarten->setFocus();
}

void frmTafix::zetBedieningTerug()
{
    // Whatever the last series ended with (a finished easy series disables
    // "Juist ?", a checked sum disables the second one), the hidden answer
    // frames come back ready for the next exercise.
    for (QWidget* control : std::initializer_list<QWidget*>{txtAntwoord1, cmdControleer, txtAntwoord2,
                                                            cmdControleer2})
        control->setEnabled(true);
}

void frmTafix::VerbergOefeningen()
{
    imgControle->hide();
    fraAntwoord->hide();
    fraAntwoord->setEnabled(false);
    fraAntwoord2->hide();
    fraAntwoord2->setEnabled(false);
    lblOpdracht2->hide();
    lblOpdracht3->hide();
    lbl1->hide();
    lblScore->hide();
    for (int i = 0; i < 10; ++i) {
        cmdGetal1[i]->hide();
        cmdGetal1[i]->setEnabled(false);
        lblGetal1[i]->hide();
        lblGetal1[i]->clear();
    }
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
}

void frmTafix::cmdOpnieuw_Click()
{
    Form_Load();
}

void frmTafix::tmrTitel_Timer()
{
    strTitel = Oefening::roteer(strTitel);
    setWindowTitle(strTitel);
}

// ---- die roll -------------------------------------------------------------------------

void frmTafix::cmdStarten_Click()
{
    tmrTijd->start();
    tmrDobbelsteen1->start();
    // While it rolls, the keyboard rests on the die, where a key does
    // nothing; otherwise disabling "Rollen" would pass the focus on to the
    // next control, and a second press would press that.
    Look::rename(imgDobbelsteen, tr("De dobbelsteen rolt."));
    imgDobbelsteen->setFocusPolicy(Qt::StrongFocus);
    imgDobbelsteen->setFocus();
    cmdStarten->setEnabled(false);
    lblOpdracht->hide();
}

void frmTafix::tmrDobbelsteen1_Timer()
{
    m_services.random->Randomize();
    vDobbelsteen = float(Oefening::dobbelsteenWaarde(m_services.random->Rnd(), m_tafels));
    // A missing face picture leaves the previous face showing. The spoken
    // name waits for the end of the roll: a screen reader would call out
    // every face on the way.
    toonPrent(imgDobbelsteen, dobbelsteenPrent(int(vDobbelsteen)));
}

void frmTafix::tmrTijd_Timer()
{
    tmrDobbelsteen1->stop();
    tmrTijd->stop();
    if (Oefening::waarde(txtStarten) == 0)
        startSlimOefenen();
    if (m_slim) {
        // The die stops on the table of the exercise the planner chose.
        const Planner::Fact fact = m_slim->next(nu());
        m_slimK = fact.k;
        vDobbelsteen = float(fact.d);
    }
    toonDobbelsteen(int(vDobbelsteen));
    ToonScore();
    VolgendeOefening();
    // The next thing to do is to open the new exercise.
    cmdGetal1[intOefNr]->setFocus();
    imgDobbelsteen->setFocusPolicy(Qt::NoFocus);
}

void frmTafix::ToonScore()
{
    lbl1->show();
    lblScore->show();
}

// ---- exercise generation ----------------------------------------------------------------

void frmTafix::VolgendeOefening()
{
    using namespace Oefening;
    img01->hide();
    ++intPrentNr;
    if (intPrentNr > 14)
        intPrentNr = randomWhole(m_services.random->Rnd(), 14);
    if (!Look::showPicture(img02, m_services.folders.inApplication(
                                      QStringLiteral("Beeld/hond%1.jpg").arg(intPrentNr))))
        img02->clear();
    img02->show();
    txtAntwoord1->clear();
    txtAntwoord2->clear();
    imgControle->hide();
    lblOpdracht3->show();

    if (waarde(txtStarten) == 1)
        ++intOefNr;
    else
        intOefNr = 0;
    // A series has ten slots; nothing may run past the last one.
    intOefNr = std::clamp(intOefNr, 0, 9);
    if (waarde(txtStarten) == 0) {
        if (opt1->isChecked())
            VulLijstGemakkelijk();
        if (opt2->isChecked())
            VulLijstMoeilijk();
    }
    // The level may have been switched during the series to one whose list
    // was never filled: fill it now rather than show a broken exercise.
    if (opt1->isChecked() && lstGetallen.size() <= intOefNr)
        VulLijstGemakkelijk();
    if (opt2->isChecked() && lstGetallen2.size() <= intOefNr)
        VulLijstMoeilijk();

    if (opt1->isChecked())
        txtOefening = getal(waarde(lstGetallen.at(intOefNr)) + 1);
    if (opt2->isChecked())
        txtOefening = getal(waarde(lstGetallen2.at(intOefNr)) + 1);
    if (m_slim)
        txtOefening = getal(m_slimK);
    m_antwoordKlok.invalidate();
    txtGetal2[intOefNr] = getal(long(vDobbelsteen));
    cmdGetal1[intOefNr]->show();
    cmdGetal1[intOefNr]->setEnabled(true);
    cmdGetal1[intOefNr]->setText(knopTekst(txtOefening, txtGetal2[intOefNr]));
    Look::rename(cmdGetal1[intOefNr], gesprokenVraag(txtOefening, txtGetal2[intOefNr]));
    lblVraag->setText(vraagTekst(txtOefening, txtGetal2[intOefNr]));
    // The box is read as the question it answers.
    Look::rename(txtAntwoord1, tr("%1 is").arg(gesprokenVraag(txtOefening, txtGetal2[intOefNr])));
    Look::autoSize(lblVraag);
    txtOplossing[intOefNr] = getal(waarde(txtGetal2[intOefNr]) * waarde(txtOefening));
    lblGetal1[intOefNr]->setText(uitkomstTekst(txtOefening, txtGetal2[intOefNr], txtOplossing[intOefNr]));
    // Read under its text again until it is checked.
    Look::rename(lblGetal1[intOefNr], QString());
    Look::autoSize(lblGetal1[intOefNr]);
    long totaal = 0;
    for (const QString& oplossing : txtOplossing)
        totaal += waarde(oplossing);
    txtTotaal = getal(totaal);
    txtStarten = QStringLiteral("1");
}

void frmTafix::VulLijstGemakkelijk()
{
    lstGetallen = Oefening::VulLijstGemakkelijk();
}

void frmTafix::VulLijstMoeilijk()
{
    lstGetallen2 = Oefening::VulLijstMoeilijk(*m_services.random);
}

// ---- answering and checking ------------------------------------------------------------

void frmTafix::cmdGetal1_Click(int /*Index*/)
{
    if (!m_antwoordKlok.isValid())
        m_antwoordKlok.start();
    fraAntwoord->show();
    fraAntwoord->setEnabled(true);
    lblOpdracht3->hide();
    txtAntwoord1->setEnabled(true);
    txtAntwoord1->setFocus();
}

void frmTafix::txtAntwoord1_KeyPress(int& KeyAscii)
{
    filterCijfers(txtAntwoord1, KeyAscii);
}

void frmTafix::txtAntwoord2_KeyPress(int& KeyAscii)
{
    filterCijfers(txtAntwoord2, KeyAscii);
}

void frmTafix::filterCijfers(QLineEdit* vak, int& KeyAscii)
{
    if (!Oefening::isToegelatenToets(KeyAscii)) {
        KeyAscii = 0;
        vAntwoord = m_services.dialogs->MsgBox(tr("Je mag enkel CIJFERS intikken !"),
                                               Dialogs::Exclamation, tr("OPGELET !"));
    }
    vak->setFocus();
}

void frmTafix::markeer(bool juist, int punten)
{
    if (geluidAan())
        speel(juist ? vGoedWav : strFoutWav);
    if (juist)
        intScore += punten;
    lblScore->setText(Oefening::getal(intScore));
    Look::showPixmap(imgControle,
                     QPixmap(juist ? QStringLiteral(":/res/goed.gif") : QStringLiteral(":/res/fout.gif")));
    Look::rename(imgControle, Oefening::oordeel(juist));
    imgControle->show();
}

void frmTafix::cmdControleer_Click()
{
    // After the last answer of a series there is nothing left to check.
    if (intGemaakt >= Oefening::waarde(txtAantalOef))
        return;
    lblOpdracht2->show();
    txtAntwoord1->setEnabled(false);
    ++intGemaakt;
    lblGetal1[intOefNr]->show();
    const bool juist = Oefening::isJuist(txtAntwoord1->text(), txtOplossing[intOefNr]);
    const QString uitkomst =
        Oefening::gesprokenUitkomst(txtOefening, txtGetal2[intOefNr], txtOplossing[intOefNr]);
    Look::rename(lblGetal1[intOefNr], Oefening::rijNaam(uitkomst, juist));
    Look::rename(cmdGetal1[intOefNr], Oefening::gesprokenVraag(txtOefening, txtGetal2[intOefNr])
                                          + QStringLiteral(", ") + Oefening::oordeel(juist));
    const int ms = m_antwoordKlok.isValid() ? int(std::min<qint64>(m_antwoordKlok.elapsed(), 99999999)) : -1;
    m_reeks.exercises[intOefNr] = {int(Oefening::waarde(txtOefening)), int(Oefening::waarde(txtGetal2[intOefNr])),
                                   txtAntwoord1->text(), juist, ms};
    if (m_slim)
        m_slim->answered(nu(), m_reeks.exercises[intOefNr].k, m_reeks.exercises[intOefNr].d, juist, ms);
    markeer(juist, moeilijk() ? 2 : 1);
    if (juist) {
        Look::setButtonColour(cmdGetal1[intOefNr], kGoedKleur, kBeantwoordTekst);
        cmdGetal1[intOefNr]->setEnabled(false);
        vAntwoord = m_services.dialogs->MsgBox(
            tr("Je hebt het antwoord JUIST ingetikt.") + kCRLF + kCRLF
                + tr("Probeer de volgende oefening eens.") + kCRLF
                + tr("Klik op de knop 'Rollen'."),
            Dialogs::Information, tr("PRIMA !"), Oefening::nieuwsNaControle(true, uitkomst, intScore));
    } else {
        Look::setButtonColour(cmdGetal1[intOefNr], kFoutKleur, kBeantwoordTekst);
        cmdGetal1[intOefNr]->setEnabled(false);
        vAntwoord = m_services.dialogs->MsgBox(
            tr("Je hebt het antwoord NIET JUIST ingetikt.") + kCRLF + kCRLF
                + tr("Kijk het maar eens na !") + kCRLF + kCRLF
                + tr("Probeer de volgende oefening eens.") + kCRLF
                + tr("Klik op de knop 'Rollen'."),
            Dialogs::Exclamation, tr("OEPS ! FOUT !"), Oefening::nieuwsNaControle(false, uitkomst, intScore));
    }

    if (Oefening::waarde(txtAantalOef) != intGemaakt) {
        fraAntwoord->hide();
        cmdStarten->setEnabled(true);
        lblOpdracht->show();
        cmdStarten->setFocus();
        return;
    }
    if (moeilijk()) {
        fraAntwoord->hide();
        fraAntwoord->setEnabled(false);
        fraAntwoord2->show();
        fraAntwoord2->setEnabled(true);
        cmdControleer2->setEnabled(true);
        // The ten results stand on screen; a listener hears them with the question.
        txtAntwoord2->setAccessibleDescription(Oefening::uitkomstenOpsomming(txtOplossing));
        txtAntwoord2->setFocus();
        m_somKlok.start();
        return;
    }
    // The series is over: the answer panel stays in view, but takes no more answers.
    cmdControleer->setEnabled(false);
    vAntwoord = m_services.dialogs->MsgBox(
        tr("Je hebt %1 oefeningen gemaakt.").arg(txtAantalOef) + kCRLF + kCRLF
            + tr("Klik op 'Nog eens' of sluit af."),
        Dialogs::Information, tr("EINDE VAN DE OEFENING !"), Oefening::gesprokenPunten(intScore));
    cmdOpnieuw->show();
    cmdOpnieuw->setEnabled(true);
    cmdOpnieuw->setFocus();
    ScoretabelBijwerken();
}

void frmTafix::cmdControleer2_Click()
{
    cmdControleer2->setEnabled(false);
    const bool juist = Oefening::isJuist(txtAntwoord2->text(), txtTotaal);
    m_reeks.sumAnswer = txtAntwoord2->text();
    m_reeks.sumRight = juist;
    m_reeks.sumMs = m_somKlok.isValid() ? int(std::min<qint64>(m_somKlok.elapsed(), 99999999)) : -1;
    markeer(juist, 10);
    if (juist) {
        vAntwoord = m_services.dialogs->MsgBox(
            tr("Je hebt het antwoord JUIST ingetikt.") + kCRLF + kCRLF
                + tr("Klik op 'Nog eens' of sluit af."),
            Dialogs::Information, tr("EINDE VAN DE OEFENING !"), Oefening::gesprokenPunten(intScore));
    } else {
        vAntwoord = m_services.dialogs->MsgBox(
            tr("Je hebt het antwoord NIET JUIST ingetikt.") + kCRLF + kCRLF
                + tr("Kijk het maar eens na !") + kCRLF
                + tr("Het juiste antwoord was %1 .").arg(txtTotaal) + kCRLF + kCRLF
                + tr("Klik op 'Nog eens' of sluit af."),
            Dialogs::Information, tr("EINDE VAN DE OEFENING !"), Oefening::gesprokenPunten(intScore));
    }
    cmdOpnieuw->show();
    cmdOpnieuw->setEnabled(true);
    cmdOpnieuw->setFocus();
    ScoretabelBijwerken();
}

// ---- top 10 ----------------------------------------------------------------------------

void frmTafix::LeesScores()
{
    // Asking for the list loads the scores window first, which reads the file itself.
    frmScores1& scores = m_scores1();
    scores.lstScores->clear();
    ScoreFile::readShown(m_services.folders, *m_scores);
    scores.fillList(*m_scores);
}

void frmTafix::VoegScoreToe()
{
    if (Algemeen::strNaam.isEmpty())
        Algemeen::strNaam = tr("vriendje");
    const double score = Oefening::waarde(lblScore->text());
    m_scores->VoegScoreToe(Algemeen::strNaam, score, intNiveau);
    m_opslag->add({Algemeen::strNaam, score, double(intNiveau)});
}

void frmTafix::SchrijfScores()
{
    // Under the lock, on the file as it is then; another copy of the game may
    // be finishing a series at this very moment. A score not saved is not
    // listed: the list shows only what is on disk.
    if (!m_opslag->save())
        *m_scores = ScoreTable();
}

void frmTafix::ScoretabelBijwerken()
{
    LeesScores();
    VoegScoreToe();
    SchrijfScores();
    LeesScores();
    BewaarGeschiedenis();
}

void frmTafix::BewaarGeschiedenis()
{
    m_reeks.time = QDateTime::currentDateTime();
    m_reeks.name = Algemeen::strNaam;
    m_reeks.level = intNiveau;
    m_reeks.sum = intNiveau == 2 ? int(Oefening::waarde(txtTotaal)) : -1;
    m_reeks.score = intScore;
    m_geschiedenis->add(m_reeks);
}

void frmTafix::startSlimOefenen()
{
    m_slim.reset();
    const QString naam = Algemeen::strNaam.isEmpty() ? QStringLiteral("vriendje") : Algemeen::strNaam;
    if (!TableChoice::slimOefenen(naam))
        return;
    m_slim = std::make_unique<PracticeSession>(m_tafels, PracticeSession::seedFor(naam));
    const QString pad = HistoryFile::path(m_services.folders);
    m_slim->addHistory(HistoryFile::read(pad, naam, LearnerModel::NewestSeries).records,
                       naam);
}

double frmTafix::nu()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// ---- toolbar and panels ----------------------------------------------------------------

void frmTafix::imgInfo_Click()
{
    auto* info = new frmGebruik(m_services, this);
    info->showMaximized();
    info->activateWindow();
    hide();
}

void frmTafix::imgMuziek_Click()
{
    Muziek::WisselMuziek(m_muziek);
    toonMuziekStand();
}

void frmTafix::toonMuziekStand()
{
    Accessibility::setChecked(imgMuziek, Muziek::isPlaying(m_muziek));
}

void frmTafix::imgMuziek2_Click()
{
    // The panel takes the keyboard, on the tune that is chosen.
    fraMuziek->show();
    fraMuziek->raise();
    QWidget* keuze = optMuziek[0];
    for (QRadioButton* option : optMuziek) {
        if (option->isChecked())
            keuze = option;
    }
    keuze->setFocus();
    imgMuziek2->setEnabled(false);
}

void frmTafix::optMuziek_Click(int Index)
{
    optMuziek[Index]->setChecked(true);
    m_muziek.txtMuziek = optMuziek[Index]->property("Tag").toString();
}

void frmTafix::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    imgMuziek2->setFocus();
    Muziek::KiesMuziek(m_muziek);
    toonMuziekStand();
    // The child goes on with the open exercise: the next digit belongs in its
    // box, after what is typed there already. Otherwise the keyboard is back
    // on the panel's icon.
    if (QLineEdit* vak = openAntwoord().first) {
        vak->setFocus();
        vak->end(false);
    }
}

void frmTafix::imgHelp_Click()
{
    emit helpRequested();
}

void frmTafix::helpMetToetsenbord()
{
    emit helpKeyboardRequested();
}

void frmTafix::imgInstellen_Click()
{
    fraInstellen->show();
    fraInstellen->raise();
    fraInstellen2->show();
    fraInstellen2->raise();
    // The panel takes the keyboard, on the level that is chosen.
    (opt2->isChecked() ? opt2 : opt1)->setFocus();
}

void frmTafix::cmdInstellen_Click()
{
    fraInstellen->hide();
    fraInstellen2->hide();
    Form_Load();
    imgInstellen->setFocus();
}

void frmTafix::imgSluiten_Click()
{
    vAntwoord = m_services.dialogs->MsgBox(tr("Wil je de 10 hoogste scores zien ?"),
                                           Dialogs::Information | Dialogs::YesNo,
                                           tr("EINDE van %1.").arg(Algemeen::AppTitle));
    if (vAntwoord == Dialogs::Yes)
        emit scoresRequested();
    else
        emit endRequested();
    emit closeHelpRequested();
    m_sluiten = true;
    emit closeRequested();
}

void frmTafix::neemToetsenbord()
{
    raise();
    activateWindow();
    if (cmdStarten->isEnabled())
        cmdStarten->setFocus();
}

void frmTafix::Form_Click()
{
    emit closeHelpRequested();
}

// ---- helpers ------------------------------------------------------------------------

void frmTafix::LaadAnimGif()
{
    m_animatie->LaadAnimGif(txtAnimGif);
}

void frmTafix::toonPrent(QLabel* image, const QString& relative)
{
    Look::showPicture(image, m_services.folders.inApplication(relative));
}

QString frmTafix::dobbelsteenPrent(int value) const
{
    return QStringLiteral("Beeld/dobbelsteen%1.jpg").arg(value);
}

void frmTafix::toonDobbelsteen(int value)
{
    toonPrent(imgDobbelsteen, dobbelsteenPrent(value));
    Look::rename(imgDobbelsteen, Oefening::dobbelsteenNaam(value));
}

void frmTafix::speel(const QByteArray& image)
{
    m_services.audio->sndPlaySound(image, AudioOut::SND_MEMORY);
}

bool frmTafix::moeilijk() const
{
    return opt2->isChecked();
}

bool frmTafix::geluidAan() const
{
    return chkGeluid->isChecked();
}

std::pair<QLineEdit*, QPushButton*> frmTafix::openAntwoord() const
{
    for (auto [kader, vak, knop] : {std::tuple{fraAntwoord, txtAntwoord1, cmdControleer},
                                    std::tuple{fraAntwoord2, txtAntwoord2, cmdControleer2}}) {
        if (kader->isVisibleTo(this) && kader->isEnabled() && knop->isEnabled())
            return {vak, knop};
    }
    return {nullptr, nullptr};
}

void frmTafix::drukStandaardknop()
{
    if (QPushButton* juist = openAntwoord().second)
        juist->click();
}

bool frmTafix::filterToets(QLineEdit* box, QKeyEvent* event)
{
    const QString text = event->text();
    // Tab moves on as everywhere else, and Enter presses "Juist ?": neither is typed.
    const int key = event->key();
    if (text.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab
        || key == Qt::Key_Backtab)
        return false;
    int code = text.at(0).unicode();
    if (box == txtAntwoord1)
        txtAntwoord1_KeyPress(code);
    else
        txtAntwoord2_KeyPress(code);
    return code == 0;
}

bool frmTafix::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgHelp && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            helpMetToetsenbord();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == txtAntwoord1 || watched == txtAntwoord2))
        return filterToets(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void frmTafix::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(QStringLiteral("#808080")), Look::line(2)));
    painter.translate(Look::playOrigin(this));
    painter.drawLine(QPoint(twips(0), twips(8400)), QPoint(twips(12000), twips(8400)));
    painter.drawLine(QPoint(twips(12000), twips(8400)), QPoint(twips(12000), twips(0)));
}

void frmTafix::keyPressEvent(QKeyEvent* event)
{
    // "Juist ?" is the window's default button: Enter presses it, unless a
    // button with the focus took the key itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        drukStandaardknop();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTafix::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QWidget* under = childAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (under == nullptr || under == shp1))
        Form_Click();
}

void frmTafix::closeEvent(QCloseEvent* event)
{
    // The window has no close box; a close from the desktop starts the closing flow.
    if (m_sluiten) {
        event->accept();
        return;
    }
    event->ignore();
    QTimer::singleShot(0, this, &frmTafix::imgSluiten_Click);
}
