#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The multi-value editor of one cell of the list (areas, grammatical or functional attributes).
// The left list offers the values of the kind's value list that the cell does not hold, the right
// list holds the cell's values; OK writes the right list back into the list's current cell, each
// item followed by ";", and offers to give the same text to the other rows of a recorded range.
class AddListBox : public QDialog {
    Q_OBJECT
public:
    explicit AddListBox(QWidget* parent = nullptr);

    // The kind of value: "Bereich", "GrammatikalischeAttribute" or "FunktionaleAttribute".
    QString mode;

    // Loads a fresh editor for the list's current cell, shows it modal over the list and unloads it.
    static void zeigeModal(const QString& mode);

    // Fills the two lists from the kind's value list and the current cell (run before showing).
    void Form_Load();
    void SetUserInterfaceProperties();

    // ---- Controls.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr; // "Not Assigned:"
    QListWidget* LbAvailable = nullptr;
    QLabel* Label5 = nullptr; // "Selected or New:"
    QLineEdit* txtSelected = nullptr;
    QPushButton* Add = nullptr;
    QPushButton* Remove = nullptr;
    QLabel* Label3 = nullptr; // "Assigned:"
    QListWidget* LbSelected = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmClose = nullptr;
    QPushButton* OK = nullptr;
    QLabel* Label4 = nullptr; // "Help: F1"

    // ---- Commands (the buttons' actions).
    void Add_Click();
    void Remove_Click();
    void OK_Click();
    void cmClose_Click();
    void cmdFont_Click();

private:
    void LbAvailable_Click(QListWidgetItem* item);
    void LbAvailable_DblClick(QListWidgetItem* item);
    void LbSelected_Click();
    void LbSelected_DblClick();
    void txtSelected_Change();
    void DoSelectedRows();
    // The value-list kind passed to AddToComboBoxes for the mode; empty for an unknown mode.
    QString valueListKind() const;
    void setScrollbars();

    QString resultText;
    bool m_changingLists = false; // the program, not the user, changes the lists
};
