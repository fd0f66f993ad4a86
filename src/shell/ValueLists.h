#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The value lists that the list window and the selection window offer (word classes, areas,
// sources, grammatical and functional attributes, lesson names). The lists of one kind stay alike
// in both windows, sorted in the program's text order and free of duplicates. The main window's
// ClearComboBoxes and AddToComboBoxes delegate here.
namespace ValueLists {

// Empties the lists of a kind ("Wortart", "Bereich", "Quelle", "GrammatikalischBox",
// "FunktionalesBox"). Any other kind is reported ("Error in ClearComboBoxes!") and gives false.
bool ClearComboBoxes(const QString& Typ);

// Adds the trimmed value (written back into str) to the lists of a kind ("Wortart", "Bereich",
// "Quelle", "Grammatikalisch", "Funktionales", "Auswahl") unless it is empty or already there
// (compared exactly, case included), then removes neighbouring exact duplicates. An unknown kind
// throws the silent error 19001. "Auswahl" also makes the value the lesson box's text.
void AddToComboBoxes(QString& str, const QString& Typ);

// The same for many values at once, with the result of adding them one by one.
void AddAllToComboBoxes(const QStringList& values, const QString& Typ);

// Inserts text where the program's text order puts it (after entries that sort equal) and returns
// its position.
int insertSorted(QComboBox* box, const QString& text);

// The entries of a box, in order.
QStringList items(const QComboBox* box);

} // namespace ValueLists
