#pragma once

#include <QString>

// The settings file as the tests see it on disk, apart from QSettings' in-process cache.
namespace lxbtest {

// The INI file of an application name in the tests' settings folder.
QString settingsFile(const QString& app);

// Replaces the application's settings file by a copy of source (a file or a resource). What the
// process had cached of the old file is forgotten, so the next read parses the copy.
bool installSettingsFile(const QString& app, const QString& source);

// A copy of the application's settings file exactly as it is on disk, under a new application
// name that this process never opened: reading it parses the disk, not the cache.
QString diskCopy(const QString& app);

// While alive, every write of the application's settings file fails as on a full disk, while the
// file stays readable and passes the writability checks. The file must exist. (The file becomes a
// link to a name so long that no temporary file can be created beside it; this fails for root
// too.)
class FailingSettingsWrites {
public:
    explicit FailingSettingsWrites(const QString& app);
    ~FailingSettingsWrites();
    FailingSettingsWrites(const FailingSettingsWrites&) = delete;
    FailingSettingsWrites& operator=(const FailingSettingsWrites&) = delete;

    bool isActive() const { return m_active; }

private:
    QString m_file;
    QString m_target;
    bool m_active = false;
};

} // namespace lxbtest
