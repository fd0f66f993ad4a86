#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// Turns the criteria of the selection window into one SQL condition over Vokabular with bound
// values. Every value the user types or chooses is a bound parameter; table and field names are
// accepted only when they are columns of Vokabular, and are quoted.
//
// Two halves, each started afresh by its own reset:
// - the find criterion (InitQuery ... ExtendQueryString*, sections): conditions on the entry's own
//   fields, joined by AND/OR as the callers say;
// - the link criterion (RelInitQuery, RelInsert, RelCreateQueryString): per link kind with chosen
//   values one "Vokabular.ID IN (entries linked to one of the values)"; the values of one kind are
//   alternatives, the kinds must all hold. An entry matching through several link rows is still one row of
//   the result.
//
// Typed patterns are compared by our like() (the pattern language of JetLike.h, without case);
// values chosen from value lists are compared literally, without case.
class CQuery {
public:
    // ---- Find criterion.
    QString FindString;      // SQL condition, '?' placeholders; "" when no criterion was added
    QVariantList FindValues; // values of FindString's placeholders in order

    void InitQuery();
    // Adds "tbl.fld LIKE pattern" (rel: AND, else OR, before it unless it starts a group). An empty
    // str adds nothing. A malformed pattern (an unterminated "[") throws LxbError 3075 and adds
    // nothing; unknown table or field -> 3070. Returns "".
    QString ExtendQueryString(const QString& tbl, const QString& fld, const QString& str, bool rel);
    // Adds "tbl.fld = value" compared literally and without case (values chosen from a list).
    QString ExtendQueryStringByValue(const QString& tbl, const QString& fld, const QString& str, bool rel);
    // Adds the closed error-score range when both bounds are non-empty. The bounds must be whole
    // numbers (blanks around them are ignored); anything else throws LxbError 3075.
    QString ExtendQueryStringByScore(const QString& strMin, const QString& strMax);
    // Adds the closed text range on a field of Vokabular when both bounds are non-empty.
    QString ExtendQueryStringByRegion(const QString& Field, const QString& strMin, const QString& strMax);
    // The connective before a new term: nothing at the start of a group, else " AND " or " OR ".
    void AddRel(bool rel);
    // Opens a parenthesised group, joined by AND to what came before; it must receive a term.
    void StartSection();
    void StopSection();

    // ---- Link criterion.
    QString QueryString;      // SQL condition: one IN per kind with values, joined by AND
    QVariantList QueryValues; // values of QueryString's placeholders

    void RelInitQuery();
    // Adds a value of a kind: "Bereich", "Grammatikalisch", "Funktional" or "Referenzen" (the
    // relation's type at its "von" end). Any other mode changes nothing.
    void RelInsert(const QString& str, const QString& mode);
    // Writes QueryString and QueryValues from the values inserted. Returns "".
    QString RelCreateQueryString();
    // The condition of one kind, or "" when it has no values. An uncorrelated IN rather than a
    // correlated EXISTS: the engine reads the few linked entries by key instead of probing the
    // links of every entry.
    QString insertBereichPart() const;
    QString insertGrammatikalischPart() const;
    QString insertFunktionalPart() const;
    QString insertReferenzenPart() const;

    // ---- The whole selection.
    // The condition of both halves ("" when neither has one) and its values.
    QString whereClause() const;
    QVariantList whereValues() const;
    // "SELECT <columns> FROM Vokabular [WHERE ...] ORDER BY Vokabular.ID".
    QString selectSql(const QString& columns = QStringLiteral("Vokabular.*")) const;

    // ---- Multi-value readers: the areas, grammatical or functional attributes of one entry as a
    // multi-value text ("food; travel;"), in link order; "" when it has none. Engine errors pass.
    static QString GetAllBereiche(Database& db, qint64 vid);
    static QString GetAllGrammatikalisch(Database& db, qint64 vid);
    static QString GetAllFunktional(Database& db, qint64 vid);

    // The columns of Vokabular, in declared order (the names a criterion may use).
    static const QStringList& vokabularColumns();

    // The three kinds of multi-valued fields: areas, grammatical and functional attributes.
    enum LinkKind { Bereich = 0, Grammatikalisch = 1, Funktional = 2, Referenzen = 3 };
    struct LinkTable {
        const char* link = nullptr;  // link table (IDV = entry, ID = text row)
        const char* texts = nullptr; // text table
        const char* key = nullptr;   // its key
        const char* field = nullptr; // its text
    };
    static const LinkTable& linkTable(int kind); // kind 0..2
    // The greatest length of a text of the kind in a list cell (areas 50, attributes 200).
    static int maxLen(int kind);
    // Every link of the kind as (entry, text key), in link order.
    static QString linksSql(int kind);
    // Every text of the kind as (key, text).
    static QString textsSql(int kind);
    // The text numbers of one entry's links of the kind in link order (one bound value: the entry).
    static QString entryLinksSql(int kind);
    // About the number of link rows of the kind (their largest row number), cheap to ask.
    static QString linkRowsSql(int kind);

private:
    QString column(const QString& tbl, const QString& fld) const;
    void addTerm(bool rel, const QString& term);
    QString linkPart(int kind) const;

    bool m_groupStart = true;
    QStringList m_linkValues[4]; // per kind, in insertion order
};

namespace MultiValue {
// Appends one stored item to a multi-value text being built: "; " first when the text so far and
// the stored value are both non-empty, then the value trimmed of blanks and cut to maxLen.
void append(QString& result, const QString& stored, int maxLen);
// Ends the text: ";" when it is not empty.
void finish(QString& result);
} // namespace MultiValue
