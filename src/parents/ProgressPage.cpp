/*
 * Builds the progress page once in the constructor and afterwards only replaces its contents.
 * showProgress() and showNobody() both refill the title, the summary, the grid, the chart and the
 * list of errors, so nothing of the previous child stays behind. The grid is the part that changes
 * size: fillGrid() rebuilds its cells and fixes its size with gridSize(). The constructor uses the
 * same gridSize() for the page's minimum width, so both follow the same header and cell sizes.
 */
#include "parents/ProgressPage.h"


#include "base/Accessibility.h"
#include "base/Look.h"
#include "parents/ProgressLook.h"
#include "parents/ScoreChartView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The parent given to the label owns it; the layout only places it.
QLabel* heading(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(Look::font(12, true));
    return label;
}
} // namespace

ProgressPage::ProgressPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("page"));
    // A child widget does not paint its palette's window colour by itself, so without this the
    // white set below would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(Look::font(10));

    // Taken after setFont(), as the spacing follows the page's own font. A font 16 pixels high
    // gives margins of 32 and 24 and a spacing of 8.
    const int em = QFontMetrics(font()).height();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(em * 2, em * 3 / 2, em * 2, em * 3 / 2);
    m_layout->setSpacing(em / 2);
    // The page's texts read as they show, and each is a stop for the
    // keyboard, so that a screen reader reaches the whole page by Tab.
    lblTitel = new QLabel(this);
    Look::name(lblTitel, QStringLiteral("lblTitel"));
    lblTitel->setFocusPolicy(Qt::TabFocus);
    lblTitel->setFont(Look::font(18, true));
    m_layout->addWidget(lblTitel);
    lblSamenvatting = new QLabel(this);
    Look::name(lblSamenvatting, QStringLiteral("lblSamenvatting"));
    lblSamenvatting->setFocusPolicy(Qt::TabFocus);
    m_layout->addWidget(lblSamenvatting);

    m_layout->addSpacing(em / 2);
    m_layout->addWidget(heading(this, QStringLiteral("lblTafelsKop"), ProgressLook::gridHeading()));
    auto* gridRow = new QHBoxLayout;
    gridRow->setSpacing(em);
    // Ten rows for the multipliers 1 to 10, fixed for the life of the page. The columns come and
    // go in fillGrid().
    tblTafels = new QTableWidget(10, 0, this);
    // Under its heading; the arrow keys go from cell to cell, each read whole.
    Look::name(tblTafels, QStringLiteral("tblTafels"), ProgressLook::gridHeading());
    tblTafels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTafels->setSelectionMode(QAbstractItemView::NoSelection);
    tblTafels->setFocusPolicy(Qt::StrongFocus);
    // Tab then leaves the grid for the next stop instead of walking through its cells.
    tblTafels->setTabKeyNavigation(false);
    Accessibility::sayCurrentItem(tblTafels);
    // The grid is always given the size of its whole contents, so there is nothing to scroll. A
    // bar would only take room that gridSize() does not count.
    tblTafels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblTafels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cells as wide as "5/5" or "10" with room around it, rows a line and a half.
    const QFontMetrics cell(tblTafels->font());
    // The wider of the two texts plus one and a half line heights: with a text of 22 pixels and a
    // line of 16, a column is 22 + 24 = 46 wide.
    const int cellWidth = std::max(cell.horizontalAdvance(QStringLiteral("5/5")),
                                   cell.horizontalAdvance(QStringLiteral("10"))) + cell.height() * 3 / 2;
    const int rowHeight = cell.height() * 3 / 2;
    for (QHeaderView* header : {tblTafels->horizontalHeader(), tblTafels->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // A style may set a larger minimum, which would overrule the sizes given below and make
        // gridSize() wrong.
        header->setMinimumSectionSize(1);
    }
    tblTafels->horizontalHeader()->setDefaultSectionSize(cellWidth);
    tblTafels->verticalHeader()->setDefaultSectionSize(rowHeight);
    QStringList rows;
    for (int k = 1; k <= 10; ++k)
        rows << ProgressLook::rowLabel(k);
    tblTafels->setVerticalHeaderLabels(rows);
    gridRow->addWidget(tblTafels, 0, Qt::AlignTop);
    // Made after setFont(), because makeLegend() measures its swatches with the page's font.
    legend = makeLegend();
    gridRow->addWidget(legend, 0, Qt::AlignTop);
    gridRow->addStretch();
    m_layout->addLayout(gridRow);

    m_layout->addSpacing(em / 2);
    m_layout->addWidget(heading(this, QStringLiteral("lblPuntenKop"), ProgressLook::chartHeading()));
    chtScores = new ScoreChartView(this);
    Look::name(chtScores, QStringLiteral("chtScores"), ProgressLook::chartHeading());
    m_layout->addWidget(chtScores, 1);

    m_layout->addSpacing(em / 2);
    m_layout->addWidget(heading(this, QStringLiteral("lblFoutenKop"), ProgressLook::wrongHeading()));
    lblFouten = new QLabel(this);
    Look::name(lblFouten, QStringLiteral("lblFouten"));
    lblFouten->setFocusPolicy(Qt::TabFocus);
    lblFouten->setFont(Look::font(11));
    lblFouten->setTextFormat(Qt::PlainText);
    // Room for the five lines the list can have, so the page keeps its size.
    lblFouten->setMinimumHeight(QFontMetrics(lblFouten->font()).lineSpacing() * 5);
    lblFouten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_layout->addWidget(lblFouten);

    // An empty progress without tables gives the grid its size before the first child is shown.
    fillGrid(Progress({}, QString()), {});
    // Wide enough for all ten tables, so ticking more never hides a column.
    const QMargins margins = m_layout->contentsMargins();
    // The row's spacing counts once, between grid and legend; the stretch after the legend needs
    // no width.
    setMinimumWidth(margins.left() + gridSize(10).width() + gridRow->spacing() + legend->sizeHint().width()
                    + margins.right());
}

QWidget* ProgressPage::makeLegend()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("legend"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QFontMetrics metrics(font());
    int widestRow = 0;
    for (const ProgressLook::LegendEntry& entry : ProgressLook::legend()) {
        auto* row = new QHBoxLayout;
        auto* swatch = new QLabel(box);
        // The name holds the entry's translated words, so it differs from one language to another.
        swatch->setObjectName(QStringLiteral("kleur ") + entry.text);
        // Only a colour: the word beside it says it.
        Accessibility::leaveOut(swatch);
        swatch->setFixedSize(metrics.height() * 3 / 2, metrics.height());
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: %2px solid #808080;")
                                  .arg(ProgressLook::colourOf(entry.colour).name())
                                  .arg(Look::line(1)));
        row->addWidget(swatch);
        auto* label = new QLabel(entry.text, box);
        label->setObjectName(entry.text);
        row->addWidget(label);
        row->addStretch();
        layout->addLayout(row);
        // Kept for the note below, whose minimum width is capped by the widest colour row.
        widestRow = std::max(widestRow, row->sizeHint().width());
    }
    auto* note = new QLabel(ProgressLook::legendNote(), box);
    note->setObjectName(QStringLiteral("lblUitleg"));
    note->setFont(Look::font(9));
    note->setWordWrap(true);
    // Two lines rather than a long one that pushes the page wider; more where
    // that first line is wider than the colours above it (French).
    note->setMinimumWidth(std::min(widestRow, QFontMetrics(note->font()).horizontalAdvance(tr("In elk vakje: goed / gevraagd,"))));
    layout->addWidget(note);
    layout->addStretch();
    return box;
}

void ProgressPage::showProgress(const QString& name, const Progress& progress, const QList<int>& tables)
{
    lblTitel->setText(ProgressLook::title(name));
    lblSamenvatting->setText(ProgressLook::summary(progress));
    fillGrid(progress, tables);
    chtScores->setProgress(progress);
    lblFouten->setText(ProgressLook::wrongLines(progress).join(QLatin1Char('\n')));
}

void ProgressPage::showNobody()
{
    lblTitel->setText(tr("Voortgang"));
    lblSamenvatting->setText(ProgressLook::nobodySummary());
    fillGrid(Progress({}, QString()), {});
    chtScores->setProgress(Progress({}, QString()));
    lblFouten->setText(QString());
}

// Adds up the row labels, the columns and the frame on both sides, and likewise for the height
// with ten rows. With no columns only the row labels and the frame are left. The default section
// sizes must be set before this is called.
QSize ProgressPage::gridSize(int columns) const
{
    const int frame = 2 * tblTafels->frameWidth();
    return QSize(tblTafels->verticalHeader()->sizeHint().width()
                     + columns * tblTafels->horizontalHeader()->defaultSectionSize() + frame,
                 tblTafels->horizontalHeader()->sizeHint().height()
                     + 10 * tblTafels->verticalHeader()->defaultSectionSize() + frame);
}

void ProgressPage::fillGrid(const Progress& progress, const QList<int>& tables)
{
    // Deletes the old cells but leaves the row labels in place, so those are set only once.
    tblTafels->clearContents();
    tblTafels->setColumnCount(int(tables.size()));
    QStringList columns;
    for (int d : tables)
        columns << QString::number(d);
    // Must follow setColumnCount(): a label for a column that does not exist yet would be dropped.
    tblTafels->setHorizontalHeaderLabels(columns);
    for (int column = 0; column < tables.size(); ++column) {
        for (int k = 1; k <= 10; ++k) {
            // Multiplier k stands in row k - 1, so 7 x 8 is in row 6 of the column for 8. The
            // text, colour, tip and spoken words come from this same fact and cannot contradict
            // each other.
            const Progress::Fact fact = progress.fact(k, tables[column]);
            auto* item = new QTableWidgetItem(ProgressLook::cellText(fact));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(ProgressLook::colourOf(Progress::colour(fact)));
            item->setToolTip(ProgressLook::cellTip(fact));
            item->setData(Qt::AccessibleTextRole, ProgressLook::cellSpoken(fact));
            // The table takes ownership of the item and deletes it at the next clearContents().
            tblTafels->setItem(k - 1, column, item);
        }
    }
    tblTafels->setFixedSize(gridSize(int(tables.size())));
    // Gives the arrow keys a cell to start from. Without tables there is no cell to make current.
    if (!tables.isEmpty())
        tblTafels->setCurrentCell(0, 0);
}
