#pragma once

#include "Forms.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog in which the user names the two languages of a new database. It keeps the names last
// typed between uses (OK and Cancel hide it); the caller reads valid, then lang1 and lang2.
class SprachenEingabe : public QDialog {
    Q_OBJECT
public:
    SprachenEingabe();
    void Form_Load();
    void SetUserInterfaceProperties();

    QString lang1;
    QString lang2;
    bool valid = false;   // OK closed the dialog with both names given
    bool bCancel = false; // Cancel or the close box closed it

    // Removes every character that may not stand in a language name (only letters, digits and the
    // Latin-1 letters are allowed), with one message when any was removed. Returns true.
    bool CheckInput(QLineEdit* str);

    // The text without the refused characters.
    static QString filtered(const QString& text);

    void OK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr; // "Help: F1"
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Sprache1 = nullptr;
    QLineEdit* Sprache2 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Escape does nothing in this dialog.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

namespace Forms {
inline SprachenEingabe* sprachenEingabe() {
    return get<SprachenEingabe>();
}
} // namespace Forms
