#include "Settings.h"

#include <QSettings>

namespace {

QString groupPath(const QString& section) {
    // "\" separates nested sections, as in the old store; QSettings nests at "/".
    return QString(section).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QSettings openStore(const QString& appName) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings s = openStore(appName);
    s.beginGroup(groupPath(section));
    QVariant v = s.value(key);
    return v.isValid() ? v.toString() : defaultValue;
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
    QList<QPair<QString, QString>> out;
    for (const QString& k : s.childKeys())
        out.append({k, s.value(k).toString()});
    return out;
}

QString settingsName(const QString& raw) {
    // Percent-encode the characters that would nest or split a name; "%" itself first so that
    // two different names never encode alike.
    QString out;
    out.reserve(raw.size());
    for (QChar c : raw) {
        switch (c.unicode()) {
        case '%': out += QLatin1String("%25"); break;
        case '/': out += QLatin1String("%2F"); break;
        case '\\': out += QLatin1String("%5C"); break;
        default: out += c;
        }
    }
    return out;
}
