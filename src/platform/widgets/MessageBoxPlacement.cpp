/*
 * Chooses what a message box is centred over and clamps the centred box into the work area;
 * messageBoxAnchor supplies the anchor that centredInside centres on.
 */
#include "MessageBoxPlacement.h"

#include <QWidget>

QRect messageBoxAnchor(const QWidget* active, const QRect& workArea) {
    if (!active || active->property(kMovedAwayProperty).toBool())
        return workArea;
    const QRect frame = active->frameGeometry();
    // A window that is mostly off screen is no place to look for a message.
    const QRect seen = frame.intersected(workArea);
    // Example: an 800-wide frame with only 300 columns inside the work area gives 600 < 800, so
    // the box is centred on the work area.
    if (seen.width() * 2 < frame.width() || seen.height() * 2 < frame.height())
        return workArea;
    return frame;
}

QPoint centredInside(const QSize& box, const QRect& anchor, const QRect& workArea) {
    int x = anchor.x() + (anchor.width() - box.width()) / 2;
    int y = anchor.y() + (anchor.height() - box.height()) / 2;
    // right() + 1 is the exclusive edge; qMax is applied last, so a box wider than the area starts
    // at its left.
    x = qMax(workArea.left(), qMin(x, workArea.right() + 1 - box.width()));
    y = qMax(workArea.top(), qMin(y, workArea.bottom() + 1 - box.height()));
    return {x, y};
}
