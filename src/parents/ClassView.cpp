/*
 * Shows a whole class in one window: a grid of children against tables, the diplomas, the facts
 * most often wrong, and a choice of tables for all PCs. Data comes in through ClassSync, which a
 * timer asks to refresh; on its updated signal showClass copies the records, builds a new overview
 * and fills the widgets again. The other methods read that overview, so the constructor calls
 * showClass once before anything can be clicked. A click on a child fills a separate window, and a
 * choice goes back through ClassSync, which reports later whether it was written.
 */
#include "parents/ClassView.h"

#include "base/Dialogs.h"
#include "base/Look.h"
#include "base/SafeFolder.h"
#include "base/ScreenFit.h"
#include "base/Services.h"
#include "history/ClassSync.h"
#include "history/Progress.h"
#include "parents/ClassLook.h"
#include "parents/ClassReport.h"
#include "parents/DiplomaBox.h"
#include "parents/ProgressLook.h"
#include "parents/ProgressPage.h"
#include "practice/ClassOverview.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The view reads what is new in the folder this often (milliseconds).
constexpr int kRefreshMs = 10000;

// A wrapped text's height at the narrowest its column gets: a layout gives a
// wrapped label only its one-line height otherwise, and a full column would
// squeeze it.
void keepWhole(QLabel* label)
{
    // The height is worked out for the narrowest width the label can get. A wider column needs no
    // more lines than that, so the text fits at any width. The height belongs to the present text
    // and has to be worked out again when the text changes.
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) * 36);
    label->setMinimumHeight(label->heightForWidth(label->minimumWidth()));
}

QLabel* heading(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(Look::font(12, true));
    label->setWordWrap(true);
    keepWhole(label);
    return label;
}
} // namespace

ClassView::ClassView(const Services& services, const QString& folder, const QString& historyPath, QWidget* parent)
    : QWidget(parent), m_services(services), m_folder(folder),
      m_sync(std::make_unique<ClassSync>(ClassSync::placeFor(folder, historyPath)))
{
    setObjectName(QStringLiteral("ClassView"));
    setWindowTitle(ClassLook::windowTitle());
    setFont(Look::font(10));
    const int em = QFontMetrics(font()).height();

    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(ClassLook::title(folder), this);
    Look::name(lblTitle, QStringLiteral("lblTitle"));
    lblTitle->setFont(Look::font(18, true));
    layout->addWidget(lblTitle);
    lblSummary = new QLabel(tr("De klasmap wordt gelezen ..."), this);
    Look::name(lblSummary, QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    layout->addWidget(lblSummary);
    lblProblems = new QLabel(this);
    Look::name(lblProblems, QStringLiteral("lblProblems"));
    lblProblems->setWordWrap(true);
    lblProblems->setStyleSheet(QStringLiteral("color: #A00000"));
    lblProblems->hide();
    layout->addWidget(lblProblems);

    auto* body = new QHBoxLayout;
    body->setSpacing(em);
    auto* left = new QVBoxLayout;
    left->addWidget(heading(this, QStringLiteral("lblGridHeading"), ClassLook::gridHeading()));
    // Column 0 holds the number of series and columns 1 to 10 the tables, so that table d is in
    // column d here and in fillGrid.
    tblClass = new QTableWidget(0, 11, this);
    Look::name(tblClass, QStringLiteral("tblClass"), ClassLook::gridHeading());
    tblClass->setFont(Look::font(10));
    tblClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblClass->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblClass->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows move among the cells; Tab goes on to the next control.
    tblClass->setTabKeyNavigation(false);
    tblClass->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The tables by their number, as in the Voortgang grid; a screen reader
    // hears "tafel 7" (see ClassLook::tableColumn).
    tblClass->setHorizontalHeaderItem(0, new QTableWidgetItem(ClassLook::seriesColumn()));
    for (int d = 1; d <= 10; ++d) {
        auto* header = new QTableWidgetItem(QString::number(d));
        header->setData(Qt::AccessibleTextRole, ClassLook::tableColumn(d));
        header->setToolTip(ClassLook::tableColumn(d));
        tblClass->setHorizontalHeaderItem(d, header);
    }
    tblClass->horizontalHeader()->setFont(Look::font(10, true));
    tblClass->verticalHeader()->setFont(Look::font(10, true));
    // No sideways scrolling, as fillGrid makes the table wide enough for its columns. The vertical
    // bar is always there, so that its width can be counted in and the columns do not shift when
    // the rows outgrow the window.
    tblClass->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblClass->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFontMetrics cell(tblClass->font());
    // Room for a star before the count, within the margin a cell keeps anyway:
    // the text's own margins (as the style draws a cell) and the grid line.
    const int textMargin = tblClass->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tblClass) + 1;
    // The wider of two needs. With a line height of 16, 35 for "10/10", 47 with the star and a
    // text margin of 3, this compares 35 + 16 = 51 with 47 + 6 + 2 = 55 and takes 55.
    const int cellWidth = std::max(cell.horizontalAdvance(QStringLiteral("10/10")) + em,
                                   cell.horizontalAdvance(ClassLook::widestCell()) + 2 * textMargin + 2);
    tblClass->horizontalHeader()->setDefaultSectionSize(cellWidth);
    tblClass->horizontalHeader()->resizeSection(
        0, std::max(cellWidth, QFontMetrics(Look::font(10, true)).horizontalAdvance(ClassLook::seriesColumn()) + em));
    tblClass->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblClass->verticalHeader()->setDefaultSectionSize(em * 3 / 2);
    tblClass->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A long name is cut short with an ellipsis rather than pushing the
    // tables off the screen; its tooltip and the screen reader have it whole.
    tblClass->verticalHeader()->setMaximumWidth(
        QFontMetrics(Look::font(10, true)).horizontalAdvance(QLatin1Char('x')) * 8 + em);
    tblClass->verticalHeader()->setTextElideMode(Qt::ElideRight);
    left->addWidget(tblClass, 1);
    left->addWidget(makeLegend());
    // Under the grid, as wide as it is: the grid gives up rows, never columns.
    left->addWidget(heading(this, QStringLiteral("lblDiplomasHeading"), ClassLook::diplomaHeading()));
    lstDiplomas = new QListWidget(this);
    Look::name(lstDiplomas, QStringLiteral("lstDiplomas"), ClassLook::diplomaHeading());
    lstDiplomas->setFont(Look::font(10));
    lstDiplomas->setWordWrap(true);
    lstDiplomas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstDiplomas->setMinimumHeight(em * 3);
    lstDiplomas->setMaximumHeight(em * 6);
    left->addWidget(lstDiplomas);
    body->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(heading(this, QStringLiteral("lblWrongHeading"), ClassLook::wrongHeading()));
    lblWrong = new QLabel(this);
    Look::name(lblWrong, QStringLiteral("lblWrong"));
    lblWrong->setFont(Look::font(11));
    // One fact a line, never wrapped: the column is as wide as its longest line.
    lblWrong->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lblWrong);
    right->addStretch(1);
    // Must come before the next line: makeChoice also creates lblChoice, which stands under the
    // box and not in it.
    right->addWidget(makeChoice());
    right->addWidget(lblChoice);
    cmdPdf = new QPushButton(tr("Bewaren als PDF ..."), this);
    // Read without the dots, as the parents' window's button is.
    Look::name(cmdPdf, QStringLiteral("cmdPdf"), tr("Bewaren als PDF"));
    cmdCsv = new QPushButton(tr("Bewaren als CSV ..."), this);
    Look::name(cmdCsv, QStringLiteral("cmdCsv"), tr("Bewaren als CSV"));
    cmdClose = new QPushButton(tr("Sluiten"), this);
    Look::name(cmdClose, QStringLiteral("cmdClose"));
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPdf);
    buttons->addWidget(cmdCsv);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // Kept in a member and called through it by both save buttons and the child window's diplomas,
    // so replacing it changes how all of them ask for a path. An empty answer means cancelled.
    askPath = [this](const QString& suggestion, const QString& filter) {
        return QFileDialog::getSaveFileName(this, windowTitle(), suggestion, filter);
    };
    // A mouse click and the activation of a cell, such as with Enter, both open the child. Where
    // one action gives both signals, openChild just fills the same window twice.
    connect(tblClass, &QTableWidget::cellClicked, this, [this](int row, int) { openChild(row); });
    connect(tblClass, &QTableWidget::cellActivated, this, [this](int row, int) { openChild(row); });
    connect(tblClass->verticalHeader(), &QHeaderView::sectionClicked, this, &ClassView::openChild);
    // The item carries the child's name, which is looked up afresh because its place in this list
    // is not its row in the grid. The line that says there are no diplomas carries no name.
    connect(lstDiplomas, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openChild(rowOf(item->data(Qt::UserRole).toString())); });
    connect(cmdChoose, &QPushButton::clicked, this, &ClassView::cmdChoose_Click);
    connect(cmdPdf, &QPushButton::clicked, this, &ClassView::cmdPdf_Click);
    connect(cmdCsv, &QPushButton::clicked, this, &ClassView::cmdCsv_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_sync.get(), &ClassSync::updated, this, &ClassView::showClass);
    // The answer to cmdChoose_Click: it replaces the text that says the choice is being saved.
    connect(m_sync.get(), &ClassSync::chosen, this, [this](bool written) {
        sayChoice(written ? tr("Bewaard. Elke pc volgt deze keuze vanaf de volgende reeks.")
                          : tr("De keuze kon niet in de klasmap bewaard worden."));
    });
    m_refresh = new QTimer(this);
    m_refresh->setInterval(kRefreshMs);
    // Only asks for a reading. The widgets change when ClassSync sends updated, not at the tick
    // itself.
    connect(m_refresh, &QTimer::timeout, m_sync.get(), &ClassSync::refresh);
    m_refresh->start();

    cmdPdf->setEnabled(false);
    cmdCsv->setEnabled(false);
    // Builds the first overview from whatever the snapshot holds before any reading. The slots
    // that use m_overview without a test, such as cmdPdf_Click, rely on it being there from now
    // on.
    showClass();
    fitScreen();
    // This PC's own series go first, should the folder lack any.
    m_sync->catchUp();
}

ClassView::~ClassView()
{
    // The child's window is made without a parent, so Qt does not delete it along with this one.
    // Its diploma box also calls back into this object through askPath, so it must not live
    // longer. Deleting null does nothing when no child was opened.
    delete m_childWindow;
}

QWidget* ClassView::makeLegend()
{
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("legend"));
    auto* box = new QGridLayout(legend);
    box->setContentsMargins(0, 0, 0, 0);
    const int em = QFontMetrics(font()).height();
    // Three colours a row under the grid, as wide as it is.
    constexpr int perRow = 3;
    int at = 0;
    for (const ClassLook::LegendEntry& entry : ClassLook::legend()) {
        auto* swatch = new QLabel(legend);
        swatch->setObjectName(QStringLiteral("swatch%1").arg(at));
        swatch->setFixedSize(em * 3 / 2, em);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #808080")
                                  .arg(ProgressLook::colourOf(entry.colour).name()));
        // Each entry takes two columns, the swatch and its text. Entry 4 goes to row 4 / 3 = 1 and
        // column 2 * (4 % 3) = 2, with its text in column 3.
        box->addWidget(swatch, at / perRow, 2 * (at % perRow));
        auto* text = new QLabel(entry.text, legend);
        text->setObjectName(QStringLiteral("lblLegend%1").arg(at));
        box->addWidget(text, at / perRow, 2 * (at % perRow) + 1);
        ++at;
    }
    // Only the text columns stretch, so the room left over does not part a swatch from its own
    // text.
    for (int column = 0; column < perRow; ++column)
        box->setColumnStretch(2 * column + 1, 1);
    auto* note = new QLabel(ClassLook::legendNote() + QLatin1Char(' ') + ClassLook::clickNote(), legend);
    note->setObjectName(QStringLiteral("lblLegendNote"));
    note->setWordWrap(true);
    // The division rounds up to the first free row: five entries fill rows 0 and 1, and (5 + 2) /
    // 3 = 2 puts the note under them across all six columns.
    box->addWidget(note, (at + perRow - 1) / perRow, 0, 1, 2 * perRow);
    return legend;
}

QWidget* ClassView::makeChoice()
{
    auto* group = new QGroupBox(tr("Voor de hele klas"), this);
    group->setObjectName(QStringLiteral("fraClassChoice"));
    auto* grid = new QGridLayout(group);
    auto* tables = new QLabel(tr("Tafels voor de dobbelsteen:"), group);
    tables->setObjectName(QStringLiteral("lblTables"));
    grid->addWidget(tables, 0, 0, 1, 5);
    // The tables by number, two rows of five, so that the box stays low; each
    // is heard as "tafel van 7".
    for (int i = 0; i < 10; ++i) {
        chkTable[i] = new QCheckBox(QString::number(i + 1), group);
        Look::name(chkTable[i], QStringLiteral("chkTable%1").arg(i + 1), tr("tafel van %1").arg(i + 1));
        // Tables 1 to 6 are ticked until showClass finds a choice in the class folder. Box i
        // stands for table i + 1 here and wherever the boxes are read.
        chkTable[i]->setChecked(i < 6);
        // Row 0 is the caption. Table 8 has i = 7 and goes to row 1 + 7 / 5 = 2, column 7 % 5 = 2.
        grid->addWidget(chkTable[i], 1 + i / 5, i % 5);
    }
    chkSlimOefenen = new QCheckBox(tr("Slim oefenen"), group);
    Look::name(chkSlimOefenen, QStringLiteral("chkSlimOefenen"));
    grid->addWidget(chkSlimOefenen, 3, 0, 1, 5);
    cmdChoose = new QPushButton(tr("Bewaren voor de klas"), group);
    Look::name(cmdChoose, QStringLiteral("cmdChoose"));
    grid->addWidget(cmdChoose, 4, 0, 1, 5);
    // The note under the box: a box's grid gives a wrapped text too little height.
    lblChoice = new QLabel(tr("Elke pc volgt de keuze vanaf de volgende reeks; wat op een pc zelf gekozen is, "
                              "gaat voor."),
                           this);
    Look::name(lblChoice, QStringLiteral("lblChoice"));
    lblChoice->setWordWrap(true);
    keepWhole(lblChoice);
    return group;
}

void ClassView::showClass()
{
    // The shared pointer keeps this snapshot alive and whole for the length of the method,
    // whatever ClassSync makes in the meantime.
    const std::shared_ptr<const ClassSync::Snapshot> snapshot = m_sync->snapshot();
    m_records.clear();
    m_records.reserve(snapshot->entries.size());
    for (const ClassLine::Entry& entry : snapshot->entries)
        m_records << entry.record;
    // Replaces the overview at every update, so a reference to one of its children must not be
    // kept beyond that. Made anew even when the records are the same, as the present time goes
    // into it.
    m_overview = std::make_unique<ClassOverview>(m_records, QDateTime::currentDateTime(), snapshot->diplomas);
    // Until the folder has been read once, the summary keeps the text that says reading is going
    // on, so that an empty snapshot is not shown as a class without series.
    if (snapshot->read) {
        lblSummary->setText(ClassLook::summary(*m_overview));
        const QStringList problems = ClassLook::problemLines(m_folder, snapshot->report);
        lblProblems->setText(problems.join(QLatin1Char('\n')));
        lblProblems->setVisible(!problems.isEmpty());
    }
    // The stored choice sets the boxes once only. Otherwise each refresh would undo the ticks a
    // teacher is changing but has not saved yet. While the folder holds no choice, later updates
    // keep looking for one.
    if (snapshot->read && !m_choiceShown && snapshot->choice) {
        for (int i = 0; i < 10; ++i)
            chkTable[i]->setChecked(snapshot->choice->tables.contains(i + 1));
        chkSlimOefenen->setChecked(snapshot->choice->slimOefenen);
        m_choiceShown = true;
    }
    fillGrid();
    fillDiplomas();
    lblWrong->setText(ClassLook::wrongLines(*m_overview).join(QLatin1Char('\n')));
    cmdPdf->setEnabled(snapshot->read);
    // A class without children can still be put on paper, but it has no rows for a CSV file.
    cmdCsv->setEnabled(snapshot->read && !m_overview->children().isEmpty());
    // Sized once for the class as first read, when the grid's rows are laid out.
    if (snapshot->read && !m_fitted) {
        m_fitted = true;
        // Waits for the event loop, so that the new rows and texts are in the layout before its
        // size is asked. With this object as context the call is dropped if the window is deleted
        // first.
        QTimer::singleShot(0, this, [this] {
            layout()->activate();
            fitScreen();
        });
    }
}

void ClassView::fillGrid()
{
    // The current child is remembered by name and before the rows are refilled, because a new
    // child can move the others to other rows.
    const QString chosen = tblClass->currentRow() >= 0 && tblClass->verticalHeaderItem(tblClass->currentRow())
                               ? tblClass->verticalHeaderItem(tblClass->currentRow())->text()
                               : QString();
    const QList<ClassOverview::Child>& children = m_overview->children();
    tblClass->setRowCount(int(children.size()));
    for (int row = 0; row < children.size(); ++row) {
        const ClassOverview::Child& child = children[row];
        auto* name = new QTableWidgetItem(child.name);
        name->setData(Qt::AccessibleTextRole, child.name);
        name->setToolTip(child.name);
        tblClass->setVerticalHeaderItem(row, name);
        auto* series = new QTableWidgetItem(QString::number(child.series));
        series->setTextAlignment(Qt::AlignCenter);
        const QString seriesTip = child.series == 1 ? tr("%1: 1 reeks").arg(child.name)
                                                    : tr("%1: %2 reeksen").arg(child.name).arg(child.series);
        series->setToolTip(seriesTip);
        series->setData(Qt::AccessibleTextRole, seriesTip);
        // The table owns its items and deletes the old one when another is set in its place, so a
        // refresh does not pile them up.
        tblClass->setItem(row, 0, series);
        for (int d = 1; d <= 10; ++d) {
            auto* item = new QTableWidgetItem(ClassLook::cellText(child, d));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(ProgressLook::colourOf(ClassOverview::colour(child.known[d - 1], child.asked[d - 1])));
            item->setForeground(Qt::black);
            item->setToolTip(ClassLook::cellTip(child, d));
            item->setData(Qt::AccessibleTextRole, ClassLook::cellTip(child, d));
            tblClass->setItem(row, d, item);
        }
        if (child.name == chosen)
            tblClass->setCurrentCell(row, 0);
    }
    // The keyboard on a cell from the start, without marking a row: a screen
    // reader then reads the cell the arrows start from.
    if (!tblClass->currentIndex().isValid() && tblClass->rowCount() > 0)
        tblClass->selectionModel()->setCurrentIndex(tblClass->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // Every column in view, whatever the names: only the rows scroll.
    const QHeaderView* names = tblClass->verticalHeader();
    // The name column counts for no more than its maximum, since that is all a long name gets. The
    // frame, the scroll bar that is always shown and all the columns are added to it.
    int width = 2 * tblClass->frameWidth() + std::min(names->sizeHint().width(), names->maximumWidth())
                + tblClass->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < tblClass->columnCount(); ++column)
        width += tblClass->columnWidth(column);
    tblClass->setMinimumWidth(width);
}

void ClassView::fillDiplomas()
{
    // As in the grid, the current line is kept by name; it has to be read before clear deletes the
    // items.
    const QString chosen = lstDiplomas->currentItem() ? lstDiplomas->currentItem()->data(Qt::UserRole).toString()
                                                      : QString();
    lstDiplomas->clear();
    for (const ClassOverview::Child& child : m_overview->children()) {
        const QString line = ClassLook::diplomaLine(child);
        if (line.isEmpty())
            continue;
        // Given the list as its parent, the item adds itself at the end, so no separate call is
        // needed.
        auto* item = new QListWidgetItem(line, lstDiplomas);
        // The name is stored apart because the text of the line also holds the tables and dates.
        item->setData(Qt::UserRole, child.name);
        if (child.name == chosen)
            lstDiplomas->setCurrentItem(item);
    }
    if (lstDiplomas->count() == 0) {
        // Said, but nothing to open.
        auto* none = new QListWidgetItem(ClassLook::diplomaLines(*m_overview).value(0), lstDiplomas);
        // Enabled but not selectable, so that it looks like ordinary text and not like a child's
        // line.
        none->setFlags(Qt::ItemIsEnabled);
    }
}

int ClassView::rowOf(const QString& name) const
{
    const QList<ClassOverview::Child>& children = m_overview->children();
    for (int row = 0; row < children.size(); ++row) {
        if (children[row].name == name)
            return row;
    }
    // No such child; openChild takes this value and does nothing with it.
    return -1;
}

QSize ClassView::wantedSize() const
{
    // The largest of the three in width and in height separately, so that no part of the layout
    // starts below its minimum.
    return layout()->sizeHint().expandedTo(layout()->minimumSize()).expandedTo(minimumSizeHint());
}

void ClassView::fitScreen()
{
    const QScreen* on = screen();
    if (!on)
        return;
    const int border = std::max(2, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    // The title bar and borders come from the style's own measures, as the window can be placed
    // before it has been shown and has a real frame. At least 2 pixels are counted for a border.
    const QMargins frame(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
    setGeometry(ScreenFit::centred(wantedSize(), on->availableGeometry(), frame));
}

void ClassView::openChild(int row)
{
    // Also catches the -1 of rowOf, for a name that is not in the class.
    if (!m_overview || row < 0 || row >= m_overview->children().size())
        return;
    const ClassOverview::Child& child = m_overview->children()[row];
    const QString name = child.name;
    // Made at the first click and then used again for every child, so only one such window exists.
    // It shows the figures of the moment it was filled: a refresh of the class does not reach it
    // until a child is opened again.
    if (!m_childWindow) {
        // The child's page, and under it its diplomas to print, as in Voortgang.
        m_childWindow = new QWidget;
        m_childWindow->setObjectName(QStringLiteral("childWindow"));
        m_childWindow->setFont(font());
        auto* column = new QVBoxLayout(m_childWindow);
        m_childScroll = new QScrollArea(m_childWindow);
        m_childScroll->setObjectName(QStringLiteral("childScroll"));
        m_childPage = new ProgressPage;
        m_childScroll->setWidget(m_childPage);
        m_childScroll->setWidgetResizable(true);
        column->addWidget(m_childScroll, 1);
        // The function goes through this object's askPath at the moment a path is needed, so an
        // askPath that was replaced later is used here too.
        m_childDiplomas = new DiplomaBox(
            m_services, [this](const QString& suggestion) { return askPath(suggestion, tr("PDF-bestanden (*.pdf)")); },
            m_childWindow, DiplomaBox::Switch::Left);
        column->addWidget(m_childDiplomas);
    }
    const Progress progress(m_records, name);
    // The columns follow the boxes as they are ticked now, also when that choice has not been
    // saved for the class.
    m_childPage->showProgress(name, progress, ProgressLook::columns(progress, chosenTables()));
    QList<Diploma> diplomas;
    for (int d = 1; d <= 10; ++d) {
        // An invalid date means that the diploma was not earned, so the list can be empty; it is
        // passed on even then, to take away the diplomas of the child shown before.
        if (child.diplomas[d - 1].isValid())
            diplomas << Diploma{name, d, child.diplomas[d - 1]};
    }
    m_childDiplomas->showDiplomas(diplomas);
    m_childWindow->setWindowTitle(ProgressLook::title(name));
    // The page and room for a scroll bar, the diplomas under it: a page taller
    // than the screen scrolls down, never sideways.
    const int extras = 2 * m_childScroll->frameWidth();
    const QMargins margins = m_childWindow->layout()->contentsMargins();
    // The width of a scroll bar is added to the page, so that a vertical bar does not take room
    // from it and call up a horizontal one.
    const QSize page = m_childPage->sizeHint().expandedTo(m_childPage->minimumSize())
                       + QSize(extras + style()->pixelMetric(QStyle::PM_ScrollBarExtent), extras);
    // The wider of page and diplomas sets the width, while their heights and the space between
    // them add up. On a low screen the scroll area, which alone stretches, gives way first.
    const QSize whole(std::max(page.width(), m_childDiplomas->sizeHint().width()) + margins.left() + margins.right(),
                      page.height() + m_childWindow->layout()->spacing() + m_childDiplomas->sizeHint().height()
                          + margins.top() + margins.bottom());
    if (const QScreen* on = screen())
        m_childWindow->setGeometry(ScreenFit::centred(whole, on->availableGeometry(), QMargins(2, 30, 2, 2)));
    m_childWindow->show();
    // The window may already be open behind others, where show alone would change nothing that can
    // be seen.
    m_childWindow->raise();
    m_childWindow->activateWindow();
}

void ClassView::sayChoice(const QString& text)
{
    lblChoice->setText(text);
    // Without this a longer text would be held to the height of the one before it and be cut off.
    keepWhole(lblChoice);
}

QList<int> ClassView::chosenTables() const
{
    // In rising order, and empty when nothing is ticked; each caller has to allow for that.
    QList<int> tables;
    for (int i = 0; i < 10; ++i) {
        if (chkTable[i]->isChecked())
            tables << i + 1;
    }
    return tables;
}

void ClassView::cmdChoose_Click()
{
    const QList<int> tables = chosenTables();
    // An empty choice is refused here, before it goes to the class folder, where it would leave
    // every PC without a table.
    if (tables.isEmpty()) {
        sayChoice(tr("Kies minstens één tafel."));
        return;
    }
    // The time is in UTC, so that choices made on PCs with different zone settings can be
    // compared.
    m_sync->choose(ClassChoice{QDateTime::currentDateTimeUtc(), tables, chkSlimOefenen->isChecked()});
    sayChoice(tr("De keuze wordt in de klasmap bewaard ..."));
}

void ClassView::cmdPdf_Click()
{
    // Suggests a name in the home folder, such as "Klas 4B.pdf" for the folder 4B.
    const QString path = askPath(QDir::home().filePath(tr("%1.pdf").arg(ClassLook::title(m_folder))),
                                 tr("PDF-bestanden (*.pdf)"));
    if (path.isEmpty())
        return;
    // Made after the path was asked: the timer can bring a new overview while a dialog is open,
    // and the report holds a reference to the one of this moment. It has been used before the
    // message box opens.
    const ClassReport report(m_folder, *m_overview, QDateTime::currentDateTime());
    if (report.save(path))
        m_services.dialogs->MsgBox(tr("De klas is bewaard in\r\n%1").arg(path), Dialogs::Information, windowTitle());
    else
        m_services.dialogs->MsgBox(tr("Het bestand\r\n%1\r\nkon niet gemaakt worden.").arg(path), Dialogs::Exclamation,
                                   windowTitle());
}

void ClassView::cmdCsv_Click()
{
    const QString path = askPath(QDir::home().filePath(tr("%1.csv").arg(ClassLook::title(m_folder))),
                                 tr("CSV-bestanden (*.csv)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // The path is split, because SafeFolder works on a folder and takes the bare name of a file in
    // it. The CSV text is made from the overview as it is once the path is known.
    SafeFolder folder(info.absolutePath());
    QString error;
    if (folder.replace(info.fileName(), m_overview->toCsv(), &error))
        m_services.dialogs->MsgBox(tr("De klas is bewaard in\r\n%1").arg(path), Dialogs::Information, windowTitle());
    else
        m_services.dialogs->MsgBox(tr("Het bestand\r\n%1\r\nkon niet gemaakt worden.").arg(path), Dialogs::Exclamation,
                                   windowTitle());
}
