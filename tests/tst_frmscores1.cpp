// The scores window: caption, layout, the listing read from the score file,
// a list that takes no input yet reads normally, and "Sluiten".

#include "AccessibleTree.h"
#include "TestServices.h"

#include "base/Algemeen.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// Reads a stored score file from the source tree. A file that cannot be opened gives an empty
// array rather than a failure here, so the test using it then stops on its list lines instead.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/scores/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The line of a rank without a score: an empty name padded to 25 characters, two spaces, then
// score and level 0. Ranks below 10 get a space after the dot, so "4. " and "10." are both three
// characters and the names start in the same column.
QString emptyLine(int rank)
{
    return QString::number(rank) + (rank < 10 ? ". " : ".") + QString(25 + 2, ' ') + "0    0";
}

} // namespace

// Each test builds its own services and window, and a score file has to be written before the
// window is created, because the constructor already reads it and fills the list. Tests that
// depend on focus or on real drawing show the window and wait for it to be exposed or active
// first.
class TestFrmScores1 : public QObject {
    Q_OBJECT

private slots:
    void caption();
    void windowKind();
    void centredWhenShown();
    void layout_data();
    void layout();
    void threeRecordFile();
    void missingFile();
    void laterReadKeepsEntriesPastTheLastRecord();
    void fillListFromAnotherTable();
    void listTakesNoInput();
    void listLooksNormal();
    void sluiten_data();
    void sluiten();
};

void TestFrmScores1::caption()
{
    TestServices ts;
    frmScores1 w(ts.services);
    QCOMPARE(w.windowTitle(), QStringLiteral("  Tafix  -  DE TOP 10."));
}

void TestFrmScores1::windowKind()
{
    TestServices ts;
    frmScores1 w(ts.services);
    const Qt::WindowFlags flags = w.windowFlags();
    // Qt::Tool is made of several bits that other window types share, so the whole type field is
    // compared instead of testing a single flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    // At 15 twips to a pixel this is 429 x 287. Equal minimum and maximum sizes keep the window
    // from being resized.
    QCOMPARE(w.minimumSize(), QSize(twips(6435), twips(4305)));
    QCOMPARE(w.maximumSize(), w.minimumSize());
    QCOMPARE(w.palette().color(QPalette::Window), QColor("#E0E0E0"));
    QVERIFY(w.cmdSluiten->isDefault());
    QCOMPARE(w.cmdSluiten->palette().color(QPalette::Button), QColor("#C0FFFF"));
    QVERIFY(w.lstScores->font().fixedPitch());
    QVERIFY(w.lstScores->font().bold());
    QCOMPARE(w.lstScores->font().pointSize(), 12);
    // QFont only reports what was asked for. QFontInfo reports the font really in use, and the
    // padded columns line up only if that one has a fixed pitch.
    QVERIFY(QFontInfo(w.lstScores->font()).fixedPitch());
}

void TestFrmScores1::centredWhenShown()
{
    TestServices ts;
    frmScores1 w(ts.services);
    // Starts from a corner, so the window can end up in the centre only if showing it moves it
    // there.
    w.move(0, 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The frame's size is reliable only after exposure. Two pixels of difference are allowed for
    // halves lost in rounding.
    const QPoint offCentre = w.frameGeometry().center() - w.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestFrmScores1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twipsPlace");

    QTest::newRow("Label3") << "Label3" << "Gebruikers :" << QRect(600, 120, 1935, 375);
    QTest::newRow("Label5") << "Label5" << "S" << QRect(4800, 120, 255, 375);
    QTest::newRow("Label6") << "Label6" << "N" << QRect(5520, 120, 495, 375);
    QTest::newRow("picDisabled") << "picDisabled" << QString() << QRect(240, 600, 5895, 2775);
    QTest::newRow("lstScores") << "lstScores" << QString() << QRect(0, 0, 5895, 2760);
    QTest::newRow("Label2") << "Label2" << "S = Score" << QRect(360, 3480, 2055, 375);
    QTest::newRow("Label4") << "Label4" << "N = Niveau" << QRect(360, 3840, 2775, 375);
    QTest::newRow("cmdSluiten") << "cmdSluiten" << "Sluiten" << QRect(3240, 3600, 1455, 585);
}

void TestFrmScores1::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twipsPlace);

    TestServices ts;
    frmScores1 w(ts.services);
    auto* control = w.findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent and findChild() searches at any depth, so a nested
    // control is placed from its parent's corner, not the window's. The text column is compared
    // for labels and buttons only; the other rows leave it empty.
    QCOMPARE(control->geometry(), QRect(twips(twipsPlace.x()), twips(twipsPlace.y()),
                                        twips(twipsPlace.width()), twips(twipsPlace.height())));
    QVERIFY(!spokenName(control).isEmpty());
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
}

void TestFrmScores1::threeRecordFile()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    frmScores1 w(ts.services);

    const QStringList lines = listLines(w.lstScores);
    QCOMPARE(lines.size(), 10);
    // A name is padded to 25 characters and followed by two spaces: "Ann" takes 22 more,
    // "vriendje" 17. The scores are aligned on the left, so 12 and 9 start in the same column.
    QCOMPARE(lines[0], QString("1. Ann" + QString(22 + 2, ' ') + "12    1"));
    QCOMPARE(lines[1], QString("2. Bob" + QString(22 + 2, ' ') + "9    2"));
    QCOMPARE(lines[2], QString("3. vriendje" + QString(17 + 2, ' ') + "4    1"));
    for (int rank = 4; rank <= 10; ++rank)
        QCOMPARE(lines[rank - 1], emptyLine(rank));
}

void TestFrmScores1::missingFile()
{
    TestServices ts;
    frmScores1 w(ts.services);
    const QStringList lines = listLines(w.lstScores);
    QCOMPARE(lines.size(), 10);
    for (int rank = 1; rank <= 10; ++rank)
        QCOMPARE(lines[rank - 1], emptyLine(rank));
}

void TestFrmScores1::laterReadKeepsEntriesPastTheLastRecord()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    frmScores1 w(ts.services);

    // The new file has one record, so a second read replaces rank 1 only. Ranks 2 and 3 keep what
    // the first read stored, which shows that the table is not cleared before reading.
    ts.writeFile(QStringLiteral("Data/scores1.dat"), "\"Zoe\",30,2\r\n");
    w.LeesScores();
    const QStringList lines = listLines(w.lstScores);
    QCOMPARE(lines.size(), 10);
    QVERIFY(lines[0].startsWith("1. Zoe "));
    QVERIFY(lines[1].startsWith("2. Bob "));
    QVERIFY(lines[2].startsWith("3. vriendje "));
    QCOMPARE(lines[3], emptyLine(4));
}

void TestFrmScores1::fillListFromAnotherTable()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    frmScores1 w(ts.services);

    ScoreTable other;
    other.VoegScoreToe(QStringLiteral("Łucja"), 17, 2);
    w.fillList(other);
    // The list must hold the other table's lines and nothing else, so filling replaces the old
    // rows instead of adding to them.
    QCOMPARE(listLines(w.lstScores), other.listing());
    // The window's own table is not touched.
    QCOMPARE(w.table().strNamen[1], QStringLiteral("Ann"));
}

void TestFrmScores1::listTakesNoInput()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("ten_records.dat"));
    frmScores1 w(ts.services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window is made active first, so that keys are not ignored merely because it lacks the
    // focus.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    const int currentRow = w.lstScores->currentRow();
    const QStringList before = listLines(w.lstScores);
    QWidget* viewport = w.lstScores->viewport();
    const QRect row3 = w.lstScores->visualItemRect(w.lstScores->item(2));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, row3.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, row3.center());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Space})
        QTest::keyClick(w.lstScores, key);
    // An angle delta of -240 is two wheel notches down. The event goes straight to the viewport,
    // and the scroll bar must still be at 0 afterwards.
    QWheelEvent wheel(QPointF(row3.center()), QPointF(viewport->mapToGlobal(row3.center())),
                      QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &wheel);

    QVERIFY(w.lstScores->selectedItems().isEmpty());
    QCOMPARE(w.lstScores->currentRow(), currentRow);
    QCOMPARE(w.lstScores->verticalScrollBar()->value(), 0);
    QCOMPARE(listLines(w.lstScores), before);
    QVERIFY(!w.lstScores->hasFocus());
    QVERIFY(w.isVisible());
}

void TestFrmScores1::listLooksNormal()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("ten_records.dat"));
    frmScores1 w(ts.services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QVERIFY(!w.lstScores->isEnabled());
    QVERIFY(!w.lstScores->horizontalScrollBar()->isVisible());
    QVERIFY(!w.lstScores->verticalScrollBar()->isVisible());

    // All ten lines in view, since the list cannot scroll.
    for (int i = 0; i < 10; ++i) {
        const QRect row = w.lstScores->visualItemRect(w.lstScores->item(i));
        QVERIFY(w.lstScores->viewport()->rect().contains(row));
        QVERIFY(row.height() >= QFontMetrics(w.lstScores->font()).height());
    }

    // Drawn in the disabled state, yet with the list's own colours.
    const QImage image = w.lstScores->grab().toImage();
    // Sampled 8 pixels from the right edge, halfway down, to meet bare background instead of
    // letters.
    QCOMPARE(QColor(image.pixel(image.width() - 8, image.height() / 2)), QColor("#FFFFC0"));
    bool textColourSeen = false;
    const QRect row1 = w.lstScores->visualItemRect(w.lstScores->item(0));
    for (int y = row1.top(); y <= row1.bottom() && !textColourSeen; ++y) {
        // Looks for one pixel in the exact text colour, since smoothed letter edges are blended
        // with the background. Both loops stop at the first hit.
        for (int x = row1.left(); x <= row1.right() && !textColourSeen; ++x)
            textColourSeen = QColor(image.pixel(x, y)) == QColor("#0000C0");
    }
    QVERIFY(textColourSeen);
}

void TestFrmScores1::sluiten_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Return on the focused button") << "return";
    QTest::newRow("keypad Enter on the focused button") << "enter";
    QTest::newRow("Return elsewhere in the window") << "window";
    QTest::newRow("mouse click") << "click";
    QTest::newRow("with no shell listening") << "unset";
}

void TestFrmScores1::sluiten()
{
    QFETCH(QString, how);

    TestServices ts;
    frmScores1 w(ts.services);
    int endScreens = 0;
    bool visibleWhenEndShown = false;
    // The "unset" row leaves the signal unconnected and presses Return, to show that the window
    // also closes when nobody reacts to it.
    if (how != QLatin1String("unset")) {
        QObject::connect(&w, &frmScores1::endRequested, [&] {
            ++endScreens;
            // Records the visibility at the moment of the signal: the window has to send
            // endRequested first and disappear only afterwards, so that the listener runs while it
            // is still on screen.
            visibleWhenEndShown = w.isVisible();
        });
    }
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    if (how == QLatin1String("return") || how == QLatin1String("unset")) {
        QCOMPARE(QApplication::focusWidget(), w.cmdSluiten);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (how == QLatin1String("enter")) {
        QCOMPARE(QApplication::focusWidget(), w.cmdSluiten);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == QLatin1String("window")) {
        QTest::keyClick(&w, Qt::Key_Return);
    } else {
        QTest::mouseClick(w.cmdSluiten, Qt::LeftButton);
    }

    // One press must give exactly one signal, whichever way the button was reached.
    QCOMPARE(endScreens, how == QLatin1String("unset") ? 0 : 1);
    if (endScreens)
        QVERIFY(visibleWhenEndShown);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestFrmScores1)
#include "tst_frmscores1.moc"
