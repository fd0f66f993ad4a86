#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class CDBHandler;
class Database;

// The relation rows of table Referenzen and the look-ups the relation windows need. Every value is
// bound: an entry ID is compared with = and an integer, a type with = under the case-blind
// collation, so a type holding ' * ? # [ % _ is stored and found exactly as typed. Failures are
// LxbError for the caller's handler.
namespace RelationStore {

struct Relation {
    qint64 rowid = 0;   // identifies the row, also among case twins of one pair
    qint64 partner = 0; // the other end: nach when von is the entry, else von
    QString typ;        // as stored
};

// Every relation that names the entry at either end, in storage order.
QList<Relation> relationsOf(Database& db, qint64 id);

// The rowid of a relation of entries a and b (either order) whose type equals typ ignoring letter
// case; nullopt when there is none.
std::optional<qint64> find(Database& db, qint64 a, qint64 b, const QString& typ);

// Stores a relation from von to nach and returns its rowid.
qint64 create(Database& db, qint64 von, qint64 nach, const QString& typ);

// Sets the type of one row; false when the row is gone.
bool retype(Database& db, qint64 rowid, const QString& typ);

// Deletes one row; false when it was gone already.
bool remove(Database& db, qint64 rowid);

// The text cut to at most n characters, counted by code point; a surrogate pair is never split.
QString cutToCodePoints(const QString& text, int n);

// The trimmed language-1 and language-2 expressions of one entry; nullopt when it is not stored.
std::optional<std::pair<QString, QString>> expressions(CDBHandler& h, qint64 id);

// The entries a relation of entry id can name: every other one. Their number, and each in ID
// order with its two expressions.
qint64 partnerCount(CDBHandler& h, qint64 id);
void forEachPartner(
    CDBHandler& h, qint64 id,
    const std::function<void(qint64 partner, const QString& lang1, const QString& lang2)>& fn);

} // namespace RelationStore
