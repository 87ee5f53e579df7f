#include "AccessibleTree.h"
#include "TestServices.h"

#include "base/Algemeen.h"
#include "app/TafixApp.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {
// Fake services with the game's own dice animation in place: start-up then
// has no reason to show any message.
struct StartServices : TestServices {
    StartServices() { copyShipped("Beeld/dobbelstenen.gif"); }
    // Runs when the test function ends. The tests declare their StartServices before the TafixApp,
    // so it is destroyed last and also sees messages shown while the app closes down. It calls
    // qFail itself because QFAIL would return after the first message; this way each one is
    // reported.
    ~StartServices()
    {
        for (const FakeDialogs::Message& m : dialogs.messages)
            QTest::qFail(qPrintable("unexpected message box: " + m.title + " / " + m.text), __FILE__, __LINE__);
    }
};
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void introShowsTitleAndText();
    void introTimerRunsTheSequenceAfterThreeSeconds();
    void sequenceStartsMusicShowsTheGameAndAsksTheName();
    void nameIsStoredAsTyped_data();
    void nameIsStoredAsTyped();
    void sequenceRunsOnceWhileThePromptIsOpen();
    void nameBoxTakesWhatThePromptSays();
};

void TestStartup::introShowsTitleAndText()
{
    StartServices t;
    TafixApp app(t.services);
    app.start();
    frmIntro* intro = app.intro();
    QVERIFY(intro->isVisible());
    QCOMPARE(intro->size(), QSize(384, 342));
    // The contents are filled in just after the window shows.
    QTRY_VERIFY(intro->FrameIntro->isVisible());
    QCOMPARE(intro->Label1->text(), QString("Tafix"));
    QCOMPARE(spokenName(intro->Label1), QString("Tafix"));
    QCOMPARE(intro->lblVersion->text(), QString("Versie 1.0"));
    QCOMPARE(intro->lblIntro3->text(),
             QString("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KLEMPO\" VOOR MEER UITLEG."));
    QCOMPARE(intro->lblZant->text(), QString("Met dank aan : All Internet Community - ..."));
    // The logo follows the window a moment later.
    QTRY_VERIFY(!intro->imgKlempo->pixmap().isNull());
    QCOMPARE(intro->Timer1->interval(), 3000);
    QVERIFY(intro->Timer1->isActive());
    // There is no way to close or skip it.
    QVERIFY(!intro->close());
    QVERIFY(intro->isVisible());
}

void TestStartup::introTimerRunsTheSequenceAfterThreeSeconds()
{
    StartServices t;
    TafixApp app(t.services);
    app.start();
    QVERIFY(!app.isTafixLoaded());
    // The limit of 5000 ms leaves two seconds over the timer's 3000 ms. The macro keeps the event
    // loop running, without which the timer could not fire.
    QTRY_VERIFY_WITH_TIMEOUT(app.isTafixLoaded(), 5000);
    QVERIFY(app.tafix().isVisible());
    QTRY_VERIFY(app.intro() == nullptr);
}

void TestStartup::sequenceStartsMusicShowsTheGameAndAsksTheName()
{
    StartServices t;
    TafixApp app(t.services);
    app.start();
    app.intro()->Timer1_Timer();
    const QString tune = "file " + t.path("Geluid/cooleys.mid");
    QCOMPARE(t.player.log, QStringList({"count 20", tune, "play", "stop", "play", tune, "play", "stop", "play"}));
    QVERIFY(app.tafix().isVisible());
    QCOMPARE(t.dialogs.prompts.size(), 1);
    QCOMPARE(t.dialogs.prompts.first().title, QString("JE NAAM IS ..."));
    QCOMPARE(t.dialogs.prompts.first().prompt,
             QString("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                     "Gebruik in dit scherm even de knop 'HELP'\r\n"
                     "voor iets meer uitleg bij dit programma."));
    // The box takes as many characters as its prompt says.
    QCOMPARE(t.dialogs.prompts.first().maxLength, 15);
    // It belongs to the maximised main window, not to the intro that is still
    // active: a desktop keeps it in front of the window it belongs to.
    QCOMPARE(t.dialogs.prompts.first().owner, &app.tafix());
    QTRY_VERIFY(app.intro() == nullptr);
}

void TestStartup::nameIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("a name") << "Lotte" << "Lotte";
    // An empty answer falls back on "vriendje", but the three spaces of the next row are kept: the
    // name is not trimmed before it is tested for being empty.
    QTest::newRow("nothing or cancel") << "" << "vriendje";
    QTest::newRow("only spaces") << "   " << "   ";
    // The typed name has 21 characters; the first 15 are "Anne-Sophie " (12) and "Ver" (3).
    QTest::newRow("longer than 15") << "Anne-Sophie Vermeulen" << "Anne-Sophie Ver";
}

void TestStartup::nameIsStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    StartServices t;
    // Queued before the timer handler is called, because the prompt opens and is answered inside
    // that call.
    t.dialogs.names.enqueue(typed);
    TafixApp app(t.services);
    app.start();
    app.intro()->Timer1_Timer();
    QCOMPARE(Algemeen::strNaam, name);
}

void TestStartup::sequenceRunsOnceWhileThePromptIsOpen()
{
    StartServices t;
    TafixApp app(t.services);
    app.start();
    QPointer<frmIntro> intro = app.intro();
    // While the prompt is open the intro's timer is stopped, and asking for
    // the sequence again does nothing.
    t.dialogs.whileOpen = [&] {
        // A failing check in here leaves only the lambda, but Qt Test still marks the test as
        // failed.
        QVERIFY(intro);
        QVERIFY(!intro->Timer1->isActive());
        app.startUp();
    };
    intro->Timer1_Timer();
    // A second run of the sequence would show here as a second prompt and more than four "play"
    // entries.
    QCOMPARE(t.dialogs.prompts.size(), 1);
    QCOMPARE(t.player.log.count("play"), 4);
}

void TestStartup::nameBoxTakesWhatThePromptSays()
{
    // Typed into the real box, key by key: the 16th character and on go nowhere.
    QtDialogs dialogs;
    bool typed = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto* field = box ? box->findChild<QLineEdit*>() : nullptr;
        if (!field) {
            if (box)
                box->reject();
            return;
        }
        QTest::keyClicks(field, QStringLiteral("Anne-Sophie Vermeulen"));
        QCOMPARE(field->text(), QStringLiteral("Anne-Sophie Ver"));
        QTest::keyClick(field, Qt::Key_Return);
        typed = true;
    });
    const QString name = dialogs.InputBox(QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."),
                                          Algemeen::MaxNameLength);
    QVERIFY(typed);
    QCOMPARE(name, QStringLiteral("Anne-Sophie Ver"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
