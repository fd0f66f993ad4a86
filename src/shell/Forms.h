#pragma once

#include <QPointer>
#include <QWidget>

// The registry of the program's windows. Each window is a single instance created on first use:
// Forms::get<W>() constructs it, registers it and then runs its Form_Load() (when W has one), so
// that a load which reaches back to its own window finds the instance instead of making a second.
//
// A window adds its accessor with one line at the end of its own header, e.g.
//     namespace Forms { inline Liste* liste() { return get<Liste>(); } }
namespace Forms {

namespace detail {
template <class W> QPointer<W>& slot() {
    static QPointer<W> p;
    return p;
}
template <class W> void clearSlot() {
    slot<W>().clear();
}
// Remembers a created window for unload() and reset().
void track(QWidget* w, void (*clear)());
} // namespace detail

// The window if it is loaded, else nullptr; never creates it.
template <class W> W* loaded() {
    return detail::slot<W>().data();
}

// The window, created and loaded on first use.
template <class W> W* get() {
    QPointer<W>& p = detail::slot<W>();
    if (!p) {
        W* w = new W();
        p = w;
        detail::track(w, &detail::clearSlot<W>);
        if constexpr (requires { w->Form_Load(); })
            w->Form_Load();
    }
    return p.data();
}

// Unloads a window: it leaves the registry at once (the next get() makes a fresh one), is hidden
// and is deleted when control returns to the event loop, so a window may unload itself from its
// own event handlers.
void unload(QWidget* w);
template <class W> void unload() {
    if (W* w = loaded<W>())
        unload(w);
}

// Deletes every window at once, newest first, and any window still waiting for its deletion.
// Tests call it between cases; the program calls it at its end.
void reset();

} // namespace Forms
