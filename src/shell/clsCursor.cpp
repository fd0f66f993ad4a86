/*
 * Shows the wait pointer over one window and later puts back the application-wide override pointer
 * that was in force when it started.
 */
#include "clsCursor.h"

#include <QGuiApplication>
#include <QWidget>

void clsCursor::SetCursorToBusy(QWidget* frm) {
    const QCursor* app = QGuiApplication::overrideCursor();
    m_saved = app ? std::optional<QCursor>(*app) : std::nullopt;
    if (frm)
        frm->setCursor(Qt::WaitCursor);
}

void clsCursor::RestoreCursor(QWidget* frm) {
    if (!frm)
        return;
    if (m_saved)
        frm->setCursor(*m_saved);
    else
        frm->unsetCursor();
}
