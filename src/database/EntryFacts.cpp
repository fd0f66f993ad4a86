/*
 * Caches per-file facts read from the whole entry table, each kept with the ReadStamp of the
 * connection at read time. fact() returns the kept value while db.readStamp() still equals that
 * stamp, and otherwise reads it again. readAll() reads without touching the cache, and adopt()
 * later stores such values under db's current stamp. entryCountWithoutWaiting() can fall back to a
 * kept count when the file is locked.
 */
#include "database/EntryFacts.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <utility>

namespace {

const QString kEarliest = QStringLiteral("earliest");
const QString kCount = QStringLiteral("count");
const QString kSources = QStringLiteral("Quelle");
const QString kWordClasses = QStringLiteral("Wortart");

// Any name other than count or earliest is taken as a column name and quoted. Its distinct
// non-NULL values come back as a QStringList.
QVariant readFact(Database& db, const QString& name) {
    if (name == kCount)
        return db.scalar(QStringLiteral("SELECT count(*) FROM Vokabular"));
    if (name == kEarliest)
        // Only dates of the stored form count; anything else would not compare as a date.
        return db.scalar(QStringLiteral("SELECT min(Eingabedatum) FROM Vokabular WHERE Eingabedatum GLOB "
                                        "'[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]'"));
    QStringList values;
    db.forEachRow(QStringLiteral("SELECT DISTINCT %1 FROM Vokabular WHERE %1 IS NOT NULL")
                      .arg(Database::quoteName(name)),
                  {}, [&](const Database::Row& row) {
                      values.append(row.text(0));
                      return true;
                  });
    return values;
}

// Per fact: what was read, and the state of the connection it was read in.
QHash<QString, std::pair<Database::ReadStamp, QVariant>>& kept() {
    static QHash<QString, std::pair<Database::ReadStamp, QVariant>> k;
    return k;
}

QVariant fact(Database& db, const QString& name) {
    const Database::ReadStamp now = db.readStamp();
    auto it = kept().find(name);
    // A missing entry and a stale stamp are treated alike: the fact is read again and replaces the
    // kept pair.
    if (it == kept().end() || it->first != now)
        it = kept().insert(name, {now, readFact(db, name)});
    return it->second;
}

} // namespace

namespace EntryFacts {

QVariant earliestEntryDate(Database& db) {
    return fact(db, kEarliest);
}

QStringList distinctValues(Database& db, const QString& field) {
    return fact(db, field).toStringList();
}

qint64 entryCount(Database& db) {
    return fact(db, kCount).toLongLong();
}

std::optional<qint64> entryCountWithoutWaiting(Database& db) {
    Database::NoWait noWait(db);
    try {
        return entryCount(db);
    } catch (const LxbError& e) {
        if (e.number != EngineError::Locked)
            throw;
        const auto it = kept().constFind(kCount);
        // On a Locked failure only the connection is compared, not the full stamp. The number
        // returned is the last one read on this connection, even if the file changed since.
        if (it == kept().cend() || it->first.connection != db.connectionId())
            return std::nullopt;
        return it->second.toLongLong();
    }
}

Facts readAll(Database& db) {
    Facts facts;
    for (const QString& name : {kEarliest, kSources, kWordClasses, kCount})
        facts.insert(name, readFact(db, name));
    return facts;
}

void adopt(Database& db, const Facts& facts) {
    // Every adopted fact gets the current stamp, so it counts as fresh until db's stamp next
    // changes. The caller must make sure the file is unchanged since readAll().
    const Database::ReadStamp now = db.readStamp();
    for (auto it = facts.cbegin(); it != facts.cend(); ++it)
        kept().insert(it.key(), {now, it.value()});
}

} // namespace EntryFacts
