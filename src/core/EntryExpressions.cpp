/*
 * Builds the one SELECT over Vokabular for an entry's eight expression fields. The field names
 * come either from the current schema or from a handler's file. Each row goes to a callback as an
 * EntryRow that starts past the ID column. count and of reuse the same condition helper and
 * forEach.
 */
#include "core/EntryExpressions.h"

#include "core/Expression.h"
#include "database/DBHandler.h"
#include "database/Schema.h"

namespace {
QString where(const QString& condition) {
    // An empty condition adds no WHERE clause, so every row is read.
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}
} // namespace

ExpressionFields::ExpressionFields() {
    const QStringList names = Schema::currentPartFieldNames();
    for (int i = 0; i < 8; ++i)
        m_names[size_t(i)] = names.value(i);
}

ExpressionFields::ExpressionFields(const CDBHandler& h)
    : m_names{h.lang1_prefix, h.lang1_main, h.lang1_suffix, h.lang1_comment,
              h.lang2_prefix, h.lang2_main, h.lang2_suffix, h.lang2_comment} {}

QString ExpressionFields::selectList() const {
    QStringList quoted;
    for (const QString& n : m_names)
        quoted << Database::quoteName(n);
    return quoted.join(QStringLiteral(", "));
}

QString EntryRow::expression(int side) const {
    return extract(generiereAusdruck(part(side, ExpressionFields::Prefix), part(side, ExpressionFields::Main),
                                     part(side, ExpressionFields::Suffix),
                                     part(side, ExpressionFields::Comment)));
}

namespace EntryExpressions {

void forEach(Database& db, const ExpressionFields& fields, const QString& condition,
             const QVariantList& values, const std::function<bool(qint64 id, const EntryRow& row)>& fn) {
    const QString sql = QStringLiteral("SELECT ID, %1 FROM Vokabular%2 ORDER BY ID")
                            .arg(fields.selectList(), where(condition));
    // Column 0 is ID, so the fields begin at column 1; the EntryRow refers to r and lives only
    // inside this call.
    db.forEachRow(sql, values, [&](const Database::Row& r) { return fn(r.integer(0), EntryRow(r, 1)); });
}

qint64 count(Database& db, const QString& condition, const QVariantList& values) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM Vokabular") + where(condition), values)
        .toLongLong();
}

std::optional<std::pair<QString, QString>> of(Database& db, const ExpressionFields& fields, qint64 id) {
    std::optional<std::pair<QString, QString>> out;
    forEach(db, fields, QStringLiteral("ID = ?"), {id}, [&](qint64, const EntryRow& row) {
        out = std::make_pair(row.expression(1), row.expression(2));
        // Returning false ends the query after the first matching row.
        return false;
    });
    return out;
}

} // namespace EntryExpressions
