#pragma once

#include <QString>
#include <QVector>
#include <optional>

// The record of what the vocabulary list holds pending since the last Apply. The three counters
// live in the list window (other windows reset them); the two ID lists are kept here. A list's
// valid positions are 1..its counter: when a counter is set to 0 elsewhere, the old contents stay
// and later appends overwrite them.
namespace ChangeTracking {

// The ID cell of a row that is not stored yet.
inline const QString NewRowId = QStringLiteral("*");

// True when id stands at one of the positions 1..count of list.
bool contains(const QVector<qint32>& list, int count, qint32 id);

// Appends id at position count + 1: count grows by one and the list is cut or extended to count.
void append(QVector<qint32>& list, int& count, qint32 id);

// Removes from Indices (1..lfd) every ID that stands in DelIndices (1..DelLfd); the rest keep their
// order and lfd becomes their number. Nothing happens while DelLfd is 0.
void CheckIndices(QVector<qint32>& Indices, int& lfd, const QVector<qint32>& DelIndices, int DelLfd);

// The entry ID written in an ID cell, or nothing when the cell does not hold a 32-bit decimal
// number (a new row's "*" included).
std::optional<qint32> idOfCell(const QString& cell);

} // namespace ChangeTracking

// The changed and deleted entry IDs, position 1 at index 0.
struct PendingChanges {
    QVector<qint32> Indices;    // changed stored entries, each once, in the order of their first change
    QVector<qint32> DelIndices; // deleted stored entries; -1 for a deleted row whose entry was not found
};
