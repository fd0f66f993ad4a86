#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// Rules of the vocabulary list that need no window: sort keys, the grid search's match, the
// enabling of the list's commands, its caption, and the items of a multi-value cell.

namespace ListSort {

// The column whose text orders the rows when column col is sorted in mode ("All", "Prefix", "Main",
// "Suffix"): an expression column by the whole expression or one of its parts, every other column
// by itself. An unknown mode sorts by the column itself.
int keyColumn(int col, const QString& mode);
// The column sorted for a header press or a single-column menu entry: the two date columns by
// their stored "yyyymmdd" key, every other column by itself.
int headerKeyColumn(int col);

} // namespace ListSort

namespace GridSearch {

// The text with each character upper-cased on its own (simple one-to-one mapping: "ß" stays one
// character), so that a prefix keeps its length.
QString upperSimple(QStringView text);
// True when the first characters of cell equal text after both were upper-cased; blanks count like
// other characters and a cell shorter than text does not match. An empty text matches every cell.
bool matches(QStringView cell, QStringView text);
// The first row r in first..last whose text (cellText(r)) matches text, or -1.
int findFirst(int first, int last, QStringView text, const std::function<QStringView(int)>& cellText);

} // namespace GridSearch

// What the list's commands may do, from the list's state.
struct ListState {
    int rows = 1;                // the grid's Rows, header included
    int row1Height = -1;         // height of row 1 (0: the cleared list's hidden row)
    int currentRow = 0;          // the grid's current row
    int pending = 0;             // changed + deleted + added rows not yet applied
    int previousRow = 0;         // the marked row, 0 for none
    bool listeNichtLeer = false; // the main window's flag: the list holds a search result
    bool databaseOpen = true;    // a database is open (the main window's DBName is not empty)
};

struct ListEnabling {
    bool newRow = false;      // New Row button and menu entry
    bool del = false;         // Delete button and menu entry
    bool apply = false;       // Apply button and Save entry
    bool references = false;  // References entry
    bool findAndSort = false; // Find in List and the Sort menu
};

namespace ListRules {

ListEnabling enabling(const ListState& s);
// Number of entries shown: 0 for the header-only and the cleared list.
int entryCount(int rows, int row1Height);
// The window caption: "Vocab List" for the header-only list, else "Vocab List - n entries".
QString statusCaption(int rows, int row1Height);

} // namespace ListRules

// Item Ind (from 1) of a list text whose items each end with delim, trimmed; "" when there is no
// such item (text after the last delimiter is no item).
QString ArrayGetItes(const QString& str, int Ind, QChar delim);
