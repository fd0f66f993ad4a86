#include "ChangeTracking.h"

#include <algorithm>

namespace ChangeTracking {

bool contains(const QVector<qint32>& list, int count, qint32 id) {
    const int n = std::min<int>(count, int(list.size()));
    for (int i = 0; i < n; ++i)
        if (list[i] == id)
            return true;
    return false;
}

void append(QVector<qint32>& list, int& count, qint32 id) {
    ++count;
    list.resize(count);
    list[count - 1] = id;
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
