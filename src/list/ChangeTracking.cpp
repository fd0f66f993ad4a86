/*
 * Keeps the pending-change record of the vocabulary list. recordChange appends a changed entry's
 * ID once and ORs the link kinds of the edited columns into its hash value. linkKindsToWrite hands
 * those kinds to Apply. CheckIndices drops deleted IDs from the changed list before writing. The
 * counters belong to the caller and are passed by reference, so a vector can be longer than its
 * counter.
 */
#include "ChangeTracking.h"

#include "ListColumns.h"

#include <algorithm>

namespace ChangeTracking {

bool contains(const QVector<qint32>& list, int count, qint32 id) {
    // Bounding by the vector's size keeps a counter larger than the vector from reading past its
    // end.
    const int n = std::min<int>(count, int(list.size()));
    for (int i = 0; i < n; ++i)
        if (list[i] == id)
            return true;
    return false;
}

void append(QVector<qint32>& list, int& count, qint32 id) {
    // Example: count 2 over a vector of 5 left from an earlier round. count becomes 3, the vector
    // is cut to 3, and id overwrites index 2.
    ++count;
    list.resize(count);
    list[count - 1] = id;
}

quint8 linkKindOf(int col) {
    switch (col) {
    case -1:
        return AllLinks;
    case ListCol::GrammatikalischeAttribute:
        return GrammatikalischeLinks;
    case ListCol::FunktionaleAttribute:
        return FunktionaleLinks;
    case ListCol::Bereich:
        return BereichLinks;
    default:
        return 0;
    }
}

void recordChange(PendingChanges& pending, int& lfd, qint32 id, int col) {
    const quint8 kind = linkKindOf(col);
    // An ID stands at most once in 1..lfd. A repeat edit only widens its kinds, e.g. 1 (grammar)
    // then 4 (area) gives 5.
    if (contains(pending.Indices, lfd, id)) {
        // An ID without kinds recorded got all of them when it was appended.
        auto it = pending.linkKinds.find(id);
        if (it != pending.linkKinds.end())
            *it |= kind;
        return;
    }
    append(pending.Indices, lfd, id);
    // insert replaces any kind kept from an earlier round. An edit in a plain column records 0, so
    // linkKindsToWrite returns 0 and no links are rewritten.
    pending.linkKinds.insert(id, kind);
}

quint8 linkKindsToWrite(const PendingChanges& pending, qint32 id) {
    return pending.linkKinds.value(id, AllLinks);
}

void CheckIndices(QVector<qint32>& Indices, int& lfd, const QVector<qint32>& DelIndices, int DelLfd) {
    if (DelLfd == 0)
        return;
    QVector<qint32> kept;
    const int n = std::min<int>(lfd, int(Indices.size()));
    for (int i = 0; i < n; ++i)
        if (!contains(DelIndices, DelLfd, Indices[i]))
            kept.append(Indices[i]);
    Indices = kept;
    // The kept IDs start at index 0 again, so the counter equals the new size.
    lfd = int(kept.size());
}

std::optional<qint32> idOfCell(const QString& cell) {
    bool ok = false;
    const qint32 id = cell.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

} // namespace ChangeTracking
