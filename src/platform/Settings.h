#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The per-user settings store: values by application name, section and key, kept in an INI file of
// the user's configuration folder. A section path such as "Queries\F\N" nests groups at each "\";
// pass names typed by the user or taken from file names through settingsName() first so that a
// "/" or "\" in them cannot nest or collide.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
// Deletes one key, or the whole section (with its nested sections) when key is empty; an empty
// section and key delete everything of the application.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());
// The keys and values directly in a section, in key order with numbers by value ("I2" before
// "I10"); empty when there are none.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

// Escapes one name so that it is a single, unambiguous section or key name.
QString settingsName(const QString& raw);
