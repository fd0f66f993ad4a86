#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;
class FlexGrid;
class Form2;

// The vocabulary list of the program, filled for the set-ups of the operations that need a full
// list (sort, trainer, relations, Apply), which are not timed: the file opened as the main window's
// database, the list window loaded, its grid emptied to the header row, one row of 24 cells per
// entry in one bulk fill, then caption, marker and change count reset. The rows are read with one
// query over the entries and, for each kind of link, one over its texts and one over its link rows.
// A timed fill goes through the program's own search (searchAll).
namespace ListFill {

// The entries' fields, in ID order.
QString entriesSql();
// One kind of link: grammatical attributes, functional attributes or areas.
struct LinkKind {
    QString linkTable, textTable, key, textField;
    // The entry and the text number of every link row, in storage order.
    QString linksSql() const;
    // Every text with its number.
    QString textsSql() const;
    // The entry and the text of every link, by entry and then in link order (the same links as
    // linksSql and textsSql together give).
    QString joinedSql() const;
};
// In the order of the list's columns.
QList<LinkKind> linkKinds();

// Opens path as the main window's database (handler, recordsets, languages, file name), closing
// the one open before. Throws BenchFailure.
void openInForm1(const QString& path);
// True when path is the main window's database.
bool isOpenInForm1(const QString& path);

// Opens path as the main window's database when it is not open yet, and resets the selection
// window for it as the main window's open command does (part-field names, value lists, criteria).
Form2* openForSearch(const QString& path);
// The selection's search for every entry (Select All, then Search), which fills the list through
// the program's own code; returns the number of rows listed. Throws BenchFailure unless it found
// entries.
int searchAll();

// Fills the list window's grid with every entry of the main window's database; returns the number
// of data rows. Throws BenchFailure or LxbError.
int fillList();
// Empties the list to its header row, as a new search does first.
void clearList();
// Writes the rows of db into the grid (beginFill .. endFill); returns the number of rows written.
int fillGrid(Database& db, FlexGrid& grid);

} // namespace ListFill
