#pragma once

#include <QString>
#include <QtGlobal>

class CDBHandler;

// The four parts of one expression as they are stored.
struct ExpressionParts {
    QString prefix;
    QString main;
    QString suffix;
    QString comment;
};

// The stored values of one vocabulary entry. Texts go in as they stand (a null text stays NULL);
// the dates are "yyyyMMdd", the attributes and areas multi-value texts "a;b;".
struct EntryValues {
    QString quelle;
    QString eingabedatum;
    QString aenderungsdatum;
    QString beispielsatz;
    ExpressionParts lang1;
    ExpressionParts lang2;
    int score = 6;
    QString zusatzinfo;
    QString wortart;
    QString grammatikalischeAttribute;
    QString funktionaleAttribute;
    QString bereiche;
};

// Writes whole new entries, their synonyms and relations through an open handler, for the
// programs that fill a file without the list window (the sample files, the benchmark). The
// handler's recordsets must be open and its expression field names set (GetLanguages).
//
// Failures are LxbError, and the caller's transaction is to be rolled back: a link or synonym
// that cannot be written was reported by the handler and comes as kSilentError with its
// description; the entry may then be half written.
namespace EntryWriter {

// Adds the entry as the list's Apply adds a row: the fields, then the attribute and area links
// while the row is being added (its counter value is already assigned), then the row. Returns
// the new entry's ID.
qint64 addEntry(CDBHandler& h, const EntryValues& v);

// Adds a synonym of entry entryId on side 1 or 2, as the expression dialog stores a new one.
void addSynonym(CDBHandler& h, qint64 entryId, int side, const ExpressionParts& x);

// Adds a relation from entry von to entry nach, as the relation dialog stores a new one; SubTyp
// keeps its default.
void addRelation(CDBHandler& h, qint64 von, qint64 nach, const QString& typ);

} // namespace EntryWriter
