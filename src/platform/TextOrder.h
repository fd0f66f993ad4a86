#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QStringView>

// The one order of texts that the program shows sorted (grid columns, value lists, the grid search):
// case-insensitive and accent-aware, so that "Äpfel" stands beside "Apfel" and "house" beside "Haus"
// and "Hotel". It uses a fixed English locale, never the process locale: under LANG=C the default
// collator falls back to code-point order, which would put every accented word after "Z".
namespace TextOrder {

// The shared collator (English, case-insensitive, digits compared as text).
const QCollator& collator();

// A key whose comparison gives the same result as compare(); compute it once per text when many
// comparisons follow (sorting).
QCollatorSortKey sortKey(QStringView text);

// < 0, 0 or > 0 as a sorts before, together with or after b.
int compare(QStringView a, QStringView b);

inline bool lessThan(QStringView a, QStringView b) {
    return compare(a, b) < 0;
}

} // namespace TextOrder
