#include "SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace lxbtest {

QString settingsFile(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).fileName();
}

bool installSettingsFile(const QString& app, const QString& source) {
    const QString file = settingsFile(app);
    QDir().mkpath(QFileInfo(file).path());
    QFile::remove(file);
    // QSettings drops its cached copy of a file it found empty or missing once nothing uses it.
    QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).allKeys();
    if (!QFile::copy(source, file))
        return false;
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString diskCopy(const QString& app) {
    static int n = 0;
    const QString copy = QStringLiteral("%1DISK%2").arg(app).arg(++n);
    const QString target = settingsFile(copy);
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    if (!QFile::copy(settingsFile(app), target))
        return QString();
    return copy;
}

FailingSettingsWrites::FailingSettingsWrites(const QString& app) : m_file(settingsFile(app)) {
    // A file name of 250 characters: the temporary file that would replace it ("name.XXXXXX")
    // exceeds the file system's name limit.
    m_target = QFileInfo(m_file).absolutePath() + QLatin1Char('/') + QString(246, QLatin1Char('w')) +
               QStringLiteral(".ini");
    m_active = QFileInfo::exists(m_file) && QFile::rename(m_file, m_target) && QFile::link(m_target, m_file);
}

FailingSettingsWrites::~FailingSettingsWrites() {
    if (QFileInfo(m_file).isSymLink())
        QFile::remove(m_file);
    if (QFileInfo::exists(m_target))
        QFile::rename(m_target, m_file);
}

} // namespace lxbtest
