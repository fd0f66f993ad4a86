#pragma once

#include "PartBoxes.h"
#include "SynonymList.h"
#include "shell/Forms.h"

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

// The expression dialog of one language side of the list's current row, with its synonyms. The
// list fills the four part boxes, places the dialog and shows it modal; OK hands the parts back to
// the list, which writes them into the row. The synonyms of the entry's side are edited in a panel
// that opens below the boxes, and each change there is written to the database at once. The
// dialog unloads whenever it closes, so every opening starts fresh and collapsed.
class frmVokabelEingabe : public QDialog, public PartBoxes {
    Q_OBJECT
public:
    frmVokabelEingabe();
    void Form_Load();

    // Empties the four boxes and closes the synonym panel.
    void initializeForm();
    // Reads the entry ID and side of the list's current cell, offers to save a row not yet stored,
    // and fills the synonym list. False when the user declines to save or the save fails (Apply
    // has reported it). Errors pass.
    bool InitSynonymeList();
    // Enables Change and Delete while a synonym is selected; fits the list's scroll range.
    void ConditionToUI();
    void SetUserInterfaceProperties();

    // Shows the loaded dialog modal, owned by the list; it unloads itself when it closes.
    void zeigeModal();

    // The synonyms shown, item i of lstSynonyme being synonyms()[i].
    const QList<Synonym>& synonyms() const { return m_synonyme.items(); }
    bool synonymeOffen() const { return SynonymeOffen; }

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmdSynonyme = nullptr;
    QWidget* fraSynonyme = nullptr; // the panel: heading, list and its three buttons
    QLabel* lblSynonyme = nullptr;
    QListWidget* lstSynonyme = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdDelete = nullptr;

public slots:
    // Escape and the close box cancel.
    void reject() override;

private:
    void Form_Activate();
    void Form_Unload();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdFont_Click();
    void cmdSynonyme_Click();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();
    void lstSynonyme_DblClick();

    void showPanel(bool open);
    // Shows the synonym dialog over the panel with the given parts; true when it returned a synonym.
    bool runAusdruckForm(const Synonym& preset, Synonym& result);
    // Rewrites lstSynonyme from the records and selects item select (none when out of range).
    void showSynonyms(int select);
    // After a failed write: the message, then the list as the database now holds it, with the
    // synonym of key keepSelected selected if it is still there.
    void synonymWriteFailed(qint64 keepSelected);

    QString VokabelID; // text of the ID cell of the edited row
    QString SpracheNr; // "1" or "2"
    bool SynonymeOffen = false;
    SynonymList m_synonyme;
};

namespace Forms {
inline frmVokabelEingabe* vokabelEingabe() {
    return get<frmVokabelEingabe>();
}
} // namespace Forms
