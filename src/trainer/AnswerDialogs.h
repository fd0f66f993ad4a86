#pragma once

#include "shell/Forms.h"

#include <QDialog>
#include <QPoint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The answer window of write mode: the user types the answer over the answer row of the trainer.
// Its result is Wert, the typed text passed once through the character-exception mapping and
// trimmed; a display that ends without OK leaves Wert empty. Its toggle switches the comparison
// with the main part only; the trainer follows it at once (mainOnlyToggled).
class InputFenster : public QDialog {
    Q_OBJECT
public:
    InputFenster();
    void Form_Load() { SetUserInterfaceProperties(); }
    void SetUserInterfaceProperties();

    // Shows the window modal and returns Wert. The toggle starts as `mainOnly` says; `over` is the
    // top left corner of the trainer's answer row on the screen, where the window goes (when the
    // trainer is shown).
    QString ask(bool mainOnly, std::optional<QPoint> over);
    void OK_Click();
    void Command1_Click(); // the special-characters pad
    void Toolbar1_ButtonClick();
    // Places the window over the answer row of the trainer and gives the answer field the focus.
    void Form_Activate();

    QString Wert;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Command1 = nullptr;
    QToolButton* Toolbar1 = nullptr; // its one toggle: compare with the main part only

signals:
    void mainOnlyToggled(bool on);

protected:
    void showEvent(QShowEvent* e) override;
    // Enter held down from the previous answer must not confirm this one unread.
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::optional<QPoint> m_over;
};

// The yes/no question of self-test after the answer is shown. Reply is "Yes" or "No"; closed any
// other way it is "".
class ConfirmDlg : public QDialog {
    Q_OBJECT
public:
    ConfirmDlg();
    void Form_Load() { SetUserInterfaceProperties(); }
    void SetUserInterfaceProperties();
    // Shows the question modal over owner (the trainer) and returns Reply.
    QString ask(QWidget* owner);

    QString Reply;
    QLabel* Label1 = nullptr;
    QPushButton* JaButton = nullptr;
    QPushButton* NeinButton = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

// The error confirmation of write mode: shows the typed and the stored expression. Wert is "Nein"
// when the user says it is no error; "Ja" otherwise, also when the window is closed.
class ConfirmForm : public QDialog {
    Q_OBJECT
public:
    ConfirmForm();
    void Form_Load() { SetUserInterfaceProperties(); }
    void SetUserInterfaceProperties();
    // Shows the typed and the stored expression modal over owner (the trainer) and returns Wert.
    QString ask(QWidget* owner, const QString& typed, const QString& stored);

    QString Wert;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Typed = nullptr;
    QLineEdit* Stored = nullptr;
    QPushButton* Ja = nullptr;
    QPushButton* Nein = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

namespace Forms {
inline InputFenster* inputFenster() {
    return get<InputFenster>();
}
inline ConfirmDlg* confirmDlg() {
    return get<ConfirmDlg>();
}
inline ConfirmForm* confirmForm() {
    return get<ConfirmForm>();
}
} // namespace Forms
