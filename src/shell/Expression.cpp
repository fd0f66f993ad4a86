/*
 * Joins up to four parts into a space-separated expression, and trims spaces from a text.
 */
#include "Expression.h"

namespace {
void separate(QString& t) {
    if (!t.isEmpty() && !t.endsWith(QLatin1Char(' ')))
        t += QLatin1Char(' ');
}
} // namespace

// Empty parts are skipped and the fourth is wrapped in parentheses: ("a", "", "b", "c") gives "a b
// (c)".
QString generiereAusdruck(const QString& s1, const QString& s2, const QString& s3, const QString& s4) {
    QString t = s1;
    if (!s2.isEmpty()) {
        separate(t);
        t += s2;
    }
    if (!s3.isEmpty()) {
        separate(t);
        t += s3;
    }
    if (!s4.isEmpty()) {
        separate(t);
        t += QLatin1Char('(') + s4 + QLatin1Char(')');
    }
    return t;
}

QString extract(const QString& str) {
    qsizetype first = 0;
    qsizetype last = str.size() - 1;
    // Only ' ' is trimmed. An all-space text ends with first past last and gives an empty string.
    while (first <= last && str.at(first) == QLatin1Char(' '))
        ++first;
    while (last >= first && str.at(last) == QLatin1Char(' '))
        --last;
    return str.mid(first, last - first + 1);
}
