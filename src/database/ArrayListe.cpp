#include "database/ArrayListe.h"

namespace ArrayListe {

QStringList items(const QString& text) {
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(';'))
            continue;
        // Only blanks are trimmed; a tab belongs to the item.
        qsizetype b = start, e = i;
        while (b < e && text.at(b) == QLatin1Char(' '))
            ++b;
        while (e > b && text.at(e - 1) == QLatin1Char(' '))
            --e;
        result << text.mid(b, e - b);
        start = i + 1;
    }
    return result;
}

} // namespace ArrayListe
