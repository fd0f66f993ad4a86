#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;
class FlexGrid;

// The vocabulary list of the program, filled the way the selection's search will fill it: the
// file opened as the main window's database, the list window loaded, its grid emptied to the
// header row, one row of 24 cells per entry in one bulk fill, then caption, marker and change
// count reset. The rows are read with one query over the entries and, for each kind of link, one
// over its texts and one over its link rows.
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

// Fills the list window's grid with every entry of the main window's database; returns the number
// of data rows. Throws BenchFailure or LxbError.
int fillList();
// Empties the list to its header row, as a new search does first.
void clearList();
// Writes the rows of db into the grid (beginFill .. endFill); returns the number of rows written.
int fillGrid(Database& db, FlexGrid& grid);

} // namespace ListFill
