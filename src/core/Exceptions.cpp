/*
 * Keeps up to ten character pairs read from the settings: the first code point of each value is
 * the left character and the last is the right one. Texts are rewritten through these pairs one
 * code point at a time. A surrogate pair counts as one character both when pairs are read and when
 * text is rewritten.
 */
#include "core/Exceptions.h"

#include "core/Global.h"
#include "platform/Host.h"
#include "platform/Settings.h"

#include <QCoreApplication>

namespace {
const QString kSection = QStringLiteral("Exceptions");
const QString kReadDefault = QStringLiteral("~äü");

// A one-character value gives the same character on both sides; characters between the first and
// the last are ignored.
QString firstCodePoint(const QString& s) {
    if (s.size() >= 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate())
        return s.left(2);
    return s.left(1);
}

QString lastCodePoint(const QString& s) {
    const qsizetype n = s.size();
    if (n >= 2 && s.at(n - 1).isLowSurrogate() && s.at(n - 2).isHighSurrogate())
        return s.right(2);
    return s.right(1);
}

QString pairEntry(const QStringList& list, int i, int count, const char* errorText) {
    // i counts from 1 and must lie within both count and the stored pairs.
    if (i >= 1 && i <= count && i <= list.size())
        return list.at(i - 1);
    host().messageBox(QCoreApplication::translate("Form1", errorText), 0, ProgramTitle());
    return QStringLiteral(" ");
}
} // namespace

int CharExceptions::GetExceptions() {
    for (int n = 1; n <= 10; ++n) {
        const QString value = GetSetting(AppName, kSection, QStringLiteral("Exc_%1").arg(n), kReadDefault);
        if (value == kReadDefault || value.isEmpty())
            return n - 1;
        while (ExceptionL.size() < n) {
            ExceptionL.append(QString());
            ExceptionR.append(QString());
        }
        ExceptionL[n - 1] = firstCodePoint(value);
        ExceptionR[n - 1] = lastCodePoint(value);
    }
    return 10;
}

QString CharExceptions::WorkInException(const QString& str, int count) const {
    // count is clipped to the stored pairs, so a larger count reads no further than the lists.
    const int n = std::min<qsizetype>(count, ExceptionL.size());
    if (str.isEmpty() || n <= 0)
        return str;
    QString result;
    result.reserve(str.size());
    for (qsizetype k = 0; k < str.size();) {
        const qsizetype len =
            (str.at(k).isHighSurrogate() && k + 1 < str.size() && str.at(k + 1).isLowSurrogate()) ? 2 : 1;
        const QStringView c = QStringView(str).mid(k, len);
        bool replaced = false;
        // The first matching pair wins and the output is not scanned again, so the pairs "ab" and
        // "ba" swap a and b instead of chaining.
        for (int j = 0; j < n; ++j) {
            if (ExceptionL.at(j) == c) {
                result += ExceptionR.at(j);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += c;
        k += len;
    }
    return result;
}

QString CharExceptions::ReturnIteExceptionL(int i, int count) const {
    return pairEntry(ExceptionL, i, count, QT_TRANSLATE_NOOP("Form1", "ERROR in ReturnIteExceptionL"));
}

QString CharExceptions::ReturnIteExceptionR(int i, int count) const {
    return pairEntry(ExceptionR, i, count, QT_TRANSLATE_NOOP("Form1", "ERROR in ReturnIteExceptionR"));
}

void SaveDefaultExceptions() {
    SaveSetting(AppName, kSection, QStringLiteral("Exc_1"), QStringLiteral("!¡"));
    SaveSetting(AppName, kSection, QStringLiteral("Exc_2"), QStringLiteral("?¿"));
}
