#pragma once

#include "shell/Forms.h"

#include <QDialog>
#include <QString>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The grid search: a small modal window that finds, while the user types, the first row whose
// expression in the chosen language begins with the typed text (case ignored), scrolls it to the
// top and marks it. The opener sets mode ("Liste": the vocabulary list's grid) before the load.
class frmSuchen : public QDialog {
    Q_OBJECT
public:
    frmSuchen();

    // Opens the window modal in the given mode and unloads it when it closes.
    static void zeige(const QString& mode);

    // The load, run once the opener has set mode.
    void Laden();
    void SetUserInterfaceProperties();

    QString mode;
    QRadioButton* Option1 = nullptr; // language 1
    QRadioButton* Option2 = nullptr; // language 2
    QLineEdit* txtAusdruck = nullptr;
    QLabel* lblNicht = nullptr;      // "Not found"
    QPushButton* Command1 = nullptr; // Close

private:
    // The searched grid of the mode; nullptr for a mode without one.
    FlexGrid* grid() const;
    void Form_Activate();
    void Option_Click(bool first);
    void txtAusdruck_Change();
    // Marks the current row of the searched grid and repaints its window.
    void markAndRepaint();
};
