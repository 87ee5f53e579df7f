// The parents' window as a screen reader has it, reached by keyboard alone:
// its texts read as they show, the grid cell by cell with its colour in
// words, the chosen child under its heading, the language box heard as the
// arrows change it, and no silent stop for Tab. In Dutch, French and English.

#include "AccessibleTree.h"
#include "TestServices.h"

#include "base/Accessibility.h"
#include "base/Language.h"
#include "history/Progress.h"
#include "parents/ProgressLook.h"
#include "parents/ProgressPage.h"
#include "parents/SlimOefenenBox.h"
#include "parents/frmVoortgang.h"

#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTableWidget>
#include <QtTest>

namespace {
const QString kFixture = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/progress.csv");

struct Window {
    explicit Window(const QString& language = QStringLiteral("nl"))
    {
        Accessibility::install();
        Language::install(language);
        QVERIFY(QFile::copy(kFixture, t.path(QStringLiteral("geschiedenis.csv"))));
        w = std::make_unique<frmVoortgang>(t.services);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    TestServices t;
    std::unique_ptr<frmVoortgang> w;
};

// What is said of the grid's cell the keyboard is on.
QString focusedCell(QTableWidget* grid)
{
    QAccessibleInterface* table = accessibleOf(grid);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(grid->currentRow(), grid->currentColumn());
    return cell ? cell->text(QAccessible::Name) : QString();
}

// The widgets Tab stops at, once round the window from the first.
QList<QWidget*> tabStops(QWidget* window)
{
    QList<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 40; ++i) {
        stops << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first || QApplication::focusWidget()->window() != window)
            break;
    }
    return stops;
}

// The last notice the window gave a screen reader.
QString lastNotice(QWidget* window)
{
    QWidget* notice = window->findChild<QWidget*>(QStringLiteral("tafixNotice"));
    return notice ? spokenName(notice) : QString();
}
} // namespace

class TestParentsReader : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void textsReadAsTheyShow();
    void everyTabStopSaysSomething();
    void theGridIsReadCellByCell_data();
    void theGridIsReadCellByCell();
    void theLanguageBoxIsHeard();
    void aTitleThatTrailsOffIsReadWithoutItsDots();
};

void TestParentsReader::cleanup()
{
    Language::install(QStringLiteral("nl"));
}

void TestParentsReader::textsReadAsTheyShow()
{
    Window v;
    ProgressPage* page = v.w->page;
    for (QLabel* label : {page->lblTitel, page->lblSamenvatting, page->lblFouten,
                          v.w->fraSlimOefenen->lblSlimVolgende}) {
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(spokenName(label), label->text());
    }
    // The list under its heading, the child chosen and the keyboard on it.
    QCOMPARE(spokenName(v.w->lstNamen), QStringLiteral("Kies een kind:"));
    QCOMPARE(QApplication::focusWidget(), v.w->lstNamen);
    QCOMPARE(v.w->lstNamen->currentItem()->text(), QStringLiteral("Lotte"));
    // The grid under its heading; the legend's swatches are only colours.
    QCOMPARE(spokenName(page->tblTafels), ProgressLook::gridHeading());
    for (QLabel* swatch : page->legend->findChildren<QLabel*>()) {
        if (swatch->text().isEmpty())
            QVERIFY2(Accessibility::isLeftOut(swatch), qPrintable(swatch->objectName()));
    }
    QCOMPARE(whatDiffersFromTheScreen(v.w.get()).join("\n"), QString());
}

void TestParentsReader::everyTabStopSaysSomething()
{
    Window v;
    const QList<QWidget*> stops = tabStops(v.w.get());
    QStringList silent;
    for (QWidget* stop : stops) {
        if (spokenName(stop).trimmed().isEmpty())
            silent << stop->objectName() + " (" + stop->metaObject()->className() + ")";
    }
    QCOMPARE(silent.join(", "), QString());
    // The page's texts and its grid are reached; their frame is no stop of its own.
    for (QWidget* wanted : std::initializer_list<QWidget*>{v.w->page->lblTitel, v.w->page->lblSamenvatting,
                                                           v.w->page->tblTafels, v.w->page->lblFouten,
                                                           v.w->cboTaal})
        QVERIFY2(stops.contains(wanted), qPrintable(wanted->objectName()));
    QVERIFY(!stops.contains(v.w->findChild<QScrollArea*>()));
}

void TestParentsReader::theGridIsReadCellByCell_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");     // 1 x 1, never asked
    QTest::addColumn<QString>("right");     // 1 x 2, five of five right
    QTest::addColumn<QString>("down");      // 2 x 2, never asked
    QTest::addColumn<QString>("mixed");     // 2 x 5, three of four right
    QTest::newRow("nl") << "nl" << "1 x 1: nog niet gevraagd" << "1 x 2: 5 van 5 goed, alles goed"
                        << "2 x 2: nog niet gevraagd" << "2 x 5: 3 van 4 goed, soms fout";
    QTest::newRow("fr") << "fr" << "1 x 1\u00a0: pas encore demandé"
                        << "1 x 2\u00a0: 5 bonnes réponses sur 5, tout juste" << "2 x 2\u00a0: pas encore demandé"
                        << "2 x 5\u00a0: 3 bonnes réponses sur 4, parfois faux";
    QTest::newRow("en") << "en" << "1 x 1: not asked yet" << "1 x 2: 5 right out of 5, all right"
                        << "2 x 2: not asked yet" << "2 x 5: 3 right out of 4, sometimes wrong";
}

void TestParentsReader::theGridIsReadCellByCell()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, right);
    QFETCH(QString, down);
    QFETCH(QString, mixed);
    Window v(language);
    QTableWidget* grid = v.w->page->tblTafels;
    while (QApplication::focusWidget() != grid)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedCell(grid), first);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(focusedCell(grid), right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(focusedCell(grid), down);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->horizontalHeaderItem(grid->currentColumn())->text(), QStringLiteral("5"));
    QCOMPARE(focusedCell(grid), mixed);
    // Still the grid: Tab leaves it rather than moving along the cells.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != grid);
}

void TestParentsReader::theLanguageBoxIsHeard()
{
    QAccessible::setActive(true);
    Window v;
    QComboBox* box = v.w->cboTaal;
    while (QApplication::focusWidget() != box)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(lastNotice(v.w.get()), QStringLiteral("Français"));
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    // Last, the way back to the computer's own language: the choice is forgotten.
    QCOMPARE(lastNotice(v.w.get()), QStringLiteral("Taal van de computer"));
    QCOMPARE(Language::saved(v.t.settings), QString());
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(lastNotice(v.w.get()), QStringLiteral("English"));
    QCOMPARE(Language::saved(v.t.settings), QStringLiteral("en"));
    QAccessible::setActive(false);
}

void TestParentsReader::aTitleThatTrailsOffIsReadWithoutItsDots()
{
    Accessibility::install();
    QInputDialog prompt;
    prompt.setWindowTitle(QStringLiteral("JE NAAM IS ..."));
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    QCOMPARE(spokenName(&prompt), QStringLiteral("JE NAAM IS"));
    QCOMPARE(prompt.windowTitle(), QStringLiteral("JE NAAM IS ..."));
}

QTEST_MAIN(TestParentsReader)
#include "tst_parentsreader.moc"
