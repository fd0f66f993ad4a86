#pragma once

#include "shell/Forms.h"

#include <QDialog>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The relation dialog: creates a relation between the list's current entry and a partner picked in
// a grid of all other entries, or changes the type of the relation marked in the relations window.
// Its Close button only hides it; the relations window unloads it. Create takes the partner from
// the marked row (MarkeZeile) of the partner grid, Change the relation from the relations window's
// marked row.
class NeueRelation : public QDialog {
    Q_OBJECT
public:
    enum Column { ColMarke = 0, ColLang1 = 1, ColLang2 = 2, ColId = 3 };

    NeueRelation();
    void Form_Load();

    void checkComboValue();
    bool CreateRelation();
    bool ChangeRelation();
    void SortGrid();
    void SetzeMarke();
    void InitialisiereComboxBox();
    void AddToCombo(const QString& str);
    void InitialisiereFlexGrid();
    // Column widths from the partner grid's present width; run again whenever that width changes.
    void fitColumns();
    void SetAsChange();
    void SetAsCreate();
    void Set2ndVoc();
    void AddTypToCombo();
    void ResetMarke();
    void SetUserInterfaceProperties();
    void Command1_Click();
    void cmdSuchen_Click();

    int MarkeZeile = -1;
    bool GridGefuellt = false;
    QString AlterTyp;
    bool KopfzeileGeklickt = false;

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr; // Create or Change
    QPushButton* Command2 = nullptr; // Close
    QPushButton* cmdSuchen = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;

private:
    void Combo1_Change();
    void MSFlexGrid1_MouseDown();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_MouseMove(int y);
    void Form_Activate();
    bool createMode() const;
    qint64 entryId() const;

    QWidget* m_partnerPanel = nullptr;
    int m_stdHoehe = 0; // the height with the partner grid (which is out of sight in change mode), taken
                        // at load
};

namespace Forms {
inline NeueRelation* neueRelation() {
    return get<NeueRelation>();
}
} // namespace Forms
