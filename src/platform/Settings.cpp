#include "Settings.h"

#include "IniLines.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

QString groupPath(const QString& section) {
    // "\" separates nested sections in our section paths; QSettings nests at "/".
    return QString(section).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString joinKey(const QString& group, const QString& key) {
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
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

// The keys in key order, each with its value.
template <class ValueOf> QList<QPair<QString, QString>> keyOrder(QStringList keys, ValueOf valueOf) {
    std::stable_sort(keys.begin(), keys.end(), keyLess);
    QList<QPair<QString, QString>> out;
    out.reserve(keys.size());
    for (const QString& k : keys)
        out.append({k, valueOf(k)});
    return out;
}

// How long an Exclusive batch waits for another copy's batch to end. One batch lasts a few
// milliseconds; a lock held longer belongs to a copy that hangs, and the command reports the file
// as not writable rather than freezing the window.
constexpr int kLockWaitMs = 5000;

// The lock of Exclusive batches: a file beside the settings file, apart from the one QSettings
// takes for the moment of each write (a batch commits while holding this one).
std::unique_ptr<QLockFile> takeLock(const QString& appName) {
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName).fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    auto lock = std::make_unique<QLockFile>(file + QStringLiteral(".batch.lock"));
    lock->tryLock(kLockWaitMs);
    return lock;
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    return SettingsBatch(appName).get(section, key, defaultValue);
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    SettingsBatch b(appName);
    b.save(section, key, value);
    b.commit();
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    SettingsBatch b(appName);
    b.remove(section, key);
    b.commit();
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

SettingsBatch::SettingsBatch(const QString& appName, Access access)
    : m_lock(access == Access::Exclusive ? takeLock(appName) : nullptr),
      m_s(QSettings::IniFormat, QSettings::UserScope, appName, appName) {
    // The store is the application's own file, not merged with files of an organisation or of the
    // system.
    m_s.setFallbacksEnabled(false);
}

SettingsBatch::~SettingsBatch() = default;

bool SettingsBatch::isWritable() const {
    // The file is replaced through a temporary file beside it, so its folder must be writable too.
    const QFileInfo folder(QFileInfo(m_s.fileName()).absolutePath());
    return m_s.isWritable() && folder.isDir() && folder.isWritable() && (!m_lock || m_lock->isLocked());
}

QString SettingsBatch::fileName() const {
    return QDir::toNativeSeparators(m_s.fileName());
}

QString SettingsBatch::textOf(const QString& fullKey, const QVariant& v) const {
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (!m_lines)
        m_lines = readIniLines(m_s.fileName());
    if (const auto it = m_lines->constFind(fullKey); it != m_lines->cend())
        return *it;
    // Not in the file as read now (changed by another program meanwhile): the items as QSettings
    // read them.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList) {
        QStringList items;
        for (const QVariant& item : v.toList())
            items << item.toString();
        return items.join(QLatin1String(", "));
    }
    return v.toString();
}

QString SettingsBatch::get(const QString& section, const QString& key, const QString& defaultValue) const {
    const QString full = joinKey(groupPath(section), key);
    // A line that QSettings reads as no value ("@Invalid()") is still there.
    return m_s.contains(full) ? textOf(full, m_s.value(full)) : defaultValue;
}

bool SettingsBatch::contains(const QString& section, const QString& key) const {
    return m_s.contains(joinKey(groupPath(section), key));
}

QList<QPair<QString, QString>> SettingsBatch::all(const QString& section) const {
    const QString group = groupPath(section);
    m_s.beginGroup(group);
    const QStringList keys = m_s.childKeys();
    m_s.endGroup();
    return keyOrder(keys, [&](const QString& k) {
        const QString full = joinKey(group, k);
        return textOf(full, m_s.value(full));
    });
}

QList<QPair<QString, QString>> SettingsBatch::allOnDisk(const QString& section) const {
    const QString group = groupPath(section);
    const QString prefix = group.isEmpty() ? QString() : group + QLatin1Char('/');
    // The lines as the file holds them now; textOf() reads the same fresh lines from here on.
    m_lines = readIniLines(m_s.fileName());
    QStringList keys;
    for (auto it = m_lines->cbegin(); it != m_lines->cend(); ++it)
        if (it.key().startsWith(prefix) &&
            !QStringView(it.key()).mid(prefix.size()).contains(QLatin1Char('/')))
            keys << it.key().mid(prefix.size());
    return keyOrder(keys, [&](const QString& k) { return m_lines->value(prefix + k); });
}

void SettingsBatch::remember(const QString& fullKey) {
    if (m_before.contains(fullKey))
        return;
    m_before.insert(fullKey,
                    m_s.contains(fullKey) ? std::optional<QVariant>(m_s.value(fullKey)) : std::nullopt);
}

void SettingsBatch::save(const QString& section, const QString& key, const QString& value) {
    const QString full = joinKey(groupPath(section), key);
    remember(full);
    m_s.setValue(full, value);
}

// QSettings::remove takes a key together with the keys nested below a group of its name; those are
// put back.
void SettingsBatch::eraseKey(const QString& fullKey) {
    if (!m_s.contains(fullKey))
        return;
    m_s.beginGroup(fullKey);
    const QStringList below = m_s.allKeys();
    QVariantList values;
    values.reserve(below.size());
    for (const QString& k : below)
        values << m_s.value(k);
    m_s.endGroup();
    m_s.remove(fullKey);
    m_s.beginGroup(fullKey);
    for (qsizetype i = 0; i < below.size(); ++i)
        m_s.setValue(below[i], values[i]);
    m_s.endGroup();
}

// QSettings::remove takes a group together with a key of its name beside it; that key is put back.
void SettingsBatch::eraseGroup(const QString& group) {
    m_s.beginGroup(group);
    const QStringList below = m_s.allKeys();
    m_s.endGroup();
    if (below.isEmpty())
        return;
    for (const QString& k : below)
        remember(joinKey(group, k));
    if (group.isEmpty()) {
        m_s.remove(QString());
        return;
    }
    const bool keyBeside = m_s.contains(group);
    const QVariant kept = keyBeside ? m_s.value(group) : QVariant();
    m_s.remove(group);
    if (keyBeside)
        m_s.setValue(group, kept);
}

void SettingsBatch::remove(const QString& section, const QString& key) {
    if (key.isEmpty()) {
        eraseGroup(groupPath(section));
        return;
    }
    const QString full = joinKey(groupPath(section), key);
    remember(full);
    eraseKey(full);
}

void SettingsBatch::rollback() {
    const auto before = std::exchange(m_before, {});
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value())
            m_s.setValue(it.key(), *it.value());
        else
            eraseKey(it.key());
    }
    // What is left to write now equals the file; a write that succeeds (now or at a later change)
    // writes nothing of the failed change.
    m_s.sync();
}

bool SettingsBatch::commit() {
    if (m_before.isEmpty())
        return true;
    // A write rewrites every line from what QSettings read; a line it took for a list or a typed
    // value is written as the text it holds, so that the write keeps it.
    for (const QString& k : m_s.allKeys()) {
        const QVariant v = m_s.value(k);
        if (v.typeId() != QMetaType::QString) {
            const QString text = textOf(k, v);
            remember(k);
            m_s.setValue(k, text);
        }
    }
    // QSettings reports only the first error it meets, and a format error met while reading a
    // hand-edited file would hide a failed write; so the write goes through an object of its own,
    // which shares the file's changes and meets no format error (every section is parsed by now).
    bool ok = false;
    {
        QSettings writer(m_s.fileName(), QSettings::IniFormat);
        writer.sync();
        ok = writer.status() != QSettings::AccessError;
    }
    if (!ok) {
        rollback();
        return false;
    }
    m_before.clear();
    m_s.sync();
    return true;
}
