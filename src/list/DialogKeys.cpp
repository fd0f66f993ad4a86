/*
 * Routes Enter and Escape pressed in a dialog or its controls to two actions through one event
 * filter. The filter object is a QObject child of the dialog and is destroyed with it.
 */
#include "DialogKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

DialogKeys::DialogKeys(QWidget* dialog, Action onEnter, Action onEscape)
    : QObject(dialog), m_onEnter(std::move(onEnter)), m_onEscape(std::move(onEscape)) {}

void DialogKeys::install(QWidget* dialog, Action onEnter, Action onEscape) {
    auto* keys = new DialogKeys(dialog, std::move(onEnter), std::move(onEscape));
    dialog->installEventFilter(keys);
    // Only the children present now get the filter. A control created later is not routed.
    for (QWidget* w : dialog->findChildren<QWidget*>())
        w->installEventFilter(keys);
}

int DialogKeys::keyAscii(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        return 0;
    }
}

bool DialogKeys::KeyPressDialog(int keyAscii) {
    // A copy: the action may close and delete the dialog, and this router with it.
    Action action;
    if (keyAscii == 13)
        action = m_onEnter;
    else if (keyAscii == 27)
        action = m_onEscape;
    else
        return false;
    if (action)
        action();
    return true;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* e) {
    // Returning true consumes the key, so its target never sees it. Any other key or event type
    // goes on to the default filter.
    if (e->type() == QEvent::KeyPress && KeyPressDialog(keyAscii(static_cast<QKeyEvent*>(e))))
        return true;
    return QObject::eventFilter(watched, e);
}
