// Every window as a parent sees it: no caption cut off, nothing sticking out.

#include "LayoutCheck.h"
#include "TestServices.h"

#include "app/Algemeen.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "scores/frmScores1.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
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

void TestLayout::everyCaptionFits()
{
    TestServices t;
    t.copyShipped("Beeld/dobbelstenen.gif");
    t.copyShipped("Data/Help.txt");
    TafixApp app(t.services);
    Algemeen::strNaam = QStringLiteral("Anne-Sophie");

    // The main window in its widest state: every row, panel and frame shown.
    frmTafix& w = app.tafix();
    w.show();
    for (int i = 0; i < 10; ++i) {
        w.cmdGetal1[i]->setText("10 x 6 = ?");
        w.cmdGetal1[i]->show();
        w.lblGetal1[i]->setText("10 x 6 = 60");
        w.lblGetal1[i]->adjustSize();
        w.lblGetal1[i]->show();
    }
    for (QWidget* shown : std::initializer_list<QWidget*>{w.fraAntwoord, w.fraAntwoord2, w.fraMuziek,
                                                          w.fraInstellen, w.fraInstellen2, w.cmdOpnieuw,
                                                          w.lbl1, w.lblScore, w.lblOpdracht2, w.lblOpdracht3})
        shown->show();
    w.lblScore->setText("30");
    QCOMPARE(controlsThatDoNotFit(&w).join(","), QString());

    app.start();
    QCOMPARE(controlsThatDoNotFit(app.intro()).join(","), QString());
    frmScores1& scores = app.scores1();
    scores.show();
    QCOMPARE(controlsThatDoNotFit(&scores).join(","), QString());
    frmEinde einde(t.services);
    einde.show();
    QCOMPARE(controlsThatDoNotFit(&einde).join(","), QString());
    frmGebruik info(t.services, &w);
    info.show();
    QCOMPARE(controlsThatDoNotFit(&info).join(","), QString());
    frmHelp help(t.services);
    help.show();
    help.Form_Load();
    QCOMPARE(controlsThatDoNotFit(&help).join(","), QString());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
