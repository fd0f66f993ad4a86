#pragma once

#include "shell/Forms.h"

#include <QDialog>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;

// The relations window of the list's current entry. Shown modal by the list's References command
// and unloaded when it closes, together with the relation dialog. An entry not yet stored has no
// relations: the window then says so and closes again.
//
// Delete and Change act on the marked row (MarkeZeile), which the arrow keys do not move; each
// relation row keeps the rowid of its Referenzen row in a hidden column, so that exactly that row
// is deleted or retyped, also when the pair has a case twin of the type.
class Relationen : public QDialog {
    Q_OBJECT
public:
    enum Column { ColMarke = 0, ColTyp = 1, ColLang1 = 2, ColLang2 = 3, ColPartner = 4, ColRowid = 5 };

    Relationen();
    void Form_Load();

    // Loads the window and shows it modal; it is unloaded afterwards.
    static void zeigeModal();

    // The entry whose relations the window shows; 0 when it closed at load.
    qint32 entryId() const { return m_id; }

    // Adds the relation with the partner entry, the type and its Referenzen rowid in the next free
    // row; the grid's current row is put back. False (after the message) when the partner is gone.
    bool AddOneRow(qint64 partner, const QString& typ, qint64 rowid);
    bool AktualisiereListe();
    void LeereZeilenNachHinten();
    void ExtendRow();
    void MakeStdNumRows();
    void ResetMarke();
    void SetUserInterfaceProperties();
    // Column widths from the grid's present width and the types listed; run again whenever the
    // width changes.
    void fitColumns();

    void Add_Click();
    void Change_Click();
    void Delete_Click();

    bool RelationNeu = true; // read by the relation dialog
    int MarkeZeile = -1;     // -1 none since load, 0 none after a reset or removal, else the marked row
    int AnzahlRelationen = 0;
    int StdNumRows = 6;
    bool KopfzeileGeklickt = false;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr; // "References for:"
    QLabel* Label2 = nullptr; // the entry's language-1 expression
    QLabel* Label3 = nullptr; // the entry's language-2 expression
    QLabel* Label4 = nullptr; // instructions
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Add = nullptr;
    QPushButton* Change = nullptr;
    QPushButton* Delete = nullptr;
    QPushButton* OK = nullptr;

private:
    void MarkiereZeile();
    void MSFlexGrid1_MouseDown();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_MouseMove(int y);
    void setMarkButtons(bool on);

    qint32 m_id = 0;
    bool m_closedAtLoad = false;
};

namespace Forms {
inline Relationen* relationen() {
    return get<Relationen>();
}
} // namespace Forms
