/*
 * Builds whole entries, synonyms and relations through an open CDBHandler's recordsets. Recordset
 * failures propagate as LxbError. Handler operations that report their own failure and return
 * false are turned by passOn into a kSilentError carrying the stored description. That keeps the
 * caller from showing a second box while still ending its transaction.
 */
#include "database/EntryWriter.h"

#include "database/DBHandler.h"
#include "database/DbErrors.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <utility>

namespace {

// The handler's operations report their failure and return false; it passes on unshown.
void passOn(bool ok) {
    // DbErrors::report stores the description before showing it, so LetzterFehler() returns the
    // text of the failure the handler just reported.
    if (!ok)
        throw LxbError(kSilentError, DbErrors::LetzterFehler());
}

} // namespace

namespace EntryWriter {

qint64 addEntry(CDBHandler& h, const EntryValues& v) {
    Recordset& rs = CDBHandler::need(h.rsVokabular);
    rs.AddNew();
    // The ID is read after AddNew and before Update, because the counter value is assigned when
    // the row is added.
    const qint64 id = rs.value(0).toLongLong();
    rs.setField(QStringLiteral("Quelle"), v.quelle);
    rs.setField(QStringLiteral("Eingabedatum"), v.eingabedatum);
    rs.setField(QStringLiteral("Aenderungsdatum"), v.aenderungsdatum);
    rs.setField(QStringLiteral("Beispielsatz"), v.beispielsatz);
    // The expression columns are named by the handler's field names, so each pair joins one such
    // name with the value from v.
    const std::pair<const QString*, const QString*> parts[] = {
        {&h.lang1_prefix, &v.lang1.prefix}, {&h.lang1_main, &v.lang1.main},
        {&h.lang1_suffix, &v.lang1.suffix}, {&h.lang1_comment, &v.lang1.comment},
        {&h.lang2_prefix, &v.lang2.prefix}, {&h.lang2_main, &v.lang2.main},
        {&h.lang2_suffix, &v.lang2.suffix}, {&h.lang2_comment, &v.lang2.comment}};
    for (const auto& [field, value] : parts)
        rs.setField(*field, *value);
    rs.setField(QStringLiteral("Score"), v.score);
    rs.setField(QStringLiteral("Zusatzinfo"), v.zusatzinfo);
    rs.setField(QStringLiteral("Wortart"), v.wortart);
    // The caller rolls a failed entry back (see above): the links need no savepoint of their own.
    constexpr auto inCallers = CDBHandler::LinkWrite::InCallersSavepoint;
    // SchreibeArrayToDB takes the entry key from rs.value(0). If one write fails, passOn throws
    // before Update, and the added row and any links already written are left for the caller's
    // rollback.
    passOn(h.SchreibeArrayToDB(v.grammatikalischeAttribute, CDBHandler::need(h.rsGrammatikalischeAttribute),
                               CDBHandler::need(h.rsGrammatikalischeAttribute_Zwischen), rs, inCallers));
    passOn(h.SchreibeArrayToDB(v.funktionaleAttribute, CDBHandler::need(h.rsFunktionaleAttribute),
                               CDBHandler::need(h.rsFunktionaleAttribute_Zwischen), rs, inCallers));
    passOn(h.SchreibeArrayToDB(v.bereiche, CDBHandler::need(h.rsBereiche),
                               CDBHandler::need(h.rsBereiche_Zwischen), rs, inCallers));
    rs.Update();
    return id;
}

void addSynonym(CDBHandler& h, qint64 entryId, int side, const ExpressionParts& x) {
    QStringList ctr;
    // -1 asks StoreSynonyme for a new row. It parses the entry and side texts back to integers and
    // appends the new ID to ctr, which is then dropped.
    passOn(h.StoreSynonyme(-1, QString::number(entryId), QString::number(side), x.prefix, x.main, x.suffix,
                           x.comment, ctr));
}

void addRelation(CDBHandler& h, qint64 von, qint64 nach, const QString& typ) {
    Recordset& rs = CDBHandler::need(h.rsVerweise);
    // Any failure here comes straight from the recordset, unreported, and is not routed through
    // passOn.
    rs.AddNew();
    rs.setField(QStringLiteral("von"), von);
    rs.setField(QStringLiteral("nach"), nach);
    rs.setField(QStringLiteral("Typ"), typ);
    rs.Update();
}

} // namespace EntryWriter
