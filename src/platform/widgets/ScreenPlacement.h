#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of ours that the program places itself may go: inside the screen's work area.
namespace ScreenPlacement {

// wanted moved, never resized, by as little as it takes to lie inside available. A rectangle wider
// or taller than available is aligned with available's left or top edge, so that its title bar
// and its first controls stay reachable. An empty available leaves wanted as it is.
QRect keepOnScreen(const QRect& wanted, const QRect& available);

// The position to give QWidget::move so that a window's frame starts at frameTopLeft, or as near to
// it as available allows with the whole window, frame included, inside it. frame: the widths of the
// window's frame; clientPlaced: Qt will put the window's client area, not its frame, at the position.
QPoint moveTarget(const QPoint& frameTopLeft, const QSize& clientSize, const QMargins& frame,
                  bool clientPlaced, const QRect& available);

// Moves the top-level window w so that its frame's top-left corner is at topLeft, or as near to it
// as the work area of the host's screen allows with the whole window, frame included, inside it;
// the same on every display. Before the window system framed the window its frame is not known;
// the frame of another shown window of ours stands in for it.
void moveOnScreen(QWidget* w, const QPoint& topLeft);

// The size of the top-level window w with its frame; before the window system framed w, with the
// frame of another shown window of ours.
QSize framedSize(const QWidget* w);

// Moves the top-level window w so that it, frame included, is centred over anchor (another window's
// frame or the work area), as far as the work area allows; the same on every display.
void centreOver(QWidget* w, const QRect& anchor);

} // namespace ScreenPlacement
