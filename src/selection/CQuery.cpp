/*
 * Builds the WHERE clause and bound values that select Vokabular rows, and the SQL used to read
 * the link tables. Find criteria (patterns, exact values, score and date ranges, grouped in
 * sections) collect in FindString/FindValues after InitQuery. Link criteria (areas, grammatical
 * and functional attributes, reference types) collect through RelInitQuery, RelInsert and
 * RelCreateQueryString into QueryString/QueryValues. whereClause places the link part first, and
 * whereValues lists its values first, so each ? meets its value. The readers join an entry's
 * linked texts into one "a; b;" string.
 */
#include "CQuery.h"

#include "core/Expression.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "platform/LxbError.h"
#include "platform/db/Database.h"
#include "platform/db/JetLike.h"

#include <QCoreApplication>

namespace {

constexpr int kSyntaxError = 3075;
constexpr int kUnknownField = 3070;

QString tr(const char* text) {
    return QCoreApplication::translate("CQuery", text);
}

QString q(const char* name) {
    return Database::quoteName(QString::fromLatin1(name));
}

// A whole number in the 16-bit range, blanks around it ignored.
int scoreBound(const QString& text) {
    bool ok = false;
    // Example: " 12 " gives 12, while "1.5" and "40000" throw.
    const int v = extract(text).toInt(&ok);
    if (!ok || v < -32768 || v > 32767)
        throw LxbError(kSyntaxError, tr("The error score '%1' is not a whole number.").arg(text));
    return v;
}

} // namespace

const QStringList& CQuery::vokabularColumns() {
    static const QStringList cols{QStringLiteral("ID"),
                                  QStringLiteral("Quelle"),
                                  QStringLiteral("Eingabedatum"),
                                  QStringLiteral("Aenderungsdatum"),
                                  QStringLiteral("Beispielsatz"),
                                  QStringLiteral("Lang1_Prefix"),
                                  QStringLiteral("Lang1_Main"),
                                  QStringLiteral("Lang1_Suffix"),
                                  QStringLiteral("Lang1_Kommentar"),
                                  QStringLiteral("Lang2_Prefix"),
                                  QStringLiteral("Lang2_Main"),
                                  QStringLiteral("Lang2_Suffix"),
                                  QStringLiteral("Lang2_Kommentar"),
                                  QStringLiteral("Score"),
                                  QStringLiteral("Zusatzinfo"),
                                  QStringLiteral("Wortart")};
    return cols;
}

const CQuery::LinkTable& CQuery::linkTable(int kind) {
    static const LinkTable tables[3] = {
        {"Bereiche_Zwischen", "Bereiche", "ID", "Bereich_Text"},
        {"GrammatikalischeAttribute_Zwischen", "GrammatikalischeAttribute", "IDA", "Attribut_Text"},
        {"FunktionaleAttribute_Zwischen", "FunktionaleAttribute", "IDA", "Attribut_Text"},
    };
    // Kinds outside 0..2 are clamped, so a kind above 2 reads the third table.
    return tables[qBound(0, kind, 2)];
}

int CQuery::maxLen(int kind) {
    // Every kind other than Bereich uses the attribute length.
    return kind == Bereich ? MaxLenBereich : MaxLenAttribut;
}

QString CQuery::linksSql(int kind) {
    // Ordering by rowid returns the links in the order they were stored.
    return QStringLiteral("SELECT IDV, ID FROM %1 ORDER BY rowid").arg(q(linkTable(kind).link));
}

QString CQuery::entryLinksSql(int kind) {
    return QStringLiteral("SELECT ID FROM %1 WHERE IDV = ? ORDER BY rowid").arg(q(linkTable(kind).link));
}

QString CQuery::linkRowsSql(int kind) {
    // coalesce gives 0 for an empty table instead of NULL.
    return QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(q(linkTable(kind).link));
}

QString CQuery::textsSql(int kind) {
    const LinkTable& t = linkTable(kind);
    return QStringLiteral("SELECT %1, %2 FROM %3").arg(q(t.key), q(t.field), q(t.texts));
}

// ---- Find criterion

QString CQuery::column(const QString& tbl, const QString& fld) const {
    // Only Vokabular can be searched. The returned name is the spelling from vokabularColumns,
    // quoted, and never fld itself.
    if (tbl.compare(QLatin1String("Vokabular"), Qt::CaseInsensitive) != 0)
        throw LxbError(kUnknownField, tr("The table '%1' cannot be searched.").arg(tbl));
    for (const QString& c : vokabularColumns())
        if (c.compare(fld, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Vokabular.") + Database::quoteName(c);
    throw LxbError(kUnknownField, tr("The field '%1' is not a field of the vocabulary.").arg(fld));
}

void CQuery::InitQuery() {
    FindString.clear();
    FindValues.clear();
    // At a group start the next term gets no AND/OR in front of it.
    m_groupStart = true;
}

void CQuery::AddRel(bool rel) {
    // The connective goes only between terms, never before the first term of the query or of a
    // section.
    if (m_groupStart)
        return;
    FindString += rel ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
}

void CQuery::addTerm(bool rel, const QString& term) {
    AddRel(rel);
    FindString += term;
    m_groupStart = false;
}

QString CQuery::ExtendQueryString(const QString& tbl, const QString& fld, const QString& str, bool rel) {
    // An empty text adds no term. The empty return value is the same on every path.
    if (str.isEmpty())
        return {};
    const QString col = column(tbl, fld);
    // The pattern is checked before addTerm, so a rejected pattern leaves FindString and
    // FindValues unchanged.
    const QString err = jetPatternError(str);
    if (!err.isEmpty())
        throw LxbError(kSyntaxError, err);
    addTerm(rel, col + QStringLiteral(" LIKE ?"));
    FindValues << str;
    return {};
}

QString CQuery::ExtendQueryStringByValue(const QString& tbl, const QString& fld, const QString& str,
                                         bool rel) {
    if (str.isEmpty())
        return {};
    const QString col = column(tbl, fld);
    // The collation makes the exact match ignore case.
    addTerm(rel, col + QStringLiteral(" = ? COLLATE ") + QLatin1String(kNoCaseCollation));
    FindValues << str;
    return {};
}

QString CQuery::ExtendQueryStringByScore(const QString& strMin, const QString& strMax) {
    // Both bounds are needed. The range is inclusive and always joined with AND, so a minimum
    // above the maximum selects no row.
    if (strMin.isEmpty() || strMax.isEmpty())
        return {};
    const int lo = scoreBound(strMin);
    const int hi = scoreBound(strMax);
    addTerm(true, QStringLiteral("(Vokabular.\"Score\" >= ? AND Vokabular.\"Score\" <= ?)"));
    FindValues << lo << hi;
    return {};
}

QString CQuery::ExtendQueryStringByRegion(const QString& Field, const QString& strMin,
                                          const QString& strMax) {
    if (strMin.isEmpty() || strMax.isEmpty())
        return {};
    const QString col = column(QStringLiteral("Vokabular"), Field);
    // Stored dates are compared as texts, which is their chronological order.
    addTerm(true, QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(col));
    FindValues << strMin << strMax;
    return {};
}

void CQuery::StartSection() {
    // Example: term A, then StartSection, B and C with rel false, then StopSection give "A AND (B
    // OR C)". StartSection and StopSection must come in pairs.
    FindString += m_groupStart ? QStringLiteral("(") : QStringLiteral(" AND (");
    m_groupStart = true;
}

void CQuery::StopSection() {
    FindString += QLatin1Char(')');
}

// ---- Link criterion

void CQuery::RelInitQuery() {
    for (QStringList& l : m_linkValues)
        l.clear();
    QueryString.clear();
    QueryValues.clear();
}

void CQuery::RelInsert(const QString& str, const QString& mode) {
    static const char* const modes[4] = {"Bereich", "Grammatikalisch", "Funktional", "Referenzen"};
    // The comparison is case-sensitive, and an unknown mode is ignored.
    for (int k = 0; k < 4; ++k)
        if (mode == QLatin1String(modes[k])) {
            m_linkValues[k] << str;
            return;
        }
}

QString CQuery::linkPart(int kind) const {
    const QStringList& values = m_linkValues[kind];
    if (values.isEmpty())
        return {};
    QStringList terms;
    if (kind == Referenzen) {
        // Each value gets its own placeholder, and the values of one kind are joined with OR, so
        // matching any one of them is enough.
        for (qsizetype i = 0; i < values.size(); ++i)
            terms << QStringLiteral("r.\"Typ\" = ? COLLATE ") + QLatin1String(kNoCaseCollation);
        // This selects the entries on the "von" side of a reference of one of the given types.
        return QStringLiteral("Vokabular.ID IN (SELECT r.\"von\" FROM \"Referenzen\" AS r WHERE %1)")
            .arg(terms.join(QStringLiteral(" OR ")));
    }
    const LinkTable& t = linkTable(kind);
    for (qsizetype i = 0; i < values.size(); ++i)
        terms << QStringLiteral("t.%1 = ? COLLATE ").arg(q(t.field)) + QLatin1String(kNoCaseCollation);
    // An entry matches if one of its links leads to a text equal to one of the values.
    return QStringLiteral("Vokabular.ID IN (SELECT z.IDV FROM %1 AS z JOIN %2 AS t ON t.%3 = z.ID WHERE %4)")
        .arg(q(t.link), q(t.texts), q(t.key), terms.join(QStringLiteral(" OR ")));
}

QString CQuery::insertBereichPart() const {
    return linkPart(Bereich);
}
QString CQuery::insertGrammatikalischPart() const {
    return linkPart(Grammatikalisch);
}
QString CQuery::insertFunktionalPart() const {
    return linkPart(Funktional);
}
QString CQuery::insertReferenzenPart() const {
    return linkPart(Referenzen);
}

QString CQuery::RelCreateQueryString() {
    QStringList parts;
    QueryValues.clear();
    for (int k = 0; k < 4; ++k) {
        const QString part = linkPart(k);
        if (part.isEmpty())
            continue;
        parts << part;
        // Values are appended in the same kind order as the parts, so they line up with the
        // placeholders.
        for (const QString& v : m_linkValues[k])
            QueryValues << v;
    }
    // Different kinds must all match, while values within one kind are alternatives.
    QueryString = parts.join(QStringLiteral(" AND "));
    return {};
}

// ---- The whole selection

QString CQuery::whereClause() const {
    if (QueryString.isEmpty())
        return FindString;
    if (FindString.isEmpty())
        return QueryString;
    // FindString may contain OR, which binds looser than AND; the parentheses keep it from
    // splitting off the link part.
    return QueryString + QStringLiteral(" AND (") + FindString + QLatin1Char(')');
}

QVariantList CQuery::whereValues() const {
    // The order matches whereClause, which puts QueryString before FindString.
    return QueryValues + FindValues;
}

QString CQuery::selectSql(const QString& columns) const {
    const QString where = whereClause();
    // columns is inserted into the SQL as given.
    QString sql = QStringLiteral("SELECT %1 FROM Vokabular").arg(columns);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return sql + QStringLiteral(" ORDER BY Vokabular.ID");
}

// ---- Multi-value readers

namespace {
QString readAll(Database& db, int kind, qint64 vid) {
    const CQuery::LinkTable& t = CQuery::linkTable(kind);
    QString result;
    // Ordering by z.rowid lists the texts in the order they were linked.
    db.forEachRow(QStringLiteral("SELECT t.%1 FROM %2 AS z JOIN %3 AS t ON t.%4 = z.ID WHERE z.IDV = ? "
                                 "ORDER BY z.rowid")
                      .arg(q(t.field), q(t.link), q(t.texts), q(t.key)),
                  {vid}, [&](const Database::Row& row) {
                      // Each text is cut to the length of its kind before it is joined.
                      MultiValue::append(result, row.text(0), CQuery::maxLen(kind));
                      return true;
                  });
    MultiValue::finish(result);
    return result;
}
} // namespace

QString CQuery::GetAllBereiche(Database& db, qint64 vid) {
    return readAll(db, Bereich, vid);
}
QString CQuery::GetAllGrammatikalisch(Database& db, qint64 vid) {
    return readAll(db, Grammatikalisch, vid);
}
QString CQuery::GetAllFunktional(Database& db, qint64 vid) {
    return readAll(db, Funktional, vid);
}

namespace MultiValue {
void append(QString& result, const QString& stored, int maxLen) {
    // The separator goes in only when both sides are non-empty. Example: "a" and "b" give "a; b",
    // and finish makes it "a; b;".
    if (!result.isEmpty() && !stored.isEmpty())
        result += QStringLiteral("; ");
    result += CutToLength(extract(stored), maxLen);
}
void finish(QString& result) {
    // An entry without links stays an empty string with no trailing ';'.
    if (!result.isEmpty())
        result += QLatin1Char(';');
}
} // namespace MultiValue
