/*
 * Small text helpers: reading one digit, rejecting the internal separators, converting between
 * old, stored and shown dates, and shortening text by length or measured width without splitting a
 * surrogate pair. The character tests go through singleCode, so any text that is not exactly one
 * UTF-16 unit fails them.
 */
#include "core/Utilities.h"

#include "core/Global.h"
#include "platform/Host.h"
#include "platform/LxbError.h"

#include <QCoreApplication>

namespace {
// Code of the one character of c, or -1 when c is not exactly one character.
int singleCode(const QString& c) {
    return c.size() == 1 ? c.at(0).unicode() : -1;
}

// Length of text without its last code point.
qsizetype withoutLastCodePoint(const QString& text) {
    qsizetype n = text.size();
    // A trailing surrogate pair is one code point: for "a" followed by a pair (3 units) this gives
    // 1, not 2, which would leave a lone high surrogate.
    if (n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate())
        return n - 2;
    return n > 0 ? n - 1 : 0;
}

bool isSingleCodePoint(const QString& text) {
    return text.size() == 1 ||
           (text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate());
}
} // namespace

int MyStoI(const QString& str) {
    const int c = singleCode(str);
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

int CheckForInternalCharacters(const QString& str) {
    for (qsizetype i = 0; i < str.size(); ++i) {
        if (str.at(i) == QLatin1Char('@') || str.at(i) == QLatin1Char(';')) {
            // This message exists in one form only.
            host().messageBox(
                QStringLiteral(
                    "Die Zeichen '@' und ';' werden intern verwendet und dürfen nicht eingegeben werden!"),
                0, ProgramTitle());
            // The position counts from 1, so 0 can mean none: "x@" returns 2.
            return int(i + 1);
        }
    }
    return 0;
}

QString ConvertOldDate(const QString& d) {
    if (d.size() != 8)
        return d;
    bool ok = false;
    const int yy = d.right(2).trimmed().toInt(&ok);
    if (!ok)
        throw LxbError(13,
                       QCoreApplication::translate("Utilities", "The date \"%1\" has no valid year.").arg(d));
    // The year comes from the last two characters: "05.03.98" gives "19" + "98" + "03" + "05", so
    // "19980305", while "05.03.07" gives "20070305".
    const QString century = yy > 90 ? QStringLiteral("19") : QStringLiteral("20");
    return century + d.right(2) + d.mid(3, 2) + d.left(2);
}

QString FormatDBDate(const QString& d) {
    if (d.size() != 8)
        return d;
    // One allocation: this runs twice per row when a search fills the list.
    const QChar* c = d.constData();
    // Traced: "20070305" becomes "05.03.07".
    const QChar out[8] = {c[6], c[7], u'.', c[4], c[5], u'.', c[2], c[3]};
    return QString(out, 8);
}

QString CutToLength(const QString& text, int n) {
    if (n < 0 || text.size() <= n)
        return text;
    qsizetype len = n;
    // A cut between a high and a low surrogate would leave a broken character, so the cut moves
    // one unit earlier and the result can be n - 1 long.
    if (len > 0 && text.at(len - 1).isHighSurrogate() && text.at(len).isLowSurrogate())
        --len;
    return text.left(len);
}

QString FitTextToWidth(const QString& text, int width, const TextMeasure& measure) {
    if (measure(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    QString base = text;
    QString t = base + dots;
    // Each round drops one code point and measures again, so the cost grows with how much must be
    // cut.
    while (measure(t) > width && !(base.isEmpty() || isSingleCodePoint(base))) {
        base.truncate(withoutLastCodePoint(base));
        t = base + dots;
    }
    return t;
}

bool IsDigitCharacter(const QString& c) {
    const int code = singleCode(c);
    return code >= 48 && code <= 57;
}

bool IsAsciiLetter(const QString& c) {
    const int code = singleCode(c);
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

bool IsLatin1Letter(const QString& c) {
    const int code = singleCode(c);
    return code == 161 || (code >= 191 && code <= 255 && code != 215 && code != 247);
}

bool IsWordCharacter(const QString& c) {
    return IsAsciiLetter(c) || IsDigitCharacter(c) || IsLatin1Letter(c);
}
