/*
 * Turns the ID cell of a list row into a synonym criterion and runs it against table Synonyme. The
 * criterion keeps the condition text and its bound values side by side, so where() and values()
 * agree in placeholder count. text() is only the readable form and is not used for the query.
 */
#include "core/SynonymFilter.h"

#include "core/Expression.h"
#include "platform/db/Database.h"

SynonymCriterion SetzeSynonymFilter(const QString& idCell, int sprachNr) {
    SynonymCriterion c;
    c.sprache = sprachNr;
    bool ok = false;
    const qint64 id = idCell.toLongLong(&ok);
    // A cell that does not parse as a number, such as the "*" of an unsaved entry, keeps none
    // true.
    if (ok && idCell != QLatin1String("*")) {
        c.none = false;
        c.vid = id;
    }
    return c;
}

QString SynonymCriterion::where() const {
    return none ? QStringLiteral("0") : QStringLiteral("VID = ? AND Sprache = ?");
}

QVariantList SynonymCriterion::values() const {
    return none ? QVariantList{} : QVariantList{vid, sprache};
}

QString SynonymCriterion::text() const {
    return none ? QStringLiteral("Sprache=99")
                : QStringLiteral("VID=%1 AND Sprache=%2").arg(vid).arg(sprache);
}

QStringList synonymExpressions(Database& db, const SynonymCriterion& c) {
    QStringList texts;
    // A none criterion returns an empty list without a query; its where() "0" would match no row
    // anyway.
    if (c.none)
        return texts;
    db.forEachRow(QStringLiteral("SELECT Prefix, Main, Suffix, Kommentar FROM Synonyme WHERE ") + c.where() +
                      QStringLiteral(" ORDER BY rowid"),
                  c.values(), [&](const Database::Row& r) {
                      texts << generiereAusdruck(r.text(0), r.text(1), r.text(2), r.text(3));
                      return true;
                  });
    return texts;
}
