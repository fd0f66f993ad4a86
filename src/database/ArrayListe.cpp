#include "database/ArrayListe.h"

#include "platform/Blanks.h"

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
    return result;
}

} // namespace ArrayListe
