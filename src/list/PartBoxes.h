#pragma once

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// The four part boxes of an expression, Prefix, Main Part, Suffix and Comment, each under its label,
// shared by the expression dialog and the synonym dialog: the labels stand in row 0 and the boxes in
// row 1 of the dialog's grid, so that the boxes of both dialogs have the same places and widths. The
// user types at most 50 characters into a box.
class PartBoxes {
public:
    QLabel* Label1 = nullptr; // "Prefix"
    QLabel* Label2 = nullptr; // "Main Part"
    QLabel* Label3 = nullptr; // "Suffix"
    QLabel* Label4 = nullptr; // "Comment"
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtMain = nullptr;
    QLineEdit* txtSuffix = nullptr;
    QLineEdit* txtComment = nullptr;

protected:
    // Makes the labels and boxes as children of dialog, in the tab order prefix, main part, suffix,
    // comment, and the grid that holds them; the dialog adds its
    // further rows to partGrid and puts it into its layout.
    explicit PartBoxes(QWidget* dialog);
    ~PartBoxes() = default;

    // Names the labels in the interface language; the dialog's SetUserInterfaceProperties calls it.
    void setPartTexts();
    // Empties the four boxes.
    void clearParts();

    QGridLayout* partGrid = nullptr;
};
