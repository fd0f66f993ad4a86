#pragma once

#include "list/ListColumns.h"
#include "shell/Forms.h"

#include <QDialog>
#include <QList>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

// The options window. Four tabs; the fourth holds the ten check boxes of the list's optional
// columns, which the list reads and toggles also while the window is not shown (the first use
// loads it hidden, and the load fills the boxes from the settings section "List").
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions();
    void Form_Load();
    void SetUserInterfaceProperties();

    // Ticks or clears the ten column boxes from the settings section "List".
    void SetListColVisibility();
    // Writes the ten column boxes into the section "List" ("1" ticked, "0" cleared).
    void SaveColsSettings();
    // Copies the options into their users: the list's columns, then the section "List".
    void SetOptions();

    // Selects tab n (0-based): shows and enables its panel, hides and disables the others.
    void selectTab(int n);

    QTabBar* tbsOptions;
    QStackedWidget* picStack;
    QList<QWidget*> picOptions; // the panels of the four tabs
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;
    QLabel* Label3; // "Help: F1"

    // Tab 4, the list columns.
    QGroupBox* Frame2;
    QLabel* Label4;
    QCheckBox* chkWortart;
    QCheckBox* chkGrammatikalischeAttribute;
    QCheckBox* chkFunktionaleAttribute;
    QCheckBox* chkBereich;
    QCheckBox* chkBeispielsatz;
    QCheckBox* chkZusatzinfo;
    QCheckBox* chkQuelle;
    QCheckBox* chkEingabedatum;
    QCheckBox* chkAenderungsdatum;
    QCheckBox* chkScore;

    // The ten boxes in the order of kOptionalColumns; a box's value is 0 cleared, 1 ticked,
    // 2 greyed.
    std::array<QCheckBox*, 10> columnBoxes() const;
    QCheckBox* columnBox(int col) const;
    static int value(const QCheckBox* box);
    static void setValue(QCheckBox* box, int v);
    ColumnStates columnStates() const;

    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
};

namespace Forms {
inline ::frmOptions* frmOptions() {
    return get<::frmOptions>();
}
} // namespace Forms
