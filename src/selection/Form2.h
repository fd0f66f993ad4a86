#pragma once

#include "shell/Forms.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QStatusBar;

// The selection window: criteria over all fields and the search that fills the vocabulary list.
// Loaded hidden at start-up and kept for the whole run.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2();
    void Form_Load();
    void SetUserInterfaceProperties();

    // True when the criteria or the data changed since the last search.
    bool Changes = true;

    // Resets the window for a newly opened database: lesson names, criteria, Changes True and
    // "0 entries selected".
    void initialisiere();
    // Empties and refills the six pairs of value lists from their sources (the value lists shared
    // with the vocabulary list and the relation types).
    void InitialisiereSelectionboxes();
    // Empties the vocabulary list to its header row and writes its headers and layout.
    void initialisiereListe();

    QGroupBox* Language1Frame;
    QGroupBox* Language2Frame;

    // Value lists shared with the vocabulary list (hidden): word classes, areas, sources. They show
    // the list window's lists of the same kind, so both windows always offer the same entries.
    QComboBox* WortartBox;
    QComboBox* BereichBox;
    QComboBox* QuelleBox;
    // Names of the stored selections.
    QComboBox* cmbName;

    // Pairs of lists: values not searched for (Links) and searched for (Rechts).
    QListWidget* lstWortartLinks;
    QListWidget* lstWortartRechts;
    QListWidget* lstGrammatikalischLinks;
    QListWidget* lstGrammatikalischRechts;
    QListWidget* lstFunktionalLinks;
    QListWidget* lstFunktionalRechts;
    QListWidget* lstBereichLinks;
    QListWidget* lstBereichRechts;
    QListWidget* lstQuelleLinks;
    QListWidget* lstQuelleRechts;
    QListWidget* lstReferenzenLinks;
    QListWidget* lstReferenzenRechts;

    QStatusBar* StatusBar1;

private:
    // Gives the three shared boxes the list window's lists (once).
    void shareValueLists();
    bool m_shared = false;
};

namespace Forms {
inline Form2* form2() {
    return get<Form2>();
}
} // namespace Forms
