/*
 * Drives the scrolling help window by calling its timer slot by hand and compares the frames it
 * paints with its bare gradient. Each test puts an optional help text in a fresh folder and then
 * creates the form on it. Positions follow from the number of steps: the offset starts at 281 and
 * drops by one a step, until the last line is well above the top and a load step reads the file
 * again. With text present, that first load step also reveals "Sluiten", and from then on an
 * ordinary close is accepted.
 */
#include "help/frmHelp.h"

#include "AccessibleTree.h"
#include "TestServices.h"

#include "app/TafixApp.h"
#include "base/Algemeen.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

const int kInnerHeight = 281; // picEinde: 4215 twips

// Each line gets its own CR LF, the last one too, so the number of entries is the number of lines
// the form should count. An empty entry becomes an empty line.
QByteArray helpText(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// A help window over a fresh application folder; deleted at the end unless it
// closed itself.
struct Window {
    // The text has to be on disk before the form exists, because the form reads it during
    // construction. A null pointer leaves the file missing, which is a different case from an
    // empty text.
    explicit Window(const QByteArray* text)
    {
        if (text)
            services.writeFile(QStringLiteral("Data/Help.txt"), *text);
        form = new frmHelp(services.services);
    }
    // A form that closed has deleted itself; the QPointer is then null, and deleting null does
    // nothing.
    ~Window() { delete form.data(); }

    // Gives an exact number of steps without waiting 100 ms for each. Events must not be processed
    // in between, or the running timer would add steps of its own.
    void steps(int count)
    {
        for (int k = 0; k < count; ++k)
            form->tmrVeld_Timer();
    }

    TestServices services;
    QPointer<frmHelp> form;
};

// Rows and columns holding pixels for which wanted is true.
QRect inkBounds(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    // Starts as a null rectangle, which a union ignores. If no pixel matches, the result is still
    // invalid, so callers can test isValid().
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (wanted(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Finds light text only: near the top the text has turned black, has no red either and is missed.
bool isText(QColor c)
{
    return c.red() > 0; // the gradient has no red
}

// Steps until line 1's top lies at y.
int stepsToLine1At(int y)
{
    return 18 + kInnerHeight - y + 1;
}

} // namespace

// QtTest runs the private slots in the order of declaration and calls a test once for each row its
// _data slot adds.
class TestFrmHelp : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void step_movesTextUpOnePixel();
    void step_leavesNoTrail();
    void step_colourByHeight_data();
    void step_colourByHeight();
    void step_centresLines_data();
    void step_centresLines();
    void pass_endsOnItsStep_data();
    void pass_endsOnItsStep();
    void pass_endReloadsChangedFileAndKeepsItsPlace();
    void noText_showsOnlyGradient_data();
    void noText_showsOnlyGradient();
    void longText_keepsFirst3000Lines();
    void cmdEinde_stopsAndCloses();
    void windows_keepTheirOwnState();
    void closedFromOutside_onlyOnceSluitenShows();
    void helpWindowsOpenedInTurn_doNotCoverEachOther();
};

void TestFrmHelp::layout()
{
    const QByteArray text = helpText({"TAFIX", "", "Oefen"});
    Window w(&text);
    frmHelp& form = *w.form;

    QCOMPARE(form.windowTitle(), QStringLiteral("  UITLEG  bij  Tafix."));
    QCOMPARE(form.size(), QSize(561, 328));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(form.pos(), QPoint(200, 160));
    QCOMPARE(form.palette().color(QPalette::Window), QColor("#E0E0E0"));

    QCOMPARE(form.picEinde->objectName(), QStringLiteral("picEinde"));
    QCOMPARE(form.picEinde->geometry(), QRect(0, 0, 561, kInnerHeight));
    QCOMPARE(form.currentFrame().size(), QSize(561, kInnerHeight));
    // Before the first step the buffer is plain black; the gradient appears only when a step
    // paints it.
    QCOMPARE(form.currentFrame().pixelColor(280, 140), QColor("#000000"));

    QCOMPARE(form.cmdEinde->objectName(), QStringLiteral("cmdEinde"));
    QCOMPARE(form.cmdEinde->text(), QStringLiteral("Sluiten"));
    QCOMPARE(spokenName(form.cmdEinde), QStringLiteral("Sluiten"));
    QCOMPARE(form.cmdEinde->geometry(), QRect(248, 288, 81, 33));
    QCOMPARE(form.cmdEinde->font().pointSizeF(), 15.75);
    QVERIFY(form.cmdEinde->isHidden());

    QCOMPARE(form.tmrVeld->interval(), 100);
    QVERIFY(form.tmrVeld->isActive());
    QCOMPARE(form.lineCount(), 3);
    QCOMPARE(form.lineSpacing(), 18);
    QCOMPARE(form.offset(), kInnerHeight);
    QCOMPARE(form.background().pixelColor(0, 0), QColor("#0000FF"));
    QCOMPARE(form.background().pixelColor(0, kInnerHeight - 1), QColor("#000000"));
}

void TestFrmHelp::step_movesTextUpOnePixel()
{
    const QByteArray text = helpText({"HHHH"});
    Window w(&text);

    w.steps(1);
    QCOMPARE(w.form->offset(), kInnerHeight - 1);
    // Line 1 starts one line spacing below the buffer: nothing shows yet.
    QCOMPARE(w.form->currentFrame(), w.form->background());

    w.steps(stepsToLine1At(150) - 1);
    const QRect at150 = inkBounds(w.form->currentFrame(), isText);
    QVERIFY(at150.isValid());
    QVERIFY(at150.top() >= 150 && at150.bottom() < 150 + 18);
    w.steps(1);
    QCOMPARE(inkBounds(w.form->currentFrame(), isText), at150.translated(0, -1));
}

void TestFrmHelp::step_leavesNoTrail()
{
    // Lines with empty lines between them: whatever differs from the gradient
    // must lie on a line in view, never where a line was a step before.
    const QByteArray text = helpText({"WWWWWWWWWW", "", "gjÄÉ|", "", "MMMM"});
    Window w(&text);
    const int lineHeight = 18;
    // 391 steps: the last line has then left the top, and the load step, which would come at 398,
    // is not reached.
    for (int step = 0; step < 5 * 18 + kInnerHeight + 20; ++step) {
        w.steps(1);
        // Both images need the same pixel format, or comparing their rows byte by byte would say
        // nothing.
        const QImage frame = w.form->currentFrame().convertToFormat(QImage::Format_RGB32);
        const QImage back = w.form->background().convertToFormat(QImage::Format_RGB32);
        const int drawnAt = w.form->offset() + 1;
        for (int y = 0; y < frame.height(); ++y) {
            if (std::memcmp(frame.constScanLine(y), back.constScanLine(y), size_t(frame.bytesPerLine())) == 0)
                continue;
            bool onALine = false;
            // Lines count from 1; 2 and 4 are empty, so a change in the middle of their rows is a
            // trail.
            for (int line : {1, 3, 5}) {
                const int top = 18 * line + drawnAt;
                onALine = onALine || (y >= top - 1 && y <= top + lineHeight);
            }
            QVERIFY2(onALine, qPrintable(QString("step %1: row %2 differs from the gradient").arg(step).arg(y)));
        }
    }
}

// Rising text goes from white through blue to black: red and green drop together, and near the top
// blue is gone as well.
void TestFrmHelp::step_colourByHeight_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("white low down") << 250 << QColor(255, 255, 255);
    QTest::newRow("200") << 200 << QColor(217, 217, 255);
    QTest::newRow("100") << 100 << QColor(109, 109, 255);
    QTest::newRow("black at the top") << 20 << QColor(0, 0, 0);
}

void TestFrmHelp::step_colourByHeight()
{
    QFETCH(int, y);
    QFETCH(QColor, colour);
    const QByteArray text = helpText({"HHHHHH"});
    Window w(&text);

    w.steps(stepsToLine1At(y));
    // Looked for around the line only: the gradient's bottom rows are black too.
    const QRect around(0, y - 10, 561, 40);
    // The copy has its own coordinates. It begins ten rows above the line, so the line's top is
    // row 10 in it.
    const QRect ink = inkBounds(w.form->currentFrame().copy(around), [&](QColor c) { return c == colour; });
    QVERIFY2(ink.isValid(), "no pixel in the line's colour");
    QVERIFY(ink.top() >= 10 && ink.bottom() < 10 + 18);
}

void TestFrmHelp::step_centresLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wider");
    QTest::newRow("short") << QStringLiteral("HHHH") << false;
    QTest::newRow("wider than the buffer") << QString(200, QLatin1Char('W')) << true;
}

void TestFrmHelp::step_centresLines()
{
    QFETCH(QString, line);
    QFETCH(bool, wider);
    const QByteArray text = helpText({line});
    Window w(&text);

    w.steps(stepsToLine1At(150));
    const QRect ink = inkBounds(w.form->currentFrame(), isText);
    QVERIFY(ink.isValid());
    if (wider) {
        // A line that does not fit is cut off on both sides, so its ink touches both edges.
        QCOMPARE(ink.left(), 0);
        QCOMPARE(ink.right(), 560);
    } else {
        // Centred ink has equal margins, so left + right + 1 is the width. A few pixels of slack
        // allow for blank space beside the glyphs.
        QVERIFY2(qAbs(ink.left() + ink.right() + 1 - 561) <= 3,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
    }
}

void TestFrmHelp::pass_endsOnItsStep_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("two lines") << 2;
    QTest::newRow("five lines") << 5;
}

void TestFrmHelp::pass_endsOnItsStep()
{
    QFETCH(int, lines);
    QStringList table;
    for (int k = 1; k <= lines; ++k)
        table << QStringLiteral("regel %1").arg(k);
    const QByteArray text = helpText(table);
    Window w(&text);

    // One line takes 18 + 281 + 27 = 326 steps. After 325 the offset is 281 - 325 = -44, which is
    // -(18 + 26).
    const int endStep = 18 * lines + kInnerHeight + 27;
    w.steps(endStep - 1);
    // The last line now lies at -25: not yet.
    QCOMPARE(w.form->offset(), -(18 * lines + 26));
    QVERIFY(w.form->cmdEinde->isHidden());
    const QImage lastOfThePass = w.form->currentFrame();

    w.steps(1);
    QVERIFY(!w.form->cmdEinde->isHidden());
    QVERIFY(w.form->tmrVeld->isActive());
    QCOMPARE(w.form->tmrVeld->interval(), 100);
    // The load step reset the offset; the step then took its pixel off it.
    QCOMPARE(w.form->offset(), kInnerHeight - 1);
    // No black frame between two passes: the last picture stays until the next step.
    QCOMPARE(w.form->currentFrame(), lastOfThePass);
    w.steps(1);
    QCOMPARE(w.form->currentFrame().pixelColor(0, 0), w.form->background().pixelColor(0, 0));

    // "Sluiten" stays from now on, and the text starts again from the bottom.
    w.steps(stepsToLine1At(150) - 1);
    QVERIFY(!w.form->cmdEinde->isHidden());
    QVERIFY(inkBounds(w.form->currentFrame(), isText).top() >= 150);
}

void TestFrmHelp::pass_endReloadsChangedFileAndKeepsItsPlace()
{
    const QByteArray text = helpText({"een"});
    Window w(&text);
    // 325 steps, one short of the load step, so the new file is in place before the form reads
    // again.
    w.steps(18 + kInnerHeight + 26);
    w.services.writeFile(QStringLiteral("Data/Help.txt"), helpText({"een", "twee", "drie"}));
    w.form->move(20, 30);
    QCOMPARE(w.form->lineCount(), 1);

    w.steps(1);
    QCOMPARE(w.form->lineCount(), 3);
    QCOMPARE(w.form->lines().last(), QStringLiteral("drie"));
    // A window the child moved stays where it was put.
    QCOMPARE(w.form->pos(), QPoint(20, 30));

    // The next pass runs on the new text: it lasts 36 steps longer.
    w.steps(18 * 3 + kInnerHeight + 26 - 1);
    // The load step already counted as the first step of this pass. With 360 more the offset is
    // 281 - 361 = -80, one step before the next load.
    QCOMPARE(w.form->offset(), -(18 * 3 + 26));
    w.services.writeFile(QStringLiteral("Data/Help.txt"), helpText({"een"}));
    w.steps(1);
    QCOMPARE(w.form->lineCount(), 1);
}

void TestFrmHelp::noText_showsOnlyGradient_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("missing file") << false;
    QTest::newRow("empty file") << true;
}

void TestFrmHelp::noText_showsOnlyGradient()
{
    QFETCH(bool, fileExists);
    const QByteArray empty;
    Window w(fileExists ? &empty : nullptr);
    QCOMPARE(w.form->lineCount(), 0);
    // No pass will ever end, so the window can be closed at once.
    QVERIFY(!w.form->cmdEinde->isHidden());

    // Longer than a pass of a one-line text would take.
    for (int k = 0; k < 18 + kInnerHeight + 27 + 20; ++k) {
        // 346 steps in all, where one line would have ended its pass at 326: no load step may hide
        // the button or disturb the picture.
        w.form->tmrVeld_Timer();
        QCOMPARE(w.form->currentFrame(), w.form->background());
        QVERIFY(!w.form->cmdEinde->isHidden());
    }
    QVERIFY(w.form->tmrVeld->isActive());
}

void TestFrmHelp::longText_keepsFirst3000Lines()
{
    QStringList table;
    for (int k = 1; k <= 3050; ++k)
        table << QStringLiteral("regel %1").arg(k);
    const QByteArray text = helpText(table);
    Window w(&text);

    QCOMPARE(w.form->lineCount(), 3000);
    QCOMPARE(w.form->lines().last(), QStringLiteral("regel 3000"));
    w.steps(stepsToLine1At(150));
    QVERIFY(inkBounds(w.form->currentFrame(), isText).isValid());
    // Unlike an empty text, a long one keeps the button hidden: its first pass lasts 18 * 3000 +
    // 281 + 27 = 54308 steps.
    QVERIFY(w.form->cmdEinde->isHidden());
}

void TestFrmHelp::cmdEinde_stopsAndCloses()
{
    const QByteArray text = helpText({"een"});
    Window w(&text);
    w.form->show();
    w.steps(18 + kInnerHeight + 27);
    QVERIFY(!w.form->cmdEinde->isHidden());

    w.form->cmdEinde->click();
    QVERIFY(!w.form->tmrVeld->isActive());
    QVERIFY(!w.form->isVisible());
    // WA_DeleteOnClose only posts the deletion. No event loop runs here to carry it out, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.form.isNull());
}

void TestFrmHelp::windows_keepTheirOwnState()
{
    const QByteArray text = helpText({"een", "twee"});
    Window first(&text);
    Window second(&text);
    // Stepping one form must leave the other at its starting offset and its black opening frame.
    first.steps(40);
    QCOMPARE(first.form->offset(), kInnerHeight - 40);
    QCOMPARE(second.form->offset(), kInnerHeight);
    QCOMPARE(second.form->currentFrame().pixelColor(0, 0), QColor("#000000"));
}

void TestFrmHelp::closedFromOutside_onlyOnceSluitenShows()
{
    // A title bar's close button or the desktop's close key, as the window
    // system delivers them: a plain close of the window.
    const QByteArray text = helpText({"een"});
    Window w(&text);
    w.form->show();
    w.steps(10);
    // close() returns false when the form refuses the close event.
    QVERIFY(!w.form->close());
    QVERIFY(w.form->isVisible());
    QVERIFY(w.form->tmrVeld->isActive());

    w.steps(18 + kInnerHeight + 27 - 10);
    QVERIFY(!w.form->cmdEinde->isHidden());
    QVERIFY(w.form->close());
    QVERIFY(!w.form->isVisible());

    // The game closes its help windows at any time, through "Sluiten".
    Window early(&text);
    early.form->show();
    early.steps(10);
    // Called directly because the button is still hidden; this way out works before the first pass
    // has ended.
    early.form->cmdEinde_Click();
    QVERIFY(!early.form->isVisible());
}

void TestFrmHelp::helpWindowsOpenedInTurn_doNotCoverEachOther()
{
    TestServices t;
    t.writeFile(QStringLiteral("Data/Help.txt"), helpText({"een"}));
    TafixApp app(t.services);
    QList<QPoint> places;
    for (int k = 0; k < 8; ++k) {
        frmHelp* help = app.openHelp();
        // Each place is compared with those of all earlier windows, not just with the last one.
        QVERIFY(!places.contains(help->pos()));
        places.append(help->pos());
    }
    app.closeHelpWindows();
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
