#include "ScreenPlacement.h"

#include "platform/Host.h"

#include <QApplication>
#include <QMargins>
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

// The widths of the frame around the client area of a top-level window, as far as the window
// system has told them: null before it framed the window.
QMargins ownFrame(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// w's frame, or before the window system framed w the frame of another shown top-level window of
// ours, whose title bar and borders look the same. A maximised or full-screen window stands in
// only when there is no other: window managers take its borders away.
QMargins frameOf(const QWidget* w) {
    const QMargins own = ownFrame(w);
    if (!own.isNull() || (w->windowFlags() & Qt::FramelessWindowHint))
        return own;
    QMargins filling;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == w || !other->isVisible())
            continue;
        // Its bottom edge may carry a resize handle that another window has not: taken as thin as
        // its sides.
        const QMargins m = ownFrame(other);
        if (m.isNull())
            continue;
        const QMargins frame(m.left(), m.top(), m.right(), m.right());
        if (!(other->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return frame;
        if (filling.isNull())
            filling = frame;
    }
    return filling.isNull() ? own : filling;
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

QPoint moveTarget(const QPoint& frameTopLeft, const QSize& clientSize, const QMargins& frame,
                  bool clientPlaced, const QRect& available) {
    const QPoint at = keepOnScreen(QRect(frameTopLeft, clientSize.grownBy(frame)), available).topLeft();
    return clientPlaced ? at + QPoint(frame.left(), frame.top()) : at;
}

void moveOnScreen(QWidget* w, const QPoint& topLeft) {
    if (!w)
        return;
    // Qt takes the position as the frame's once the window system framed the window, and also before
    // the window exists (it then asks for the frame to go there); in between, when the window exists
    // but was never framed (as in its first show event), it puts the client area there.
    const bool framed = !ownFrame(w).isNull();
    const bool clientPlaced = !framed && w->testAttribute(Qt::WA_WState_Created);
    w->move(moveTarget(topLeft, w->size(), frameOf(w), clientPlaced, host().screenWorkArea()));
}

QSize framedSize(const QWidget* w) {
    return w->size().grownBy(frameOf(w));
}

void centreOver(QWidget* w, const QRect& anchor) {
    if (!w)
        return;
    const QSize outer = framedSize(w);
    moveOnScreen(w, QPoint(anchor.x() + (anchor.width() - outer.width()) / 2,
                           anchor.y() + (anchor.height() - outer.height()) / 2));
}

} // namespace ScreenPlacement
