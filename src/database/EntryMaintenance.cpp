// The rows around an entry: its area and attribute links, its relations and synonyms, and the
// clean-up of orphans. Keys are always compared with '=' and bound integers, texts with '=' and
// the case-insensitive collation; no value is ever spliced into SQL.

#include "database/ArrayListe.h"
#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "database/VocabularyFile.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/JetLike.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <optional>

namespace {

QString q(const QString& name) {
    return Database::quoteName(name);
}

QString tableOf(const Recordset& rs) {
    const QString t = rs.tableName();
    if (t.isEmpty())
        throw EngineError::readOnly();
    return t;
}

// Deletes the rows matching cond. On a read-only file it writes only when there is something to
// delete, so that a clean-up with nothing to do succeeds there; elsewhere the check would read the
// table a second time for nothing.
void deleteWhere(Database& db, const QString& table, const QString& cond, const QVariantList& values = {}) {
    const QString where = QStringLiteral(" FROM %1 WHERE %2").arg(q(table), cond);
    if (db.isReadOnly() &&
        !db.scalar(QStringLiteral("SELECT EXISTS(SELECT 1") + where + ')', values).toBool())
        return;
    db.exec(QStringLiteral("DELETE") + where, values);
}

// Deletes the rows of table that cond finds, orphans that nothing uses. Finding them reads the
// tables named in read through their indexes, and an index out of step with its table (a flipped
// bit on the disk) makes rows in use look unused. So unless those tables are verified on this
// connection already (a file that had the full check at open has them all), the rows are only
// looked for first, and the tables are verified before the first row goes; a file that fails
// keeps every row.
void deleteOrphans(Database& db, const QString& table, const QString& cond, const QStringList& read) {
    if (!VocabularyFile::tablesVerified(db, read)) {
        if (!db.scalar(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1 WHERE %2)").arg(q(table), cond))
                 .toBool())
            return;
        VocabularyFile::verifyTables(db, read);
    }
    deleteWhere(db, table, cond);
}

// Rows whose entry key is missing. NOT IN over the entry keys is one pass over the key index,
// where a correlated NOT EXISTS opens a cursor per row; a NULL key counts as missing too.
QString entryMissing(const QString& column) {
    return QStringLiteral("(%1 IS NULL OR %1 NOT IN (SELECT \"ID\" FROM \"Vokabular\"))").arg(column);
}

// The integer value of a text ("12" -> 12, blanks around it ignored); any other text is a type mismatch (13).
qint64 toLong(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw LxbError(13, QCoreApplication::translate("CDBHandler", "Type mismatch"));
    return v;
}

QVariant entryIdOf(const Recordset& rsVok) {
    const QVariant id = rsVok.value(0);
    if (id.isNull())
        throw EngineError::noCurrentRecord();
    return id;
}

LxbError synonymNotFound() {
    return {EngineError::NoCurrentRecord,
            QCoreApplication::translate("CDBHandler", "Synonym not found in database!")};
}

const QString kVokabular = QStringLiteral("\"Vokabular\"");
const QString kVokabularName = QStringLiteral("Vokabular");

} // namespace

void CDBHandler::reportFailure(const LxbError& e) {
    // Inside a command's transaction a failure of the file itself ends the whole command, which
    // says so once; reported here it would show one box for every row the command goes on with.
    // A closed recordset of an open file is no failure of the file.
    if (EngineError::isFileFailure(e) && e.number != EngineError::ObjectClosed && dbKopieren &&
        dbKopieren->isOpen() && dbKopieren->transactionDepth() > 0)
        throw e;
    DbErrors::report(e);
}

// --- area and attribute links ---

bool CDBHandler::SchreibeArrayToDB(const QString& str, Recordset& rsTabelle, Recordset& rsTabelle_Zwischen,
                                   Recordset& rsVok, LinkWrite mode) {
    try {
        const auto write = [&] {
            const QVariant entryId = entryIdOf(rsVok);
            QVector<qint64> keys;
            for (const QString& item : ArrayListe::items(str))
                keys << textKey(item, rsTabelle);
            replaceLinks(rsTabelle_Zwischen, entryId, keys);
        };
        std::optional<LxbError> failed;
        if (mode == LinkWrite::OwnSavepoint) {
            // All items or none: a refused item leaves the entry with the links it had.
            failed = db().tryRow(write);
        } else {
            try {
                write();
            } catch (const LxbError& e) {
                failed = e;
            }
        }
        if (failed) {
            m_textKeys.clear(); // texts added here are rolled back, by this savepoint or the caller's
            throw *failed;
        }
        return true;
    } catch (const LxbError& e) {
        reportFailure(e);
        return false;
    }
}

const QString& CDBHandler::sqlFor(const char* kind, const QString& table,
                                  const std::function<QString()>& build) {
    // Looked up without building a key text: the kinds are literals of this file.
    auto it = m_sql.find({kind, table});
    if (it == m_sql.end())
        it = m_sql.insert({kind, table}, build());
    return *it;
}

bool CDBHandler::EntferneAllArraysForCurrent(Recordset& rsTabelle_Zwischen, Recordset& rsVok) {
    const QVariant entryId = entryIdOf(rsVok);
    const QString table = tableOf(rsTabelle_Zwischen);
    deleteWhere(db(), table, q(rsTabelle_Zwischen.fieldName(0)) + QStringLiteral(" = ?"), {entryId});
    return true;
}

qint64 CDBHandler::lookupText(Recordset& rsTabelle, const QString& att) {
    const QString table = tableOf(rsTabelle);
    const QString key = rsTabelle.fieldName(0);
    const QString text = rsTabelle.fieldName(1);
    if (!m_lookupActive) {
        const QVariant k =
            db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? COLLATE %4 ORDER BY %1 LIMIT 1")
                            .arg(q(key), q(table), q(text), QLatin1String(kNoCaseCollation)),
                        {att});
        return k.isNull() ? -1 : k.toLongLong();
    }
    // A rollback takes the texts added since with it and frees their keys for the next texts
    // added: the map is read afresh after one. (Texts are deleted only by BereinigeDB, which starts
    // the map afresh too.)
    const quint64 rollbacks = db().rollbackCount();
    if (rollbacks != m_textKeysRollbacks) {
        m_textKeys.clear();
        m_textKeysRollbacks = rollbacks;
    }
    auto it = m_textKeys.find(table);
    if (it == m_textKeys.end()) {
        QHash<QString, qint64> keys;
        db().forEachRow(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL ORDER BY %1")
                            .arg(q(key), q(text), q(table)),
                        {}, [&](const Database::Row& row) {
                            const QString folded = jetFold(row.text(1));
                            if (!keys.contains(folded)) // the smallest key wins
                                keys.insert(folded, row.integer(0));
                            return true;
                        });
        it = m_textKeys.insert(table, keys);
    }
    return it->value(jetFold(att), -1);
}

void CDBHandler::SchreibeArrayItemToDB(const QString& att, Recordset& rsTabelle,
                                       Recordset& rsTabelle_Zwischen, Recordset& rsVok) {
    const QVariant entryId = entryIdOf(rsVok);
    insertLink(rsTabelle_Zwischen, entryId, textKey(att, rsTabelle));
}

void CDBHandler::replaceLinks(Recordset& rsTabelle_Zwischen, const QVariant& entryId,
                              const QVector<qint64>& keys) {
    Database& d = db();
    const QString table = tableOf(rsTabelle_Zwischen);
    // The entry's link rows in their order: those that already link the first keys stay, since
    // writing them again would give the same links. An item appended to a cell costs one new row
    // instead of all of them.
    qsizetype kept = 0;
    std::optional<qint64> firstGone; // the rowid from which the entry's rows are replaced
    d.forEachRow(sqlFor("links", table,
                        [&] {
                            return QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                                .arg(q(rsTabelle_Zwischen.fieldName(1)), q(table),
                                     q(rsTabelle_Zwischen.fieldName(0)));
                        }),
                 {entryId}, [&](const Database::Row& row) {
                     if (kept < keys.size() && !row.isNull(1) && row.integer(1) == keys[kept]) {
                         ++kept;
                         return true;
                     }
                     firstGone = row.integer(0);
                     return false;
                 });
    if (firstGone)
        d.exec(sqlFor("unlink from", table,
                      [&] {
                          return QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND rowid >= ?")
                              .arg(q(table), q(rsTabelle_Zwischen.fieldName(0)));
                      }),
               {entryId, *firstGone});
    for (qsizetype i = kept; i < keys.size(); ++i)
        insertLink(rsTabelle_Zwischen, entryId, keys[i]);
}

qint64 CDBHandler::textKey(const QString& att, Recordset& rsTabelle) {
    Database& d = db();
    qint64 key = lookupText(rsTabelle, att);
    if (key < 0) {
        d.exec(QStringLiteral("INSERT INTO %1(%2) VALUES(?)")
                   .arg(q(tableOf(rsTabelle)), q(rsTabelle.fieldName(1))),
               {att});
        key = d.lastInsertRowId();
        // SQLite counts past our 32-bit counters (kMaxCounter); the caller's savepoint takes the row back.
        if (key > EngineError::kMaxCounter)
            throw EngineError::counterFull(tableOf(rsTabelle));
        if (auto it = m_textKeys.find(rsTabelle.tableName()); m_lookupActive && it != m_textKeys.end())
            it->insert(jetFold(att), key);
    }
    return key;
}

void CDBHandler::insertLink(Recordset& rsTabelle_Zwischen, const QVariant& entryId, qint64 key) {
    const QString links = tableOf(rsTabelle_Zwischen);
    db().exec(sqlFor("link", links,
                     [&] {
                         return QStringLiteral("INSERT INTO %1(%2, %3) VALUES(?, ?)")
                             .arg(q(links), q(rsTabelle_Zwischen.fieldName(0)),
                                  q(rsTabelle_Zwischen.fieldName(1)));
                     }),
              {entryId, key});
}

CDBHandler::ArrayLookupScope::ArrayLookupScope(CDBHandler& handler)
    : h(handler), outer(!handler.m_lookupActive) {
    h.m_lookupActive = true;
}

CDBHandler::ArrayLookupScope::~ArrayLookupScope() {
    if (outer) {
        h.m_lookupActive = false;
        h.m_textKeys.clear();
    }
}

// --- deleting an entry's rows ---

void CDBHandler::DeleteEntryForID(qint64 R, Recordset& rs) {
    deleteWhere(db(), tableOf(rs), q(rs.fieldName(0)) + QStringLiteral(" = ?"), {R});
}

bool CDBHandler::DeleteRelationalEntriesForID(qint64 R) {
    try {
        Database& d = db();
        Transaction t(d);
        DeleteEntryForID(R, need(rsBereiche_Zwischen));
        DeleteEntryForID(R, need(rsFunktionaleAttribute_Zwischen));
        DeleteEntryForID(R, need(rsGrammatikalischeAttribute_Zwischen));
        const QString refs = tableOf(need(rsVerweise));
        deleteWhere(d, refs, QStringLiteral("\"von\" = ?"), {R});
        deleteWhere(d, refs, QStringLiteral("\"nach\" = ?"), {R});
        t.commit();
        return true;
    } catch (const LxbError& e) {
        reportFailure(e);
        return false;
    }
}

// --- orphans ---

bool CDBHandler::BereinigeDB() {
    try {
        Database& d = db();
        // A recordset that is not open is an error also when there is nothing to do.
        for (const auto* rs : {&rsBereiche_Zwischen, &rsBereiche, &rsGrammatikalischeAttribute_Zwischen,
                               &rsGrammatikalischeAttribute, &rsFunktionaleAttribute_Zwischen,
                               &rsFunktionaleAttribute, &rsSynonyme, &rsVerweise})
            need(*rs);
        // Nothing was written since the file was last left without orphans: none to look for.
        if (VocabularyFile::knownOrphanFree(d))
            return true;
        Transaction t(d);
        BereinigeRelationales(need(rsBereiche_Zwischen), need(rsBereiche));
        BereinigeRelationales(need(rsGrammatikalischeAttribute_Zwischen), need(rsGrammatikalischeAttribute));
        BereinigeRelationales(need(rsFunktionaleAttribute_Zwischen), need(rsFunktionaleAttribute));
        BereinigeSynonyme();
        // Relations whose entry is gone at either end.
        const QString refs = tableOf(need(rsVerweise));
        deleteOrphans(d, refs,
                      entryMissing(QStringLiteral("\"von\"")) + QStringLiteral(" OR ") +
                          entryMissing(QStringLiteral("\"nach\"")),
                      {refs, kVokabularName});
        const bool outermost = t.isOutermost();
        t.commit();
        // Inside a command's transaction the deletions are final only with the command's commit.
        if (outermost)
            VocabularyFile::markOrphanFree(d);
        m_textKeys.clear();
        return true;
    } catch (const LxbError& e) {
        m_textKeys.clear();
        reportFailure(e);
        return false;
    }
}

void CDBHandler::BereinigeRelationales(Recordset& rs_Z, Recordset& rs) {
    Database& d = db();
    const QString links = tableOf(rs_Z);
    // Link rows of entries that no longer exist use nothing.
    deleteOrphans(d, links, entryMissing(q(rs_Z.fieldName(0))), {links, kVokabularName});
    // Texts that no link row uses.
    const QString texts = tableOf(rs);
    deleteOrphans(d, texts,
                  QStringLiteral("NOT EXISTS(SELECT 1 FROM %1 z WHERE z.%2 = %3.%4)")
                      .arg(q(links), q(rs_Z.fieldName(1)), q(texts), q(rs.fieldName(0))),
                  {links, texts});
}

bool CDBHandler::SearchAttribut_Z(const QString& ID, Recordset& rs) {
    bool ok = false;
    const qint64 key = ID.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    return db()
        .scalar(QStringLiteral("SELECT EXISTS(SELECT 1 FROM %1 WHERE %2 = ?)")
                    .arg(q(tableOf(rs)), q(rs.fieldName(1))),
                {key})
        .toBool();
}

void CDBHandler::BereinigeSynonyme() {
    const QString syn = tableOf(need(rsSynonyme));
    deleteOrphans(db(), syn, entryMissing(QStringLiteral("\"VID\"")), {syn, kVokabularName});
}

// --- synonyms ---

bool CDBHandler::StoreSynonyme(qint64 Ind, const QString& vid, const QString& Sprache, const QString& Prefix,
                               const QString& Main, const QString& Suffix, const QString& Kommentar,
                               QStringList& ctr) {
    Recordset* rs = nullptr;
    try {
        rs = &need(rsSynonyme);
        const bool isNew = Ind == -1;
        if (!isNew) {
            rs->FindFirst(QStringLiteral("\"ID\" = ?"), {Ind});
            if (rs->NoMatch() || !rs->hasCurrent())
                throw synonymNotFound();
            rs->Edit();
        } else {
            rs->AddNew();
        }
        rs->setField(QStringLiteral("Prefix"), Prefix);
        rs->setField(QStringLiteral("Main"), Main);
        rs->setField(QStringLiteral("Suffix"), Suffix);
        rs->setField(QStringLiteral("Kommentar"), Kommentar);
        if (isNew) {
            // A changed synonym keeps its entry and side.
            rs->setField(QStringLiteral("VID"), toLong(vid));
            rs->setField(QStringLiteral("Sprache"), toLong(Sprache));
        }
        rs->Update();
        if (isNew) {
            rs->SetBookmark(rs->LastModified());
            ctr.append(QString::number(rs->value(QStringLiteral("ID")).toLongLong()));
        }
        return true;
    } catch (const LxbError& e) {
        try {
            if (rs && rs->isOpen() && rs->EditMode() != Recordset::EditNone)
                rs->CancelUpdate();
        } catch (const LxbError&) {
            // The recordset is unusable anyway; the first error is the one to report.
        }
        reportFailure(e);
        return false;
    }
}

bool CDBHandler::DeleteSynonym(qint64 Ind) {
    try {
        Recordset& rs = need(rsSynonyme);
        rs.FindFirst(QStringLiteral("\"ID\" = ?"), {Ind});
        if (rs.NoMatch() || !rs.hasCurrent())
            throw synonymNotFound();
        rs.Delete();
        return true;
    } catch (const LxbError& e) {
        reportFailure(e);
        return false;
    }
}
