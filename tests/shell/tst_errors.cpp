/*
 * Checks how the shell reports failures: the text FehlerAusgabe shows for LetzterFehler in each
 * interface language, how guarded() passes a failure through nested handlers in Raise, Leave and
 * Continue modes, how silent and foreign exceptions are described, and how ZeigeMeldung moves the
 * main window away while a box is open and back after it. Each test gives a ScriptedHost the
 * answers its boxes receive, inspects the messages it recorded, and ends with LXB_VERIFY_HOST.
 * cleanup restores English, clears LetzterFehler and resets the forms, so no row sees state from
 * the one before.
 */
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "platform/widgets/MessageBoxPlacement.h"
#include "shell/ErrorHandling.h"
#include "shell/Form1.h"
#include "shell/Messages.h"

#include <QTest>
#include <stdexcept>

namespace {
// Every expected error text joins its lead-in sentence and the error description with this one
// carriage-return character.
const QChar CR(13);

// Three helpers of the common form, the deepest one failing.
int g_afterDeepest = 0;
// g_afterDeepest stays 0 unless middle's handler runs its next step after the throw; the test
// resets it before it calls upper.
void deepest() {
    throw LxbError(3021, QStringLiteral("No current record."));
}
void middle() {
    // In Raise mode guarded passes the failure outward, so the increment below is skipped and only
    // the outermost handler reports the error.
    guarded(HandlerMode::Raise, [] {
        deepest();
        ++g_afterDeepest;
    });
}
void upper() {
    guarded(HandlerMode::Raise, [] { middle(); });
}
} // namespace

class TestErrorReporting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitGlobals(); }
    void cleanup() {
        SetUILanguage(QStringLiteral("En"));
        LetzterFehler.clear();
        Forms::reset();
    }

    void fehlerAusgabeText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lastError");
        QTest::addColumn<QString>("shown");
        // The shown text is the lead-in for the interface language, then CR, then LetzterFehler.
        QTest::newRow("en") << "En"
                            << "Disk full."
                            << QString("The following error occured: " + QString(CR) + "Disk full.");
        QTest::newRow("de") << "De"
                            << "Disk full."
                            << QString("Es trat folgender Fehler auf: " + QString(CR) + "Disk full.");
        // With an empty LetzterFehler both languages expect the same internal-error text, not the
        // lead-in.
        QTest::newRow("en empty") << "En"
                                  << ""
                                  << "Es trat ein interner Fehler auf!";
        QTest::newRow("de empty") << "De"
                                  << ""
                                  << "Es trat ein interner Fehler auf!";
    }
    void fehlerAusgabeText() {
        QFETCH(QString, language);
        QFETCH(QString, lastError);
        QFETCH(QString, shown);
        SetUILanguage(language);
        LetzterFehler = lastError;
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        // The argument is not part of the box text; the text is built from LetzterFehler and the
        // language, e.g. "De" with "Disk full." gives "Es trat folgender Fehler auf: " + CR +
        // "Disk full.".
        Forms::form1()->FehlerAusgabe(QStringLiteral("ignored"));
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, shown);
        QCOMPARE(h.messages[0].style, MsgStyle::Critical);
        QCOMPARE(h.messages[0].title, QStringLiteral("Lexiqo"));
        QCOMPARE(LetzterFehler, lastError); // left as it was
        LXB_VERIFY_HOST(h);
    }

    // A failure three calls deep is shown once; the raising handlers skip the rest of their work.
    void failureDeepDownShownOnce() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        g_afterDeepest = 0;
        bool afterUpper = false;
        // Leave mode catches the failure, shows it once and returns false, so afterUpper is never
        // set.
        const bool completed = guarded(HandlerMode::Leave, [&] {
            upper();
            afterUpper = true;
        });
        QVERIFY(!completed);
        QVERIFY(!afterUpper);
        // Zero proves that middle's handler skipped the step after deepest() threw.
        QCOMPARE(g_afterDeepest, 0);
        QCOMPARE(h.messageTexts(),
                 QStringList{"The following error occured: " + QString(CR) + "No current record."});
        // The silent error still says what failed.
        QCOMPARE(LetzterFehler, QStringLiteral("No current record."));
        LXB_VERIFY_HOST(h);
    }

    void continueGoesOnWithNextStep() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        QStringList done;
        // Continue mode reports the failure from upper() once and returns, so the following
        // guarded step still runs.
        guarded(HandlerMode::Continue, [&] { upper(); });
        guarded(HandlerMode::Continue, [&] { done << "next"; });
        QCOMPARE(done, QStringList{"next"});
        QCOMPARE(h.messages.size(), 1);
        LXB_VERIFY_HOST(h);
    }

    void silentErrorNeverShownUnlessAskedFor() {
        ScriptedHost h;
        // kSilentError marks an error that is only recorded in LetzterFehler; the first call needs
        // no answer because no box appears.
        auto silent = [] { throw LxbError(kSilentError, QStringLiteral("Format version unreadable.")); };
        QVERIFY(!guarded(HandlerMode::Leave, silent));
        QCOMPARE(h.messages.size(), 0);
        QCOMPARE(LetzterFehler, QStringLiteral("Format version unreadable."));
        // A handler that reports every error shows it, with the description of what failed.
        h.messageAnswers = {MsgAnswer::Ok};
        // ReportPolicy::Always shows even the silent error, with the same lead-in and CR as other
        // errors.
        QVERIFY(!guarded(HandlerMode::Leave, silent, ReportPolicy::Always));
        QCOMPARE(h.messageTexts(),
                 QStringList{"The following error occured: " + QString(CR) + "Format version unreadable."});
        LXB_VERIFY_HOST(h);
    }

    void foreignExceptionsDescribed_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("std::exception") << 0 << "disk I/O error";
        QTest::newRow("bad_alloc") << 1 << "Out of memory";
        QTest::newRow("anything else") << 2 << "Unknown error";
    }
    // kind 0 throws a std::exception, 1 throws bad_alloc, 2 throws an int, which is neither.
    void foreignExceptionsDescribed() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        guarded(HandlerMode::Leave, [kind] {
            if (kind == 0)
                throw std::runtime_error("disk I/O error");
            if (kind == 1)
                throw std::bad_alloc();
            throw 42;
        });
        // LetzterFehler gets what() for a std::exception and fixed texts for bad_alloc and for any
        // other thrown type.
        QCOMPARE(LetzterFehler, text);
        QCOMPARE(h.messageTexts(), QStringList{"The following error occured: " + QString(CR) + text});
        LXB_VERIFY_HOST(h);
    }

    void zeigeMeldungPassesStyleAndAnswer_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok box") << 0 << MsgAnswer::Ok;
        // Each style value is passed to the host unchanged, and ZeigeMeldung returns the scripted
        // answer.
        QTest::newRow("yes/no, no default") << 292 << MsgAnswer::No;
        QTest::newRow("yes/no/cancel") << 35 << MsgAnswer::Cancel;
    }
    void zeigeMeldungPassesStyleAndAnswer() {
        QFETCH(int, style);
        QFETCH(int, answer);
        Form1* main = Forms::form1();
        // A known position lets the test check that the window returns to exactly where it was.
        main->move(120, 80);
        const int x = main->x();
        const int y = main->y();
        ScriptedHost h;
        h.messageAnswers = {answer};
        int xDuringBox = 0;
        bool markedDuringBox = false;
        // onMessage runs while the box is open, so it samples the main window's x and its
        // kMovedAwayProperty marker at that moment.
        h.onMessage = [&](const ScriptedHost::Message&) {
            xDuringBox = main->x();
            markedDuringBox = main->property(kMovedAwayProperty).toBool();
        };
        QCOMPARE(ZeigeMeldung(QStringLiteral("Sure?"), style), answer);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].style, style);
        QCOMPARE(h.messages[0].title, QStringLiteral("Lexiqo"));
        // While the box is open the window stands at x -667; afterwards the marker is cleared and
        // x and y are restored.
        QCOMPARE(xDuringBox, -667);
        QVERIFY(markedDuringBox); // so that the box is not centred over it
        QVERIFY(!main->property(kMovedAwayProperty).toBool());
        QCOMPARE(main->x(), x);
        QCOMPARE(main->y(), y);
        LXB_VERIFY_HOST(h);
    }

    void zeigeMeldungWithoutMainWindow() {
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        QCOMPARE(ZeigeMeldung(QStringLiteral("Hello"), 0), MsgAnswer::Ok);
        // ZeigeMeldung must not create the main window just to move it away.
        QVERIFY(!Forms::loaded<Form1>()); // not created by the message
        LXB_VERIFY_HOST(h);
    }

    // The main window unloaded while the box is open: nothing to move back, nothing dangles.
    void zeigeMeldungMainWindowUnloadedDuringBox() {
        Forms::form1();
        ScriptedHost h;
        h.messageAnswers = {MsgAnswer::Ok};
        h.onMessage = [](const ScriptedHost::Message&) {
            // Flushing deferred deletes destroys Form1 while the box is still open, so
            // ZeigeMeldung has to skip moving it back.
            Forms::unload<Form1>();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        QCOMPARE(ZeigeMeldung(QStringLiteral("Bye"), 0), MsgAnswer::Ok);
        QVERIFY(!Forms::loaded<Form1>());
        LXB_VERIFY_HOST(h);
    }
};
LXB_REGISTER_TEST(TestErrorReporting);
#include "tst_errors.moc"
