/*
 * Keeps the registry behind Forms::get: each created window is stored with the function that
 * clears its accessor slot. unload() and reset() clear that slot before the window goes, so the
 * next get() builds a fresh window.
 */
#include "Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <vector>

namespace {
struct Entry {
    QPointer<QWidget> widget;
    void (*clear)();
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
} // namespace

void Forms::detail::track(QWidget* w, void (*clear)()) {
    auto& e = entries();
    // Drop entries of windows deleted by other means.
    std::erase_if(e, [](const Entry& x) { return x.widget.isNull(); });
    e.push_back({w, clear});
}

void Forms::unload(QWidget* w) {
    if (!w)
        return;
    auto& e = entries();
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (it->widget == w) {
            it->clear();
            e.erase(it);
            break;
        }
    }
    w->hide();
    w->deleteLater();
}

void Forms::reset() {
    auto& e = entries();
    while (!e.empty()) {
        // The entry leaves the vector before its window is deleted, so each pass shrinks the
        // vector by one.
        Entry last = e.back();
        e.pop_back();
        last.clear();
        delete last.widget.data();
    }
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
