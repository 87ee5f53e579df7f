// The parents' window: the names in the history, the grid, chart and list of
// the chosen child, the choice of tables, the page saved as a PDF, and all of
// it whole at every zoom.

#include "FileSizeLimit.h"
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
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Makes the colour usable as a column type: gridColoursFollowTheLatestAnswers_data() adds it to
// its table and the test fetches it back. The macro has to stand at global scope, so it sits above
// the unnamed namespace.
Q_DECLARE_METATYPE(Progress::Colour)

namespace {
// The macro has to expand to a string literal, as it is joined to the rest of the path at compile
// time. Window copies this file into its own folder, so that a window works on the copy and not on
// the file in the source tree.
const QString kFixture = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/progress.csv");

QStringList names(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The tables shown, as text and in the order of the grid. Each column needs a header item, as its
// text is read without a test for null.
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
    // Looked up by header text and not counted, because the grid may skip tables: with columns 1
    // to 6, 8, 9 and 10, the table of 8 is at index 6. Rows have no gaps, so row k is index k - 1.
    // The result is null for a table that is not shown.
    const int column = int(columns(table).indexOf(QString::number(d)));
    return column < 0 ? nullptr : table->item(k - 1, column);
}

// The grid's colours as the legend shows them, fixed here so that a colour
// that changes or two that become the same are seen.
QColor expectedColour(Progress::Colour colour)
{
    // There is no default: the grey case breaks out to the return at the end, so a compiler can
    // still warn when a new colour has no case here.
    switch (colour) {
    case Progress::Colour::AllRight:
        return QColor(0x7C, 0xD6, 0x7C); // green
    case Progress::Colour::RightButSlow:
        return QColor(0xE3, 0xE3, 0x6A); // yellow
    case Progress::Colour::SomeWrong:
        return QColor(0xFF, 0xB3, 0x47); // orange
    case Progress::Colour::MostlyWrong:
        return QColor(0xF0, 0x60, 0x60); // red
    case Progress::Colour::NeverAsked:
        break;
    }
    return QColor(0xD9, 0xD9, 0xD9); // grey
}

// Five easy series of Lotte on five days, each the table of 7 from 1 x 7 to
// 10 x 7: 2 x 7 always right but slow, 3 x 7 wrong once, 4 x 7 wrong three
// times, the rest right and quick. No other table is asked.
QByteArray everyColourHistory()
{
    // The header has to come first; each series is then added as a line of its own.
    QByteArray bytes = HistoryFile::header();
    for (int day = 0; day < 5; ++day) {
        SeriesRecord record;
        record.name = QStringLiteral("Lotte");
        record.time = QDateTime(QDate(2026, 12, 1 + day), QTime(16, 0));
        for (int k = 1; k <= 10; ++k) {
            // Day counts from 0, so 3 x 7 is wrong on the third day only (4 of 5 right) and 4 x 7
            // on the first, third and fifth (2 of 5 right). The five scores become 9, 10, 8, 10
            // and 9. everyColourCell() has to be changed along with this rule.
            const bool right = !(k == 3 && day == 2) && !(k == 4 && day % 2 == 0);
            // A wrong answer is one too high: 22 for 3 x 7, 29 for 4 x 7. Only 2 x 7 gets 8000,
            // the slow answer, against 2000 for the others.
            record.exercises[k - 1] = {k, 7, QString::number(right ? 7 * k : 7 * k + 1), right, k == 2 ? 8000 : 2000};
            record.score += right ? 1 : 0;
        }
        bytes += HistoryFile::toLine(record);
    }
    return bytes;
}

// The colour each cell of that history has, row k, column d.
Progress::Colour everyColourCell(int k, int d)
{
    using C = Progress::Colour;
    if (d != 7)
        return C::NeverAsked;
    // With five answers to each, 2 x 7 has 5 right but slow, 3 x 7 has 4 right and 4 x 7 has 2
    // right; the other rows have 5 right and quick.
    return k == 2 ? C::RightButSlow : k == 3 ? C::SomeWrong : k == 4 ? C::MostlyWrong : C::AllRight;
}

// The page of a PDF as pdftoppm draws it, at dpi dots an inch.
QImage renderedPage(const QString& pdf, int dpi)
{
    // The folder goes when this method returns, but the image is read into memory before that, so
    // the caller can keep it.
    QTemporaryDir out;
    QProcess pdftoppm;
    // With -singlefile pdftoppm adds no page number to the name, so the result is exactly
    // page.png.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf,
                                                out.filePath(QStringLiteral("page"))});
    // A program that did not start, ran longer than a minute or ended with an error gives a null
    // image, which the caller has to test for.
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(out.filePath(QStringLiteral("page.png")));
}

// The colours of the cells in row k of the grid (1 to 10; 0 is the row of
// the tables) on a page drawn at dpi dots an inch, left to right: every
// stretch of one of the grid's colours at least a tenth of an inch long, read
// a little below the row's top, where the cell's text is not. grid is where
// the report drew it, in points from the page's top left corner.
QStringList cellsInRow(const QImage& page, int dpi, const QRectF& grid, int k)
{
    const double scale = dpi / 72.0;
    // Eleven rows of equal height: the row of the tables and the ten of the grid.
    const double rowHeight = grid.height() / 11;
    // For example, a grid with its top at 200 points and a height of 220 has rows of 20. Row 3 is
    // read at 200 + 20 x 3.15 = 263 points, which is pixel 365 at 100 dots an inch.
    const int y = int((grid.top() + rowHeight * (k + 0.15)) * scale);
    QList<QColor> palette;
    for (const ProgressLook::LegendEntry& entry : ProgressLook::legend())
        palette << expectedColour(entry.colour);
    QStringList cells;
    QColor current;
    int length = 0;
    // Closes the stretch that ends here. It counts only if it has one of the grid's colours and is
    // long enough: at 100 dots an inch at least 10 pixels, so that stray pixels of a matching
    // colour make no cell.
    const auto endStretch = [&] {
        if (current.isValid() && length >= dpi / 10)
            cells << current.name();
    };
    for (int x = int(grid.left() * scale); x < int(grid.right() * scale); ++x) {
        const QColor seen = page.pixelColor(x, y);
        QColor match;
        // A difference of 2 in each channel is allowed for rounding in the drawing. The grid's
        // colours lie much further apart than that, so no pixel matches two of them. A pixel that
        // matches none leaves match invalid.
        for (const QColor& colour : palette) {
            if (qAbs(seen.red() - colour.red()) <= 2 && qAbs(seen.green() - colour.green()) <= 2
                && qAbs(seen.blue() - colour.blue()) <= 2)
                match = colour;
        }
        // Two neighbours of the same colour count as two cells only because the pixels between
        // them match no colour and end the stretch. If the report drew its cells without a visible
        // line between them, six grey cells in a row would be read as one.
        if (match != current) {
            endStretch();
            current = match;
            length = 0;
        }
        ++length;
    }
    // The scan can end inside the last cell, whose stretch no change of colour has closed.
    endStretch();
    return cells;
}

// Chooses a name with a real click, as a parent would, so the window's own reaction is tested too.
// The name has to be in the list exactly once. The item's place is given in coordinates of the
// viewport, so the click goes there and not to the list itself.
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
    // Faults are gathered and not checked one by one, so that a failing test shows them together.
    // Callers join the list and compare it with an empty string.
    QStringList faults;
    QList<ScoreChart::Text> texts = layout.xLabels + layout.yLabels;
    texts << layout.xTitle << layout.yTitle;
    QStringList legend;
    for (const ScoreChart::LegendEntry& entry : layout.legend) {
        // The colour square joins the texts under a made-up name, so that the checks below for
        // parts outside the area or on top of each other cover it too.
        texts << entry.text << ScoreChart::Text{QStringLiteral("square of ") + entry.text.text, entry.swatch};
        legend << entry.text.text;
        if (entry.swatch.isEmpty() || entry.colour == Qt::white)
            faults << QStringLiteral("no colour square for ") + entry.text.text;
    }
    // The order counts as well: level 1 first, then level 2.
    if (legend != QStringList{ScoreChart::levelName(1), ScoreChart::levelName(2)})
        faults << QStringLiteral("legend: ") + legend.join(QLatin1Char(','));
    if (layout.xLabels.size() < 2 || layout.yLabels.size() < 2)
        faults << QStringLiteral("fewer than two labels on an axis");
    if (layout.plot.height() < area.height() / 3)
        faults << QStringLiteral("the plot is squeezed");
    // Dates side by side with room between them, never touching.
    for (int i = 1; i < layout.xLabels.size(); ++i) {
        const ScoreChart::Text& left = layout.xLabels[i - 1];
        const ScoreChart::Text& right = layout.xLabels[i];
        // The room asked for grows with the text: labels 12 high need at least 3 between them.
        // Labels are compared with the next one in the list, so the layout has to give them from
        // left to right.
        if (right.place.left() - left.place.right() < left.place.height() / 4)
            faults << left.text + QStringLiteral(" touches ") + right.text;
    }
    // Half a pixel of rounding is no overlap.
    const QRectF inside = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int i = 0; i < texts.size(); ++i) {
        // The character 0x2026 is the ellipsis that Qt puts at the end of text it shortens.
        if (texts[i].text.contains(QChar(0x2026)) || texts[i].text.isEmpty())
            faults << QStringLiteral("cut short: ") + texts[i].text;
        if (!inside.contains(texts[i].place))
            faults << QStringLiteral("outside: ") + texts[i].text;
        for (int j = i + 1; j < texts.size(); ++j) {
            // Each pair is compared once. Only the first of the two is made smaller, by half a
            // pixel on each side, and that is the overlap that is forgiven.
            if (texts[i].place.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts[j].place))
                faults << texts[i].text + QStringLiteral(" on ") + texts[j].text;
        }
    }
    return faults;
}

// A window with services and a folder of its own, so that tests share no history or settings. Both
// constructors put the history in place before open() creates the window. Tests then click its
// controls through w and read files, settings and messages through t.
struct Window {
    explicit Window(bool withHistory = true)
    {
        // The copy fails if the file is already there, so this relies on the folder being new.
        if (withHistory)
            QVERIFY(QFile::copy(kFixture, t.path(QStringLiteral("geschiedenis.csv"))));
        open();
    }
    explicit Window(const QByteArray& history)
    {
        t.writeFile(QStringLiteral("geschiedenis.csv"), history);
        open();
    }
    // Waits until the window is really on the screen, because the tests send it mouse clicks and
    // measure where its parts are.
    void open()
    {
        w = std::make_unique<frmVoortgang>(t.services);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Declared before the window so that it is destroyed after it: the window is made from these
    // services.
    TestServices t;
    std::unique_ptr<frmVoortgang> w;
};
} // namespace

// Each slot is a test that builds what it needs itself, so they can run alone or in another order.
// A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
// then runs once for each row.
class TestFrmVoortgang : public QObject {
    Q_OBJECT
private slots:
    void listsTheNamesAndShowsTheFirst();
    void choosingAChildShowsItsPage();
    void theSummaryGivesTheLatestSeries_data();
    void theSummaryGivesTheLatestSeries();
    void gridColoursFollowTheLatestAnswers_data();
    void gridColoursFollowTheLatestAnswers();
    void everyColourOnScreenAndOnPaper();
    void tickingTablesKeepsTheChoice();
    void theLastTableCannotBeUnticked();
    void savesThePageAsAPdf();
    void aPdfThatCannotBeWrittenWholeIsNotSaved_data();
    void aPdfThatCannotBeWrittenWholeIsNotSaved();
    void withoutHistoryItOpensEmpty();
    void dateLabelsKeepTheirDistance_data();
    void dateLabelsKeepTheirDistance();
    void wholeAtEveryZoom_data();
    void wholeAtEveryZoom();
    void thePdfIsTheSameAtEveryZoom_data();
    void thePdfIsTheSameAtEveryZoom();
    void theWindowFitsItsScreen_data();
    void theWindowFitsItsScreen();
    void theWindowOpensWholeOnItsScreen();
    void cleanup();
};

// Zoom and language hold for the whole program, not for one window. Qt Test calls this after each
// test and each row, also when a check failed halfway, so a test that changes them need not put
// them back. Without it the later tests would meet another zoom, or other texts than the Dutch
// ones they compare with.
void TestFrmVoortgang::cleanup()
{
    Look::useZoom(1.0);
    Language::install(QStringLiteral("nl"));
}

void TestFrmVoortgang::listsTheNamesAndShowsTheFirst()
{
    Window v;
    QCOMPARE(v.w->windowTitle(), QStringLiteral("Voortgang"));
    // The second name has a comma in it, the character that separates fields in a CSV file, and
    // has to come through whole.
    QCOMPARE(names(v.w->lstNamen), (QStringList{"Lotte", "Mo de Vries, jr."}));
    QCOMPARE(v.w->lstNamen->currentItem()->text(), QStringLiteral("Lotte"));
    QCOMPARE(v.w->page->lblTitel->text(), QStringLiteral("Voortgang van Lotte"));
    QVERIFY(v.w->page->lblSamenvatting->text().startsWith(QStringLiteral("6 reeksen gespeeld, de laatste op 6-12-2026")));
    // The default tables and those Lotte had beyond them.
    QCOMPARE(columns(v.w->page->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6", "8", "9", "10"}));
    // The most mistakes come first; with one mistake each, the exercise asked least often leads: 1
    // of 1, then 1 of 2, then 1 of 4. The table is the second number: 7 x 8 belongs to the table
    // of 8, which is why the columns above can lack 7.
    QCOMPARE(v.w->page->lblFouten->text(),
             QStringLiteral("7 x 8: 3 van de laatste 5 fout\n6 x 6: de enige keer fout\n"
                            "9 x 9: 1 van de laatste 2 fout\n2 x 5: 1 van de laatste 4 fout"));
    const ScoreChart& chart = v.w->page->chtScores->chart();
    // This child played at level 1 only, so the chart has six points there and none at level 2.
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
    // Going back shows that the page is filled anew at each choice and keeps nothing of the child
    // before.
    choose(v.w->lstNamen, QStringLiteral("Lotte"));
    QCOMPARE(v.w->page->lblTitel->text(), QStringLiteral("Voortgang van Lotte"));
}

// Both rows expect the same sentence. The latest series has to be found by its time over both
// levels: a summary that looked at one level first would give 1 December in one of the two rows.
void TestFrmVoortgang::theSummaryGivesTheLatestSeries_data()
{
    QTest::addColumn<int>("firstLevel"); // the level of the series on 1 December; the other is on 5 December
    QTest::addColumn<QString>("summary");
    QTest::newRow("the hard series last") << 1 << "2 reeksen gespeeld, de laatste op 5-12-2026 om 17:30.";
    QTest::newRow("the easy series last") << 2 << "2 reeksen gespeeld, de laatste op 5-12-2026 om 17:30.";
}

void TestFrmVoortgang::theSummaryGivesTheLatestSeries()
{
    QFETCH(int, firstLevel);
    QFETCH(QString, summary);
    QByteArray history = HistoryFile::header();
    for (const QDateTime& time :
         {QDateTime(QDate(2026, 12, 1), QTime(16, 0)), QDateTime(QDate(2026, 12, 5), QTime(17, 30))}) {
        SeriesRecord record;
        record.name = QStringLiteral("Lotte");
        record.time = time;
        // The history still equals the bare header at the first series only, so that one gets
        // firstLevel. The second gets the other level: 3 - 1 = 2 or 3 - 2 = 1.
        record.level = history == HistoryFile::header() ? firstLevel : 3 - firstLevel;
        for (int k = 1; k <= 10; ++k)
            record.exercises[k - 1] = {k, 3, QString::number(3 * k), true, 2000};
        // A series of level 2 also asks for the sum of the ten answers: 3 + 6 + ... + 30 = 3 x 55
        // = 165.
        if (record.level == 2) {
            record.sum = 165;
            record.sumAnswer = QStringLiteral("165");
            record.sumRight = true;
        }
        record.score = record.level == 2 ? 30 : 10;
        history += HistoryFile::toLine(record);
    }
    Window v(history);
    QCOMPARE(v.w->page->lblSamenvatting->text(), summary);
}

// The text in a cell is the number right out of the latest answers, five at most.
void TestFrmVoortgang::gridColoursFollowTheLatestAnswers_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Progress::Colour>("colour");
    using C = Progress::Colour;
    QTest::newRow("right every time") << 10 << 10 << "5/5" << C::AllRight;
    // An answer older than the last five no longer counts, so this cell is green again.
    QTest::newRow("wrong only before the last five") << 3 << 4 << "5/5" << C::AllRight;
    QTest::newRow("wrong 3 of 5") << 7 << 8 << "2/5" << C::MostlyWrong;
    QTest::newRow("wrong 1 of 4") << 2 << 5 << "3/4" << C::SomeWrong;
    // One answer is enough for a colour: 0 of 1 counts as mostly wrong.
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
    // A table that was not asked still needs an item in its cell, with an empty text and the grey
    // background.
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    // Compared by name, so that a failure prints both colours in a readable form.
    QCOMPARE(item->background().color().name(), expectedColour(colour).name());
}

// Follows one history along three ways: the cells of the grid, the legend beside it and the saved
// PDF, which is drawn as an image and read back. The part on paper comes last because it is
// skipped without pdftoppm; the checks on screen have then been made.
void TestFrmVoortgang::everyColourOnScreenAndOnPaper()
{
    Window v(everyColourHistory());
    // A new window has 1 to 6 ticked, so these four clicks complete the grid. 7 is among them
    // although the child played it: having a column does not tick its box.
    for (int table : {7, 8, 9, 10})
        QTest::mouseClick(v.w->chkTafel[table - 1], Qt::LeftButton);
    const QTableWidget* grid = v.w->page->tblTafels;
    QCOMPARE(columns(grid), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    for (int k = 1; k <= 10; ++k) {
        for (int d = 1; d <= 10; ++d)
            QCOMPARE(cell(grid, k, d)->background().color().name(), expectedColour(everyColourCell(k, d)).name());
    }
    // The legend beside the grid in the same colours.
    for (const ProgressLook::LegendEntry& entry : ProgressLook::legend()) {
        // The legend's labels are found by object name, "kleur " and the text of the entry. A
        // change of that name in the page has to be made here too.
        const auto* swatch = v.w->page->findChild<QLabel*>(QStringLiteral("kleur ") + entry.text);
        QVERIFY(swatch);
        QVERIFY2(swatch->styleSheet().contains(expectedColour(entry.colour).name(), Qt::CaseInsensitive),
                 qPrintable(entry.text));
    }

    // On paper: every cell of every row, in its colour.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString pdf = v.t.path(QStringLiteral("voortgang.pdf"));
    // Takes the place of the question where to save, so that no dialog waits for an answer.
    v.w->askPdfPath = [&](const QString&) { return pdf; };
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 1);
    QVERIFY(v.t.dialogs.messages[0].text.contains(pdf));
    // Where the grid is on that page.
    const HistoryFile::Contents history = HistoryFile::readBytes(everyColourHistory());
    // The same report is saved a second time only to learn where its parts are. Name, records and
    // tables have to equal those of the window, or these places would not fit the PDF the window
    // saved.
    QMap<QString, QRectF> places;
    QVERIFY(ProgressReport(QStringLiteral("Lotte"), Progress(history.records, QStringLiteral("Lotte")),
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                .save(v.t.path(QStringLiteral("plaatsen.pdf")), &places));
    constexpr int dpi = 100;
    const QImage page = renderedPage(pdf, dpi);
    QVERIFY(!page.isNull());
    for (int k = 1; k <= 10; ++k) {
        QStringList expected;
        for (int d = 1; d <= 10; ++d)
            expected << expectedColour(everyColourCell(k, d)).name();
        // Compares the whole row at once: a missing cell, an extra one or two that changed places
        // all show up.
        QCOMPARE(cellsInRow(page, dpi, places.value(QStringLiteral("tafels")), k), expected);
    }
}

void TestFrmVoortgang::tickingTablesKeepsTheChoice()
{
    Window v;
    for (int table = 1; table <= 10; ++table)
        QCOMPARE(v.w->chkTafel[table - 1]->isChecked(), table <= 6);
    // The new tables are ticked before the old ones are taken off, so at least one stays ticked at
    // each step; the last one left cannot be unticked.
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
    // The click on the only ticked box, that of 6, is refused: the tick stays, the label says why
    // and the stored choice does not change.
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
    // The name itself ends in a dot, so the suggested file name has two in a row.
    QVERIFY(suggested.endsWith(QStringLiteral("/Voortgang Mo de Vries, jr..pdf")));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // A PDF also has an object of type /Pages that holds the pages together. Without the (?!s) it
    // would be counted too, and one page would give 2.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // search.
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
    // An empty path means the question was cancelled: the count stays at 2, so neither success nor
    // failure was reported.
    QCOMPARE(v.t.dialogs.messages.size(), 2);
}

void TestFrmVoortgang::aPdfThatCannotBeWrittenWholeIsNotSaved_data()
{
    QTest::addColumn<int>("room"); // bytes a file may grow to
    QTest::addColumn<bool>("older"); // an older PDF at the place chosen
    QTest::newRow("a full disk") << 0 << false;
    // 8192 is below the 10000 bytes that savesThePageAsAPdf() expects a page to exceed, so the
    // room runs out partway and not at the first byte.
    QTest::newRow("room for half a page") << 8192 << false;
    QTest::newRow("an older PDF there") << 8192 << true;
}

void TestFrmVoortgang::aPdfThatCannotBeWrittenWholeIsNotSaved()
{
    QFETCH(int, room);
    QFETCH(bool, older);
    Window v;
    const QString pdf = v.t.path(QStringLiteral("voortgang.pdf"));
    const QByteArray before("%PDF-1.4 de vorige voortgang");
    if (older)
        v.t.writeFile(QStringLiteral("voortgang.pdf"), before);
    v.w->askPdfPath = [&](const QString&) { return pdf; };
    {
        // The limit is there for this one click. It is kept in a block of its own because the save
        // at the end of the test needs room again, and the older PDF had to be written before it.
        const FileSizeLimit disk{rlim_t(room)};
        QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    }
    QCOMPARE(v.t.dialogs.messages.size(), 1);
    QVERIFY2(v.t.dialogs.messages[0].text.contains(QStringLiteral("kon niet gemaakt worden")),
             qPrintable(v.t.dialogs.messages[0].text));
    // Nothing half-written is left behind, and an older page stays whole.
    QCOMPARE(QDir(v.t.path(QString())).entryList({QStringLiteral("voortgang*")}, QDir::Files | QDir::Hidden),
             older ? QStringList{QStringLiteral("voortgang.pdf")} : QStringList());
    // The file still being there is not enough; its bytes have to be the old ones.
    if (older)
        QCOMPARE(v.t.readFile(QStringLiteral("voortgang.pdf")), before);
    // With room again it is saved.
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 2);
    QVERIFY(v.t.dialogs.messages[1].text.contains(QStringLiteral("is bewaard")));
    QVERIFY(v.t.readFile(QStringLiteral("voortgang.pdf")).startsWith("%PDF-"));
}

void TestFrmVoortgang::withoutHistoryItOpensEmpty()
{
    Window v(false);
    QCOMPARE(v.w->lstNamen->count(), 0);
    QVERIFY(!v.w->cmdPdf->isEnabled());
    QCOMPARE(v.w->page->lblSamenvatting->text(), QStringLiteral("Er is nog geen reeks gespeeld op deze computer."));
    QCOMPARE(v.w->page->tblTafels->columnCount(), 0);
    // Opening the window stores nothing: the file with settings appears only after a choice.
    QVERIFY(!QFileInfo::exists(v.t.settings.path()));
}

void TestFrmVoortgang::dateLabelsKeepTheirDistance_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("dates of six days") << "Lotte";
    QTest::newRow("hours of one day") << "Mo de Vries, jr.";
}

void TestFrmVoortgang::dateLabelsKeepTheirDistance()
{
    QFETCH(QString, name);
    ScoreChart chart;
    chart.setProgress(Progress(HistoryFile::read(kFixture).records, name));
    // The fonts are measured for a device of 3937 dots a metre, which is 100 an inch, so that the
    // widths do not depend on the screen the test runs on.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3937);
    probe.setDotsPerMeterY(3937);
    const QFontMetricsF metrics(Look::designFont(10), &probe);
    // Every width from the smallest chart to one three times as wide.
    const QSizeF smallest = ScoreChart::minimumSize(metrics);
    // Goes up one pixel at a time, because the labels that fit depend on the width and two may
    // touch at a few widths only. The height stays at the smallest, where room is tightest.
    for (double width = smallest.width(); width <= 3 * smallest.width(); width += 1) {
        const QRectF area(0, 0, width, smallest.height());
        QCOMPARE(chartFaults(chart.layout(area, metrics), area).join(','), QString());
    }
}

void TestFrmVoortgang::wholeAtEveryZoom_data()
{
    // These rows have to supply the columns language, factor and screen that the test fetches.
    addEveryScreenRows();
}

void TestFrmVoortgang::wholeAtEveryZoom()
{
    QFETCH(QString, language);
    QFETCH(double, factor);
    QFETCH(QSize, screen);
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QSKIP("Liberation fonts are not installed");
    // Language and zoom are set before the window is made, so that it is built with them from the
    // start.
    Language::install(language);
    Look::useZoom(factor);
    Window v;
    // Every table ticked: the widest grid.
    for (int table : {7, 8, 9, 10}) {
        // A click on a box that is already ticked would take the tick off.
        if (!v.w->chkTafel[table - 1]->isChecked())
            QTest::mouseClick(v.w->chkTafel[table - 1], Qt::LeftButton);
    }
    const QTableWidget* grid = v.w->page->tblTafels;
    QCOMPARE(columns(grid), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The window as it opens on that screen.
    const QMargins frame = v.w->frameAllowance();
    // Only the size is used, not the place, so the screen in the row may be larger than the one
    // the test runs on.
    v.w->resize(ScreenFit::centred(v.w->wantedSize(), QRect(QPoint(), screen), frame).size());
    QVERIFY(v.w->width() + frame.left() + frame.right() <= screen.width());
    QVERIFY(v.w->height() + frame.top() + frame.bottom() <= screen.height());
    // Lets the new size work through the layouts before positions are read.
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
    // The grid's place is turned into coordinates of the viewport, the part of the page in view,
    // so that the two can be compared.
    const QRect gridInView(grid->mapTo(scroll->viewport(), QPoint()), grid->size());
    QVERIFY(scroll->viewport()->rect().contains(gridInView));

    // Nothing cut off or on top of something else, on the page and beside it.
    QCOMPARE(controlsThatDoNotFit(v.w->page).join(','), QString());
    QCOMPARE(overlappingControls(v.w->page).join(','), QString());
    // The page itself may be taller than the window: it scrolls.
    QStringList besidePage = controlsThatDoNotFit(v.w.get());
    // Takes out only this one message about the page; any other fault beside it still makes the
    // test fail.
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
        // A4 is 210 x 297 mm, so 180 x 267 mm is left within the margins. At 100 dots an inch that
        // is 180 / 25.4 x 100 = 709 by 267 / 25.4 x 100 = 1051 pixels.
        QImage page(709, 1051, QImage::Format_RGB32);
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        page.fill(Qt::white);
        QPainter painter(&page);
        *places = report.paint(painter, QRectF(page.rect()));
        return page;
    };
    QMap<QString, QRectF> places;
    // Drawn before the loop changes the zoom, as the page the others have to equal pixel for
    // pixel.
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
        // Starts after a, so that each pair is compared once and no part with itself.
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
    // The chart is laid out once more in the area the report gave it, measured at the density of
    // the page.
    QCOMPARE(chartFaults(chart.layout(area, QFontMetricsF(font, &probe)), area).join(','), QString());
}

void TestFrmVoortgang::theWindowFitsItsScreen_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    // The place is that of the window without its frame. In the first row the frame makes it 1004
    // x 628; centred, that begins at 458, 206, and the window itself 2 further right and 26 lower,
    // at 460, 232.
    QTest::addColumn<QRect>("place");
    // A frame of 2 pixels with a title bar of 24.
    QTest::newRow("fits: centred") << QSize(1000, 600) << QRect(0, 0, 1920, 1040)
                                   << QRect(460, 232, 1000, 600);
    // What is left within the frame: 1280 - 4 = 1276 wide and 690 - 28 = 662 high.
    QTest::newRow("too large: the free area") << QSize(2500, 1400) << QRect(0, 0, 1280, 690)
                                              << QRect(2, 26, 1276, 662);
    // Width and height are treated apart: the width fits and is centred from the screen's own left
    // edge, 1920 + 1418 + 2 = 3340, while the height is cut to 2128 - 28 = 2100 and begins at 32 +
    // 26 = 58.
    QTest::newRow("second screen, panel on top") << QSize(1000, 3000) << QRect(1920, 32, 3840, 2128)
                                                 << QRect(3340, 58, 1000, 2100);
}

void TestFrmVoortgang::theWindowFitsItsScreen()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, place);
    // The margins are left, top, right and bottom; the top one is the title bar and the frame
    // together, 24 + 2.
    QCOMPARE(ScreenFit::centred(wanted, available, QMargins(2, 26, 2, 2)), place);
}

void TestFrmVoortgang::theWindowOpensWholeOnItsScreen()
{
    Window v;
    // The part of the screen without panels, which can be smaller than the screen itself.
    const QRect screen = v.w->screen()->availableGeometry();
    // The frame is counted in, since a window that fits could still have its title bar off the
    // screen.
    QVERIFY(screen.contains(v.w->frameGeometry()));
    QVERIFY(qAbs(v.w->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(v.w->frameGeometry().center().y() - screen.center().y()) <= 24);
}

// Makes the main function with the application object that widgets need. The class is declared in
// this source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(TestFrmVoortgang)
#include "tst_frmvoortgang.moc"
