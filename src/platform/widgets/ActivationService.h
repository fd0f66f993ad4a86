#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QWidget;

// Raises Activate and Deactivate only when the focus moves from one of our own top-level windows to
// another: that is what the windows' Activate logic expects. Qt sends WindowActivate whenever a window gets
// the focus back, after every message box and file dialog too; windows hook their Activate logic here
// instead.
//
// Windows register with track(); a window is forgotten when it is destroyed (no Deactivate then).
// When a tracked window becomes active and it is not the tracked window that was active last, the
// service emits deactivated(last) (if there was one) and then activated(window). Untracked windows
// (message boxes, file dialogs, other applications, no active window) are ignored, so returning
// from a message box to the same window raises nothing.
class ActivationService : public QObject {
    Q_OBJECT
public:
    static ActivationService& instance();

    // Registers the top-level window of w; registering twice does nothing.
    void track(QWidget* w);
    void untrack(QWidget* w);
    bool isTracked(const QWidget* w) const;
    // The tracked window that was activated last (nullptr when none, or it was destroyed).
    QWidget* lastActive() const { return m_last; }
    // Forgets the last active window, so that the next tracked window to be activated raises
    // Activate only (tests start each case so).
    void forgetLastActive() { m_last = nullptr; }

    // Tracks the window and calls f each time the window is activated / deactivated. The hook is
    // dropped with the window.
    static void onActivate(QWidget* window, std::function<void()> f);
    static void onDeactivate(QWidget* window, std::function<void()> f);

signals:
    void activated(QWidget* window);
    void deactivated(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ActivationService() = default;
    void windowActivated(QWidget* w);
    void forget(QObject* o);

    QSet<const QObject*> m_tracked;
    QWidget* m_last = nullptr; // compared only; cleared when that window is destroyed
};
