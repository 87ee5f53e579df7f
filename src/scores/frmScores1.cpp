/*
 * Builds the top-10 window with fixed places in twips, fills its list from the score file and
 * sends the player on when it closes. The constructor creates the widgets and then calls
 * Form_Load, which sets the title and runs LeesScores; that reads into m_table and passes it to
 * fillList. A caller with a table of its own can use fillList directly, which leaves m_table
 * alone. The button and the Enter key both end in closeEvent, where endRequested is emitted.
 */
#include "scores/frmScores1.h"

#include "base/WindowButtons.h"
#include "base/Algemeen.h"
#include "base/Look.h"
#include "scores/ScoreFile.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// CustomizeWindowHint drops the default title bar controls, and only the title is asked back.
frmScores1::frmScores1(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(services)
{
    Look::name(this, QStringLiteral("frmScores1"));
    WindowButtons::keepToItsOwn(this);
    setFixedSize(twips(6435), twips(4305));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));

    const QFont heading = Look::font(15.75, false, true);
    const QString headingColour = QStringLiteral("#000080");
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Gebruikers :"), {600, 120, 1935, 375}, heading,
                       headingColour);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("S"), {4800, 120, 255, 375}, heading,
                       headingColour);
    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("N"), {5520, 120, 495, 375}, heading,
                       headingColour);

    // The list is for reading only: its disabled container keeps every click
    // and key away from it.
    picDisabled = new QWidget(this);
    Look::name(picDisabled, QStringLiteral("picDisabled"), QStringLiteral("Top 10"));
    Look::place(picDisabled, 240, 600, 5895, 2775);
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    Look::name(lstScores, QStringLiteral("lstScores"), QStringLiteral("Gebruikers"));
    // The place is relative to picDisabled, not to the window, hence 0, 0.
    Look::place(lstScores, 0, 0, 5895, 2760);
    QFont listFont = Look::font(12, true, false, QStringLiteral("Courier New"));
    // The listing lines up its columns by padding names with spaces, which works only when every
    // character is equally wide. The TypeWriter hint steers Qt to a similar font where Courier New
    // is missing.
    listFont.setFixedPitch(true);
    listFont.setStyleHint(QFont::TypeWriter);
    lstScores->setFont(listFont);
    // Disabled, but it must read like a normal list rather than greyed out.
    QPalette listPalette = lstScores->palette();
    // The list is disabled through its parent, so Qt paints it with the Disabled group; giving all
    // three groups the same colours keeps the look independent of the state.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        listPalette.setColor(group, QPalette::Base, QColor("#FFFFC0"));
        listPalette.setColor(group, QPalette::Window, QColor("#FFFFC0"));
        listPalette.setColor(group, QPalette::Text, QColor("#0000C0"));
        listPalette.setColor(group, QPalette::WindowText, QColor("#0000C0"));
    }
    lstScores->setPalette(listPalette);
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores->setFocusPolicy(Qt::NoFocus);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This holds because fillList gives every row the same height.
    lstScores->setUniformItemSizes(true);

    const QFont legend = Look::font(12, true);
    const QString black = QStringLiteral("#000000");
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("S = Score"), {360, 3480, 2055, 375}, legend,
                       black);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("N = Niveau"), {360, 3840, 2775, 375}, legend,
                       black);

    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    Look::name(cmdSluiten, QStringLiteral("cmdSluiten"));
    Look::place(cmdSluiten, 3240, 3600, 1455, 585);
    cmdSluiten->setFont(Look::font(18));
    QPalette buttonPalette = cmdSluiten->palette();
    buttonPalette.setColor(QPalette::Button, QColor("#C0FFFF"));
    cmdSluiten->setPalette(buttonPalette);
    cmdSluiten->setDefault(true);
    cmdSluiten->setFocus();
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    // Comes last, because filling the list needs lstScores with its final font and size.
    Form_Load();
}

// The QRect only carries four numbers in twips; it is not a rectangle in pixels.
QLabel* frmScores1::makeLabel(const QString& name, const QString& text, const QRect& twipsPlace,
                              const QFont& font, const QString& colour)
{
    QLabel* label = Look::label(this, name, text, colour, font);
    Look::place(label, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return label;
}

void frmScores1::Form_Load()
{
    setWindowTitle(QStringLiteral("  ") + Algemeen::AppTitle + QStringLiteral("  -  DE TOP 10."));
    LeesScores();
}

void frmScores1::fillList(const ScoreTable& table)
{
    lstScores->clear();
    lstScores->addItems(table.listing());
    // The list cannot scroll, so all ten lines must fit: the rows are as tall
    // as the font's line, without the extra pixel the style would add.
    const int rowHeight = std::min(QFontMetrics(lstScores->font()).lineSpacing(),
                                   lstScores->contentsRect().height() / ScoreTable::Size);
    // With a line spacing of 20 and 185 pixels of room, a row gets min(20, 185 / 10) = 18 pixels,
    // so ten rows take 180 and fit. The width of 0 still makes a valid size, so the hint counts.
    for (int i = 0; i < lstScores->count(); ++i)
        lstScores->item(i)->setSizeHint(QSize(0, rowHeight));
}

// Reading changes only the entries the file has records for; the others keep what m_table held. On
// the first call those are empty names and zeros, so a missing file still gives ten numbered
// lines.
void frmScores1::LeesScores()
{
    lstScores->clear();
    ScoreFile::readShown(m_services.folders, m_table);
    fillList(m_table);
}

// Goes through close() rather than emitting endRequested here, so that the signal has one source.
void frmScores1::cmdSluiten_Click()
{
    close();
}

void frmScores1::closeEvent(QCloseEvent* event)
{
    // However the window is closed, the end screen follows: it is the only way on.
    emit endRequested();
    QWidget::closeEvent(event);
}

// Runs at every show, so a place the window was dragged to is not kept once it is hidden and shown
// again.
void frmScores1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        // The frame includes the title bar, and the available area leaves out task bars. A frame
        // of 440 x 320 on an area of 1920 x 1040 at 0, 0 gets its top left corner at 740, 360.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmScores1::keyPressEvent(QKeyEvent* event)
{
    // A QWidget window has no default button of its own; Enter anywhere in
    // the window presses "Sluiten", as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked just as the mouse does, so Enter takes the same way through
        // cmdSluiten_Click.
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
