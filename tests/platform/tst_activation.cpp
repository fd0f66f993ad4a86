/*
 * Checks that the activation service raises its activated and deactivated signals, and runs
 * per-window hooks, only when activation moves from one tracked window to another. Each case
 * builds windows with window() and brings them forward with activate(). A Recorder made after the
 * setup logs only the steps under test. init clears the service's last active window before every
 * case, so a window left over from an earlier case cannot produce a stray deactivate.
 * QtActivations counts Qt's own events to prove that a case in which nothing is logged did
 * exercise activation.
 */
#include "TestMain.h"
#include "platform/Host.h"
#include "platform/widgets/ActivationService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Logs the service's signals as "activate A" / "deactivate B" (by object name).
class Recorder : public QObject {
public:
    // One entry per signal, in the order emitted; cases compare the list whole, so an extra or a
    // missing signal fails.
    QStringList log;
    Recorder() {
        auto& s = ActivationService::instance();
        connect(&s, &ActivationService::activated, this,
                [this](QWidget* w) { log << QStringLiteral("activate ") + w->objectName(); });
        connect(&s, &ActivationService::deactivated, this,
                [this](QWidget* w) { log << QStringLiteral("deactivate ") + w->objectName(); });
    }
};

// Counts the WindowActivate and WindowDeactivate events Qt itself delivers to a window.
class QtActivations : public QObject {
public:
    int activations = 0, deactivations = 0;
    explicit QtActivations(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate)
            ++activations;
        else if (e->type() == QEvent::WindowDeactivate)
            ++deactivations;
        // Returning false lets the event go on to the window, so counting does not change what the
        // service sees.
        return false;
    }
};

// The object name is what Recorder logs; tracked false gives a window the service does not know,
// such as a window of another program.
std::unique_ptr<QWidget> window(const char* name, bool tracked = true) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QLatin1String(name));
    w->resize(200, 100);
    if (tracked)
        ActivationService::instance().track(w.get());
    return w;
}

// Show, raise and activateWindow together ask the platform to make w the active window. Callers
// wrap the result in QVERIFY, so a case stops at once if w never became active instead of
// comparing a log that missed a step.
bool activate(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    // Runs before every case, so each case starts with no last active window.
    void init() { ActivationService::instance().forgetLastActive(); }

    void firstWindowRaisesActivateOnly() {
        auto a = window("A");
        // Made before the first activation, so it logs it; with no last active window there is
        // nothing to deactivate.
        Recorder r;
        QVERIFY(activate(a.get()));
        QCOMPARE(r.log, QStringList({"activate A"}));
        QCOMPARE(ActivationService::instance().lastActive(), a.get());
    }

    void switchingRaisesDeactivateThenActivate() {
        auto a = window("A"), b = window("B");
        QVERIFY(activate(a.get()));
        // Made after A is active, so A's own activation is not in the log; each switch then gives
        // the pair deactivate old, activate new.
        Recorder r;
        QVERIFY(activate(b.get()));
        QVERIFY(activate(a.get()));
        QCOMPARE(r.log, QStringList({"deactivate A", "activate B", "deactivate B", "activate A"}));
    }

    // Qt activates the window again after a message box; the service raises nothing there.
    void messageBoxOverWindowRaisesNothing() {
        auto a = window("A");
        QVERIFY(activate(a.get()));
        QtActivations qt(a.get());
        Recorder r;
        bool boxWasActive = false;
        // The zero timer fires inside the event loop the message box runs. It finds the box, waits
        // until the box is active and presses Return to close it; without it messageBox would
        // block.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxWasActive = QTest::qWaitForWindowActive(box);
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(host().messageBox(QStringLiteral("Saved."), MsgStyle::Information, QStringLiteral("Lexiqo")),
                 MsgAnswer::Ok);
        QVERIFY(boxWasActive);
        // A window manager gives the focus back to A; the offscreen platform leaves that to us.
        QVERIFY(activate(a.get()));
        // An empty log means something only if Qt did send A a deactivate and an activate;
        // otherwise the case would pass without testing anything.
        QVERIFY2(qt.deactivations >= 1 && qt.activations >= 1,
                 "Qt did not deactivate and activate the window again: the case proves nothing");
        QCOMPARE(r.log, QStringList());
    }

    // Untracked windows (a file dialog, a window of another program) are passed over: back to the
    // same window raises nothing, on to another tracked window raises the pair once.
    void untrackedWindowsAreIgnored() {
        auto a = window("A"), b = window("B"), other = window("other", false);
        QVERIFY(activate(a.get()));
        Recorder r;
        // A to other and back to A stays quiet because the untracked window does not replace A as
        // last active; from other on to B, A is still the last tracked window, hence deactivate A.
        QVERIFY(activate(other.get()));
        QVERIFY(activate(a.get()));
        QCOMPARE(r.log, QStringList());
        QVERIFY(activate(other.get()));
        QVERIFY(activate(b.get()));
        QCOMPARE(r.log, QStringList({"deactivate A", "activate B"}));
    }

    void destroyedWindowIsForgotten() {
        auto a = window("A"), b = window("B");
        int hookCalls = 0;
        // The hook is registered while A lives; after A is destroyed, activating B must neither
        // call it nor deactivate A.
        ActivationService::onDeactivate(a.get(), [&] { ++hookCalls; });
        QVERIFY(activate(a.get()));
        QWidget* dead = a.get();
        a.reset();
        // dead is used only as an address here and is never dereferenced.
        QVERIFY(!ActivationService::instance().isTracked(dead));
        QVERIFY(!ActivationService::instance().lastActive());
        Recorder r;
        QVERIFY(activate(b.get()));
        QCOMPARE(r.log, QStringList({"activate B"}));
        QCOMPARE(hookCalls, 0);
    }

    void hooksFollowTheirWindow() {
        auto a = window("A"), b = window("B");
        QStringList calls;
        ActivationService::onActivate(a.get(), [&] { calls << "A on"; });
        ActivationService::onDeactivate(a.get(), [&] { calls << "A off"; });
        ActivationService::onActivate(b.get(), [&] { calls << "B on"; });
        QVERIFY(activate(a.get()));
        QVERIFY(activate(b.get()));
        QCOMPARE(calls, QStringList({"A on", "A off", "B on"}));
        // A child widget registers its window.
        QWidget child(a.get());
        // Tracking a child widget tracks its top-level window, A, not the child itself.
        ActivationService::instance().track(&child);
        QVERIFY(ActivationService::instance().isTracked(a.get()));
        QVERIFY(!ActivationService::instance().isTracked(&child));
    }

    void untrackStopsSignals() {
        auto a = window("A"), b = window("B");
        QVERIFY(activate(a.get()));
        // Untracking the active window also clears the last active window, so activating B gives
        // no deactivate A, and the later return to A gives nothing.
        ActivationService::instance().untrack(a.get());
        QVERIFY(!ActivationService::instance().lastActive());
        Recorder r;
        QVERIFY(activate(b.get()));
        QVERIFY(activate(a.get()));
        QCOMPARE(r.log, QStringList({"activate B"}));
    }
};
LXB_REGISTER_TEST(TestActivation);
#include "tst_activation.moc"
