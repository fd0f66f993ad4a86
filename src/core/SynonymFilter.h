#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// The synonyms of one language side of the shown entry, as a bound condition on table Synonyme.
// An entry not yet stored (ID "*") or an ID that is no number has none.
struct SynonymCriterion {
    bool none = true;
    qint64 vid = 0;
    int sprache = 0;

    // The condition with its placeholders, and the values to bind to them.
    QString where() const;
    QVariantList values() const;
    // The readable form the trainer keeps: "VID=17 AND Sprache=2", or "Sprache=99" for none.
    QString text() const;
};

// The criterion of side sprachNr (1 or 2) for the entry whose list row has idCell in column 1.
SynonymCriterion SetzeSynonymFilter(const QString& idCell, int sprachNr);

// The display texts (parts joined, the comment in parentheses) of the synonyms the criterion names,
// in storage order; none for a criterion that names none.
QStringList synonymExpressions(Database& db, const SynonymCriterion& c);
