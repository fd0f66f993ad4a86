#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QLockFile;

// The per-user settings store: values by application name, section and key, kept in an INI file of
// the user's configuration folder. A section path such as "Queries\F\N" nests groups at each "\";
// pass names typed by the user or taken from file names through settingsName() first so that a
// "/" or "\" in them cannot nest or collide. A key and a section of the same name are two things:
// each is deleted without the other. Every value reads back as the text its
// line holds, also a line edited by hand that QSettings would take for a list or a typed value.
// A change whose write fails is forgotten: it is neither seen nor written later.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
// Deletes one key (not a section of the same name below), or the whole section with its nested
// sections (not a key of the same name beside it) when key is empty; an empty section and key
// delete everything of the application.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());
// The keys and values directly in a section, in key order with numbers by value ("I2" before
// "I10"); empty when there are none.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

// Escapes one name so that it is a single, unambiguous section or key name.
QString settingsName(const QString& raw);

// A batch of reads and writes on one settings object. The store's functions above open the file
// per call and write it after every change; a batch writes it once, at commit(), so that a command
// touching thousands of keys costs one file write, and a command that checks isWritable() first
// either changes the file completely or not at all (the file is replaced atomically).
//
// A batch that reads what the file holds, decides from it and writes (a free key to take, a key to
// delete only while it is still there) is opened Exclusive: it holds a lock file beside the
// settings file for its whole life, so that such batches of two running copies of the program take
// turns, and it reads what it decides on with allOnDisk(), which sees the other copy's last write.
class SettingsBatch {
public:
    enum class Access { Shared, Exclusive };
    explicit SettingsBatch(const QString& appName, Access access = Access::Shared);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    // False when the settings file cannot be written (its folder missing and not creatable, or
    // read-only), and for an Exclusive batch also when its lock could not be taken within a few
    // seconds. Ask before the first change.
    bool isWritable() const;
    QString fileName() const;

    QString get(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    bool contains(const QString& section, const QString& key) const;
    // The keys and values directly in a section, ordered as GetAllSettings orders them.
    QList<QPair<QString, QString>> all(const QString& section) const;
    // The same as the file on disk holds it now, read past what this process has cached of it:
    // another copy's write is seen, this batch's changes before commit() are not.
    QList<QPair<QString, QString>> allOnDisk(const QString& section) const;
    void save(const QString& section, const QString& key, const QString& value);
    // Deletes one key, or the whole section with its nested sections when key is empty, as
    // DeleteSetting does.
    void remove(const QString& section, const QString& key = QString());

    // Writes the changes to the file; false when that failed (for example a full disk). A failed
    // write takes the changes back, so that neither this process nor a later write sees them.
    bool commit();

private:
    QString textOf(const QString& fullKey, const QVariant& v) const;
    // Notes what a key holds before the batch first changes it.
    void remember(const QString& fullKey);
    void eraseKey(const QString& fullKey);
    void eraseGroup(const QString& group);
    void rollback();

    // Declared before the settings object, so that it is released only after that object is gone.
    std::unique_ptr<QLockFile> m_lock;
    mutable QSettings m_s;
    // The texts of the file's lines by full key, read when a value is not a plain text.
    mutable std::optional<QHash<QString, QString>> m_lines;
    // The keys changed so far and what they held before (nothing: the key was missing).
    QHash<QString, std::optional<QVariant>> m_before;
};
