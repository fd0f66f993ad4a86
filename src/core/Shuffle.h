#pragma once

#include <QVector>
#include <functional>

// A random order of the rows 1..n (Fisher-Yates); random(b) draws uniformly from [0, b).
// progress(i) is told each slot filled, from 1 to n.
QVector<int> shuffledRows(int n, const std::function<quint32(quint32)>& random,
                          const std::function<void(int)>& progress = {});
