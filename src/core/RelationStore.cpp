/*
 * Runs the bound statements on table Referenzen that list, find, create, retype and delete
 * relation rows, and hands the entry look-ups of the relation windows to EntryExpressions with the
 * handler's expression fields. Each function is one statement or one row walk on the given
 * Database. A rowid is the handle between them: relationsOf, find and create yield the rowids that
 * retype and remove take.
 */
#include "core/RelationStore.h"

#include "core/EntryExpressions.h"
#include "database/DBHandler.h"
#include "platform/db/Database.h"

namespace RelationStore {

QList<Relation> relationsOf(Database& db, qint64 id) {
    QList<Relation> out;
    db.forEachRow(QStringLiteral("SELECT rowid, von, nach, Typ FROM Referenzen WHERE von = ? OR nach = ? "
                                 "ORDER BY rowid"),
                  {id, id}, [&](const Database::Row& r) {
                      Relation rel;
                      rel.rowid = r.integer(0);
                      // A relation of an entry with itself (von = nach = id) gets the entry itself
                      // as its partner.
                      rel.partner = r.integer(1) == id ? r.integer(2) : r.integer(1);
                      rel.typ = r.text(3);
                      out << rel;
                      return true;
                  });
    return out;
}

std::optional<qint64> find(Database& db, qint64 a, qint64 b, const QString& typ) {
    const QVariant v =
        db.scalar(QStringLiteral("SELECT rowid FROM Referenzen WHERE ((von = ? AND nach = ?) OR "
                                 "(nach = ? AND von = ?)) AND Typ = ? COLLATE %1 "
                                 "ORDER BY rowid LIMIT 1")
                      .arg(QLatin1String(kNoCaseCollation)),
                  {a, b, a, b, typ});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

qint64 create(Database& db, qint64 von, qint64 nach, const QString& typ) {
    db.exec(QStringLiteral("INSERT INTO Referenzen (von, nach, Typ) VALUES (?, ?, ?)"), {von, nach, typ});
    return db.lastInsertRowId();
}

bool retype(Database& db, qint64 rowid, const QString& typ) {
    // A result of 0 means no row had this rowid, which gives false.
    return db.exec(QStringLiteral("UPDATE Referenzen SET Typ = ? WHERE rowid = ?"), {typ, rowid}) > 0;
}

bool remove(Database& db, qint64 rowid) {
    return db.exec(QStringLiteral("DELETE FROM Referenzen WHERE rowid = ?"), {rowid}) > 0;
}

QString cutToCodePoints(const QString& text, int n) {
    int units = 0;
    int points = 0;
    while (units < text.size() && points < n) {
        // A high surrogate followed by a low one is one code point of two units, and a lone
        // surrogate counts as one. Example: n = 2 on "a", an emoji pair and "b" ends with units =
        // 3, which keeps the pair whole and drops "b".
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                  text.at(units + 1).isLowSurrogate())
                     ? 2
                     : 1;
        ++points;
    }
    return text.left(units);
}

std::optional<std::pair<QString, QString>> expressions(CDBHandler& h, qint64 id) {
    return EntryExpressions::of(h.db(), ExpressionFields(h), id);
}

qint64 partnerCount(CDBHandler& h, qint64 id) {
    return EntryExpressions::count(h.db(), QStringLiteral("ID <> ?"), {id});
}

void forEachPartner(CDBHandler& h, qint64 id,
                    const std::function<void(qint64, const QString&, const QString&)>& fn) {
    EntryExpressions::forEach(h.db(), ExpressionFields(h), QStringLiteral("ID <> ?"), {id},
                              [&](qint64 partner, const EntryRow& r) {
                                  fn(partner, r.expression(1), r.expression(2));
                                  return true;
                              });
}

} // namespace RelationStore
