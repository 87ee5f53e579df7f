// The parents' window: the names in the history, the grid, chart and list of
// the chosen child, the choice of tables, the page saved as a PDF, and all of
// it whole at every zoom.

#include "LayoutCheck.h"
#include "TestServices.h"

#include "base/Language.h"
#include "base/Look.h"
#include "base/ScreenFit.h"
#include "game/TableChoice.h"
#include "history/HistoryFile.h"
#include "parents/ProgressLook.h"
#include "parents/ProgressPage.h"
#include "parents/ProgressReport.h"
#include "parents/ScoreChartView.h"
#include "parents/frmVoortgang.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

Q_DECLARE_METATYPE(Progress::Colour)

namespace {
const QString kFixture = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/progress.csv");

QStringList names(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList columns(const QTableWidget* table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << table->horizontalHeaderItem(c)->text();
    return texts;
}

// The cell of k x d in the grid.
QTableWidgetItem* cell(const QTableWidget* table, int k, int d)
{
    const int column = int(columns(table).indexOf(QString::number(d)));
    return column < 0 ? nullptr : table->item(k - 1, column);
}

void choose(QListWidget* list, const QString& name)
{
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    const QRect place = list->visualItemRect(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// What is wrong with a chart laid out in an area: parts outside it, parts on
// top of each other, labels cut short, a legend without both levels.
QStringList chartFaults(const ScoreChart::Layout& layout, const QRectF& area)
{
    QStringList faults;
    QList<ScoreChart::Text> texts = layout.xLabels + layout.yLabels;
    texts << layout.xTitle << layout.yTitle;
    QStringList legend;
    for (const ScoreChart::LegendEntry& entry : layout.legend) {
        texts << entry.text << ScoreChart::Text{QStringLiteral("square of ") + entry.text.text, entry.swatch};
        legend << entry.text.text;
        if (entry.swatch.isEmpty() || entry.colour == Qt::white)
            faults << QStringLiteral("no colour square for ") + entry.text.text;
    }
    if (legend != QStringList{ScoreChart::levelName(1), ScoreChart::levelName(2)})
        faults << QStringLiteral("legend: ") + legend.join(QLatin1Char(','));
    if (layout.xLabels.size() < 2 || layout.yLabels.size() < 2)
        faults << QStringLiteral("fewer than two labels on an axis");
    if (layout.plot.height() < area.height() / 3)
        faults << QStringLiteral("the plot is squeezed");
    // Half a pixel of rounding is no overlap.
    const QRectF inside = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].text.contains(QChar(0x2026)) || texts[i].text.isEmpty())
            faults << QStringLiteral("cut short: ") + texts[i].text;
        if (!inside.contains(texts[i].place))
            faults << QStringLiteral("outside: ") + texts[i].text;
        for (int j = i + 1; j < texts.size(); ++j) {
            if (texts[i].place.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts[j].place))
                faults << texts[i].text + QStringLiteral(" on ") + texts[j].text;
        }
    }
    return faults;
}

struct Window {
    explicit Window(bool withHistory = true)
    {
        if (withHistory)
            QVERIFY(QFile::copy(kFixture, t.path(QStringLiteral("geschiedenis.csv"))));
        w = std::make_unique<frmVoortgang>(t.services);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    TestServices t;
    std::unique_ptr<frmVoortgang> w;
};
} // namespace

class TestFrmVoortgang : public QObject {
    Q_OBJECT
private slots:
    void listsTheNamesAndShowsTheFirst();
    void choosingAChildShowsItsPage();
    void gridColoursFollowTheLatestAnswers_data();
    void gridColoursFollowTheLatestAnswers();
    void tickingTablesKeepsTheChoice();
    void theLastTableCannotBeUnticked();
    void savesThePageAsAPdf();
    void withoutHistoryItOpensEmpty();
    void wholeAtEveryZoom_data();
    void wholeAtEveryZoom();
    void thePdfIsTheSameAtEveryZoom_data();
    void thePdfIsTheSameAtEveryZoom();
    void theWindowFitsItsScreen_data();
    void theWindowFitsItsScreen();
    void theWindowOpensWholeOnItsScreen();
    void cleanup();
};

void TestFrmVoortgang::cleanup()
{
    Look::useZoom(1.0);
    Language::install(QStringLiteral("nl"));
}

void TestFrmVoortgang::listsTheNamesAndShowsTheFirst()
{
    Window v;
    QCOMPARE(v.w->windowTitle(), QStringLiteral("Voortgang"));
    QCOMPARE(names(v.w->lstNamen), (QStringList{"Lotte", "Mo de Vries, jr."}));
    QCOMPARE(v.w->lstNamen->currentItem()->text(), QStringLiteral("Lotte"));
    QCOMPARE(v.w->page->lblTitel->text(), QStringLiteral("Voortgang van Lotte"));
    QVERIFY(v.w->page->lblSamenvatting->text().startsWith(QStringLiteral("6 reeksen gespeeld, de laatste op 6-12-2026")));
    // The default tables and those Lotte had beyond them.
    QCOMPARE(columns(v.w->page->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6", "8", "9", "10"}));
    QCOMPARE(v.w->page->lblFouten->text(),
             QStringLiteral("7 x 8: 3 van de laatste 5 fout\n6 x 6: de enige keer fout\n"
                            "9 x 9: 1 van de laatste 2 fout\n2 x 5: 1 van de laatste 4 fout"));
    const ScoreChart& chart = v.w->page->chtScores->chart();
    QCOMPARE(chart.points(1).size(), 6);
    QCOMPARE(chart.points(1).last().score, 8);
    QCOMPARE(chart.points(2).size(), 0);
}

void TestFrmVoortgang::choosingAChildShowsItsPage()
{
    Window v;
    choose(v.w->lstNamen, QStringLiteral("Mo de Vries, jr."));
    QCOMPARE(v.w->page->lblTitel->text(), QStringLiteral("Voortgang van Mo de Vries, jr."));
    QVERIFY(v.w->page->lblSamenvatting->text().startsWith(QStringLiteral("1 reeks gespeeld")));
    QCOMPARE(columns(v.w->page->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(v.w->page->lblFouten->text(), QStringLiteral("4 x 3: de enige keer fout"));
    const ScoreChart& chart = v.w->page->chtScores->chart();
    QCOMPARE(chart.points(1).size(), 0);
    QCOMPARE(chart.points(2).size(), 1);
    QCOMPARE(chart.points(2).first().score, 28);
    choose(v.w->lstNamen, QStringLiteral("Lotte"));
    QCOMPARE(v.w->page->lblTitel->text(), QStringLiteral("Voortgang van Lotte"));
}

void TestFrmVoortgang::gridColoursFollowTheLatestAnswers_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Progress::Colour>("colour");
    using C = Progress::Colour;
    QTest::newRow("right every time") << 10 << 10 << "5/5" << C::AllRight;
    QTest::newRow("wrong only before the last five") << 3 << 4 << "5/5" << C::AllRight;
    QTest::newRow("wrong 3 of 5") << 7 << 8 << "2/5" << C::MostlyWrong;
    QTest::newRow("wrong 1 of 4") << 2 << 5 << "3/4" << C::SomeWrong;
    QTest::newRow("wrong the only time") << 6 << 6 << "0/1" << C::MostlyWrong;
    QTest::newRow("never asked") << 1 << 1 << "" << C::NeverAsked;
}

void TestFrmVoortgang::gridColoursFollowTheLatestAnswers()
{
    QFETCH(int, k);
    QFETCH(int, d);
    QFETCH(QString, text);
    QFETCH(Progress::Colour, colour);
    Window v;
    const QTableWidgetItem* item = cell(v.w->page->tblTafels, k, d);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->background().color(), ProgressLook::colourOf(colour));
    // Four colours, told apart.
    using C = Progress::Colour;
    QSet<QRgb> all;
    for (C c : {C::NeverAsked, C::AllRight, C::SomeWrong, C::MostlyWrong})
        all << ProgressLook::colourOf(c).rgb();
    QCOMPARE(all.size(), 4);
}

void TestFrmVoortgang::tickingTablesKeepsTheChoice()
{
    Window v;
    for (int table = 1; table <= 10; ++table)
        QCOMPARE(v.w->chkTafel[table - 1]->isChecked(), table <= 6);
    for (int table : {7, 8, 9, 1, 2, 3, 4, 5, 6})
        QTest::mouseClick(v.w->chkTafel[table - 1], Qt::LeftButton);
    QCOMPARE(TableChoice::read(v.t.settings), (QList<int>{7, 8, 9}));
    // The grid shows the new tables and those the child already had.
    QCOMPARE(columns(v.w->page->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // A window opened later shows the same ticks.
    frmVoortgang again(v.t.services);
    for (int table = 1; table <= 10; ++table)
        QCOMPARE(again.chkTafel[table - 1]->isChecked(), table >= 7 && table <= 9);
}

void TestFrmVoortgang::theLastTableCannotBeUnticked()
{
    Window v;
    for (int table : {1, 2, 3, 4, 5})
        QTest::mouseClick(v.w->chkTafel[table - 1], Qt::LeftButton);
    QCOMPARE(TableChoice::read(v.t.settings), (QList<int>{6}));
    QTest::mouseClick(v.w->chkTafel[5], Qt::LeftButton);
    QVERIFY(v.w->chkTafel[5]->isChecked());
    QCOMPARE(v.w->lblTafelsUitleg->text(), QStringLiteral("Kies minstens één tafel."));
    QCOMPARE(TableChoice::read(v.t.settings), (QList<int>{6}));
}

void TestFrmVoortgang::savesThePageAsAPdf()
{
    Window v;
    choose(v.w->lstNamen, QStringLiteral("Mo de Vries, jr."));
    const QString pdf = v.t.path(QStringLiteral("voortgang.pdf"));
    QString suggested;
    v.w->askPdfPath = [&](const QString& suggestion) {
        suggested = suggestion;
        return pdf;
    };
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QVERIFY(suggested.endsWith(QStringLiteral("/Voortgang Mo de Vries, jr..pdf")));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
    QVERIFY(bytes.size() > 10000);
    QCOMPARE(v.t.dialogs.messages.size(), 1);
    QVERIFY(v.t.dialogs.messages[0].text.contains(pdf));

    // A place that cannot be written says so.
    v.w->askPdfPath = [&](const QString&) { return v.t.path(QStringLiteral("geen/map/voortgang.pdf")); };
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 2);
    QVERIFY(v.t.dialogs.messages[1].text.contains(QStringLiteral("kon niet gemaakt worden")));
    // Cancelled: nothing happens.
    v.w->askPdfPath = [](const QString&) { return QString(); };
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 2);
}

void TestFrmVoortgang::withoutHistoryItOpensEmpty()
{
    Window v(false);
    QCOMPARE(v.w->lstNamen->count(), 0);
    QVERIFY(!v.w->cmdPdf->isEnabled());
    QCOMPARE(v.w->page->lblSamenvatting->text(), QStringLiteral("Er is nog geen reeks gespeeld op deze computer."));
    QCOMPARE(v.w->page->tblTafels->columnCount(), 0);
    QVERIFY(!QFileInfo::exists(v.t.settings.path()));
}

void TestFrmVoortgang::wholeAtEveryZoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("screen");
    // In every language: French is the longest.
    for (const QString& language : Language::known()) {
        QTest::addRow("%s 1 on 1280x720", qPrintable(language)) << language << 1.0 << QSize(1280, 720);
        QTest::addRow("%s 1.86 on 1920x1080", qPrintable(language)) << language << 1.86 << QSize(1920, 1080);
        QTest::addRow("%s 3.8 on 3840x2160", qPrintable(language)) << language << 3.8 << QSize(3840, 2160);
    }
}

void TestFrmVoortgang::wholeAtEveryZoom()
{
    QFETCH(QString, language);
    QFETCH(double, factor);
    QFETCH(QSize, screen);
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QSKIP("Liberation fonts are not installed");
    Language::install(language);
    Look::useZoom(factor);
    Window v;
    // Every table ticked: the widest grid.
    for (int table : {7, 8, 9, 10}) {
        if (!v.w->chkTafel[table - 1]->isChecked())
            QTest::mouseClick(v.w->chkTafel[table - 1], Qt::LeftButton);
    }
    const QTableWidget* grid = v.w->page->tblTafels;
    QCOMPARE(columns(grid), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The window as it opens on that screen.
    const QMargins frame = v.w->frameAllowance();
    v.w->resize(ScreenFit::centred(v.w->wantedSize(), QRect(QPoint(), screen), frame).size());
    QVERIFY(v.w->width() + frame.left() + frame.right() <= screen.width());
    QVERIFY(v.w->height() + frame.top() + frame.bottom() <= screen.height());
    QApplication::processEvents();

    // All ten rows and every column inside the grid, the grid wholly in view
    // without scrolling.
    for (int row = 0; row < 10; ++row)
        QVERIFY2(grid->rowViewportPosition(row) + grid->rowHeight(row) <= grid->viewport()->height(),
                 qPrintable(QStringLiteral("row %1").arg(row + 1)));
    for (int column = 0; column < grid->columnCount(); ++column)
        QVERIFY2(grid->columnViewportPosition(column) + grid->columnWidth(column) <= grid->viewport()->width(),
                 qPrintable(QStringLiteral("column %1").arg(columns(grid)[column])));
    const auto* scroll = v.w->findChild<QScrollArea*>(QStringLiteral("scrPagina"));
    QVERIFY(scroll);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    const QRect gridInView(grid->mapTo(scroll->viewport(), QPoint()), grid->size());
    QVERIFY(scroll->viewport()->rect().contains(gridInView));

    // Nothing cut off or on top of something else, on the page and beside it.
    QCOMPARE(controlsThatDoNotFit(v.w->page).join(','), QString());
    QCOMPARE(overlappingControls(v.w->page).join(','), QString());
    // The page itself may be taller than the window: it scrolls.
    QStringList besidePage = controlsThatDoNotFit(v.w.get());
    besidePage.removeAll(QStringLiteral("page (outside its frame)"));
    QCOMPARE(besidePage.join(','), QString());
    QCOMPARE(overlappingControls(v.w.get()).join(','), QString());
    // The chart: every label whole, both levels in the legend.
    const ScoreChartView* chart = v.w->page->chtScores;
    QCOMPARE(chartFaults(chart->chartLayout(), QRectF(chart->rect())).join(','), QString());
}

void TestFrmVoortgang::thePdfIsTheSameAtEveryZoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("tables");
    QTest::newRow("many series, all tables") << "Lotte" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("one series, a few tables") << "Mo de Vries, jr." << QList<int>{3, 4};
}

void TestFrmVoortgang::thePdfIsTheSameAtEveryZoom()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, tables);
    const HistoryFile::Contents history = HistoryFile::read(kFixture);
    const Progress progress(history.records, name);
    const ProgressReport report(name, progress, tables);
    // An A4 page at 100 dots an inch, less its margins of 15 mm.
    const auto draw = [&report](QMap<QString, QRectF>* places) {
        QImage page(709, 1051, QImage::Format_RGB32);
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        page.fill(Qt::white);
        QPainter painter(&page);
        *places = report.paint(painter, QRectF(page.rect()));
        return page;
    };
    QMap<QString, QRectF> places;
    const QImage design = draw(&places);
    for (double factor : {1.86, 3.8}) {
        Look::useZoom(factor);
        QMap<QString, QRectF> zoomed;
        QVERIFY2(draw(&zoomed) == design, qPrintable(QStringLiteral("zoom %1").arg(factor)));
        QCOMPARE(zoomed, places);
    }
    // Every part on the page, none on top of another.
    const QRectF page(0, 0, 709, 1051);
    for (auto a = places.cbegin(); a != places.cend(); ++a) {
        QVERIFY2(!a->isEmpty() && page.contains(*a), qPrintable(a.key()));
        for (auto b = std::next(a); b != places.cend(); ++b)
            QVERIFY2(!a->intersects(*b), qPrintable(a.key() + QStringLiteral(" on ") + b.key()));
    }
    // Its chart has whole labels and both levels in the legend.
    const QFont font = Look::designFont(10);
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3937);
    probe.setDotsPerMeterY(3937);
    ScoreChart chart;
    chart.setProgress(progress);
    const QRectF area = places.value(QStringLiteral("grafiek"));
    QCOMPARE(chartFaults(chart.layout(area, QFontMetricsF(font, &probe)), area).join(','), QString());
}

void TestFrmVoortgang::theWindowFitsItsScreen_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("place");
    // A frame of 2 pixels with a title bar of 24.
    QTest::newRow("fits: centred") << QSize(1000, 600) << QRect(0, 0, 1920, 1040)
                                   << QRect(460, 232, 1000, 600);
    QTest::newRow("too large: the free area") << QSize(2500, 1400) << QRect(0, 0, 1280, 690)
                                              << QRect(2, 26, 1276, 662);
    QTest::newRow("second screen, panel on top") << QSize(1000, 3000) << QRect(1920, 32, 3840, 2128)
                                                 << QRect(3340, 58, 1000, 2100);
}

void TestFrmVoortgang::theWindowFitsItsScreen()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, place);
    QCOMPARE(ScreenFit::centred(wanted, available, QMargins(2, 26, 2, 2)), place);
}

void TestFrmVoortgang::theWindowOpensWholeOnItsScreen()
{
    Window v;
    const QRect screen = v.w->screen()->availableGeometry();
    QVERIFY(screen.contains(v.w->frameGeometry()));
    QVERIFY(qAbs(v.w->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(v.w->frameGeometry().center().y() - screen.center().y()) <= 24);
}

QTEST_MAIN(TestFrmVoortgang)
#include "tst_frmvoortgang.moc"
