#include "Settings.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace {

QString groupPath(const QString& section) {
    // "\" separates nested sections, as in the old store; QSettings nests at "/".
    return QString(section).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QSettings openStore(const QString& appName) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
}

QString text(const QVariant& v) {
    // A hand-edited line "a, b" without quotes reads back as a list; keep its text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Key order with runs of digits compared by value, so that "I2" comes before "I10" as the keys
// numbered from 1 were written.
bool keyLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isAsciiDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isAsciiDigit(b[ej]))
                ++ej;
            // Compare the runs by value: strip leading zeros, then the longer is larger.
            qsizetype si = i, sj = j;
            while (si + 1 < ei && a[si] == QLatin1Char('0'))
                ++si;
            while (sj + 1 < ej && b[sj] == QLatin1Char('0'))
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            if (int c = QStringView(a).sliced(si, ei - si).compare(QStringView(b).sliced(sj, ej - sj));
                c != 0)
                return c < 0;
            if (ei - i != ej - j) // equal value: fewer leading zeros first
                return ei - i < ej - j;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings s = openStore(appName);
    s.beginGroup(groupPath(section));
    QVariant v = s.value(key);
    return v.isValid() ? text(v) : defaultValue;
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    QSettings s = openStore(appName);
    s.beginGroup(groupPath(section));
    s.setValue(key, value);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    QSettings s = openStore(appName);
    if (key.isEmpty()) {
        s.remove(groupPath(section));
        return;
    }
    s.beginGroup(groupPath(section));
    s.remove(key);
}

QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section) {
    QSettings s = openStore(appName);
    s.beginGroup(groupPath(section));
    QStringList keys = s.childKeys();
    std::stable_sort(keys.begin(), keys.end(), keyLess);
    QList<QPair<QString, QString>> out;
    for (const QString& k : keys)
        out.append({k, text(s.value(k))});
    return out;
}

QString settingsName(const QString& raw) {
    // Percent-encode the characters that would nest or split a name; "%" itself first so that
    // two different names never encode alike.
    QString out;
    out.reserve(raw.size());
    for (QChar c : raw) {
        switch (c.unicode()) {
        case '%':
            out += QLatin1String("%25");
            break;
        case '/':
            out += QLatin1String("%2F");
            break;
        case '\\':
            out += QLatin1String("%5C");
            break;
        default:
            out += c;
        }
    }
    return out;
}
