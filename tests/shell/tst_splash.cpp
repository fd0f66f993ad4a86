/*
 * Tests the start-up window and the registry that keeps one window per type. TestSplash checks
 * what loading the start-up window sets, and checks its timer tick. The tick calls the replaceable
 * ShowMainWindow hook and then closes the window. Progress and status writes made through
 * SplashProgress, SplashStatus and SplashRedraw must do nothing once the window is gone. TestForms
 * checks Forms: get, loaded, unload and reset, and what happens when a window is deleted by other
 * means. Both test classes share the global language state and the Forms registry, so each cleanup
 * resets them.
 */
#include "ScriptedHost.h"
#include "TestMain.h"

#include "core/Global.h"
#include "platform/LxbError.h"
#include "shell/Form1.h"
#include "shell/Progress.h"
#include "shell/frmSplash.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

class TestSplash : public QObject {
    Q_OBJECT

    // Loads the start-up window with a short tick, as the program does.
    frmSplash* start() {
        frmSplash* s = Forms::splash();
        // A 10 ms tick instead of the 2000 ms set at load, so the QTRY waits end quickly.
        s->Timer1->setInterval(10);
        s->show();
        return s;
    }

private slots:
    void initTestCase() {
        // Closing the last window must not post a quit that would end later event loops.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanup() {
        // Deletes every loaded window and restores the globals, so the next test loads the
        // start-up window from defaults.
        Forms::reset();
        InitGlobals();
    }

    void loadSetsGlobalsAndTexts() {
        // With the language cleared beforehand, the load itself must supply "En" as the default.
        UILanguage.clear();
        frmSplash* s = Forms::splash();
        QCOMPARE(UILanguage, QStringLiteral("En"));
        QCOMPARE(KeinEintrag, QStringLiteral("<no entry>"));
        QCOMPARE(s->Label2->text(), QStringLiteral("Lexiqo V3.1A"));
        QCOMPARE(s->lblPlatform->text(), QStringLiteral("for Linux"));
        QCOMPARE(s->labStatus->text(), QStringLiteral("Loading program ..."));
        QCOMPARE(s->ProgressBar1->minimum(), 0);
        QCOMPARE(s->ProgressBar1->maximum(), 100);
        // The load starts the bar at 1 out of 0..100.
        QCOMPARE(s->ProgressBar1->value(), 1);
        QCOMPARE(s->Timer1->interval(), 2000);
        QVERIFY(s->Timer1->isActive());
        QVERIFY(!s->loadFailed());
        QVERIFY(!s->Image1->pixmap().isNull());
        QCOMPARE(s->Image1->pixmap().size(), QSize(281, 60));
    }

    void germanTexts() {
        frmSplash* s = Forms::splash();
        SetUILanguage(QStringLiteral("De"));
        // Changing the language alone does not relabel the window; this call applies the texts
        // again.
        s->SetUserInterfaceProperties();
        QCOMPARE(s->lblPlatform->text(), QStringLiteral("für Linux"));
        QCOMPARE(QCoreApplication::translate("frmSplash", "Loading program ..."),
                 QStringLiteral("Programm wird geladen ..."));
    }

    // The tick shows the main window, whose load writes the progress, and closes the start-up window.
    void tickShowsMainWindowAndCloses() {
        frmSplash* s = start();
        QPointer<frmSplash> guard(s);
        QList<int> seen;
        s->ShowMainWindow = [&] {
            // The tick has already moved the bar to 3 before it calls the hook, so seen ends as
            // {3, 50}.
            seen << s->ProgressBar1->value();
            SplashProgress(50, QStringLiteral("Opening database ..."));
            seen << s->ProgressBar1->value();
            QCOMPARE(s->labStatus->text(), QStringLiteral("Opening database ..."));
            // A progress write without text keeps the last status text.
            SplashProgress(60);
            QCOMPARE(s->labStatus->text(), QStringLiteral("Opening database ..."));
            Forms::form1()->show();
        };
        // Runs the event loop until the tick has fired and the start-up window has been deleted.
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(seen, (QList<int>{3, 50}));
        QVERIFY(!Forms::loaded<frmSplash>());
        QVERIFY(Forms::loaded<Form1>());
        QVERIFY(Forms::form1()->isVisible());
        QCOMPARE(Forms::form1()->windowTitle(), QStringLiteral("Lexiqo"));
    }

    // The real main window by default.
    void tickShowsForm1ByDefault() {
        QPointer<frmSplash> guard(start());
        QTRY_VERIFY(guard.isNull());
        QVERIFY(Forms::loaded<Form1>() && Forms::loaded<Form1>()->isVisible());
    }

    void keyPressBeforeTickCloses() {
        frmSplash* s = start();
        QPointer<frmSplash> guard(s);
        // Shift produces no text, so it does not count as a key press that closes the window.
        QTest::keyClick(s, Qt::Key_Shift); // types nothing: no key press
        QVERIFY(Forms::loaded<frmSplash>());
        QTest::keyClick(s, Qt::Key_A);
        QVERIFY(!Forms::loaded<frmSplash>());
        QVERIFY(!s->isVisible());
        // After closing, the stopped timer must not fire, so the main window is never loaded.
        QTest::qWait(50); // longer than the tick
        QVERIFY(guard.isNull());
        QVERIFY(!Forms::loaded<Form1>());
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // Later writes of the loads do nothing.
        SplashProgress(65, QStringLiteral("Initializing Vocab List ..."));
        // The window is already gone, so these status and redraw calls must neither recreate it
        // nor fail.
        SplashStatus(QStringLiteral("x"));
        SplashRedraw();
        QVERIFY(!Forms::loaded<frmSplash>());
    }

    // A key press or a close request while the main window's load runs (and runs event loops)
    // closes the window only when the tick has ended; the load's writes stay harmless throughout.
    void closeDuringMainWindowLoad() {
        frmSplash* s = start();
        QPointer<frmSplash> guard(s);
        int mainWindowLoads = 0;
        s->ShowMainWindow = [&] {
            SplashProgress(20);
            // The key press and the close request come from inside the tick, so they are held
            // back: even after the deferred deletes are processed, the window still exists.
            QTest::keyClick(s, Qt::Key_Escape);
            s->close();
            QTest::qWait(30);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!guard.isNull());
            ++mainWindowLoads;
            SplashProgress(40, QStringLiteral("Reading database ..."));
            Forms::form1()->show();
        };
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(mainWindowLoads, 1);
        // Once the start-up window is gone, a progress write leaves the shown main window alone.
        SplashProgress(100);
        QVERIFY(Forms::form1()->isVisible());
    }

    // Every error of the tick is ignored: the start-up window still closes.
    void tickIgnoresErrors() {
        ScriptedHost h;
        frmSplash* s = start();
        QPointer<frmSplash> guard(s);
        // The error escapes the hook; no message at all may reach the host.
        s->ShowMainWindow = [] { throw LxbError(3044, QStringLiteral("Path not found.")); };
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(h.messages.size(), 0);
        LXB_VERIFY_HOST(h);
    }

    void startProgramShowsSplash() {
        ScriptedHost h;
        // StartProgram reports success and leaves the start-up window visible.
        QVERIFY(StartProgram());
        QVERIFY(Forms::loaded<frmSplash>() && Forms::loaded<frmSplash>()->isVisible());
    }
};
LXB_REGISTER_TEST(TestSplash);

// A window whose load reaches back to its own instance, as the main window's load does through
// the windows it loads.
class SelfReferencingForm : public QWidget {
public:
    // These counters are static and so outlive each test; the test that reads them resets
    // constructed first.
    static inline int constructed = 0;
    static inline SelfReferencingForm* seenInLoad = nullptr;
    SelfReferencingForm() { ++constructed; }
    // Forms::get called during the load must return the instance under construction rather than
    // build a second one.
    void Form_Load() { seenInLoad = Forms::get<SelfReferencingForm>(); }
};

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Forms::reset(); }

    void singleInstanceUntilUnloaded() {
        Progress* p = Forms::progress();
        QCOMPARE(Forms::progress(), p);
        QCOMPARE(Forms::loaded<Progress>(), p);
        QPointer<Progress> guard(p);
        // Unloading removes the window from the registry at once, but deletion is deferred.
        Forms::unload<Progress>();
        QVERIFY(!Forms::loaded<Progress>());
        // Both the wait and the deferred-delete flush are needed before the guard turns null.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        // After unloading, a new request builds a fresh window.
        QVERIFY(Forms::progress() != nullptr);
    }

    void loadFindsItsOwnInstance() {
        SelfReferencingForm::constructed = 0;
        SelfReferencingForm* f = Forms::get<SelfReferencingForm>();
        QCOMPARE(SelfReferencingForm::constructed, 1);
        QCOMPARE(SelfReferencingForm::seenInLoad, f);
    }

    void resetDeletesAll() {
        QPointer<Progress> p(Forms::progress());
        QPointer<Form1> f(Forms::form1());
        Forms::reset();
        QVERIFY(p.isNull());
        QVERIFY(f.isNull());
        QVERIFY(!Forms::loaded<Progress>());
        QVERIFY(!Forms::loaded<Form1>());
    }

    void deletedByOtherMeansIsRecreated() {
        // A window deleted directly, outside the registry, is no longer reported as loaded, and
        // the next request creates a new one.
        delete Forms::progress();
        QVERIFY(!Forms::loaded<Progress>());
        QVERIFY(Forms::progress());
    }

    void progressWindowProtocol() {
        Progress* p = Forms::progress();
        QCOMPARE(p->ProgressBar1->minimum(), 0);
        QCOMPARE(p->ProgressBar1->maximum(), 100);
        p->setWindowTitle(QStringLiteral("Creating Vocab List"));
        // A caller may widen the range, here from the default 100 to 250.
        p->ProgressBar1->setMaximum(250);
        p->ProgressBar1->setValue(0);
        p->show();
        p->refresh();
        p->ProgressBar1->setValue(125);
        p->txtStatus->setText(QStringLiteral("Number of entries: 125"));
        p->refresh();
        QVERIFY(p->isVisible());
        QVERIFY(!p->parentWidget());
        p->hide();
        // Hiding does not unload the window: the same instance, with its bar still at 125, serves
        // the next request.
        QCOMPARE(Forms::progress(), p); // stays loaded for the next use
        QCOMPARE(p->ProgressBar1->value(), 125);
    }
};
LXB_REGISTER_TEST(TestForms);
#include "tst_splash.moc"
