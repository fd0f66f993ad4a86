#pragma once

#include <QString>

class QComboBox;
class QListWidget;

// The list-box procedures of the selection window's value-list pairs. A list marked sorted
// (setSortedList) puts every added item at its place in the program's text order (without case);
// an unsorted one appends it. Texts compare exactly, case included.
namespace LstFkt {

void setSortedList(QListWidget* list, bool sorted);
bool isSortedList(const QListWidget* list);
// Adds an item (at its sorted place when the list is sorted); returns its row.
int addItem(QListWidget* list, const QString& text);

// Makes the horizontal scroll range of the list fit its widest item, so that a scroll bar shows
// exactly while an item is wider than the list.
void SetScrollbarToListbox(QListWidget* list);
void ClearListboxPair(QListWidget* first, QListWidget* second);
void ClearListbox(QListWidget* list);
// Appends every item of the source, in its order; the destination is not emptied first.
void CopyListbox(const QComboBox* source, QListWidget* destination);
void CopyListbox(const QListWidget* source, QListWidget* destination);
// Moves the selected item of source to destination and selects it there; nothing without a
// selection. The source is left without a selection.
void MoveSelectedItem(QListWidget* source, QListWidget* destination);
// Selects the first item equal to text; nothing when there is none.
void SelectItem(const QString& text, QListWidget* list);
bool IsInListbox(const QListWidget* list, const QString& text);

// Offers a value typed into the vocabulary list to the selection window: trimmed (written back),
// and added to the "do not search for" list of its kind ("Wortart", "Grammatikalisch",
// "Funktionales", "Bereich", "Quelle", "Referenzen") unless either list of the pair holds it.
// An empty value or another kind does nothing.
void AddToSelectionboxes(QString& value, const QString& kind);

} // namespace LstFkt

// The relation types offered to the user: the predefined ones (the two meaning types once per
// language name) and every type stored in the database, each once (exactly equal texts; texts
// that differ in case are different types), in the control's sorted order. Without an open
// database the control is left as it is.
void AddAllReferenzartenToCtrl(QListWidget* ctrl);
void AddAllReferenzartenToCtrl(QComboBox* ctrl);
// Trims text (written back) and adds it to the sorted control unless it is empty or an exactly
// equal item is there.
void AddUniqueItem(QString& text, QListWidget* ctrl);
void AddUniqueItem(QString& text, QComboBox* ctrl);
