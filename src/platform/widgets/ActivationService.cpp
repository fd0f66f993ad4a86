#include "ActivationService.h"

#include <QEvent>
#include <QWidget>

ActivationService& ActivationService::instance() {
    static ActivationService s;
    return s;
}

void ActivationService::track(QWidget* w) {
    if (!w)
        return;
    w = w->window();
    if (m_tracked.contains(w))
        return;
    m_tracked.insert(w);
    w->installEventFilter(this);
    // The QObject form of the signal still fires at the very end of the destructor, when the
    // widget parts are gone: only the pointer value is used.
    connect(w, &QObject::destroyed, this, &ActivationService::forget);
}

void ActivationService::untrack(QWidget* w) {
    if (!w)
        return;
    w = w->window();
    if (!m_tracked.remove(w))
        return;
    w->removeEventFilter(this);
    disconnect(w, &QObject::destroyed, this, &ActivationService::forget);
    if (m_last == w)
        m_last = nullptr;
}

bool ActivationService::isTracked(const QWidget* w) const {
    return w && m_tracked.contains(w);
}

void ActivationService::onActivate(QWidget* window, std::function<void()> f) {
    instance().track(window);
    QWidget* top = window->window();
    connect(&instance(), &ActivationService::activated, top, [top, f = std::move(f)](QWidget* w) {
        if (w == top)
            f();
    });
}

void ActivationService::onDeactivate(QWidget* window, std::function<void()> f) {
    instance().track(window);
    QWidget* top = window->window();
    connect(&instance(), &ActivationService::deactivated, top, [top, f = std::move(f)](QWidget* w) {
        if (w == top)
            f();
    });
}

bool ActivationService::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::WindowActivate && m_tracked.contains(watched))
        windowActivated(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, e);
}

void ActivationService::windowActivated(QWidget* w) {
    if (w == m_last)
        return; // back from a message box, a file dialog or another application
    QWidget* old = m_last;
    m_last = w;
    if (old)
        emit deactivated(old);
    // A Deactivate handler may have moved on to yet another window; then that one is announced.
    if (m_last == w)
        emit activated(w);
}

void ActivationService::forget(QObject* o) {
    m_tracked.remove(o);
    if (m_last == o)
        m_last = nullptr;
}
