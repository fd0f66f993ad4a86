#include "Shuffle.h"

#include <utility>

QVector<int> shuffledRows(int n, const std::function<quint32(quint32)>& random,
                          const std::function<void(int)>& progress) {
    QVector<int> rows(qMax(n, 0));
    for (int i = 0; i < n; ++i)
        rows[i] = i + 1;
    // Fisher-Yates from the end: slot k takes one of the rows not yet placed, each equally likely.
    for (int k = n - 1; k >= 1; --k) {
        const int j = int(random(quint32(k + 1)));
        std::swap(rows[k], rows[j]);
        if (progress)
            progress(n - k);
    }
    if (progress && n >= 1)
        progress(n);
    return rows;
}
