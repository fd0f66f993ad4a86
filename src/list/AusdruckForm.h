#pragma once

#include "PartBoxes.h"
#include "shell/Forms.h"

#include <QDialog>
#include <QString>

class QPushButton;

// The small dialog in which the user types one synonym as four parts. The opener presets the four
// boxes, shows it modal and then reads valid and, when valid is true, the four trimmed parts. It is
// loaded on first use and only hidden afterwards; closing empties the boxes.
class AusdruckForm : public QDialog, public PartBoxes {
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

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdFont = nullptr;

public slots:
    // Escape and the close box cancel.
    void reject() override;

private:
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFont_Click();

    bool m_closed = true; // CloseForm ran since the dialog was last shown
};

namespace Forms {
inline AusdruckForm* ausdruckForm() {
    return get<AusdruckForm>();
}
} // namespace Forms
