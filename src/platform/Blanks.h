#pragma once

#include <QString>
#include <QStringView>

// Leading and trailing blanks removed. Only the space character counts: the program trims all its
// texts this way, and a tab belongs to the text (QString::trimmed would drop it).
inline QString trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b).toString();
}
