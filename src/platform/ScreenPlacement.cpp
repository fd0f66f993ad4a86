#include "ScreenPlacement.h"

#include "Host.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace {

// One axis: the start moved so that [start, start + length) lies inside [lo, lo + room), or at lo
// when it is longer than the room.
int keepInside(int start, int length, int lo, int room) {
    if (length >= room)
        return lo;
    return std::clamp(start, lo, lo + room - length);
}

// The size of w with its window frame: its own once the window system framed it, else its client
// size with the frame of another shown top-level window of ours.
QSize frameSize(const QWidget* w) {
    const QSize own = w->frameGeometry().size();
    if (own != w->size())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == w || !other->isVisible())
            continue;
        const QSize extra = other->frameGeometry().size() - other->size();
        if (extra.width() > 0 || extra.height() > 0)
            return w->size() + extra;
    }
    return own;
}

} // namespace

namespace ScreenPlacement {

QRect keepOnScreen(const QRect& wanted, const QRect& available) {
    if (available.isEmpty())
        return wanted;
    return {QPoint(keepInside(wanted.x(), wanted.width(), available.x(), available.width()),
                   keepInside(wanted.y(), wanted.height(), available.y(), available.height())),
            wanted.size()};
}

void moveOnScreen(QWidget* w, const QPoint& topLeft) {
    if (!w)
        return;
    w->move(keepOnScreen(QRect(topLeft, frameSize(w)), host().screenWorkArea()).topLeft());
}

} // namespace ScreenPlacement
