#pragma once

#include <QWidget>

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Tab 3 of the options window: the character-exception pairs in a grid, added and removed here and
// stored by the window's Apply. At most ten pairs, as many as the answer checking reads back.
// Each box holds one character (one code point, also outside the BMP).
class ExceptionPairsEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxPairs = 10;

    explicit ExceptionPairsEditor(QWidget* parent);
    void SetUserInterfaceProperties();

    // Merges the main window's pairs into the grid (a pair already there is not added again).
    void PrepareExceptionsOptions();
    // Rewrites the settings section "Exceptions" from the grid.
    void SetExceptions();
    // Column widths and the marked row, once the grid has its size.
    void finishLoad();

    void Add_Click();
    void Remove_Click();
    void MSFlexGrid1_Click();
    void AddRemoveToUI();

    // The number of pairs shown (the hidden empty row is none).
    int pairCount() const;

    QGroupBox* fraSample3 = nullptr;
    QLabel* Erklaerung_Zeichen = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Add = nullptr;
    QPushButton* Remove = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void setColumnWidths();
    void MarkiereZeile();
    bool hiddenRow() const; // the one row left after the last pair was removed
    int rowOf(const QString& left, const QString& right) const; // -1 when no pair matches
    QString andWord() const;

    int MarkierteZeile = -1;
    int ZeilenHoehe = 0;
};

// The decimal text of i without blanks ("12", "-3").
QString MyItoS(int i);
