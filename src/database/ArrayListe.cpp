/*
 * Splits a multi-value text at each ";" into trimmed items and compares two such texts as sets.
 */
#include "database/ArrayListe.h"

#include "platform/Blanks.h"

#include <QSet>

namespace ArrayListe {

QStringList items(const QString& text) {
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(';'))
            continue;
        result << trimBlanks(QStringView(text).mid(start, i - start));
        start = i + 1;
    }
    // Only a ";" closes an item, so text after the last one is dropped: "a; b" gives just "a".
    return result;
}

bool sameItems(const QString& a, const QString& b) {
    const QStringList left = items(a);
    const QStringList right = items(b);
    return QSet<QString>(left.cbegin(), left.cend()) == QSet<QString>(right.cbegin(), right.cend());
}

} // namespace ArrayListe
