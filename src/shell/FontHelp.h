#pragma once

#include "shell/Forms.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The special-characters pad: one button per accented or special Latin letter a keyboard may lack.
// A button shows its character and puts it on the clipboard; the user pastes it where it is needed.
class FontHelp : public QDialog {
    Q_OBJECT
public:
    FontHelp();
    void Form_Load();
    void SetUserInterfaceProperties();
    void AddToActive(const QString& str);
    // Unloads the pad; the next opening starts with an empty Text1.
    void Command9_Click();

    // Shows the pad beside the main window, the list and the selection window (modeless).
    static void zeige();
    // Shows the pad from a dialog: a pad already shown is unloaded first, then it runs modal, over
    // owner when one is given.
    static void zeigeModal(QWidget* owner = nullptr);

    QPlainTextEdit* Text2 = nullptr; // help text
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;      // the last character chosen
    QPushButton* Command9 = nullptr; // "Close"
    // The 64 character buttons in grid order, row by row (Command1..Command8, Command10..Command65).
    QList<QPushButton*> characterButtons;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

namespace Forms {
inline FontHelp* fontHelp() {
    return get<FontHelp>();
}
} // namespace Forms
