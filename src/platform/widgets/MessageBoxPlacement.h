#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a message box goes. The message helper moves the main window off screen while its box
// shows, and a window manager may park that window at the screen's edge, so the box is never
// centred over a window that was moved away.

// A window moved off screen while a message box shows carries this property (true).
inline constexpr char kMovedAwayProperty[] = "lexiqoMovedAway";

// What the box is centred over: the frame of `active` (our active window), unless there is none,
// it was moved away or it lies outside the work area; then the work area itself.
QRect messageBoxAnchor(const QWidget* active, const QRect& workArea);

// Top-left corner of a box of the given size centred over `anchor`, shifted as little as needed to
// lie inside `workArea` (a box larger than the area starts at the area's top-left corner).
QPoint centredInside(const QSize& box, const QRect& anchor, const QRect& workArea);
