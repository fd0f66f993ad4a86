/*
 * Joins a side's parts into one display text, and trims texts of blanks.
 */
#include "core/Expression.h"
#include "platform/Blanks.h"

namespace {
void separate(QString& t) {
    // A trailing blank is reused: "to " then "go" gives "to go", not two blanks.
    if (!t.isEmpty() && !t.endsWith(QLatin1Char(' ')))
        t += QLatin1Char(' ');
}
} // namespace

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
    return trimBlanks(str);
}
