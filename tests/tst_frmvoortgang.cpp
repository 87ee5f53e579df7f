// The parents' window: the names in the history, the grid, chart and list of
// the chosen child, the choice of tables, and the page saved as a PDF.

#include "GameDriver.h"
#include "TestServices.h"
#include "UserHome.h"

#include "base/Algemeen.h"
#include "game/frmTafix.h"

#include "game/TableChoice.h"
#include "history/HistoryFile.h"
#include "parents/ProgressPage.h"
#include "parents/frmVoortgang.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    void fifosHangNeitherTheWindowNorTheGame();
};

void TestFrmVoortgang::listsTheNamesAndShowsTheFirst()
{
    Window v;
    QCOMPARE(v.w->windowTitle(), QStringLiteral("Voortgang"));
    QCOMPARE(names(v.w->lstNamen), (QStringList{"Lotte", "Mo de Vries, jr."}));
    QCOMPARE(v.w->lstNamen->currentItem()->text(), QStringLiteral("Lotte"));
    QCOMPARE(v.w->pagina->lblTitel->text(), QStringLiteral("Voortgang van Lotte"));
    QVERIFY(v.w->pagina->lblSamenvatting->text().startsWith(QStringLiteral("6 reeksen gespeeld, de laatste op 6-12-2026")));
    // The default tables and those Lotte had beyond them.
    QCOMPARE(columns(v.w->pagina->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6", "8", "9", "10"}));
    QCOMPARE(v.w->pagina->lblFouten->text(),
             QStringLiteral("7 x 8: 3 van de laatste 5 fout\n6 x 6: de enige keer fout\n"
                            "9 x 9: 1 van de laatste 2 fout\n2 x 5: 1 van de laatste 4 fout"));
    const QList<QAbstractSeries*> series = v.w->pagina->chtScores->chart()->series();
    QCOMPARE(series.size(), 2);
    QCOMPARE(static_cast<QLineSeries*>(series[0])->count(), 6);
    QCOMPARE(static_cast<QLineSeries*>(series[1])->count(), 0);
    QVERIFY(series[0]->name().startsWith(QStringLiteral("gemakkelijk")));
}

void TestFrmVoortgang::choosingAChildShowsItsPage()
{
    Window v;
    choose(v.w->lstNamen, QStringLiteral("Mo de Vries, jr."));
    QCOMPARE(v.w->pagina->lblTitel->text(), QStringLiteral("Voortgang van Mo de Vries, jr."));
    QVERIFY(v.w->pagina->lblSamenvatting->text().startsWith(QStringLiteral("1 reeks gespeeld")));
    QCOMPARE(columns(v.w->pagina->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(v.w->pagina->lblFouten->text(), QStringLiteral("4 x 3: de enige keer fout"));
    const QList<QAbstractSeries*> series = v.w->pagina->chtScores->chart()->series();
    QCOMPARE(static_cast<QLineSeries*>(series[0])->count(), 0);
    QCOMPARE(static_cast<QLineSeries*>(series[1])->count(), 1);
    QCOMPARE(static_cast<QLineSeries*>(series[1])->at(0).y(), 28.0);
    choose(v.w->lstNamen, QStringLiteral("Lotte"));
    QCOMPARE(v.w->pagina->lblTitel->text(), QStringLiteral("Voortgang van Lotte"));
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
    const QTableWidgetItem* item = cell(v.w->pagina->tblTafels, k, d);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->background().color(), ProgressPage::colourOf(colour));
    // Four colours, told apart.
    using C = Progress::Colour;
    QSet<QRgb> all;
    for (C c : {C::NeverAsked, C::AllRight, C::SomeWrong, C::MostlyWrong})
        all << ProgressPage::colourOf(c).rgb();
    QCOMPARE(all.size(), 4);
}

void TestFrmVoortgang::tickingTablesKeepsTheChoice()
{
    Window v;
    for (int table = 1; table <= 10; ++table)
        QCOMPARE(v.w->chkTafel[table - 1]->isChecked(), table <= 6);
    for (int table : {7, 8, 9, 1, 2, 3, 4, 5, 6})
        QTest::mouseClick(v.w->chkTafel[table - 1], Qt::LeftButton);
    QCOMPARE(TableChoice::read(), (QList<int>{7, 8, 9}));
    // The grid shows the new tables and those the child already had.
    QCOMPARE(columns(v.w->pagina->tblTafels), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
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
    QCOMPARE(TableChoice::read(), (QList<int>{6}));
    QTest::mouseClick(v.w->chkTafel[5], Qt::LeftButton);
    QVERIFY(v.w->chkTafel[5]->isChecked());
    QCOMPARE(v.w->lblTafelsUitleg->text(), QStringLiteral("Kies minstens één tafel."));
    QCOMPARE(TableChoice::read(), (QList<int>{6}));
}

void TestFrmVoortgang::savesThePageAsAPdf()
{
    Window v;
    choose(v.w->lstNamen, QStringLiteral("Mo de Vries, jr."));
    const QString pdf = v.t.path(QStringLiteral("voortgang.pdf"));
    QString suggested;
    v.w->vraagPdfPad = [&](const QString& suggestion) {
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
    v.w->vraagPdfPad = [&](const QString&) { return v.t.path(QStringLiteral("geen/map/voortgang.pdf")); };
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 2);
    QVERIFY(v.t.dialogs.messages[1].text.contains(QStringLiteral("kon niet gemaakt worden")));
    // Cancelled: nothing happens.
    v.w->vraagPdfPad = [](const QString&) { return QString(); };
    QTest::mouseClick(v.w->cmdPdf, Qt::LeftButton);
    QCOMPARE(v.t.dialogs.messages.size(), 2);
}

void TestFrmVoortgang::withoutHistoryItOpensEmpty()
{
    Window v(false);
    QCOMPARE(v.w->lstNamen->count(), 0);
    QVERIFY(!v.w->cmdPdf->isEnabled());
    QCOMPARE(v.w->pagina->lblSamenvatting->text(), QStringLiteral("Er is nog geen reeks gespeeld op deze computer."));
    QCOMPARE(v.w->pagina->tblTafels->columnCount(), 0);
    QVERIFY(!QFileInfo::exists(TableChoice::configPath()));
}

void TestFrmVoortgang::fifosHangNeitherTheWindowNorTheGame()
{
    // FIFOs where the history (beside the program and in the user's folder)
    // and the parents' choice of tables belong: nothing waits on them.
    UserHome home;
    GameDriver g;
    const QStringList fifos{g.t.path(QStringLiteral("geschiedenis.csv")),
                            home.dataHome() + QStringLiteral("/tafix/geschiedenis.csv"), TableChoice::configPath()};
    for (const QString& fifo : fifos) {
        QVERIFY(QDir().mkpath(QFileInfo(fifo).path()));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    }
    // Should anything wait on a FIFO after all, a writer comes along after a
    // while, so that the test ends and says so.
    std::atomic<bool> done = false;
    std::atomic<bool> unblocked = false;
    std::thread watchdog([&] {
        for (int wait = 0; wait < 200 && !done; ++wait)
            QThread::msleep(50);
        while (!done) {
            for (const QString& fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    unblocked = true;
                    ::close(fd);
                }
            }
            QThread::msleep(50);
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        watchdog.join();
    });

    {
        frmVoortgang w(g.t.services);
        w.show();
        QCOMPARE(w.lstNamen->count(), 0);
        for (int table = 1; table <= 10; ++table)
            QCOMPARE(w.chkTafel[table - 1]->isChecked(), table <= 6);
        QTest::mouseClick(w.chkTafel[6], Qt::LeftButton);
    }
    Algemeen::strNaam = QStringLiteral("Lotte");
    g.playSeries();
    QCOMPARE(g.w->intScore, 10);
    QVERIFY(!unblocked);
    for (const QString& fifo : fifos)
        QVERIFY(!QFileInfo(fifo).isFile());
}

QTEST_MAIN(TestFrmVoortgang)
#include "tst_frmvoortgang.moc"
