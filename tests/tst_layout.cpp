// Every window as a parent sees it, at a zoom of 1 and zoomed: no caption cut
// off, nothing sticking out of its frame or its window, and nothing overlapping
// that does not overlap at a zoom of 1.

#include "LayoutCheck.h"
#include "TestServices.h"

#include "base/Algemeen.h"
#include "base/Dialogs.h"
#include "base/Look.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "scores/frmScores1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// What one window has wrong, as three lists of texts; an empty list means that the check found
// nothing.
struct Findings {
    QStringList notFitting;
    QStringList outside;
    QStringList overlapping;
};

Findings inspect(QWidget* window)
{
    // The three results fill the members of Findings in the order of their declaration, so
    // changing that order there means changing it here.
    return {controlsThatDoNotFit(window), controlsOutsideTheWindow(window), overlappingControls(window)};
}

// Runs a modal dialog and inspects it while it is open.
Findings inspectDialog(const std::function<void()>& open)
{
    Findings found;
    // open() blocks while the dialog is up, so the inspection is queued beforehand and runs in the
    // dialog's own event loop. It is finished before open() returns, which keeps the reference to
    // found valid.
    QTimer::singleShot(0, [&found] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            // A dialog that did not open is entered as a finding. Three empty lists would look
            // like a perfect layout.
            found.notFitting << QStringLiteral("(the dialog did not open)");
            return;
        }
        found = inspect(dialog);
        dialog->close();
    });
    open();
    return found;
}

// Shows every window of the game at the given zoom, in its widest state.
QMap<QString, Findings> everyWindow(double factor)
{
    // The zoom has to be set before any window is built or any size is worked out, so that
    // everything below is laid out at this factor.
    Look::useZoom(factor);
    QMap<QString, Findings> found;
    TestServices t;
    t.copyShipped("Beeld/dobbelstenen.gif");
    t.copyShipped("Data/Help.txt");
    TafixApp app(t.services);
    Algemeen::strNaam = QStringLiteral("Anne-Sophie");

    // The maximised windows get their design size, as on a screen that
    // holds them (the offscreen screen is 800 x 600).
    frmTafix& w = app.tafix();
    w.resize(twips(19080), twips(12990));
    w.show();
    // Ten times six gives the longest exercise texts. Every row gets its button and its result
    // label at the same time, filled by hand without playing a series.
    for (int i = 0; i < 10; ++i) {
        w.cmdGetal1[i]->setText("10 x 6 = ?");
        w.cmdGetal1[i]->show();
        w.lblGetal1[i]->setText("10 x 6 = 60");
        w.lblGetal1[i]->adjustSize();
        w.lblGetal1[i]->show();
    }
    // These panels and labels are all made visible together, whether or not a game shows them so.
    // Overlaps that come from this are there at a zoom of 1 too, and the test leaves them out.
    for (QWidget* shown : std::initializer_list<QWidget*>{w.fraAntwoord, w.fraAntwoord2, w.fraMuziek,
                                                          w.fraInstellen, w.fraInstellen2, w.cmdOpnieuw,
                                                          w.lbl1, w.lblScore, w.lblOpdracht2, w.lblOpdracht3})
        shown->show();
    // 30 is what a faultless hard series scores, so the label is checked with two digits.
    w.lblScore->setText("30");
    found["frmTafix"] = inspect(&w);

    app.start();
    found["frmIntro"] = inspect(app.intro());
    frmScores1& scores = app.scores1();
    scores.show();
    found["frmScores1"] = inspect(&scores);
    frmEinde einde(t.services);
    einde.resize(twips(15630), twips(10905));
    einde.show();
    found["frmEinde"] = inspect(&einde);
    frmGebruik info(t.services, &w);
    info.resize(twips(16020), twips(10110));
    info.show();
    found["frmGebruik"] = inspect(&info);
    frmHelp help(t.services);
    help.show();
    help.Form_Load();
    found["frmHelp"] = inspect(&help);

    QtDialogs dialogs;
    found["MsgBox"] = inspectDialog([&dialogs] {
        dialogs.MsgBox(QStringLiteral("Je hebt het antwoord NIET JUIST ingetikt.\r\n\r\nKijk het maar eens na !"),
                       Dialogs::Exclamation, QStringLiteral("OEPS ! FOUT !"));
    });
    found["InputBox"] = inspectDialog([&dialogs] {
        dialogs.InputBox(QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                        "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                        "voor iets meer uitleg bij dit programma."),
                         QStringLiteral("JE NAAM IS ..."), 15);
    });
    return found;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyCaptionFits_data();
    void everyCaptionFits();
};

void TestLayout::initTestCase()
{
    // The same fonts as the program: the layout was made for these metrics.
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    if (!QFontDatabase::families().contains("Liberation Sans"))
        QSKIP("Liberation fonts are not installed");
}

// The zoom belongs to the whole process, so it goes back to 1 after each data row.
void TestLayout::cleanup()
{
    Look::useZoom(1.0);
}

void TestLayout::everyCaptionFits_data()
{
    QTest::addColumn<double>("factor");
    // At this factor the design is compared with itself, so no new overlap can turn up; captions
    // and edges are still checked in full.
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2.25") << 2.25;
}

void TestLayout::everyCaptionFits()
{
    QFETCH(double, factor);
    const QMap<QString, Findings> design = everyWindow(1.0);
    const QMap<QString, Findings> zoomed = everyWindow(factor);
    // Both runs must have the same windows, otherwise the lookup in design below would quietly
    // give empty findings for a missing one.
    QCOMPARE(zoomed.keys(), design.keys());
    for (auto it = zoomed.cbegin(); it != zoomed.cend(); ++it) {
        const QString window = it.key();
        // The window's name is put on both sides, so that a failure shows which window it is about
        // as well as the controls.
        QCOMPARE(window + ": " + it->notFitting.join(","), window + ": ");
        QCOMPARE(window + ": " + it->outside.join(","), window + ": ");
        QStringList added;
        for (const QString& pair : it->overlapping) {
            // An overlap is forgiven when the same text is in the list for a zoom of 1, so a pair
            // has to be described in the same words at every zoom.
            if (!design[window].overlapping.contains(pair))
                added << pair;
        }
        QCOMPARE(window + ": " + added.join(","), window + ": ");
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
