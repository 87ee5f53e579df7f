/*
 * Builds the parents' window and keeps its parts in step with the child picked in the list and the
 * tables ticked for the die. History flows one way: readHistory fills m_series from the history
 * file, merged with the class folder's entries when there is one, and showChosenChild hands it to
 * the page, the practice box and the diploma box. Picking a child, ticking a table or an update
 * from the class folder ends in showChosenChild. The tick boxes themselves, not the settings, say
 * which tables the page and the PDF cover. The PDF is made from the same series and columns as the
 * page.
 */
#include "parents/frmVoortgang.h"

#include "base/Accessibility.h"
#include "base/Dialogs.h"
#include "base/Language.h"
#include "base/Look.h"
#include "base/ScreenArea.h"
#include "base/ScreenFit.h"
#include "base/Services.h"
#include "game/TableChoice.h"
#include "history/ClassLine.h"
#include "history/ClassSync.h"
#include "history/HistoryFile.h"
#include "history/Progress.h"
#include "parents/ClassFolderBox.h"
#include "parents/DiplomaBox.h"
#include "parents/ProgressLook.h"
#include "parents/ProgressPage.h"
#include "parents/ProgressReport.h"
#include "parents/SlimOefenenBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

// The order matters: the panels are created before readHistory, which fills them, and fitScreen
// comes after it so that the page's size hint is taken with a child already shown.
frmVoortgang::frmVoortgang(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(tr("Voortgang"));
    // Closing hides the window and leaves the object alive, so it goes away with its parent or
    // owner.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    auto* namesHeading = new QLabel(tr("Kies een kind:"), this);
    namesHeading->setFont(Look::font(11, true));
    side->addWidget(namesHeading);
    lstNamen = new QListWidget(this);
    // Read under its heading, and the first thing the keyboard is on, so the
    // chosen child is said as the window opens.
    Look::name(lstNamen, QStringLiteral("lstNamen"), namesHeading->text());
    Accessibility::sayCurrentItem(lstNamen);
    lstNamen->setFont(Look::font(11));
    side->addWidget(lstNamen, 1);

    auto* fraTafels = new QGroupBox(tr("Tafels voor de dobbelsteen"), this);
    fraTafels->setObjectName(QStringLiteral("fraTafels"));
    auto* grid = new QGridLayout(fraTafels);
    // The ticks start from the saved choice. They are set before clicked is connected, and
    // setChecked does not emit clicked anyway, so filling them in writes nothing back.
    const QList<int> gekozen = TableChoice::read(*m_services.settings);
    for (int i = 0; i < 10; ++i) {
        chkTafel[i] = new QCheckBox(tr("tafel van %1").arg(i + 1), fraTafels);
        Look::name(chkTafel[i], QStringLiteral("chkTafel%1").arg(i + 1));
        chkTafel[i]->setChecked(gekozen.contains(i + 1));
        // Two columns of five, filled downwards: the table of 8 has i = 7 and lands in row 2,
        // column 1. The note below takes row 5, across both columns.
        grid->addWidget(chkTafel[i], i % 5, i / 5);
        connect(chkTafel[i], &QCheckBox::clicked, this, [this, i] { chkTafel_Click(i); });
    }
    lblTafelsUitleg = new QLabel(tr("Geldt vanaf de volgende reeks."), fraTafels);
    lblTafelsUitleg->setObjectName(QStringLiteral("lblTafelsUitleg"));
    lblTafelsUitleg->setWordWrap(true);
    grid->addWidget(lblTafelsUitleg, 5, 0, 1, 2);
    side->addWidget(fraTafels);
    fraSlimOefenen = new SlimOefenenBox(*m_services.settings, this);
    side->addWidget(fraSlimOefenen);
    buildLanguageChoice(side);
    const ClassFolder::Choice classFolder =
        ClassFolder::chosen(m_services.givenClassFolder, *m_services.settings, m_services.systemSettings);

    cmdPdf = new QPushButton(tr("Bewaren als PDF ..."), this);
    // Read without the dots, which a screen reader would spell out.
    Look::name(cmdPdf, QStringLiteral("cmdPdf"), tr("Bewaren als PDF"));
    cmdSluiten = new QPushButton(tr("Sluiten"), this);
    Look::name(cmdSluiten, QStringLiteral("cmdSluiten"));
    // Side by side: the column keeps its height for the choices above.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPdf);
    buttons->addWidget(cmdSluiten);
    side->addLayout(buttons);
    // The side column has to be the first item of this layout, because wantedSize measures it as
    // itemAt(0).
    layout->addLayout(side);

    // Above the page, where there is room across: the side column is full.
    auto* right = new QVBoxLayout;
    // Gets the folder choice worked out above, the same one that decides further down whether a
    // ClassSync is started.
    fraClassFolder = new ClassFolderBox(*m_services.settings, classFolder, this);
    right->addWidget(fraClassFolder);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPagina"));
    // The keyboard goes to the page's texts and grid, not to their frame.
    scroll->setFocusPolicy(Qt::NoFocus);
    page = new ProgressPage;
    scroll->setWidget(page);
    // The page grows with the scroll area, and scroll bars appear once the area is smaller than
    // the page's minimum.
    scroll->setWidgetResizable(true);
    // The stretch of 1 gives spare height to the page; the boxes above and below it keep their
    // own.
    right->addWidget(scroll, 1);
    // The diplomas under the page: the side column has no room left on a small screen.
    fraDiplomas = new DiplomaBox(m_services, [this](const QString& suggestion) { return askPdfPath(suggestion); },
                                 this);
    right->addWidget(fraDiplomas);
    layout->addLayout(right, 1);
    m_scroll = scroll;

    askPdfPath = [this](const QString& suggestion) {
        return QFileDialog::getSaveFileName(this, tr("Bewaren als PDF"), suggestion,
                                            tr("PDF-bestanden (*.pdf)"));
    };
    connect(lstNamen, &QListWidget::itemSelectionChanged, this, &frmVoortgang::lstNamen_Click);
    connect(cmdPdf, &QPushButton::clicked, this, &frmVoortgang::cmdPdf_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);

    // Without a class folder m_class stays null, and readHistory then shows this PC's own history
    // alone.
    if (!classFolder.folder.isEmpty()) {
        m_class = new ClassSync(ClassSync::placeFor(classFolder.folder, HistoryFile::path(m_services.folders)), this);
        // Connected before catchUp, so an update that follows from it is not missed. Each update
        // reads the history again from the start.
        connect(m_class, &ClassSync::updated, this, &frmVoortgang::readHistory);
        m_class->catchUp();
    }
    readHistory();
    fitScreen();
    lstNamen->setFocus();
}

// Width is the side column plus the wider of the page and the diploma box. Height is the taller of
// the two columns: with a side column of 700 and a right column of 60 + 600 + 20 + 80 = 760, the
// window asks for 760 plus the margins.
QSize frmVoortgang::wantedSize() const
{
    const QSize pageSize = page->sizeHint().expandedTo(page->minimumSize());
    // Frame on both sides plus the thickness of one scroll bar, in both directions, so that a bar
    // along one edge does not take room from the page and call up the other bar.
    const int scrollExtras = 2 * m_scroll->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout()->contentsMargins();
    const QSize side = layout()->itemAt(0)->sizeHint();
    const int abovePage = fraClassFolder->sizeHint().height() + layout()->spacing();
    const int underPage = fraDiplomas->sizeHint().height() + layout()->spacing();
    return QSize(margins.left() + side.width() + layout()->spacing()
                     + std::max(pageSize.width() + scrollExtras, fraDiplomas->sizeHint().width()) + margins.right(),
                 margins.top() + std::max(side.height(), abovePage + pageSize.height() + scrollExtras + underPage)
                     + margins.bottom());
}

// Left, right and bottom get the border, the top also the title bar. With a style's frame width of
// 1 and title bar of 24, the border becomes 2 and the top 26.
QMargins frmVoortgang::frameAllowance() const
{
    // The desktop draws the frame only once the window is shown; until then
    // this is what a title bar and thin borders take.
    const int border = std::max(2, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    return QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

void frmVoortgang::fitScreen()
{
    // The whole page beside the side panel, as far as the screen's free area allows.
    const QScreen* on = screen();
    // Without a screen there is no free area to fit into, and the window keeps the size it has.
    if (!on)
        return;
    setGeometry(ScreenFit::centred(wantedSize(), ScreenArea::freeArea(on), frameAllowance()));
}

// Also runs when the class folder reports an update, so it has to keep the parent's selection
// while the list is rebuilt under it.
void frmVoortgang::readHistory()
{
    // Copied as text before clear, which deletes the items. A pointer to the item would dangle
    // afterwards.
    const QString chosen = lstNamen->currentItem() ? lstNamen->currentItem()->text() : QString();
    m_series = HistoryFile::read(HistoryFile::path(m_services.folders)).records;
    if (m_class)
        m_series = ClassLine::merged(m_series, m_class->snapshot()->entries);
    // Clearing and filling the list would otherwise emit itemSelectionChanged and show children
    // halfway through. The blocker keeps the list quiet until the end of the method, hence the
    // direct call to showChosenChild.
    const QSignalBlocker blocker(lstNamen);
    lstNamen->clear();
    lstNamen->addItems(Progress::names(m_series));
    // The child chosen before is picked again by name, since its row may have moved. If the name
    // is gone, or nothing was chosen, the first row is taken; an empty list leaves no current
    // item.
    const QList<QListWidgetItem*> found = lstNamen->findItems(chosen, Qt::MatchExactly);
    if (!found.isEmpty())
        lstNamen->setCurrentItem(found.first());
    else if (lstNamen->count() > 0)
        lstNamen->setCurrentRow(0);
    cmdPdf->setEnabled(lstNamen->count() > 0);
    showChosenChild();
}

void frmVoortgang::lstNamen_Click()
{
    showChosenChild();
}

// At least one table stays ticked. Unticking the last one puts the tick back and returns before
// the write, so the saved choice is untouched; setChecked does not emit clicked, so this does not
// call itself.
void frmVoortgang::chkTafel_Click(int Index)
{
    QList<int> tafels = chosenTables();
    if (tafels.isEmpty()) {
        // The die needs at least one face.
        chkTafel[Index]->setChecked(true);
        lblTafelsUitleg->setText(tr("Kies minstens één tafel."));
        return;
    }
    if (TableChoice::write(*m_services.settings, tafels))
        lblTafelsUitleg->setText(tr("Geldt vanaf de volgende reeks."));
    else
        lblTafelsUitleg->setText(tr("De keuze kon niet bewaard worden."));
    // Runs whether or not the write succeeded: the page follows the ticks on screen, and the note
    // tells if they could not be kept.
    showChosenChild();
}

void frmVoortgang::cmdPdf_Click()
{
    QListWidgetItem* item = lstNamen->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    const QString path = askPdfPath(QDir::home().filePath(tr("Voortgang %1.pdf").arg(name)));
    if (path.isEmpty())
        return;
    // Built afresh from m_series and the present ticks, the same way as in showChosenChild, so the
    // report matches the page.
    const Progress progress(m_series, name);
    const ProgressReport report(name, progress, ProgressLook::columns(progress, chosenTables()));
    // Both names of the message go into one arg call, which fills %1 and %2 in a single pass; a
    // child's name containing "%2" is therefore left as it is.
    if (report.save(path))
        m_services.dialogs->MsgBox((ProgressLook::beginsWithVowel(name)
                                        ? tr("De voortgang van %1 is bewaard in\r\n%2", "the name begins with a vowel")
                                        : tr("De voortgang van %1 is bewaard in\r\n%2"))
                                       .arg(name, path),
                                   Dialogs::Information, tr("Voortgang"));
    else
        m_services.dialogs->MsgBox(tr("Het bestand\r\n%1\r\nkon niet gemaakt worden.").arg(path),
                                   Dialogs::Exclamation, tr("Voortgang"));
}

void frmVoortgang::buildLanguageChoice(QVBoxLayout* side)
{
    auto* fraTaal = new QGroupBox(tr("Taal van het spel"), this);
    fraTaal->setObjectName(QStringLiteral("fraTaal"));
    // One row: the choice and its note beside it.
    auto* box = new QHBoxLayout(fraTaal);
    cboTaal = new QComboBox(fraTaal);
    Look::name(cboTaal, QStringLiteral("cboTaal"));
    Accessibility::sayChoice(cboTaal);
    // Each language under its own name, so that a parent finds their own.
    for (const QString& code : Language::known())
        cboTaal->addItem(Language::ownName(code), code);
    // Last, so a parent can go back to no choice at all.
    cboTaal->addItem(tr("Taal van de computer"), QString());
    const QString saved = Language::saved(*m_services.settings);
    // With nothing saved, the box shows the language in use now rather than the last entry, whose
    // data is the empty text.
    cboTaal->setCurrentIndex(cboTaal->findData(saved.isEmpty() ? Language::current() : saved));
    box->addWidget(cboTaal);
    lblTaalUitleg = new QLabel(tr("Geldt vanaf de volgende start."), fraTaal);
    lblTaalUitleg->setObjectName(QStringLiteral("lblTaalUitleg"));
    lblTaalUitleg->setWordWrap(true);
    box->addWidget(lblTaalUitleg);
    side->addWidget(fraTaal);
    // The signal activated comes from the user's choice, not from setCurrentIndex, so opening the
    // window saves no language.
    connect(cboTaal, &QComboBox::activated, this, &frmVoortgang::cboTaal_Click);
}

void frmVoortgang::cboTaal_Click()
{
    // The entry's code is saved, not the name shown. The last entry saves the empty text, which is
    // read back above as no choice.
    if (Language::save(*m_services.settings, cboTaal->currentData().toString()))
        lblTaalUitleg->setText(tr("Geldt vanaf de volgende start."));
    else
        lblTaalUitleg->setText(tr("De keuze kon niet bewaard worden."));
}

// In rising order, with table numbers from 1: ticks at indexes 0 and 4 give 1 and 5.
QList<int> frmVoortgang::chosenTables() const
{
    QList<int> tafels;
    for (int i = 0; i < 10; ++i) {
        if (chkTafel[i]->isChecked())
            tafels << i + 1;
    }
    return tafels;
}

// The one place where the page and the two boxes change child, so they cannot show different
// children. With no current item all three are emptied.
void frmVoortgang::showChosenChild()
{
    QListWidgetItem* item = lstNamen->currentItem();
    if (!item) {
        page->showNobody();
        fraSlimOefenen->showChild(QString(), {}, {});
        fraDiplomas->showChild(QString());
        return;
    }
    const Progress progress(m_series, item->text());
    page->showProgress(item->text(), progress, ProgressLook::columns(progress, chosenTables()));
    // Gets the series of all children; the name picks out the right ones.
    fraSlimOefenen->showChild(item->text(), m_series, chosenTables());
    fraDiplomas->showChild(item->text());
}
