#include "parents/ProgressPage.h"

#include "practice/FactMemory.h"

#include "base/Look.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
constexpr int kCell = 46;
// The highest score of a series: ten right answers of 2 points and the sum.
constexpr int kHighestScore = 30;

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setFont(Look::font(12, true));
    return label;
}
} // namespace

ProgressPage::ProgressPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagina"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    lblTitel = new QLabel(this);
    Look::name(lblTitel, QStringLiteral("lblTitel"), QStringLiteral("titel"));
    lblTitel->setFont(Look::font(18, true));
    layout->addWidget(lblTitel);
    lblSamenvatting = new QLabel(this);
    Look::name(lblSamenvatting, QStringLiteral("lblSamenvatting"), QStringLiteral("samenvatting"));
    lblSamenvatting->setFont(Look::font(10));
    layout->addWidget(lblSamenvatting);

    layout->addWidget(heading(this, QStringLiteral("De tafels: de laatste %1 antwoorden per oefening")
                                        .arg(Progress::Recent)));
    auto* gridRow = new QHBoxLayout;
    tblTafels = new QTableWidget(10, 0, this);
    Look::name(tblTafels, QStringLiteral("tblTafels"), QStringLiteral("tafels"));
    tblTafels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblTafels->setSelectionMode(QAbstractItemView::NoSelection);
    tblTafels->setFocusPolicy(Qt::NoFocus);
    tblTafels->setFont(Look::font(10));
    tblTafels->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblTafels->horizontalHeader()->setDefaultSectionSize(kCell);
    tblTafels->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblTafels->verticalHeader()->setDefaultSectionSize(26);
    tblTafels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblTafels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList rows;
    for (int k = 1; k <= 10; ++k)
        rows << QStringLiteral("%1 x").arg(k);
    tblTafels->setVerticalHeaderLabels(rows);
    gridRow->addWidget(tblTafels);
    gridRow->addWidget(legend(), 0, Qt::AlignTop);
    gridRow->addStretch();
    layout->addLayout(gridRow);

    layout->addWidget(heading(this, QStringLiteral("Punten per reeks")));
    chtScores = new QChartView(this);
    Look::name(chtScores, QStringLiteral("chtScores"), QStringLiteral("punten per reeks"));
    chtScores->setRenderHint(QPainter::Antialiasing);
    chtScores->setMinimumHeight(250);
    chtScores->chart()->legend()->setAlignment(Qt::AlignBottom);
    layout->addWidget(chtScores, 1);

    layout->addWidget(heading(this, QStringLiteral("Vaakst fout de laatste tijd")));
    lblFouten = new QLabel(this);
    Look::name(lblFouten, QStringLiteral("lblFouten"), QStringLiteral("vaakst fout"));
    lblFouten->setFont(Look::font(11));
    lblFouten->setTextFormat(Qt::PlainText);
    layout->addWidget(lblFouten);
}

QColor ProgressPage::colourOf(Progress::Colour colour)
{
    switch (colour) {
    case Progress::Colour::AllRight:
        return QColor(QStringLiteral("#7CD67C"));
    case Progress::Colour::RightButSlow:
        return QColor(QStringLiteral("#E3E36A"));
    case Progress::Colour::SomeWrong:
        return QColor(QStringLiteral("#FFB347"));
    case Progress::Colour::MostlyWrong:
        return QColor(QStringLiteral("#F06060"));
    case Progress::Colour::NeverAsked:
        break;
    }
    return QColor(QStringLiteral("#D9D9D9"));
}

QWidget* ProgressPage::legend()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("legende"));
    auto* layout = new QVBoxLayout(box);
    const std::pair<Progress::Colour, QString> entries[] = {
        {Progress::Colour::AllRight, QStringLiteral("alles goed")},
        {Progress::Colour::RightButSlow, QStringLiteral("goed, maar traag (meer dan %1 s)").arg(FactMemory::FluentMs / 1000)},
        {Progress::Colour::SomeWrong, QStringLiteral("soms fout")},
        {Progress::Colour::MostlyWrong, QStringLiteral("meestal fout")},
        {Progress::Colour::NeverAsked, QStringLiteral("nog niet gevraagd")},
    };
    for (const auto& [colour, text] : entries) {
        auto* row = new QHBoxLayout;
        auto* swatch = new QLabel(box);
        swatch->setFixedSize(22, 16);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                                  .arg(colourOf(colour).name()));
        row->addWidget(swatch);
        auto* label = new QLabel(text, box);
        label->setFont(Look::font(10));
        row->addWidget(label);
        row->addStretch();
        layout->addLayout(row);
    }
    auto* uitleg = new QLabel(QStringLiteral("In elk vakje: goed / gevraagd,\nvan de laatste %1 keer.")
                                  .arg(Progress::Recent),
                              box);
    uitleg->setFont(Look::font(9));
    layout->addWidget(uitleg);
    layout->addStretch();
    return box;
}

void ProgressPage::showProgress(const QString& name, const Progress& progress, const QList<int>& tables)
{
    lblTitel->setText(QStringLiteral("Voortgang van ") + name);
    QString summary = progress.seriesCount() == 1 ? QStringLiteral("1 reeks gespeeld")
                                                   : QStringLiteral("%1 reeksen gespeeld").arg(progress.seriesCount());
    QDateTime last;
    for (int level : {1, 2}) {
        const QList<Progress::Point> points = progress.scores(level);
        if (!points.isEmpty() && (!last.isValid() || points.last().time > last))
            last = points.last().time;
    }
    if (last.isValid())
        summary += QStringLiteral(", de laatste op ") + last.toString(QStringLiteral("d-M-yyyy 'om' HH:mm"));
    lblSamenvatting->setText(summary + QLatin1Char('.'));
    fillGrid(progress, tables);
    fillChart(progress);

    QStringList lines;
    for (const Progress::Fact& fact : progress.mostWrong())
        lines << Progress::describe(fact);
    lblFouten->setText(lines.isEmpty() ? QStringLiteral("Geen fouten bij de laatste antwoorden.")
                                       : lines.join(QLatin1Char('\n')));
}

void ProgressPage::showNobody()
{
    lblTitel->setText(QStringLiteral("Voortgang"));
    lblSamenvatting->setText(QStringLiteral("Er is nog geen reeks gespeeld op deze computer."));
    fillGrid(Progress({}, QString()), {});
    fillChart(Progress({}, QString()));
    lblFouten->setText(QString());
}

void ProgressPage::fillGrid(const Progress& progress, const QList<int>& tables)
{
    tblTafels->clearContents();
    tblTafels->setColumnCount(int(tables.size()));
    QStringList columns;
    for (int d : tables)
        columns << QStringLiteral("%1").arg(d);
    tblTafels->setHorizontalHeaderLabels(columns);
    for (int column = 0; column < tables.size(); ++column) {
        for (int k = 1; k <= 10; ++k) {
            const Progress::Fact fact = progress.fact(k, tables[column]);
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(colourOf(Progress::colour(fact)));
            if (fact.asked > 0) {
                item->setText(QStringLiteral("%1/%2").arg(fact.asked - fact.wrong).arg(fact.asked));
                QString tip = QStringLiteral("%1 x %2: %3 van de laatste %4 goed")
                                  .arg(k).arg(tables[column]).arg(fact.asked - fact.wrong).arg(fact.asked);
                if (fact.slow > 0)
                    tip += QStringLiteral(", %1 keer traag").arg(fact.slow);
                item->setToolTip(tip);
            } else {
                item->setToolTip(QStringLiteral("%1 x %2: nog niet gevraagd").arg(k).arg(tables[column]));
            }
            tblTafels->setItem(k - 1, column, item);
        }
    }
    tblTafels->setFixedSize(tblTafels->verticalHeader()->sizeHint().width() + kCell * int(tables.size()) + 4,
                            tblTafels->horizontalHeader()->sizeHint().height() + 26 * 10 + 4);
}

void ProgressPage::fillChart(const Progress& progress)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* xAxis = new QDateTimeAxis;
    xAxis->setTitleText(QStringLiteral("datum"));
    auto* yAxis = new QValueAxis;
    yAxis->setRange(0, kHighestScore);
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setTickCount(7);
    yAxis->setTitleText(QStringLiteral("punten"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);

    QDateTime first;
    QDateTime last;
    const std::pair<int, QString> levels[] = {{1, QStringLiteral("gemakkelijk (hoogstens 10)")},
                                              {2, QStringLiteral("moeilijk (hoogstens 30)")}};
    for (const auto& [level, title] : levels) {
        auto* series = new QLineSeries(chart);
        series->setName(title);
        series->setPointsVisible(true);
        for (const Progress::Point& point : progress.scores(level)) {
            series->append(double(point.time.toMSecsSinceEpoch()), point.score);
            if (!first.isValid() || point.time < first)
                first = point.time;
            if (!last.isValid() || point.time > last)
                last = point.time;
        }
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    if (!first.isValid())
        first = last = QDateTime::currentDateTime();
    // Series of one or two days are told apart by the hour.
    xAxis->setFormat(first.daysTo(last) < 2 ? QStringLiteral("d-M HH:mm") : QStringLiteral("d-M-yyyy"));
    // A little room on both sides, so one series alone is not drawn on the edge.
    xAxis->setRange(first.addSecs(-3600), last.addSecs(3600));
    QChart* old = chtScores->chart();
    chtScores->setChart(chart);
    delete old;
}

bool ProgressPage::saveAsPdf(const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tafix"));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRect area = painter.viewport();
    const double scale = std::min(double(area.width()) / width(), double(area.height()) / height());
    painter.scale(scale, scale);
    render(&painter);
    return painter.end() && QFileInfo(path).size() > 0;
}
