#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

class CDBHandler;

// One synonym of an expression: its key in table Synonyme and its four parts.
struct Synonym {
    qint64 id = 0;
    QString prefix, main, suffix, kommentar;

    // The display text: the parts joined as an expression, not trimmed.
    QString anzeige() const;
};

// The synonyms that the database holds for one side of one entry, in the order of the table. Every
// change is written at once through the handler, and the list follows only a write that succeeded,
// so each item always carries the key of a stored synonym; after a failed write the caller reads
// the list again (reload), since the failure may mean that the database changed behind it.
class SynonymList {
    Q_DECLARE_TR_FUNCTIONS(SynonymList)
public:
    explicit SynonymList(CDBHandler& db) : m_db(db) {}

    // The entry (the text of its ID cell) and side ("1" or "2") that the list belongs to. Empties it.
    void setEntry(const QString& vokabelID, const QString& sprache);
    // Reads the entry's synonyms of that side. An ID text that is not a whole number throws
    // LxbError 13 (and leaves the list empty); an engine failure throws and keeps the list as it was.
    void load();
    // Reads the list again; nothing when the entry ID is not a number (no synonym can belong to it).
    void reload();
    void clear() { m_items.clear(); }

    // Store a new synonym, rewrite item i, delete item i. The handler reports a failure itself;
    // the result is false then and the list is unchanged.
    bool add(const Synonym& parts);
    bool change(int i, const Synonym& parts);
    bool remove(int i);

    const QList<Synonym>& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    // The position of the synonym with this key, or -1.
    int indexOf(qint64 id) const;

private:
    CDBHandler& m_db;
    QString m_vokabelID;
    QString m_sprache;
    QList<Synonym> m_items;
};
