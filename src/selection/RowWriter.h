#pragma once

#include "list/ListColumns.h"

#include <QString>
#include <array>

// The values of one entry as the search reads them (a field without a value reads as "").
struct EntryRecord {
    qint64 id = 0;
    std::array<QString, 4> lang1; // prefix, main part, suffix, comment
    std::array<QString, 4> lang2;
    QString wortart, beispielsatz, zusatzinfo, quelle;
    QString eingabedatum, aenderungsdatum; // as stored ("yyyymmdd")
    QString score;                         // as stored; "" when it has no value
    // The multi-value texts of the entry's links ("food; travel;").
    QString bereiche, grammatikalisch, funktional;
};

using ListRowCells = std::array<QString, ListCol::Count>;

// The list row of an entry (Listenzeile): its 24 cell texts.
namespace RowWriter {

// Expression cell and the four hidden part cells of one language side: each part cut to
// MaxLenSprachteil (not trimmed), the expression built from the cut parts and trimmed.
void writeExpression(const std::array<QString, 4>& parts, QString& expression, QString* partCells);

// Every cell of the row: ID; both expressions with their parts; word class, sample phrase,
// additional information and source trimmed and cut to their field limits; the dates as stored in
// the key columns and shown "dd.mm.yy"; the score ("6" when it has none); the multi-value texts.
void write(const EntryRecord& rec, ListRowCells& cells);

} // namespace RowWriter

// Writes the expression and the four parts of language lang (1, any other value language 2) of the
// current record of the selection recordset into the current row of the list grid; the current
// column (the expression column the caller set) stays current. Errors pass to the caller.
void SetzeAusdruckAusDBinGrid(int lang);
