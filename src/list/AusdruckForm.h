#pragma once

#include "shell/Forms.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog in which the user types one synonym as four parts. The opener presets the four
// boxes, shows it modal and then reads valid and, when valid is true, the four trimmed parts. It is
// loaded on first use and only hidden afterwards; closing empties the boxes.
class AusdruckForm : public QDialog {
    Q_OBJECT
public:
    AusdruckForm();
    void Form_Load();
    void SetUserInterfaceProperties();

    // Hides the dialog (ending its modal display) and empties the four boxes.
    void CloseForm();
    // Shows the dialog modal. valid is false afterwards unless OK closed it.
    void zeigeModal();

    // The result, set by OK: the parts trimmed of leading and trailing blanks. valid is true when
    // OK closed the dialog with at least one part not empty; after Cancel the parts keep the values
    // of the last OK.
    QString Prefix;
    QString Main;
    QString Suffix;
    QString Kommentar;
    bool valid = false;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtPrefix;
    QLineEdit* txtMain;
    QLineEdit* txtSuffix;
    QLineEdit* txtComment;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdFont;

public slots:
    // Escape and the close box cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFont_Click();
    // Enter performs OK, Escape Cancel.
    bool KeyPressDialog(int keyAscii);

    bool m_closed = true; // CloseForm ran since the dialog was last shown
};

namespace Forms {
inline AusdruckForm* ausdruckForm() {
    return get<AusdruckForm>();
}
} // namespace Forms
