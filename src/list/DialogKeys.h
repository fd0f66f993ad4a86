#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// The Enter and Escape keys of a small dialog: a key pressed in the window or in any of its controls
// goes to the one key handler KeyPressDialog, where Enter runs the dialog's OK action and Escape its
// Cancel action. The key then ends there, so that neither the default button, a list's activation
// nor the dialog's own Escape acts on it a second time: one key press acts once.
class DialogKeys : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // Routes the keys of dialog and of every widget it holds at this time (so install after making
    // the controls). The router is owned by dialog.
    static void install(QWidget* dialog, Action onEnter, Action onEscape);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    DialogKeys(QWidget* dialog, Action onEnter, Action onEscape);

    // The key code KeyPressDialog takes: 13 for Return and keypad Enter, 27 for Escape, else 0.
    static int keyAscii(const QKeyEvent* e);
    // Enter (13) runs the OK action, Escape (27) the Cancel action; true when the key was one of them.
    bool KeyPressDialog(int keyAscii);

    Action m_onEnter;
    Action m_onEscape;
};
