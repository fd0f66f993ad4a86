#pragma once

#include <QCursor>
#include <optional>

class QWidget;

// The busy mouse pointer of one window. Each user keeps its own instance.
class clsCursor {
public:
    // Remembers the application-wide pointer and shows the hourglass over the window.
    void SetCursorToBusy(QWidget* frm);
    // Gives the window the pointer remembered by SetCursorToBusy of this instance.
    void RestoreCursor(QWidget* frm);

private:
    std::optional<QCursor> m_saved; // empty: the default pointer
};
