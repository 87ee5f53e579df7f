/*
 * Creates the main window's widgets and timers in four passes and stores each in the pointer the
 * window has for it. Qt stacks later siblings above earlier ones, so the order of creation decides
 * what covers what: the dog pictures lie lowest, the option panels highest. The two answer frames
 * share one helper, while icons, tunes and timers come from tables. MainToolbar and MainWindowKeys
 * use these pointers in their constructors, so build() must have run before either is made.
 */
#include "game/MainWindowBuilder.h"

#include "base/Accessibility.h"
#include "base/ClickableImage.h"
#include "base/Look.h"
#include "game/frmTafix.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

MainWindowBuilder::MainWindowBuilder(frmTafix& window) : m_w(window) {}

// Call it once: a second call would make a second set of controls and overwrite the pointers to
// the first.
void MainWindowBuilder::build()
{
    buildExerciseArea();
    buildToolbar();
    buildPanels();
    buildTimers();
}

void MainWindowBuilder::buildExerciseArea()
{
    // The pictures come first so that the answer frames lie on top of them: img02 spans 6360 to
    // 11895 across, and both frames stand inside it, from 7560 to 10575.
    m_w.img01 = Look::image(&m_w, QStringLiteral("img01"), tr("hondje"), true);
    Look::place(m_w.img01, 4320, 120, 7095, 8175);
    m_w.img02 = Look::image(&m_w, QStringLiteral("img02"), tr("hond"), true);
    Look::place(m_w.img02, 6360, 1080, 5535, 6375);
    m_w.img02->setFrameShape(QFrame::Box);
    m_w.img02->setLineWidth(Look::line(1));

    m_w.imgDobbelsteen = Look::image(&m_w, QStringLiteral("imgDobbelsteen"), tr("dobbelsteen"), false);
    Look::place(m_w.imgDobbelsteen, 240, 600, 750, 690);

    m_w.cmdStarten = Look::button(&m_w, QStringLiteral("cmdStarten"), tr("Rollen"), Colours::yellow,
                              Look::font(18, true));
    Look::place(m_w.cmdStarten, 1200, 600, 1575, 735);
    QObject::connect(m_w.cmdStarten, &QPushButton::clicked, &m_w, &frmTafix::cmdStarten_Click);

    const QFont bold = Look::font(15.75, true);
    const QFont boldUnderlined = Look::font(15.75, true, true);
    m_w.lblOpdracht = Look::autoLabel(&m_w, QStringLiteral("lblOpdracht"), tr("Laat de dobbelsteen rollen."),
                                  QStringLiteral("#000080"), boldUnderlined, 240, 120);
    // A child hidden by hand stays hidden when its window is shown, so this label needs a show()
    // of its own.
    m_w.lblOpdracht->hide();
    m_w.lblOpdracht3 = Look::autoLabel(&m_w, QStringLiteral("lblOpdracht3"),
                                   tr("Klik op de blauwe knop en los op."), QStringLiteral("#C00000"),
                                   bold, 3120, 600);
    m_w.lblOpdracht2 = Look::autoLabel(&m_w, QStringLiteral("lblOpdracht2"), tr("Het juiste antwoord :"),
                                   QStringLiteral("#000080"), boldUnderlined, 3120, 960);
    m_w.lblOpdracht2->hide();

    // Rows are 600 apart and a button is 495 high, which leaves 105 between them. Index 9 starts
    // at 1440 + 5400 = 6840 and ends at 7335, just above the toolbar strip at 7440.
    for (int i = 0; i < 10; ++i) {
        const QString colour = i == 4 ? Colours::right : i == 5 ? Colours::wrong : Colours::cyan;
        m_w.cmdGetal1[i] = Look::button(&m_w, QStringLiteral("cmdGetal1_%1").arg(i), QStringLiteral("10 x 5 = ?"),
                                    colour, bold);
        Look::place(m_w.cmdGetal1[i], 1080, 1440 + 600 * i, 1815, 495);
        // The lambda keeps the window's address and its own copy of the row number. Capturing this
        // instead would tie every later click to the builder still being alive.
        QObject::connect(m_w.cmdGetal1[i], &QPushButton::clicked, &m_w, [window = &m_w, i] { window->cmdGetal1_Click(i); });

        m_w.lblGetal1[i] = Look::autoLabel(&m_w, QStringLiteral("lblGetal1_%1").arg(i), QStringLiteral("10 x 5 = 50"),
                                       QStringLiteral("#000080"), bold, i == 9 ? 3600 : 3720, 1560 + 600 * i);
        m_w.lblGetal1[i]->hide();
    }

    const QFont words = Look::font(14.25);
    // The lambda runs inside answerFrame, before m_w.fraAntwoord is set, so its labels must take
    // the frame passed in as their parent. It is called there and not kept, which is why capturing
    // the local fonts by reference is sound.
    const AnswerFrame first = answerFrame(
        {QStringLiteral("fraAntwoord"), QStringLiteral("txtAntwoord1"), tr("antwoord"),
         QStringLiteral("cmdControleer"), QRect(7560, 1200, 3015, 2295), QRect(1440, 840, 615, 465), 1440, 2},
        [&](QGroupBox* frame) {
            m_w.Label6 = Look::autoLabel(frame, QStringLiteral("Label6"), tr("vul het gele vakje in"),
                                     QStringLiteral("#000080"), words, 120, 360);
            m_w.lblVraag = Look::autoLabel(frame, QStringLiteral("lblVraag"), QStringLiteral("10 x 5 = "),
                                       QStringLiteral("#000080"), bold, 120, 900);
        });
    m_w.fraAntwoord = first.frame;
    m_w.txtAntwoord1 = first.box;
    m_w.cmdControleer = first.button;
    m_w.txtAntwoord1->setText(QStringLiteral("50"));
    // MainWindowKeys::pressDefaultButton clicks this same button, so mouse and Enter reach one
    // handler.
    QObject::connect(m_w.cmdControleer, &QPushButton::clicked, &m_w, &frmTafix::cmdControleer_Click);

    const AnswerFrame second = answerFrame(
        {QStringLiteral("fraAntwoord2"), QStringLiteral("txtAntwoord2"), tr("som van alle uitkomsten"),
         QStringLiteral("cmdControleer2"), QRect(7560, 3720, 3015, 2655), QRect(1080, 1200, 855, 465), 1800, 3},
        [&](QGroupBox* frame) {
            m_w.Label4 = Look::autoLabel(frame, QStringLiteral("Label4"), tr("tel alle 10 uitkomsten"),
                                     QStringLiteral("#000080"), words, 120, 360);
            m_w.Label5 = Look::autoLabel(frame, QStringLiteral("Label5"), tr("samen en vul in :"),
                                     QStringLiteral("#000080"), words, 120, 720);
        });
    m_w.fraAntwoord2 = second.frame;
    m_w.txtAntwoord2 = second.box;
    m_w.cmdControleer2 = second.button;
    m_w.txtAntwoord2->setText(QStringLiteral("500"));
    QObject::connect(m_w.cmdControleer2, &QPushButton::clicked, &m_w, &frmTafix::cmdControleer2_Click);

    m_w.cmdOpnieuw = Look::button(&m_w, QStringLiteral("cmdOpnieuw"), tr("Nog eens"),
                              QStringLiteral("#00FF00"), Look::font(18, true));
    Look::place(m_w.cmdOpnieuw, 8040, 6600, 2055, 735);
    QObject::connect(m_w.cmdOpnieuw, &QPushButton::clicked, &m_w, &frmTafix::cmdOpnieuw_Click);
    m_w.cmdOpnieuw->hide();

    m_w.lbl1 = Look::label(&m_w, QStringLiteral("lbl1"), tr("Je punten :"), QStringLiteral("#0000FF"), bold);
    Look::place(m_w.lbl1, 5880, 7800, 1935, 375);
    m_w.lbl1->hide();
    m_w.lblScore = Look::label(&m_w, QStringLiteral("lblScore"), QStringLiteral("0"), QStringLiteral("#C00000"),
                           Look::font(27.75, true));
    Look::place(m_w.lblScore, 7800, 7560, 615, 615);
    // A screen reader hears the score as "Je punten :".
    m_w.lbl1->setBuddy(m_w.lblScore);
    m_w.lblScore->hide();
    m_w.imgControle = Look::image(&m_w, QStringLiteral("imgControle"), tr("goed of fout"), true);
    Look::place(m_w.imgControle, 8760, 7560, 735, 735);

    m_w.imgAnimGif0 = Look::image(&m_w, QStringLiteral("imgAnimGif_0"), tr("rollende dobbelstenen"), false);
    Look::place(m_w.imgAnimGif0, 10200, 7560, 1065, 690);
}

// Returns the three widgets instead of storing them, so one routine serves both exercises and the
// caller picks the window's members.
MainWindowBuilder::AnswerFrame MainWindowBuilder::answerFrame(const AnswerDesign& design,
                                                             const std::function<void(QGroupBox*)>& words)
{
    AnswerFrame built;
    built.frame = Look::frame(&m_w, design.frame, tr("reken even uit :"), QStringLiteral("#C0FFFF"),
                                QStringLiteral("#C00000"), Look::font(14.25, false, true));
    // The box says what to work out; "reken even uit :" before it each time is noise.
    Accessibility::readWithoutCaption(built.frame);
    const QRect& place = design.place;
    Look::place(built.frame, place.x(), place.y(), place.width(), place.height());
    // The frame's own words come before the box, as a reader goes through them.
    words(built.frame);

    auto* box = new QLineEdit(built.frame);
    Look::name(box, design.box, design.description);
    // The limit must fit the largest answer. With die faces 1 to 6 the largest product is 10 x 6 =
    // 60, two digits, and the ten products add up to at most 55 x 6 = 330, three digits. A face of
    // 10 would give 10 x 10 = 100, too long for the first box.
    box->setMaxLength(design.maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Look::font(15.75, true));
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }").arg(Colours::strip));
    // A child needs no cut-and-paste menu.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    const QRect& boxPlace = design.boxPlace;
    Look::place(box, boxPlace.x(), boxPlace.y(), boxPlace.width(), boxPlace.height());
    built.box = box;

    built.button = Look::button(built.frame, design.button, tr("Juist ?"), Colours::yellow, Look::font(18, true));
    // buttonTop + 735 has to stay inside the frame: 1440 + 735 = 2175 of 2295 in the first, 1800 +
    // 735 = 2535 of 2655 in the second, so 120 is left below in both.
    Look::place(built.button, 720, design.buttonTop, 1575, 735);
    // While both frames are hidden, MainWindowKeys::openAnswer finds no open exercise and Enter
    // presses nothing.
    built.frame->hide();
    return built;
}

void MainWindowBuilder::buildToolbar()
{
    m_w.shp1 = new QWidget(&m_w);
    Look::name(m_w.shp1, QStringLiteral("shp1"), tr("werkbalk"));
    Look::setBackground(m_w.shp1, Colours::strip);
    Look::place(m_w.shp1, 240, 7440, 4455, 855);
    // The strip is part of the background: a click on it reaches the window.
    m_w.shp1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The icons are siblings of the strip, not its children, because the mouse attribute set above
    // would shut out children too. They are made after it, so they lie on top.
    struct Icon {
        ClickableImage** control;
        const char* name;
        int left;
        const char* picture;
        // Only marked for translation here; tr() looks it up in the loop. The marked context must
        // stay frmTafix, the one tr() uses in this class, or the lookup finds nothing and shows
        // the source text.
        const char* tooltip;
    };
    // Icons stand 720 apart and are 630 wide. The last ends at 3960 + 630 = 4590, within the
    // strip, which ends at 4695; a seventh would fall outside it.
    const Icon icons[] = {
        {&m_w.imgInfo, "imgInfo", 360, "info.gif", QT_TRANSLATE_NOOP("frmTafix", "Over KLEMPO")},
        {&m_w.imgMuziek, "imgMuziek", 1080, "muziek.gif", QT_TRANSLATE_NOOP("frmTafix", "MUZIEK : aan / uit")},
        {&m_w.imgMuziek2, "imgMuziek2", 1800, "muziek2.gif", QT_TRANSLATE_NOOP("frmTafix", "ACHTERGRONDMUZIEK : maak je keuze")},
        {&m_w.imgHelp, "imgHelp", 2520, "help.gif", QT_TRANSLATE_NOOP("frmTafix", "HELP : Uitleg")},
        {&m_w.imgInstellen, "imgInstellen", 3240, "instellen.gif", QT_TRANSLATE_NOOP("frmTafix", "INSTELLINGEN")},
        {&m_w.imgSluiten, "imgSluiten", 3960, "sluiten.gif", QT_TRANSLATE_NOOP("frmTafix", "AFSLUITEN")},
    };
    for (const Icon& icon : icons) {
        auto* image = new ClickableImage(&m_w);
        // Read out under its tooltip.
        Look::name(image, QString::fromLatin1(icon.name));
        image->setToolTip(tr(icon.tooltip));
        image->setAlignment(Qt::AlignCenter);
        image->setCursor(Qt::PointingHandCursor);
        Look::place(image, icon.left, 7560, 630, 630);
        Look::showPixmap(image, Look::resourcePicture(QStringLiteral(":/res/") + QString::fromLatin1(icon.picture)));
        *icon.control = image;
    }
}

void MainWindowBuilder::buildPanels()
{
    // Made after the exercise rows so that it covers them: from 3840 to 7335 it lies over the rows
    // with index 4 to 9.
    m_w.fraMuziek = Look::frame(&m_w, QStringLiteral("fraMuziek"), tr(" Kies de muziek :"), Colours::strip,
                            QStringLiteral("#000080"), Look::font(12, true));
    Look::place(m_w.fraMuziek, 240, 3840, 2295, 3495);
    struct Choice {
        // The slot in optMuziek, which is not the tag: a click on index 3 makes MainToolbar put
        // "7" in txtMuziek. The table must fill all slots 0 to 6, since MainToolbar walks the
        // whole array without testing for null.
        int index;
        const char* caption;
        const char* tag;
        int top;
        // The widths in the table are all below the floor of 2055 used when placing, so each
        // option ends at 120 + 2055 = 2175 in a frame 2295 wide.
        int width;
    };
    // In the order they stand on screen: index 6 lies above index 5.
    const Choice choices[] = {
        {0, QT_TRANSLATE_NOOP("frmTafix", "even dansen ?"), "5", 360, 1935},   {1, QT_TRANSLATE_NOOP("frmTafix", "Iers deuntje 1"), "1", 720, 1815},
        {2, QT_TRANSLATE_NOOP("frmTafix", "kleine symfonie"), "2", 1080, 1935}, {3, QT_TRANSLATE_NOOP("frmTafix", "Iers deuntje 2"), "7", 1440, 1815},
        {4, QT_TRANSLATE_NOOP("frmTafix", "piano-muziek"), "4", 1800, 1815},   {6, QT_TRANSLATE_NOOP("frmTafix", "regendansje"), "6", 2160, 1815},
        {5, QT_TRANSLATE_NOOP("frmTafix", "Iers deuntje 3"), "3", 2520, 1815},
    };
    const QFont sansSerif = Look::font(12, false, false, QStringLiteral("MS Sans Serif"));
    for (const Choice& k : choices) {
        // Radio buttons with the same parent exclude each other, so the frame is what makes these
        // one group. None is checked here; until one is, imgMuziek2_Click puts the focus on index
        // 0.
        auto* option = new QRadioButton(tr(k.caption), m_w.fraMuziek);
        Look::name(option, QStringLiteral("optMuziek_%1").arg(k.index));
        option->setProperty("Tag", QString::fromLatin1(k.tag));
        option->setFont(sansSerif);
        Look::setColours(option, Colours::strip, QStringLiteral("#000000"));
        // As wide as the frame allows, so no caption is cut.
        Look::place(option, 120, k.top, std::max(k.width, 2055), 345);
        m_w.optMuziek[k.index] = option;
    }
    // The panel tab order follows the screen, not the indexes.
    for (size_t i = 0; i + 1 < std::size(choices); ++i)
        QWidget::setTabOrder(m_w.optMuziek[choices[i].index], m_w.optMuziek[choices[i + 1].index]);
    m_w.cmdMuziekKeuze = Look::button(m_w.fraMuziek, QStringLiteral("cmdMuziekKeuze"), tr("O.K."),
                                  QStringLiteral("#E0E0E0"), sansSerif);
    Look::place(m_w.cmdMuziekKeuze, 720, 3000, 855, 375);
    m_w.fraMuziek->hide();

    const QFont panelHeading = Look::font(14.25);
    const QFont choiceFont = Look::font(15.75, true);
    // The settings are two frames that MainToolbar shows and hides together; only the lower one
    // has the button that closes them. This one ends at 4560 + 1335 = 5895, 15 past the top of the
    // lower one, so no gap shows.
    m_w.fraInstellen2 = Look::frame(&m_w, QStringLiteral("fraInstellen2"), tr("soort oefeningen ? "), Colours::strip,
                                QStringLiteral("#0000C0"), panelHeading);
    Look::place(m_w.fraInstellen2, 1800, 4560, 2895, 1335);
    Accessibility::nameTheChoices(m_w.fraInstellen2);
    m_w.opt1 = new QRadioButton(tr("gemakkelijk"), m_w.fraInstellen2);
    Look::name(m_w.opt1, QStringLiteral("opt1"));
    Look::place(m_w.opt1, 120, 360, 2535, 390);
    m_w.opt2 = new QRadioButton(tr("moeilijk"), m_w.fraInstellen2);
    Look::name(m_w.opt2, QStringLiteral("opt2"));
    Look::place(m_w.opt2, 120, 840, 2175, 390);
    for (QRadioButton* option : {m_w.opt1, m_w.opt2}) {
        option->setFont(choiceFont);
        Look::setColours(option, Colours::strip, QStringLiteral("#C00000"));
    }
    // With one of the pair checked from the start, a click can only move the choice, not clear it.
    // imgInstellen_Click relies on that: it tests opt2 alone and otherwise takes opt1.
    m_w.opt1->setChecked(true);
    m_w.fraInstellen2->hide();

    m_w.fraInstellen = Look::frame(&m_w, QStringLiteral("fraInstellen"), tr("geluiden ?"), Colours::strip,
                               QStringLiteral("#0000C0"), panelHeading);
    Look::place(m_w.fraInstellen, 1800, 5880, 2895, 1455);
    m_w.chkGeluid = new QCheckBox(tr("aan / uit"), m_w.fraInstellen);
    Look::name(m_w.chkGeluid, QStringLiteral("chkGeluid"), tr("geluiden aan / uit"));
    m_w.chkGeluid->setFont(choiceFont);
    Look::setColours(m_w.chkGeluid, Colours::strip, QStringLiteral("#C00000"));
    // A little taller than its design place, so the bold caption is not cut.
    Look::place(m_w.chkGeluid, 120, 420, 1935, 375);
    m_w.chkGeluid->setChecked(true);
    m_w.cmdInstellen = Look::button(m_w.fraInstellen, QStringLiteral("cmdInstellen"), tr("Sluiten"),
                                QStringLiteral("#00FF00"), Look::font(15.75));
    Look::place(m_w.cmdInstellen, 960, 840, 1095, 495);
    m_w.fraInstellen->hide();
}

void MainWindowBuilder::buildTimers()
{
    struct Timer {
        // Address of the window's own pointer, so that the loop can fill it in.
        QTimer** timer;
        const char* name;
        int interval;
        void (frmTafix::*handler)();
        // No timer here is single-shot: once started, it fires at its interval until something
        // stops it.
        bool running;
    };
    // The title scrolls from the start; the die turns only after "Rollen".
    const Timer timers[] = {
        {&m_w.tmrTitel, "tmrTitel", 600, &frmTafix::tmrTitel_Timer, true},
        {&m_w.tmrTijd, "tmrTijd", 3000, &frmTafix::tmrTijd_Timer, true},
        {&m_w.tmrDobbelsteen1, "tmrDobbelsteen1", 60, &frmTafix::tmrDobbelsteen1_Timer, false},
    };
    for (const Timer& t : timers) {
        auto* timer = new QTimer(&m_w);
        timer->setObjectName(QString::fromLatin1(t.name));
        timer->setInterval(t.interval);
        QObject::connect(timer, &QTimer::timeout, &m_w, t.handler);
        // Starting before the pointer is stored does no harm, because timeouts are delivered by
        // the event loop, not during this one.
        if (t.running)
            timer->start();
        *t.timer = timer;
    }
}
