#include "game/frmTafix.h"

#include "anim/AnimGifPlayer.h"
#include "base/Algemeen.h"
#include "base/Dialogs.h"
#include "base/Look.h"
#include "base/RandomSource.h"
#include "base/Services.h"
#include "game/MainToolbar.h"
#include "game/MainWindowBuilder.h"
#include "game/MainWindowKeys.h"
#include "game/ExerciseRules.h"
#include "game/SeriesFlow.h"
#include "game/frmDiploma.h"
#include "media/AudioOut.h"
#include "media/Geluid.h"
#include "scores/frmScores1.h"

#include <QCloseEvent>
#include <QCheckBox>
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
#include <QTimer>

frmTafix::frmTafix(const Services& services, frmMuziek& music, ScoresWindow scores1, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(services), m_scores1(std::move(scores1)),
      m_series(new SeriesFlow(services, [this] { LeesScores(); }, this))
{
    Look::name(this, QStringLiteral("frmTafix"), Algemeen::AppTitle);
    setWindowTitle(QStringLiteral("- "));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    setGeometry(twips(135), twips(510), twips(19080), twips(12990));
    Look::centrePlayArea(this);
    for (auto& t : txtGetal2)
        t = QStringLiteral("0");

    MainWindowBuilder(*this).build();
    m_keys = new MainWindowKeys(*this);
    m_animation = new AnimGifPlayer(imgAnimGif0, *m_services.dialogs, m_services.folders, this);
    m_toolbar = new MainToolbar(m_services, music, *this, [this] { return m_keys->openAnswer().first; });

    Form_Load();
}

frmTafix::~frmTafix() = default;

// ---- load/reset step ------------------------------------------------------------------

void frmTafix::Form_Load()
{
    strTitel = QString(30, QLatin1Char(' ')) + Algemeen::AppTitle;
    // Every series starts with it: decoded again only when its file changed.
    Look::showPictureOnce(img01, m_services.folders.inApplication(QStringLiteral("Beeld/hondje.gif")));
    img01->show();
    img02->hide();
    showDie(6);
    txtAnimGif = QStringLiteral("Beeld/dobbelstenen.gif");
    LaadAnimGif();
    intGemaakt = 0;
    txtAantalOef = QStringLiteral("10");
    intScore = 0;
    lblScore->setText(ExerciseRules::asText(intScore));
    tmrTijd->stop();
    const QCursor hand = Look::handCursor();
    for (int i = 0; i < 10; ++i) {
        cmdGetal1[i]->setCursor(hand);
        Look::setButtonColour(cmdGetal1[i], Colours::cyan);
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
    resetAnswerControls();
    vGoedWav = Geluid::LaadGeluid(m_services.folders, QStringLiteral("goed.wav"));
    strFoutWav = Geluid::LaadGeluid(m_services.folders, QStringLiteral("fout.wav"));
    if (opt1->isChecked())
        intNiveau = 1;
    if (opt2->isChecked())
        intNiveau = 2;
    m_services.random->Randomize();
    intPrentNr = randomWhole(m_services.random->Rnd(), 14);
    m_series->begin();
    txtAntwoord1->setMaxLength(m_series->tables().contains(10) ? 3 : 2);
    cmdStarten->show();
    cmdStarten->setEnabled(true);
    imgDobbelsteen->setFocusPolicy(Qt::NoFocus);
    cmdStarten->setFocus();
}

void frmTafix::resetAnswerControls()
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
    // The frames are disabled as well as hidden. openAntwoord accepts a frame only when it is both
    // shown and enabled, so Enter has nothing to press until an exercise is opened.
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
    // Level and sound switch stay as they were: Form_Load reads the level but changes neither.
    Form_Load();
}

void frmTafix::tmrTitel_Timer()
{
    strTitel = ExerciseRules::rotate(strTitel);
    setWindowTitle(strTitel);
}

// ---- die roll -------------------------------------------------------------------------

void frmTafix::cmdStarten_Click()
{
    // Both timers start together: one turns the die, the other ends the roll and brings the
    // exercise.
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
    vDobbelsteen = float(ExerciseRules::dieValue(m_services.random->Rnd(), m_series->tables()));
    // A missing face picture leaves the previous face showing. The spoken
    // name waits for the end of the roll: a screen reader would call out
    // every face on the way.
    showPicture(imgDobbelsteen, ExerciseRules::diePicture(int(vDobbelsteen)));
}

void frmTafix::tmrTijd_Timer()
{
    tmrDobbelsteen1->stop();
    tmrTijd->stop();
    if (ExerciseRules::valueOf(txtStarten) == 0)
        m_series->startPractice(Algemeen::strNaam.isEmpty() ? QStringLiteral("vriendje") : Algemeen::strNaam);
    if (const std::optional<Planner::Fact> fact = m_series->nextFact()) {
        // The die stops on the table of the exercise the planner chose.
        m_practiceK = fact->k;
        vDobbelsteen = float(fact->d);
    }
    showDie(int(vDobbelsteen));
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
    using namespace ExerciseRules;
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

    if (valueOf(txtStarten) == 1)
        ++intOefNr;
    else
        intOefNr = 0;
    // A series has ten slots; nothing may run past the last one.
    intOefNr = std::clamp(intOefNr, 0, 9);
    if (valueOf(txtStarten) == 0) {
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
        txtOefening = asText(valueOf(lstGetallen.at(intOefNr)) + 1);
    if (opt2->isChecked())
        txtOefening = asText(valueOf(lstGetallen2.at(intOefNr)) + 1);
    if (m_series->practising())
        txtOefening = asText(m_practiceK);
    m_answerClock.invalidate();
    txtGetal2[intOefNr] = asText(long(vDobbelsteen));
    cmdGetal1[intOefNr]->show();
    cmdGetal1[intOefNr]->setEnabled(true);
    cmdGetal1[intOefNr]->setText(buttonText(txtOefening, txtGetal2[intOefNr]));
    Look::rename(cmdGetal1[intOefNr], spokenQuestion(txtOefening, txtGetal2[intOefNr]));
    lblVraag->setText(questionText(txtOefening, txtGetal2[intOefNr]));
    // The box is read as the question it answers.
    Look::rename(txtAntwoord1, tr("%1 is").arg(spokenQuestion(txtOefening, txtGetal2[intOefNr])));
    Look::autoSize(lblVraag);
    txtOplossing[intOefNr] = asText(valueOf(txtGetal2[intOefNr]) * valueOf(txtOefening));
    lblGetal1[intOefNr]->setText(resultText(txtOefening, txtGetal2[intOefNr], txtOplossing[intOefNr]));
    // Read under its text again until it is checked.
    Look::rename(lblGetal1[intOefNr], QString());
    Look::autoSize(lblGetal1[intOefNr]);
    txtTotaal = asText(sumOf(txtOplossing));
    txtStarten = QStringLiteral("1");
}

void frmTafix::VulLijstGemakkelijk()
{
    lstGetallen = ExerciseRules::VulLijstGemakkelijk();
}

void frmTafix::VulLijstMoeilijk()
{
    lstGetallen2 = ExerciseRules::VulLijstMoeilijk(*m_services.random);
}

// ---- answering and checking ------------------------------------------------------------

void frmTafix::cmdGetal1_Click(int /*Index*/)
{
    if (!m_answerClock.isValid())
        m_answerClock.start();
    fraAntwoord->show();
    fraAntwoord->setEnabled(true);
    lblOpdracht3->hide();
    txtAntwoord1->setEnabled(true);
    txtAntwoord1->setFocus();
}

void frmTafix::txtAntwoord1_KeyPress(int& KeyAscii)
{
    filterDigits(txtAntwoord1, KeyAscii);
}

void frmTafix::txtAntwoord2_KeyPress(int& KeyAscii)
{
    filterDigits(txtAntwoord2, KeyAscii);
}

void frmTafix::filterDigits(QLineEdit* box, int& KeyAscii)
{
    if (!ExerciseRules::isAllowedKey(KeyAscii)) {
        KeyAscii = 0;
        vAntwoord = m_services.dialogs->MsgBox(tr("Je mag enkel CIJFERS intikken !"),
                                               Dialogs::Exclamation, tr("OPGELET !"));
    }
    box->setFocus();
}

void frmTafix::markAnswer(bool right, int points)
{
    if (chkGeluid->isChecked())
        m_services.audio->sndPlaySound(right ? vGoedWav : strFoutWav, AudioOut::SND_MEMORY);
    if (right)
        intScore += points;
    lblScore->setText(ExerciseRules::asText(intScore));
    Look::showPixmap(imgControle, Look::resourcePicture(right ? QStringLiteral(":/res/goed.gif")
                                                              : QStringLiteral(":/res/fout.gif")));
    Look::rename(imgControle, ExerciseRules::verdict(right));
    imgControle->show();
}

void frmTafix::cmdControleer_Click()
{
    // After the last answer of a series there is nothing left to check.
    if (intGemaakt >= ExerciseRules::valueOf(txtAantalOef))
        return;
    lblOpdracht2->show();
    txtAntwoord1->setEnabled(false);
    ++intGemaakt;
    lblGetal1[intOefNr]->show();
    const bool right = ExerciseRules::isRight(txtAntwoord1->text(), txtOplossing[intOefNr]);
    const QString result =
        ExerciseRules::spokenResult(txtOefening, txtGetal2[intOefNr], txtOplossing[intOefNr]);
    Look::rename(lblGetal1[intOefNr], ExerciseRules::rowName(result, right));
    Look::rename(cmdGetal1[intOefNr], ExerciseRules::spokenQuestion(txtOefening, txtGetal2[intOefNr])
                                          + QStringLiteral(", ") + ExerciseRules::verdict(right));
    const int ms = SeriesFlow::elapsedMs(m_answerClock);
    m_series->answered(intOefNr, {int(ExerciseRules::valueOf(txtOefening)), int(ExerciseRules::valueOf(txtGetal2[intOefNr])),
                                  txtAntwoord1->text(), right, ms});
    markAnswer(right, isHard() ? 2 : 1);
    Look::setButtonColour(cmdGetal1[intOefNr], right ? Colours::right : Colours::wrong, Colours::answeredText);
    cmdGetal1[intOefNr]->setEnabled(false);
    tell(CheckMessages::exercise(right), ExerciseRules::afterCheckNews(right, result, intScore));

    if (ExerciseRules::valueOf(txtAantalOef) != intGemaakt) {
        fraAntwoord->hide();
        cmdStarten->setEnabled(true);
        lblOpdracht->show();
        cmdStarten->setFocus();
        return;
    }
    if (isHard()) {
        fraAntwoord->hide();
        fraAntwoord->setEnabled(false);
        fraAntwoord2->show();
        fraAntwoord2->setEnabled(true);
        cmdControleer2->setEnabled(true);
        // The ten results stand on screen; a listener hears them with the question.
        txtAntwoord2->setAccessibleDescription(ExerciseRules::resultsList(txtOplossing));
        txtAntwoord2->setFocus();
        m_sumClock.start();
        return;
    }
    // The series is over: the answer panel stays in view, but takes no more answers.
    cmdControleer->setEnabled(false);
    saveSeries();
    tell(CheckMessages::seriesDone(txtAantalOef), ExerciseRules::spokenScore(intScore));
    afterEndBox();
}

void frmTafix::cmdControleer2_Click()
{
    cmdControleer2->setEnabled(false);
    const bool right = ExerciseRules::isRight(txtAntwoord2->text(), txtTotaal);
    m_series->sumAnswered(txtAntwoord2->text(), right, SeriesFlow::elapsedMs(m_sumClock));
    markAnswer(right, 10);
    saveSeries();
    tell(CheckMessages::sum(right, txtTotaal), ExerciseRules::spokenScore(intScore));
    afterEndBox();
}

// ---- top 10 ----------------------------------------------------------------------------

void frmTafix::LeesScores()
{
    // Asking for the list loads the scores window first, which reads the file itself.
    frmScores1& scores = m_scores1();
    scores.lstScores->clear();
    m_series->readScores();
    scores.fillList(m_series->scores());
}

const ScoreTable& frmTafix::scoreTable() const
{
    return m_series->scores();
}

void frmTafix::saveSeries()
{
    // Saved as soon as the last answer is checked: a series the child was
    // told is over is on disk, even if the game is cut off under the end box.
    if (Algemeen::strNaam.isEmpty())
        Algemeen::strNaam = tr("vriendje");
    m_series->finish(Algemeen::strNaam, ExerciseRules::valueOf(lblScore->text()), intNiveau,
                     intNiveau == 2 ? int(ExerciseRules::valueOf(txtTotaal)) : -1);
}

void frmTafix::afterEndBox()
{
    cmdOpnieuw->show();
    cmdOpnieuw->setEnabled(true);
    cmdOpnieuw->setFocus();
    m_series->showHeldNotices();
    if (m_series->showsDiplomas())
        (new frmDiploma(m_services, Algemeen::strNaam, m_series->diplomas(), this))->open();
}

void frmTafix::tell(const CheckMessages::Box& box, const QString& spoken)
{
    vAntwoord = m_services.dialogs->MsgBox(box.text, box.style, box.title, spoken);
}

// ---- the shell ------------------------------------------------------------------------

void frmTafix::takeKeyboard()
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
    m_animation->LaadAnimGif(txtAnimGif);
}

void frmTafix::showPicture(QLabel* image, const QString& relative)
{
    Look::showPicture(image, m_services.folders.inApplication(relative));
}

void frmTafix::showDie(int value)
{
    showPicture(imgDobbelsteen, ExerciseRules::diePicture(value));
    Look::rename(imgDobbelsteen, ExerciseRules::dieName(value));
}

bool frmTafix::isHard() const
{
    return opt2->isChecked();
}

void frmTafix::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(QStringLiteral("#808080")), Look::line(2)));
    // Moves the origin to the play area's corner, so the lines can use design places: the bottom
    // edge at 8400 twips and the right edge at 12000.
    painter.translate(Look::playOrigin(this));
    painter.drawLine(QPoint(twips(0), twips(8400)), QPoint(twips(12000), twips(8400)));
    painter.drawLine(QPoint(twips(12000), twips(8400)), QPoint(twips(12000), twips(0)));
}

void frmTafix::keyPressEvent(QKeyEvent* event)
{
    // "Juist ?" is the window's default button: Enter presses it, unless a
    // button with the focus took the key itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_keys->pressDefaultButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTafix::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Only a left click on the bare background or the toolbar strip counts as a click on the
    // window; one that lands on another control's place does not close the help.
    const QWidget* under = childAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (under == nullptr || under == shp1))
        Form_Click();
}

void frmTafix::closeEvent(QCloseEvent* event)
{
    // The window has no close box; a close from the desktop starts the closing flow.
    if (m_toolbar->closing()) {
        event->accept();
        return;
    }
    event->ignore();
    QTimer::singleShot(0, m_toolbar, &MainToolbar::imgSluiten_Click);
}
