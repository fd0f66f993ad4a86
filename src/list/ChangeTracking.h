#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

// The record of what the vocabulary list holds pending since the last Apply (PendingChanges and
// the functions of ChangeTracking). The three counters live in the list window (other windows reset
// them); the two ID lists are kept here. A list's valid positions are 1..its counter: when a
// counter is set to 0 elsewhere, the old contents stay and later appends overwrite them.

// The kinds of link an entry has, one bit each (the list's three multi-value columns).
enum LinkKind : quint8 {
    GrammatikalischeLinks = 1,
    FunktionaleLinks = 2,
    BereichLinks = 4,
    AllLinks = GrammatikalischeLinks | FunktionaleLinks | BereichLinks
};

// The changed and deleted entry IDs, position 1 at index 0.
struct PendingChanges {
    QVector<qint32> Indices;    // changed stored entries, each once, in the order of their first change
    QVector<qint32> DelIndices; // deleted stored entries; -1 for a deleted row whose entry was not found
    // The link kinds (LinkKind bits) whose cells were edited, per changed entry: Apply rewrites only
    // those links. An entry in Indices without a value here has all its links rewritten.
    QHash<qint32, quint8> linkKinds;
};

namespace ChangeTracking {

// The ID cell of a row that is not stored yet.
inline const QString NewRowId = QStringLiteral("*");

// True when id stands at one of the positions 1..count of list.
bool contains(const QVector<qint32>& list, int count, qint32 id);

// Appends id at position count + 1: count grows by one and the list is cut or extended to count.
void append(QVector<qint32>& list, int& count, qint32 id);

// The link kind whose cells column col holds; 0 for the other columns, all kinds for -1 (a column
// not known).
quint8 linkKindOf(int col);

// Records an edit in column col (-1: not known) of the row of stored entry id: appends id to
// Indices (1..lfd) unless it stands there already, and adds the link kind of col to the kinds
// recorded for it. A first record of id forgets the kinds of an earlier round (lfd set to 0 since).
void recordChange(PendingChanges& pending, int& lfd, qint32 id, int col);

// The link kinds Apply rewrites for the changed entry id.
quint8 linkKindsToWrite(const PendingChanges& pending, qint32 id);

// Removes from Indices (1..lfd) every ID that stands in DelIndices (1..DelLfd); the rest keep their
// order and lfd becomes their number. Nothing happens while DelLfd is 0.
void CheckIndices(QVector<qint32>& Indices, int& lfd, const QVector<qint32>& DelIndices, int DelLfd);

// The entry ID written in an ID cell, or nothing when the cell does not hold a 32-bit decimal
// number (a new row's "*" included).
std::optional<qint32> idOfCell(const QString& cell);

} // namespace ChangeTracking
