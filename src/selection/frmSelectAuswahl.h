#pragma once

#include "shell/Forms.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The lesson picker: offers the lesson box's names and takes a chosen or typed name. OK writes
// the name into the selection window's lesson box, which loads a stored lesson at once; closing it
// any other way writes nothing. Unloaded when it closes.
class frmSelectAuswahl : public QDialog {
    Q_OBJECT
public:
    frmSelectAuswahl();
    void Form_Load();
    void SetUserInterfaceProperties();
    // Shows the picker modal and hands the chosen name to the selection window.
    static void zeige();

    void cmdClose_Click();
    // The name taken by OK (set when the picker was closed with OK).
    QString chosen;

    QComboBox* Combo1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

private:
    void Combo1_Change();
};

namespace Forms {
inline frmSelectAuswahl* selectAuswahl() {
    return get<frmSelectAuswahl>();
}
} // namespace Forms
