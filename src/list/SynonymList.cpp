/*
 * Keeps an in-memory list of the synonyms of one entry side in step with table Synonyme. setEntry
 * must come first to fix the entry and side. load fills the list from the open recordset, and add,
 * change and remove write through the handler before they touch the list.
 */
#include "SynonymList.h"

#include "core/Expression.h"
#include "database/DBHandler.h"
#include "platform/LxbError.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"

namespace {

// Parses a trimmed whole number: " 42 " gives 42, while "*", "" or "4.2" give no value.
std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

QString Synonym::anzeige() const {
    return generiereAusdruck(prefix, main, suffix, kommentar);
}

void SynonymList::setEntry(const QString& vokabelID, const QString& sprache) {
    m_vokabelID = vokabelID;
    m_sprache = sprache;
    m_items.clear();
}

void SynonymList::load() {
    const std::optional<qint64> vid = wholeNumber(m_vokabelID);
    const std::optional<qint64> sprache = wholeNumber(m_sprache);
    if (!vid || !sprache) {
        m_items.clear();
        throw LxbError(13, tr("Type mismatch"));
    }
    Recordset* rs = m_db.rsSynonyme.get();
    if (!rs || !rs->isOpen())
        throw EngineError::objectClosed();
    // Both keys go in as bound values, matched against columns VID and Sprache.
    const QString criteria = QStringLiteral("\"VID\" = ? AND \"Sprache\" = ?");
    const QVariantList values{*vid, *sprache};
    // Rows are collected into a local list and assigned only at the end, so an exception from the
    // engine in mid-scan leaves m_items untouched.
    QList<Synonym> items;
    rs->FindFirst(criteria, values);
    while (!rs->NoMatch() && !rs->IsEOF()) {
        items.append(Synonym{rs->value(QStringLiteral("ID")).toLongLong(), rs->text(QStringLiteral("Prefix")),
                             rs->text(QStringLiteral("Main")), rs->text(QStringLiteral("Suffix")),
                             rs->text(QStringLiteral("Kommentar"))});
        rs->FindNext(criteria, values);
    }
    m_items = std::move(items);
}

void SynonymList::reload() {
    if (!wholeNumber(m_vokabelID))
        return;
    load();
}

bool SynonymList::add(const Synonym& parts) {
    QStringList ids;
    if (!m_db.StoreSynonyme(-1, m_vokabelID, m_sprache, parts.prefix, parts.main, parts.suffix,
                            parts.kommentar, ids))
        return false;
    Synonym s = parts;
    // The key of the new row is the last one the handler put into ids.
    s.id = ids.value(ids.size() - 1).toLongLong();
    m_items.append(s);
    return true;
}

bool SynonymList::change(int i, const Synonym& parts) {
    if (i < 0 || i >= count())
        return false;
    const qint64 id = m_items[i].id;
    QStringList unused;
    if (!m_db.StoreSynonyme(id, m_vokabelID, m_sprache, parts.prefix, parts.main, parts.suffix,
                            parts.kommentar, unused))
        return false;
    // parts may carry any id; the stored key is put back so that the item still names its row.
    m_items[i] = parts;
    m_items[i].id = id;
    return true;
}

bool SynonymList::remove(int i) {
    if (i < 0 || i >= count())
        return false;
    if (!m_db.DeleteSynonym(m_items[i].id))
        return false;
    m_items.removeAt(i);
    return true;
}

int SynonymList::indexOf(qint64 id) const {
    for (int i = 0; i < count(); ++i)
        if (m_items[i].id == id)
            return i;
    return -1;
}
