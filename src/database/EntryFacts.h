#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

// What the windows read from every entry of the file: the earliest entry date (the selection's
// date ranges), the distinct sources and word classes (the list's value lists) and the number of
// entries (the main window's count line). None of these
// columns has an index, so each is a read of the whole entry table, and the windows ask at their
// loads and at every reset: each is read once for as long as the file stays unchanged. For the
// file opened at start-up they are read while the start-up window waits (VocabularyFile::checkAhead).
namespace EntryFacts {

// The smallest entry date of the stored form ("yyyymmdd"), null when no entry has one.
QVariant earliestEntryDate(Database& db);
// The distinct values of the entry field "Quelle" or "Wortart", NULL left out.
QStringList distinctValues(Database& db, const QString& field);
// The number of entries the file holds.
qint64 entryCount(Database& db);
// The same without waiting while another connection holds the file locked: then the number last
// read on this connection, or nullopt when it has read none. Other failures are thrown.
std::optional<qint64> entryCountWithoutWaiting(Database& db);

// All of them, read from db and not kept: for a file about to be opened on another connection.
using Facts = QHash<QString, QVariant>;
Facts readAll(Database& db);
// Keeps facts that readAll() read from the same file, unchanged since, as those of db.
void adopt(Database& db, const Facts& facts);

} // namespace EntryFacts
