#include "Settings.h"

#include <QDir>
#include <QFileInfo>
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
    return SettingsBatch(appName).all(section);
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

SettingsBatch::SettingsBatch(const QString& appName)
    : m_s(QSettings::IniFormat, QSettings::UserScope, appName, appName) {}

bool SettingsBatch::isWritable() const {
    // The file is replaced through a temporary file beside it, so its folder must be writable too.
    const QFileInfo folder(QFileInfo(m_s.fileName()).absolutePath());
    return m_s.isWritable() && folder.isDir() && folder.isWritable();
}

QString SettingsBatch::fileName() const {
    return QDir::toNativeSeparators(m_s.fileName());
}

QString SettingsBatch::get(const QString& section, const QString& key, const QString& defaultValue) const {
    m_s.beginGroup(groupPath(section));
    const QVariant v = m_s.value(key);
    m_s.endGroup();
    return v.isValid() ? text(v) : defaultValue;
}

bool SettingsBatch::contains(const QString& section, const QString& key) const {
    m_s.beginGroup(groupPath(section));
    const bool found = m_s.contains(key);
    m_s.endGroup();
    return found;
}

QList<QPair<QString, QString>> SettingsBatch::all(const QString& section) const {
    m_s.beginGroup(groupPath(section));
    QStringList keys = m_s.childKeys();
    std::stable_sort(keys.begin(), keys.end(), keyLess);
    QList<QPair<QString, QString>> out;
    out.reserve(keys.size());
    for (const QString& k : keys)
        out.append({k, text(m_s.value(k))});
    m_s.endGroup();
    return out;
}

void SettingsBatch::save(const QString& section, const QString& key, const QString& value) {
    m_s.beginGroup(groupPath(section));
    m_s.setValue(key, value);
    m_s.endGroup();
}

void SettingsBatch::remove(const QString& section, const QString& key) {
    if (key.isEmpty()) {
        m_s.remove(groupPath(section));
        return;
    }
    m_s.beginGroup(groupPath(section));
    m_s.remove(key);
    m_s.endGroup();
}

bool SettingsBatch::commit() {
    m_s.sync();
    // A format error met while reading a hand-edited file is no failure of the write.
    return m_s.status() != QSettings::AccessError;
}
